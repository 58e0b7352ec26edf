/*
 * Answers cloud requests from a local CloudStore, which is opened on first need. Each request does
 * its work at once on the calling thread and posts only the answer, so a write is already done
 * when its call returns. The current user decides which paths may be reached, and SetUser is the
 * one place that changes it after construction, keeping memory, session file and listener in step.
 */
#include "engine/services/LocalCloud.h"

#include "engine/base/Log.h"
#include "engine/runtime/MainThread.h"
#include "engine/services/CloudStore.h"
#include "engine/services/SessionFile.h"

namespace engine {

namespace {

const std::string kUserIdKey = "userId";
const std::string kDisplayNameKey = "displayName";

}  // namespace

LocalCloud::LocalCloud(std::filesystem::path databaseFile, std::filesystem::path sessionFile, const CloudFunctions& functions)
    : databaseFile_(std::move(databaseFile)),
      session_(std::make_unique<SessionFile>(std::move(sessionFile))),
      functions_(functions) {
    // The remembered user is restored without asking the store, so CurrentUser works before the
    // database is opened. An empty id means nobody is signed in.
    std::string id = session_->Get(kUserIdKey);
    if (!id.empty()) user_ = CloudUser{id, session_->Get(kDisplayNameKey)};
}

LocalCloud::~LocalCloud() = default;

CloudStore* LocalCloud::Store() {
    if (!store_) {
        std::string error;
        // A failed open leaves store_ null, so the next request tries again.
        store_ = CloudStore::Open(databaseFile_, &error);
        if (!store_) Log::Once(LogLevel::Error, "local-cloud-open", "local cloud: cannot open " + databaseFile_.string() + ": " + error);
    }
    return store_.get();
}

bool LocalCloud::MayReach(const std::string& path) const { return user_ && CloudStore::MayReach(path, user_->id); }

void LocalCloud::CheckAvailable(Done done) {
    bool available = Store() != nullptr;
    MainThread::Post([done = std::move(done), available] { done(available); });
}

void LocalCloud::SignIn(const std::string& credential, const std::string& displayName, SignedIn done) {
    std::optional<CloudStore::User> found;
    if (CloudStore* store = Store()) found = store->SignIn(credential, displayName);
    std::optional<CloudUser> user;
    // A refused sign-in leaves the user who was signed in before untouched.
    if (found) {
        user = CloudUser{found->id, found->displayName};
        SetUser(user);
    }
    MainThread::Post([done = std::move(done), user] { done(user.has_value(), user); });
}

std::optional<CloudUser> LocalCloud::CurrentUser() const { return user_; }

void LocalCloud::SignOut() { SetUser(std::nullopt); }

void LocalCloud::SetUserChangedListener(std::function<void()> listener) { userChanged_ = std::move(listener); }

void LocalCloud::SetUser(std::optional<CloudUser> user) {
    // Compared before user_ is overwritten. Only a different id, a sign-in or a sign-out counts as
    // a change: the same user with a new display name is saved, but the listener is not called.
    const bool changed = (user.has_value() != user_.has_value()) || (user && user->id != user_->id);
    user_ = std::move(user);
    if (user_) {
        session_->Set(kUserIdKey, user_->id);
        session_->Set(kDisplayNameKey, user_->displayName);
    } else {
        session_->Erase(kUserIdKey);
        session_->Erase(kDisplayNameKey);
    }
    session_->Save();
    if (changed && userChanged_) {
        // The listener runs after user_ and the session file are updated, so it sees the new state
        // through CurrentUser.
        MainThread::Post([listener = userChanged_] { listener(); });
    }
}

void LocalCloud::Read(const std::string& path, ReadDone done) {
    bool ok = false;
    std::optional<std::string> value;
    // The path is checked first, so a refused request does not open the database. Calling Store()
    // here is also what makes store_ usable in the next lines.
    if (MayReach(path) && Store()) {
        // True even when the node is empty: ok with no value means nothing is stored there, while
        // not ok means refused or no database.
        ok = true;
        value = store_->ReadNode(path);
    }
    MainThread::Post([done = std::move(done), ok, value = std::move(value)] { done(ok, value); });
}

void LocalCloud::ReadLast(const std::string& path, const std::string& orderKey, int count, ReadDone done) {
    bool ok = false;
    std::optional<std::string> value;
    if (MayReach(path) && Store()) {
        ok = true;
        value = store_->ReadLastChildren(path, orderKey, count);
    }
    MainThread::Post([done = std::move(done), ok, value = std::move(value)] { done(ok, value); });
}

void LocalCloud::Write(const std::string& path, const std::string& json, Done done) {
    // Text that does not parse as JSON is turned down before the store is touched.
    bool ok = MayReach(path) && nlohmann::json::accept(json) && Store() && store_->WriteNode(path, json);
    MainThread::Post([done = std::move(done), ok] { done(ok); });
}

void LocalCloud::WriteServerTimestamp(const std::string& path, Done done) {
    // The milliseconds in decimal digits are already a valid JSON number, so they need no parse
    // check.
    bool ok = MayReach(path) && Store() && store_->WriteNode(path, std::to_string(CloudStore::NowMilliseconds()));
    MainThread::Post([done = std::move(done), ok] { done(ok); });
}

void LocalCloud::Call(const std::string& function, std::optional<nlohmann::json> data, CallDone done) {
    // Missing data becomes JSON null, and a signed-out caller is passed as an empty user id.
    std::optional<nlohmann::json> result = functions_.Call(function, data.value_or(nullptr), user_ ? user_->id : std::string());
    std::vector<std::string> errors;
    // Has() tells a function that gave no result ("internal") from one that is not registered
    // ("not-found").
    if (!result) errors.push_back(functions_.Has(function) ? "internal" : "not-found");
    const bool ok = result.has_value();
    MainThread::Post([done = std::move(done), ok, result = std::move(result), errors = std::move(errors)] {
        done(ok, result, errors);
    });
}

void LocalCloud::LogEvent(const std::string& name, const Parameters& parameters) {
    if (CloudStore* store = Store()) {
        // Events are logged without a sign-in too, under an empty user id; a failure is not
        // reported to the caller.
        store->AppendEvent(user_ ? user_->id : std::string(), name, nlohmann::json(parameters).dump());
    }
}

}  // namespace engine
