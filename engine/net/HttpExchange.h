#pragma once
// HttpExchange: one HTTP request and its reply under one deadline for the whole exchange
// (connecting, sending, and every byte of the reply: a server that sends a byte now and
// then is given up at the deadline all the same) and a cap on the reply's size, counted
// after any decompression. Redirects, when allowed, are followed within the same deadline.
// Blocking: callers run it on a worker thread.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class HttpExchange {
public:
    struct Request {
        std::string method = "GET";
        std::string url;  // "http://host[:port]/path?query" or https
        std::vector<std::pair<std::string, std::string>> headers;
        std::string body;
        std::string contentType;
    };
    struct Limits {
        float seconds = 5;
        std::size_t maxReplyBytes = 4 << 20;
        int redirects = 0;
    };
    struct Reply {
        int status = 0;  // 0: no whole reply within the deadline and the cap
        std::string body;
    };

    static Reply Send(const Request& request, const Limits& limits);
    // "scheme://host[:port]" and "/path?query" of an http or https address; false for
    // anything else.
    static bool Split(const std::string& url, std::string& origin, std::string& target);
};

}  // namespace engine
