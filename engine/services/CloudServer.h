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
// refused (413) as their bytes arrive, chunked or not; compressed bodies (415), bodies of
// no stated length (411), malformed JSON and JSON nested deeper than the save reader reads
// (400) too; a refused request writes nothing.
//
// Each connection carries one request under one deadline for the whole exchange (a client
// that drips its bytes is cut off at it), on a pool of threads far larger than the
// handful of connections a slow client holds. The port is bound with address reuse only:
// a second server on a busy port fails to bind.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/services/CloudFunctions.h"

namespace httplib {
class Server;
class ContentReader;
struct Response;
}

namespace engine {

class CloudStore;

class CloudServer {
public:
    struct Options {
        std::size_t maxBodyBytes = 1 << 20;
        std::int64_t tokenLifetimeSeconds = 30 * 24 * 3600;
        // the whole exchange of one request, from its first byte to the reply's last
        float requestSeconds = 10;
        std::size_t threads = 64;
    };

    CloudServer(CloudStore& store, CloudFunctions functions, Options options);
    CloudServer(CloudStore& store, CloudFunctions functions);
    ~CloudServer();
    CloudServer(const CloudServer&) = delete;
    CloudServer& operator=(const CloudServer&) = delete;

    // Binds; port 0 takes a free port. Returns the port, or -1 when it cannot bind (a port
    // in use by another server too); BindError then says why.
    int Bind(const std::string& host, int port);
    const std::string& BindError() const { return bindError_; }
    // Serves until Stop (blocking; call from the thread that should serve).
    bool Serve();
    void Stop();

private:
    void Routes();
    // Reads the body up to the size limit; false with a 413 or 400 reply when it cannot.
    bool ReadBody(httplib::Response& response, const httplib::ContentReader& reader, std::string& body) const;

    CloudStore& store_;
    CloudFunctions functions_;
    Options options_;
    std::unique_ptr<httplib::Server> http_;
    std::string bindError_;
};

}  // namespace engine
