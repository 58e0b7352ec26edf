/*
 * Checks HTTP requests and turns them into calls on a shared CloudStore or on the registered
 * functions. A connection enters at process_and_close_socket, which wraps the socket in a
 * DeadlineStream, then passes the pre-routing checks and reaches its route. Routes that need a
 * user go in a fixed order: token, node path if there is one, body, JSON, and only then the store
 * or function. Handlers run on several pool threads at once and share the store, the functions and
 * the options. Bind must succeed before Serve, and Stop ends Serve.
 */
#include "engine/services/CloudServer.h"

#include <httplib.h>
#include <poll.h>
#include <sys/socket.h>
#include <netdb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <optional>

#include "engine/base/Log.h"
#include "engine/services/CloudStore.h"
#include "engine/storage/JsonRecord.h"

namespace engine {

namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kNodesPrefix = "/v1/nodes/";
constexpr std::string_view kBearer = "Bearer ";
// Room for the request line and headers on top of a body (and its chunk framing).
constexpr std::size_t kHeaderAllowance = 64 * 1024;

void Reply(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void Refuse(httplib::Response& response, int status, std::string_view why) {
    Reply(response, status, Json{{"error", why}});
}

// The text as a JSON object, or a 400 reply and none. Text nested too deep is refused
// unparsed: copying such a value would recurse once per level.
std::optional<Json> JsonObject(const std::string& text, httplib::Response& response) {
    if (JsonRecord::TooDeep(text)) {
        Refuse(response, 400, "the body nests deeper than the limit");
        return std::nullopt;
    }
    // The false argument makes parse return a discarded value on bad text instead of throwing. A
    // discarded value is not an object, so broken syntax and a wrong type such as [1] meet in the
    // same reply.
    Json body = Json::parse(text, nullptr, false);
    if (!body.is_object()) {
        Refuse(response, 400, "the body is not a JSON object");
        return std::nullopt;
    }
    return body;
}

// A missing member and one that is not a string both give empty text, so callers need one check:
// {"credential": 5} is refused just as {} is.
std::string TextMember(const Json& body, const char* key) {
    auto found = body.find(key);
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

bool IsChunked(const httplib::Request& request) {
    std::string coding = request.get_header_value("Transfer-Encoding");
    std::transform(coding.begin(), coding.end(), coding.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return coding == "chunked";
}

void Endpoint(int (*query)(int, sockaddr*, socklen_t*), int sock, std::string& ip, int& port) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (query(sock, reinterpret_cast<sockaddr*>(&address), &size) != 0) return;
    char host[NI_MAXHOST] = {};
    char service[NI_MAXSERV] = {};
    if (getnameinfo(reinterpret_cast<sockaddr*>(&address), size, host, sizeof host, service, sizeof service,
                    NI_NUMERICHOST | NI_NUMERICSERV) != 0) {
        return;
    }
    ip = host;
    port = std::atoi(service);
}

// One connection's socket under one deadline for its whole exchange (a client that sends
// or reads a byte now and then is cut off all the same) and a cap on the bytes it may
// send, whatever its framing says.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(int sock, Clock::time_point deadline, std::size_t maxBytes)
        : sock_(sock), deadline_(deadline), maxBytes_(maxBytes) {}

    // Bytes already in buffer_ count as readable; polling alone would wait for more from a client
    // that has sent its whole request.
    bool is_readable() const override { return begin_ < end_ || Wait(POLLIN); }
    bool is_writable() const override { return Wait(POLLOUT); }

    ssize_t read(char* ptr, size_t size) override {
        if (begin_ == end_) {
            // The cap is tested before waiting, and recv below asks for no more than what remains
            // of it: with 1000 bytes left it asks for 1000, not 4096, so received_ cannot pass
            // maxBytes_.
            if (received_ >= maxBytes_ || !Wait(POLLIN)) return -1;
            ssize_t got = 0;
            do {
                got = ::recv(sock_, buffer_, std::min(sizeof buffer_, maxBytes_ - received_), 0);
            } while (got < 0 && errno == EINTR);
            if (got <= 0) return got;
            received_ += static_cast<std::size_t>(got);
            begin_ = 0;
            end_ = static_cast<std::size_t>(got);
        }
        const std::size_t count = std::min(size, end_ - begin_);
        std::memcpy(ptr, buffer_ + begin_, count);
        begin_ += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!Wait(POLLOUT)) return -1;
        ssize_t sent = 0;
        do {
            // MSG_NOSIGNAL turns a write to a closed connection into an error return; without it
            // SIGPIPE would by default end the whole process. send may take fewer than size bytes,
            // and the returned count tells the caller how many.
            sent = ::send(sock_, ptr, size, MSG_NOSIGNAL);
        } while (sent < 0 && errno == EINTR);
        return sent;
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override { Endpoint(::getpeername, sock_, ip, port); }
    void get_local_ip_and_port(std::string& ip, int& port) const override { Endpoint(::getsockname, sock_, ip, port); }
    socket_t socket() const override { return sock_; }

    // Half-closes, then reads what the client still sends (a refused body) until it stops,
    // the deadline passes or the cap is reached, so closing does not reset the connection
    // before the client has read the reply.
    void LingeringClose() {
        ::shutdown(sock_, SHUT_WR);
        // At most one second and not beyond the request's own deadline, so lingering holds a pool
        // thread only briefly.
        const Clock::time_point linger = std::min(deadline_, Clock::now() + std::chrono::seconds(1));
        char sink[4096];
        std::size_t drained = 0;
        while (drained < maxBytes_) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(linger - Clock::now()).count();
            pollfd fd{sock_, POLLIN, 0};
            // poll takes a negative timeout as endless, so the time left is checked first. A
            // time-out or an error ends the draining.
            if (left <= 0 || ::poll(&fd, 1, static_cast<int>(left)) <= 0) break;
            const ssize_t got = ::recv(sock_, sink, sizeof sink, 0);
            if (got <= 0) break;
            drained += static_cast<std::size_t>(got);
        }
        ::close(sock_);
    }

private:
    // Waits for the socket until the deadline; false once it has passed.
    bool Wait(short events) const {
        while (true) {
            // Worked out anew on each pass, so signals that interrupt poll cannot stretch the
            // deadline.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
            if (left <= 0) return false;
            pollfd fd{sock_, events, 0};
            // The clamp keeps a long wait within poll's int argument.
            const int ready = ::poll(&fd, 1, static_cast<int>(std::min<long long>(left, INT_MAX)));
            if (ready < 0 && errno == EINTR) continue;
            return ready > 0;
        }
    }

    int sock_;
    Clock::time_point deadline_;
    std::size_t maxBytes_;
    std::size_t received_ = 0;
    char buffer_[4096];
    // The unread bytes are buffer_ from begin_ up to but not including end_; equal indices mean
    // the buffer is empty.
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
};

// The HTTP server with one request per connection, each under DeadlineStream's deadline
// and cap, on a pool larger than the few connections a slow client can hold at once.
class DeadlineServer final : public httplib::Server {
public:
    // The cap on the wire is wider than the body limit because it also covers headers and chunk
    // framing: a body limit of 1048576 gives 1048576 + 262144 + 65536 = 1376256 bytes. The body
    // limit itself is kept by the pre-routing check and ReadBody.
    DeadlineServer(const CloudServer::Options& options)
        : requestTime_(std::chrono::milliseconds(static_cast<long long>(options.requestSeconds * 1000))),
          maxBytes_(options.maxBodyBytes + options.maxBodyBytes / 4 + kHeaderAllowance) {
        const std::size_t threads = options.threads;
        // httplib takes ownership of the pool and deletes it, hence the plain new.
        new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
        // Address reuse only: a port shared with another server would split its users'
        // sessions between two databases.
        set_socket_options([](socket_t sock) {
            int yes = 1;
            ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        });
    }

private:
    bool process_and_close_socket(socket_t sock) override {
        // The deadline starts here, on a pool thread, so time spent waiting in the pool's queue
        // does not count against the request.
        DeadlineStream stream(sock, Clock::now() + requestTime_, maxBytes_);
        bool closed = false;
        // true tells httplib to close after this request, which is what makes one deadline per
        // connection enough. LingeringClose then closes the socket whatever the result, so nothing
        // else may close it.
        const bool ok = process_request(stream, true, closed, nullptr);
        stream.LingeringClose();
        return ok;
    }

