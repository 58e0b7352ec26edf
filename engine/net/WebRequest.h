#pragma once
// WebRequest: a web GET with one time-out for the whole exchange (HttpExchange: redirects
// included, a reply of at most 4 MB), sent on a background thread; the answer arrives on
// the main thread in a later frame, once. Only http:// and https:// addresses are
// fetched; anything else fails at once. Main thread only.

#include <functional>
#include <string>

namespace engine {

class WebRequest {
public:
    struct Response {
        bool ok = false;  // a reply with a 2xx status arrived in time
        int status = 0;   // 0 when no reply arrived (no network, refused, time-out)
        std::string body;
    };

    static void Get(const std::string& url, float timeoutSeconds, std::function<void(const Response&)> done);
    // Waits for requests under way to end and drops queued ones; for tests and shutdown.
    static void ResetForTests();
};

}  // namespace engine
