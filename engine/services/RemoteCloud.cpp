/*
 * Turns cloud calls into HTTP requests and their JSON answers back into plain results. A call that
 * can be judged beforehand, by its credential, its path or whether someone is signed in, is
 * refused on the spot, with nothing sent. The others go through Send, which hands the worker
 * copies of all it needs and gives the caller's continuation a Reply. User and token change
 * together in SetSession, which writes them to the session file as well, so the next run starts
 * from the same pair.
 */
#include "engine/services/RemoteCloud.h"

#include <httplib.h>

#include "engine/base/Log.h"
#include "engine/net/HttpExchange.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/WorkerQueue.h"
#include "engine/services/CloudStore.h"
#include "engine/services/SessionFile.h"
#include "engine/storage/JsonRecord.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// These names are also the keys inside saved session files: after renaming the id or the token
// key, the constructor would find no complete session and a remembered user would start signed
// out.
const std::string kUserIdKey = "userId";
const std::string kDisplayNameKey = "displayName";
const std::string kTokenKey = "token";
// The largest reply read: a save as large as the server accepts, escaped in its envelope.
constexpr std::size_t kMaxReplyBytes = 8 << 20;

}  // namespace

struct RemoteCloud::Reply {
    int status = 0;  // 0: no answer (down, time-out)
    Json body;       // discarded when the body was not JSON
    // Callers look up fields by name once this holds, and nlohmann's value() throws on anything
    // but an object, so a 200 with the body [1] has to fail here. A body left null fails the same
    // way.
    bool Ok() const { return status == 200 && body.is_object(); }
};

RemoteCloud::RemoteCloud(Options options, std::filesystem::path sessionFile)
    : options_(std::move(options)),
      session_(std::make_unique<SessionFile>(std::move(sessionFile))),
      worker_(std::make_unique<WorkerQueue>()) {
    std::string id = session_->Get(kUserIdKey);
    token_ = session_->Get(kTokenKey);
    // Id and token count only as a pair: with either one missing nobody is signed in. A missing
    // display name is accepted and reads as empty.
    if (!id.empty() && !token_.empty()) user_ = CloudUser{id, session_->Get(kDisplayNameKey)};
}

// Defined here because the header only forward-declares SessionFile and WorkerQueue, and
// unique_ptr needs the complete types to delete them.
RemoteCloud::~RemoteCloud() = default;

bool RemoteCloud::IsUsableAddress(const std::string& address) {
    constexpr std::string_view kScheme = "http://";
    if (address.compare(0, kScheme.size(), kScheme) != 0 || address.size() == kScheme.size()) return false;
    for (char c : address) {
        // The cast keeps bytes above 127 from turning negative where char is signed, which would
        // make them look like control characters and be refused.
        if (static_cast<unsigned char>(c) <= ' ' || c == '?' || c == '#' || c == '@') return false;
    }
    return address.find('/', kScheme.size()) == std::string::npos;
}

void RemoteCloud::Send(std::string method, std::string target, std::string body, bool authorized,
                       std::function<void(const Reply&)> then) {
    // Copied on the calling thread, so a sign-in or sign-out that replaces token_ later neither
    // races with the worker nor changes a request already queued.
    std::string token = authorized ? token_ : std::string();
    worker_->Post([address = options_.address, timeout = options_.timeoutSeconds, method = std::move(method),
                   target = std::move(target), body = std::move(body), token = std::move(token),
                   then = std::move(then)]() mutable {
        Reply reply;
        // An unusable address skips the exchange but not the answer: the reply keeps status 0 and
        // `then` still runs, so a caller waiting on it is not left hanging.
        if (IsUsableAddress(address)) {
            HttpExchange::Request request;
            request.method = method;
            request.url = address + target;
            if (!token.empty()) request.headers.emplace_back("Authorization", "Bearer " + token);
            if (method != "GET") {
                request.body = std::move(body);
                request.contentType = "application/json";
            }
            HttpExchange::Limits limits;
            limits.seconds = timeout;
            limits.maxReplyBytes = kMaxReplyBytes;
            HttpExchange::Reply answer = HttpExchange::Send(request, limits);
            reply.status = answer.status;
            // A reply nested too deep would be copied level by level on the main thread:
            // it counts as no JSON, like any other garbage.
            if (answer.status != 0 && !JsonRecord::TooDeep(answer.body)) reply.body = Json::parse(answer.body, nullptr, false);
        }
        MainThread::Post([then = std::move(then), reply = std::move(reply)] { then(reply); });
    });
}

