/*
 * Performs an HTTP request with cpp-httplib and collects the reply under one deadline and one size
 * cap. Send fixes the deadline once; each hop then splits its address, creates a client for that
 * origin with the time still left, and runs the exchange beside a Watchdog thread. A failure on
 * any hop yields a Reply with status 0 and no body, so a partial body does not reach the caller.
 */
#include "engine/net/HttpExchange.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// Stops the client's exchange once the deadline passes (the library's own time-outs are
// per read). Stopping before the client has its socket does nothing, so it is repeated
// until the exchange ends.
class Watchdog {
public:
    Watchdog(httplib::Client& client, Clock::time_point deadline)
        : thread_([this, &client, deadline] {
              std::unique_lock lock(mutex_);
              // True means the destructor set done_ in time, so the client is not stopped.
              // Otherwise the loop below calls stop about every 10 ms until it is set.
              if (wake_.wait_until(lock, deadline, [this] { return done_; })) return;
              while (!wake_.wait_for(lock, std::chrono::milliseconds(10), [this] { return done_; })) client.stop();
          }) {}
    // The join guarantees that the thread no longer uses the client once the destructor returns,
    // so a Watchdog must end before its client does.
    ~Watchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    // Declared last because members are initialised in order: the thread starts at once and needs
    // the mutex, condition and flag ready.
    std::thread thread_;
};

// Splits the seconds for the library: 2.5 becomes 2 and 500000 microseconds.
void SetTimeouts(httplib::Client& client, double seconds) {
    const auto whole = static_cast<time_t>(seconds);
    const auto micros = static_cast<time_t>((seconds - static_cast<double>(whole)) * 1e6);
    client.set_connection_timeout(whole, micros);
    client.set_read_timeout(whole, micros);
    client.set_write_timeout(whole, micros);
}

// A redirect's target as an absolute address.
std::string Resolve(const std::string& location, const std::string& origin) {
    if (location.find("://") != std::string::npos) return location;
    if (!location.empty() && location[0] == '/') return origin + location;
    // Other relative targets are not supported: the empty string makes Split fail on the next hop,
    // and Send returns status 0.
    return {};
}

}  // namespace

bool HttpExchange::Split(const std::string& url, std::string& origin, std::string& target) {
    std::size_t scheme = url.find("://");
    if (scheme == std::string::npos) return false;
    std::string name = url.substr(0, scheme);
    if (name != "http" && name != "https") return false;
    for (char c : url) {
        // Refuses spaces and control characters, line breaks included. Without the cast, bytes
        // above 0x7F would be negative where char is signed and be refused too.
        if (static_cast<unsigned char>(c) <= ' ') return false;
    }
    std::size_t slash = url.find('/', scheme + 3);
    origin = url.substr(0, slash);
    target = slash == std::string::npos ? "/" : url.substr(slash);
    // Fails when no host follows the scheme. The output strings have been written by then, so use
    // them only after true.
    return origin.size() > scheme + 3;
}

HttpExchange::Reply HttpExchange::Send(const Request& request, const Limits& limits) {
    const Clock::time_point deadline =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limits.seconds));
    std::string url = request.url;
    for (int hop = 0; hop <= limits.redirects; ++hop) {
        std::string origin;
        std::string target;
        if (!Split(url, origin, target)) return {};
        const double left = std::chrono::duration<double>(deadline - Clock::now()).count();
        if (left <= 0) return {};
        httplib::Client client(origin);
        if (!client.is_valid()) return {};
        SetTimeouts(client, left);

        httplib::Request sent;
        sent.method = request.method;
        sent.path = target;
        for (const auto& [key, value] : request.headers) sent.headers.emplace(key, value);
        if (!request.contentType.empty()) sent.headers.emplace("Content-Type", request.contentType);
        sent.body = request.body;
        std::string body;
        bool refused = false;
        sent.content_receiver = [&](const char* data, std::size_t size, std::uint64_t, std::uint64_t) {
            // Checked before appending, so body never exceeds the cap; returning false makes the
            // library abandon the transfer.
            if (body.size() + size > limits.maxReplyBytes || Clock::now() > deadline) {
                refused = true;
                return false;
            }
            body.append(data, size);
            return true;
        };
        // The lambda's scope ends the Watchdog as soon as send returns, before the result is
        // examined.
        httplib::Result result = [&] {
            Watchdog watchdog(client, deadline);
            return client.send(sent);
        }();
        if (!result || refused || Clock::now() > deadline) return {};
        const int status = result->status;
        // Once the redirects are used up, a 3xx is handed back as an ordinary reply; with
        // redirects at 0 that is the first one.
        if (status >= 300 && status < 400 && hop < limits.redirects && result->has_header("Location")) {
            url = Resolve(result->get_header_value("Location"), origin);
            continue;
        }
        return Reply{status, std::move(body)};
    }
    return {};
}

}  // namespace engine
