#pragma once
// CloudServer: the networked cloud back-end that several game installs can share, over
// HTTP with a JSON API, on a CloudStore. RemoteCloud is its client.
//
//   POST /v1/signin              {"credential": "...", "displayName": "..."}
//                                -> {"token", "userId", "displayName"}
//   GET  /v1/nodes/<path>        -> {"value": <the node's JSON text, or null>}
//   GET  /v1/nodes/<path>?orderBy=<key>&last=<n>   -> {"value": <JSON text of the children>}
//   PUT  /v1/nodes/<path>        body: the node's JSON; ?timestamp=1 writes the server time
//   POST /v1/functions/<name>    {"data": ...} -> {"result": ...}
//   POST /v1/events              {"name": "...", "params": {"k": "v"}}
//
// Every route but sign-in needs "Authorization: Bearer <token>" (401 without a valid one).
// A node path must be a plain path in the request (no encoded characters, no "." or ".."
// segments: 400) that the token's user may reach (403). Bodies over the size limit are
// refused (413), malformed JSON too (400); a refused request writes nothing.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/services/CloudFunctions.h"

namespace httplib {
class Server;
}

namespace engine {

class CloudStore;

class CloudServer {
public:
    struct Options {
        std::size_t maxBodyBytes = 1 << 20;
        std::int64_t tokenLifetimeSeconds = 30 * 24 * 3600;
        int readTimeoutSeconds = 5;
    };

    CloudServer(CloudStore& store, CloudFunctions functions, Options options);
    CloudServer(CloudStore& store, CloudFunctions functions);
    ~CloudServer();
    CloudServer(const CloudServer&) = delete;
    CloudServer& operator=(const CloudServer&) = delete;

    // Binds; port 0 takes a free port. Returns the port, or -1 when it cannot bind.
    int Bind(const std::string& host, int port);
    // Serves until Stop (blocking; call from the thread that should serve).
    bool Serve();
    void Stop();

private:
    void Routes();

    CloudStore& store_;
    CloudFunctions functions_;
    Options options_;
    std::unique_ptr<httplib::Server> http_;
};

}  // namespace engine
