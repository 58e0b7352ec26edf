#include "engine/services/CloudServer.h"

#include <httplib.h>

#include <optional>

#include "engine/base/Log.h"
#include "engine/services/CloudStore.h"

namespace engine {

namespace {

using Json = nlohmann::json;

constexpr std::string_view kNodesPrefix = "/v1/nodes/";
constexpr std::string_view kBearer = "Bearer ";

void Reply(httplib::Response& response, int status, const Json& body) {
    response.status = status;
    response.set_content(body.dump(), "application/json");
}

void Refuse(httplib::Response& response, int status, std::string_view why) {
    Reply(response, status, Json{{"error", why}});
}

// The body when it is a JSON object, or a 400 reply and none.
std::optional<Json> JsonBody(const httplib::Request& request, httplib::Response& response) {
    Json body = Json::parse(request.body, nullptr, false);
    if (!body.is_object()) {
        Refuse(response, 400, "the body is not a JSON object");
        return std::nullopt;
    }
    return body;
}

std::string TextMember(const Json& body, const char* key) {
    auto found = body.find(key);
    return found != body.end() && found->is_string() ? found->get<std::string>() : std::string();
}

}  // namespace

CloudServer::CloudServer(CloudStore& store, CloudFunctions functions) : CloudServer(store, std::move(functions), Options{}) {}

CloudServer::CloudServer(CloudStore& store, CloudFunctions functions, Options options)
    : store_(store), functions_(std::move(functions)), options_(options), http_(std::make_unique<httplib::Server>()) {
    http_->set_payload_max_length(options_.maxBodyBytes);
    http_->set_read_timeout(options_.readTimeoutSeconds, 0);
    http_->set_write_timeout(options_.readTimeoutSeconds, 0);
    Routes();
}

CloudServer::~CloudServer() { Stop(); }

int CloudServer::Bind(const std::string& host, int port) {
    if (port == 0) return http_->bind_to_any_port(host);
    return http_->bind_to_port(host, port) ? port : -1;
}

bool CloudServer::Serve() { return http_->listen_after_bind(); }

void CloudServer::Stop() {
    if (http_) http_->stop();
}

void CloudServer::Routes() {
    // The token's user, or a 401 reply and none.
    auto authorize = [this](const httplib::Request& request, httplib::Response& response) -> std::optional<CloudStore::User> {
        std::string header = request.get_header_value("Authorization");
        std::optional<CloudStore::User> user;
        if (header.compare(0, kBearer.size(), kBearer) == 0) user = store_.UserOfToken(header.substr(kBearer.size()));
        if (!user) Refuse(response, 401, "sign in first");
        return user;
    };
    // The node path of the request when the user may reach it, or a 400/403 reply and none.
    auto nodePath = [](const httplib::Request& request, httplib::Response& response,
                       const CloudStore::User& user) -> std::optional<std::string> {
        std::string_view target = request.target;
        target = target.substr(0, target.find('?'));
        if (target.find('%') != std::string_view::npos) {
            Refuse(response, 400, "a node path may not hold encoded characters");
            return std::nullopt;
        }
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

    http_->Post("/v1/signin", [this](const httplib::Request& request, httplib::Response& response) {
        std::optional<Json> body = JsonBody(request, response);
        if (!body) return;
        std::string credential = TextMember(*body, "credential");
        std::string displayName = TextMember(*body, "displayName");
        std::optional<CloudStore::User> user = credential.empty() ? std::nullopt : store_.SignIn(credential, displayName);
        if (!user) return Refuse(response, 401, "the credential was refused");
        std::string token = store_.IssueToken(user->id, options_.tokenLifetimeSeconds);
        if (token.empty()) return Refuse(response, 500, "no token could be issued");
        Reply(response, 200, Json{{"token", token}, {"userId", user->id}, {"displayName", user->displayName}});
    });

    http_->Get(R"(/v1/nodes/.*)", [=, this](const httplib::Request& request, httplib::Response& response) {
        std::optional<CloudStore::User> user = authorize(request, response);
        if (!user) return;
        std::optional<std::string> path = nodePath(request, response, *user);
        if (!path) return;
        if (request.has_param("orderBy")) {
            int last = std::atoi(request.get_param_value("last").c_str());
            return Reply(response, 200, Json{{"value", store_.ReadLastChildren(*path, request.get_param_value("orderBy"), last)}});
        }
        std::optional<std::string> value = store_.ReadNode(*path);
        Reply(response, 200, Json{{"value", value ? Json(*value) : Json()}});
    });

    http_->Put(R"(/v1/nodes/.*)", [=, this](const httplib::Request& request, httplib::Response& response) {
        std::optional<CloudStore::User> user = authorize(request, response);
        if (!user) return;
        std::optional<std::string> path = nodePath(request, response, *user);
        if (!path) return;
        std::string value = request.get_param_value("timestamp") == "1" ? std::to_string(CloudStore::NowMilliseconds()) : request.body;
        if (!Json::accept(value)) return Refuse(response, 400, "the body is not valid JSON");
        if (!store_.WriteNode(*path, value)) return Refuse(response, 500, "the node could not be written");
        Reply(response, 200, Json::object());
    });

    http_->Post(R"(/v1/functions/([A-Za-z0-9_]+))", [=, this](const httplib::Request& request, httplib::Response& response) {
        std::optional<CloudStore::User> user = authorize(request, response);
        if (!user) return;
        std::optional<Json> body = JsonBody(request, response);
        if (!body) return;
        const std::string name = request.matches[1];
        if (!functions_.Has(name)) return Reply(response, 404, Json{{"error", "no such function"}, {"errors", {"not-found"}}});
        std::optional<Json> result = functions_.Call(name, body->contains("data") ? (*body)["data"] : Json(), user->id);
        if (!result) return Reply(response, 500, Json{{"error", "the function failed"}, {"errors", {"internal"}}});
        Reply(response, 200, Json{{"result", *result}});
    });

    http_->Post("/v1/events", [=, this](const httplib::Request& request, httplib::Response& response) {
        std::optional<CloudStore::User> user = authorize(request, response);
        if (!user) return;
        std::optional<Json> body = JsonBody(request, response);
        if (!body) return;
        Json params = body->contains("params") ? (*body)["params"] : Json::object();
        std::string name = TextMember(*body, "name");
        if (name.empty() || !params.is_object()) return Refuse(response, 400, "an event needs a name and an object of parameters");
        store_.AppendEvent(user->id, name, params.dump());
        Reply(response, 200, Json::object());
    });
}

}  // namespace engine
