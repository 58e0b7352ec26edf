#include "engine/net/WebRequest.h"

#include <httplib.h>

#include <memory>

#include "engine/runtime/MainThread.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/WorkerQueue.h"

namespace engine {

namespace {

std::unique_ptr<WorkerQueue>& Worker() {
    static std::unique_ptr<WorkerQueue> worker;
    static const bool resetRegistered = (Runtime::AddResetHook([] { WebRequest::ResetForTests(); }), true);
    (void)resetRegistered;
    if (!worker) worker = std::make_unique<WorkerQueue>();
    return worker;
}

// "http://host:port" and "/path?query" of an address, or false.
bool Split(const std::string& url, std::string& origin, std::string& target) {
    std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return false;
    std::string name = url.substr(0, scheme);
    if (name != "http" && name != "https") return false;
    for (char c : url) {
        if (static_cast<unsigned char>(c) <= ' ') return false;
    }
    std::size_t slash = url.find('/', scheme + 3);
    origin = url.substr(0, slash);
    target = slash == std::string::npos ? "/" : url.substr(slash);
    return origin.size() > scheme + 3;
}

}  // namespace

void WebRequest::Get(const std::string& url, float timeoutSeconds, std::function<void(const Response&)> done) {
    std::string origin;
    std::string target;
    if (!Split(url, origin, target)) {
        MainThread::Post([done = std::move(done)] { done(Response{}); });
        return;
    }
    Worker()->Post([origin, target, timeoutSeconds, done = std::move(done)]() mutable {
        Response response;
        httplib::Client client(origin);
        const auto seconds = static_cast<time_t>(timeoutSeconds);
        const auto micros = static_cast<time_t>((timeoutSeconds - static_cast<float>(seconds)) * 1e6f);
        client.set_connection_timeout(seconds, micros);
        client.set_read_timeout(seconds, micros);
        client.set_follow_location(true);
        if (httplib::Result result = client.Get(target)) {
            response.status = result->status;
            response.ok = result->status >= 200 && result->status < 300;
            response.body = std::move(result->body);
        }
        MainThread::Post([done = std::move(done), response = std::move(response)] { done(response); });
    });
}

void WebRequest::ResetForTests() {
    auto& worker = Worker();
    worker.reset();
}

}  // namespace engine