// Judges the form of the address only and sends nothing, so true does not mean that a server is
// answering there.
void RemoteCloud::CheckAvailable(Done done) {
    bool usable = IsUsableAddress(options_.address);
    if (!usable) Log::Once(LogLevel::Error, "remote-cloud-address", "cloud address is not an http://host:port address: " + options_.address);
    MainThread::Post([done = std::move(done), usable] { done(usable); });
}

void RemoteCloud::SignIn(const std::string& credential, const std::string& displayName, SignedIn done) {
    if (credential.empty()) {
        MainThread::Post([done = std::move(done)] { done(false, std::nullopt); });
        return;
    }
    Json body = {{"credential", credential}, {"displayName", displayName}};
    Send("POST", "/v1/signin", body.dump(), false, [this, alive = std::weak_ptr<int>(alive_), done = std::move(done)](const Reply& reply) {
        // The order matters: `alive` comes first because `this` may be gone when the answer
        // arrives, and Ok() comes before the lookups that need an object. A missing field falls
        // back to null, which is not a string, so it fails like a field of the wrong type. Even
        // for a destroyed client the caller is told false.
        if (alive.expired() || !reply.Ok() || !reply.body.value("token", Json()).is_string() || !reply.body.value("userId", Json()).is_string()) {
            done(false, std::nullopt);
            return;
        }
        CloudUser user{reply.body["userId"].get<std::string>(),
                       reply.body.value("displayName", Json()).is_string() ? reply.body["displayName"].get<std::string>() : ""};
        SetSession(user, reply.body["token"].get<std::string>());
        done(true, user);
    });
}

std::optional<CloudUser> RemoteCloud::CurrentUser() const { return user_; }

void RemoteCloud::SignOut() { SetSession(std::nullopt, {}); }

void RemoteCloud::SetUserChangedListener(std::function<void()> listener) { userChanged_ = std::move(listener); }

// The one place where the session changes, used by both SignIn and SignOut. Memory is updated
// before the file, so a failed Save leaves the new session valid for this run.
void RemoteCloud::SetSession(std::optional<CloudUser> user, std::string token) {
    // Compared before user_ is overwritten, and by id alone: signing in again as the same user
    // with a new token or display name stores them but does not notify the listener.
    const bool changed = (user.has_value() != user_.has_value()) || (user && user->id != user_->id);
    user_ = std::move(user);
    token_ = std::move(token);
    if (user_) {
        session_->Set(kUserIdKey, user_->id);
        session_->Set(kDisplayNameKey, user_->displayName);
        session_->Set(kTokenKey, token_);
    } else {
        session_->Erase(kUserIdKey);
        session_->Erase(kDisplayNameKey);
        session_->Erase(kTokenKey);
    }
    session_->Save();
    // The listener is copied into the post, so replacing it in the meantime does not affect a
    // notification already under way.
    if (changed && userChanged_) MainThread::Post([listener = userChanged_] { listener(); });
}

// Tells an empty node from a failed read: {"value": null} gives true with no text, {"value":
// "abc"} gives true with abc, and a missing value or one of another type gives false. The contains
// test must precede the lookup, as operator[] on a const object requires the key to exist.
void RemoteCloud::ReadNode(std::string target, ReadDone done) {
    Send("GET", std::move(target), {}, true, [done = std::move(done)](const Reply& reply) {
        if (!reply.Ok() || !reply.body.contains("value")) return done(false, std::nullopt);
        const Json& value = reply.body["value"];
        if (value.is_null()) return done(true, std::nullopt);
        if (!value.is_string()) return done(false, std::nullopt);
        done(true, value.get<std::string>());
    });
}