    Clock::duration requestTime_;
    std::size_t maxBytes_;
};

}  // namespace

CloudServer::CloudServer(CloudStore& store, CloudFunctions functions) : CloudServer(store, std::move(functions), Options{}) {}

// options_ is declared before http_, so it is already set when DeadlineServer reads it; swapping
// the two members would hand over unset values.
CloudServer::CloudServer(CloudStore& store, CloudFunctions functions, Options options)
    : store_(store), functions_(std::move(functions)), options_(options), http_(std::make_unique<DeadlineServer>(options_)) {
    http_->set_payload_max_length(options_.maxBodyBytes);
    // Refused before a body is read: compressed bodies (their size is known only once
    // inflated), bodies of no stated length (read until the client closes) and bodies
    // whose stated length is over the limit.
    http_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        const std::string coding = request.get_header_value("Content-Encoding");
        if (!coding.empty() && coding != "identity") {
            Refuse(response, 415, "compressed bodies are not accepted");
            return httplib::Server::HandlerResponse::Handled;
        }
        const bool mayHaveBody = request.method != "GET" && request.method != "HEAD" && request.method != "OPTIONS";
        if (mayHaveBody && !request.has_header("Content-Length") && !IsChunked(request)) {
            Refuse(response, 411, "a body needs its length");
            return httplib::Server::HandlerResponse::Handled;
        }
        // Settles a stated length before the body is read; exactly maxBodyBytes is still accepted.
        // A chunked body states no length and is counted in ReadBody instead.
        if (request.has_header("Content-Length") &&
            std::strtoull(request.get_header_value("Content-Length").c_str(), nullptr, 10) > options_.maxBodyBytes) {
            Refuse(response, 413, "the body is larger than the limit");
            return httplib::Server::HandlerResponse::Handled;
        }
        return httplib::Server::HandlerResponse::Unhandled;
    });
    Routes();
}

