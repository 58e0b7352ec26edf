/*
 * Fetches web addresses in the background and reports on the main thread. Get queues a job on a
 * shared worker; the job blocks in HttpExchange::Send, then posts the Response through MainThread,
 * on success and failure alike.
 */
#include "engine/net/WebRequest.h"

#include <memory>

#include "engine/net/HttpExchange.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/WorkerQueue.h"

namespace engine {

namespace {

std::unique_ptr<WorkerQueue>& Worker() {
    static std::unique_ptr<WorkerQueue> worker;
    static const bool resetRegistered = (Runtime::AddResetHook([] { WebRequest::ResetForTests(); }), true);
    (void)resetRegistered;
    // Created on demand, so the first request after a reset gets a new worker.
    if (!worker) worker = std::make_unique<WorkerQueue>();
    return worker;
}

}  // namespace

void WebRequest::Get(const std::string& url, float timeoutSeconds, std::function<void(const Response&)> done) {
    std::string origin;
    std::string target;
    if (!HttpExchange::Split(url, origin, target)) {
        // Posted rather than called directly, so a refused address answers the same way as a real
        // request.
        MainThread::Post([done = std::move(done)] { done(Response{}); });
        return;
    }
    // The lambda is mutable because it moves done out of its own capture.
    Worker()->Post([url, timeoutSeconds, done = std::move(done)]() mutable {
        HttpExchange::Request request;
        request.url = url;
        HttpExchange::Limits limits;
        limits.seconds = timeoutSeconds;
        limits.redirects = 5;
        HttpExchange::Reply reply = HttpExchange::Send(request, limits);
        Response response;
        response.status = reply.status;
        response.ok = reply.status >= 200 && reply.status < 300;
        response.body = std::move(reply.body);
        MainThread::Post([done = std::move(done), response = std::move(response)] { done(response); });
    });
}

void WebRequest::ResetForTests() {
    auto& worker = Worker();
    worker.reset();
}

}  // namespace engine