void RemoteCloud::Read(const std::string& path, ReadDone done) {
    if (!user_ || !CloudStore::MayReach(path, user_->id)) {
        MainThread::Post([done = std::move(done)] { done(false, std::nullopt); });
        return;
    }
    ReadNode("/v1/nodes/" + path, std::move(done));
}

void RemoteCloud::ReadLast(const std::string& path, const std::string& orderKey, int count, ReadDone done) {
    if (!user_ || !CloudStore::MayReach(path, user_->id)) {
        MainThread::Post([done = std::move(done)] { done(false, std::nullopt); });
        return;
    }
    httplib::Params params{{"orderBy", orderKey}, {"last", std::to_string(count)}};
    // The query is built by httplib so that an order key with reserved characters is escaped;
    // "score" and 10 give orderBy=score&last=10.
    ReadNode("/v1/nodes/" + path + "?" + httplib::detail::params_to_query_str(params), std::move(done));
}

void RemoteCloud::Write(const std::string& path, const std::string& json, Done done) {
    // The text becomes the request body as it stands, so it is parsed here first and malformed
    // JSON is refused without a round trip.
    if (!user_ || !CloudStore::MayReach(path, user_->id) || !Json::accept(json)) {
        MainThread::Post([done = std::move(done)] { done(false); });
        return;
    }
    Send("PUT", "/v1/nodes/" + path, json, true, [done = std::move(done)](const Reply& reply) { done(reply.Ok()); });
}

void RemoteCloud::WriteServerTimestamp(const std::string& path, Done done) {
    if (!user_ || !CloudStore::MayReach(path, user_->id)) {
        MainThread::Post([done = std::move(done)] { done(false); });
        return;
    }
    Send("PUT", "/v1/nodes/" + path + "?timestamp=1", {}, true, [done = std::move(done)](const Reply& reply) { done(reply.Ok()); });
}

// Unlike the node calls this needs no signed-in user; with an empty token the request simply
// carries no Authorization header. Absent data sends {} and leaves the "data" key out, which
// differs from sending a null.
void RemoteCloud::Call(const std::string& function, std::optional<nlohmann::json> data, CallDone done) {
    Json body = Json::object();
    if (data) body["data"] = *data;
    Send("POST", "/v1/functions/" + function, body.dump(), true, [done = std::move(done)](const Reply& reply) {
        if (reply.Ok() && reply.body.contains("result")) {
            const Json& result = reply.body["result"];
            return done(true, result.is_null() ? std::nullopt : std::optional<Json>(result), {});
        }
        std::vector<std::string> errors;
        // The status is not consulted here, so error codes are picked up from any JSON object.
        // Entries that are not strings are skipped.
        if (reply.body.is_object() && reply.body.contains("errors") && reply.body["errors"].is_array()) {
            for (const Json& code : reply.body["errors"]) {
                if (code.is_string()) errors.push_back(code.get<std::string>());
            }
        }
        // A failure carries at least one code: "unavailable" when no answer came, "internal" when
        // one came without a usable result or error, such as a 200 with {}.
        if (errors.empty()) errors.push_back(reply.status == 0 ? "unavailable" : "internal");
        done(false, std::nullopt, errors);
    });
}

void RemoteCloud::LogEvent(const std::string& name, const Parameters& parameters) {
    if (!user_) return;  // the server keeps events of signed-in users only
    Json body = {{"name", name}, {"params", parameters}};
    // The outcome is dropped on purpose: a lost event is neither retried nor reported to the
    // caller.
    Send("POST", "/v1/events", body.dump(), true, [](const Reply&) {});
}

}  // namespace engine