CloudServer::~CloudServer() { Stop(); }

int CloudServer::Bind(const std::string& host, int port) {
    // Cleared so that the reason reported below is not left over from an earlier call. If binding
    // fails without setting errno, the general text is used.
    errno = 0;
    const int bound = port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
    if (bound < 0) bindError_ = errno != 0 ? std::strerror(errno) : "the address cannot be used";
    return bound;
}

bool CloudServer::Serve() { return http_->listen_after_bind(); }

void CloudServer::Stop() {
    if (http_) http_->stop();
}

bool CloudServer::ReadBody(httplib::Response& response, const httplib::ContentReader& reader, std::string& body) const {
    bool tooLarge = false;
    const bool read = reader([&](const char* data, std::size_t size) {
        // Checked before appending, so the text held stays within the limit. With a limit of
        // 1048576 and 1048000 bytes held, a piece of 576 fits and one of 577 stops the reading.
        if (body.size() + size > options_.maxBodyBytes) {
            tooLarge = true;
            return false;
        }
        body.append(data, size);
        return true;
    });
    // httplib can stop the read itself at its payload limit and marks that with status 413;
    // without this test such a body would be answered with 400 as unreadable.
    if (tooLarge || (!read && response.status == 413)) {
        Refuse(response, 413, "the body is larger than the limit");
        return false;
    }
    if (!read) {
        Refuse(response, 400, "the body could not be read");
        return false;
    }
    return true;
}

void CloudServer::Routes() {
    // The token's user, or a 401 reply and none.
    auto authorize = [this](const httplib::Request& request, httplib::Response& response) -> std::optional<CloudStore::User> {
        // A missing header reads as empty text, fails the prefix test and ends in the same 401 as
        // an unknown or expired token.
        std::string header = request.get_header_value("Authorization");
        std::optional<CloudStore::User> user;
        if (header.compare(0, kBearer.size(), kBearer) == 0) user = store_.UserOfToken(header.substr(kBearer.size()));
        if (!user) Refuse(response, 401, "sign in first");
        return user;
    };
    // The node path of the request when the user may reach it, or a 400/403 reply and none.
    auto nodePath = [](const httplib::Request& request, httplib::Response& response,
                       const CloudStore::User& user) -> std::optional<std::string> {
        // request.path is already decoded, so the raw target is searched instead: %2F or %2e would
        // otherwise have become a slash or a dot before the path check. The query is cut off
        // first, since encoded characters are allowed there.
        std::string_view target = request.target;
        target = target.substr(0, target.find('?'));
        if (target.find('%') != std::string_view::npos) {
            Refuse(response, 400, "a node path may not hold encoded characters");
            return std::nullopt;
        }
        // /v1/nodes/saves/u1 becomes saves/u1. The min keeps substr from throwing should the path
        // be shorter than the prefix.
        std::string path = request.path.substr(std::min(request.path.size(), kNodesPrefix.size()));
        if (!CloudStore::IsValidPath(path)) {
            Refuse(response, 400, "not a node path");
            return std::nullopt;
        }
        if (!CloudStore::MayReach(path, user.id)) {
            Refuse(response, 403, "this node belongs to another user");
            return std::nullopt;
        }
        return path;
    };

    http_->Post("/v1/signin", [this](const httplib::Request&, httplib::Response& response, const httplib::ContentReader& reader) {
        std::string text;
        if (!ReadBody(response, reader, text)) return;
        std::optional<Json> body = JsonObject(text, response);
        if (!body) return;
        std::string credential = TextMember(*body, "credential");
        std::string displayName = TextMember(*body, "displayName");
        if (credential.empty()) return Refuse(response, 401, "the credential was refused");
        // a credential that signs nobody in is the server's fault (its database or its random generator, logged)
        std::optional<CloudStore::User> user = store_.SignIn(credential, displayName);
        if (!user) return Refuse(response, 500, "the server could not sign you in");
        std::string token = store_.IssueToken(user->id, options_.tokenLifetimeSeconds);
        if (token.empty()) return Refuse(response, 500, "no token could be issued");
        Reply(response, 200, Json{{"token", token}, {"userId", user->id}, {"displayName", user->displayName}});
    });

    // authorize and nodePath are locals of Routes, so the handlers keep copies of them; references
    // would dangle once Routes returns.
    http_->Get(R"(/v1/nodes/.*)", [=, this](const httplib::Request& request, httplib::Response& response) {
        std::optional<CloudStore::User> user = authorize(request, response);
        if (!user) return;
        std::optional<std::string> path = nodePath(request, response, *user);
        if (!path) return;
        if (request.has_param("orderBy")) {
            // atoi gives 0 for a missing or non-numeric count, and ReadLastChildren then answers
            // an empty object.
            int last = std::atoi(request.get_param_value("last").c_str());
            return Reply(response, 200, Json{{"value", store_.ReadLastChildren(*path, request.get_param_value("orderBy"), last)}});
        }
        std::optional<std::string> value = store_.ReadNode(*path);
        Reply(response, 200, Json{{"value", value ? Json(*value) : Json()}});
    });

    http_->Put(R"(/v1/nodes/.*)", [=, this](const httplib::Request& request, httplib::Response& response,
                                            const httplib::ContentReader& reader) {
        std::optional<CloudStore::User> user = authorize(request, response);
        if (!user) return;
        std::optional<std::string> path = nodePath(request, response, *user);
        if (!path) return;
        std::string body;
        if (!ReadBody(response, reader, body)) return;
        // With timestamp=1 the body is still read and then dropped. The server's time is a plain
        // number, which is valid JSON, so it goes through the same checks as a body.
        std::string value = request.get_param_value("timestamp") == "1" ? std::to_string(CloudStore::NowMilliseconds()) : std::move(body);
        if (JsonRecord::TooDeep(value)) return Refuse(response, 400, "the body nests deeper than the limit");
        if (!Json::accept(value)) return Refuse(response, 400, "the body is not valid JSON");
        if (!store_.WriteNode(*path, value)) return Refuse(response, 500, "the node could not be written");
        Reply(response, 200, Json::object());
    });

    http_->Post(R"(/v1/functions/([A-Za-z0-9_]+))", [=, this](const httplib::Request& request, httplib::Response& response,
                                                               const httplib::ContentReader& reader) {
        std::optional<CloudStore::User> user = authorize(request, response);
        if (!user) return;
        std::string text;
        if (!ReadBody(response, reader, text)) return;
        std::optional<Json> body = JsonObject(text, response);
        if (!body) return;
        const std::string name = request.matches[1];
        // Call answers none for an unknown name as well as for a failure, so Has is asked first to
        // give 404 and not 500.
        if (!functions_.Has(name)) return Reply(response, 404, Json{{"error", "no such function"}, {"errors", {"not-found"}}});
        // An absent data member reaches the function as null. The user id comes from the token,
        // not from the body.
        std::optional<Json> result = functions_.Call(name, body->contains("data") ? (*body)["data"] : Json(), user->id);
        if (!result) return Reply(response, 500, Json{{"error", "the function failed"}, {"errors", {"internal"}}});
        Reply(response, 200, Json{{"result", *result}});
    });

    http_->Post("/v1/events", [=, this](const httplib::Request& request, httplib::Response& response,
                                        const httplib::ContentReader& reader) {
        std::optional<CloudStore::User> user = authorize(request, response);
        if (!user) return;
        std::string text;
        if (!ReadBody(response, reader, text)) return;
        std::optional<Json> body = JsonObject(text, response);
        if (!body) return;
        // Missing params count as an empty object, but a value of another type, such as a list or
        // null, is refused below.
        Json params = body->contains("params") ? (*body)["params"] : Json::object();
        std::string name = TextMember(*body, "name");
        if (name.empty() || !params.is_object()) return Refuse(response, 400, "an event needs a name and an object of parameters");
        store_.AppendEvent(user->id, name, params.dump());
        Reply(response, 200, Json::object());
    });
}

}  // namespace engine
