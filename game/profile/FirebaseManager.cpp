/*
 * Connects the game to the cloud back-end: users, the save node, server functions and analytics
 * events. Init must succeed before SetupAuth will sign anyone in; from then on user mirrors the
 * back-end's current user through the listener. Reads and writes build a path from the user id,
 * and their callbacks hold no pointer to the manager, so they can finish after it is gone. A
 * fetched save waits in the static LoadedData until it is cleared or replaced.
 */
#include "profile/FirebaseManager.h"

#include "core/UtilPlatform.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/Services.h"

namespace {

constexpr const char* kTemplate = "Prefab/FirebaseManager";
constexpr const char* kSaveRoot = "userDatas";

engine::CloudService& Cloud() { return engine::Services::Cloud(); }

// Keeps two kinds of nothing apart: no snapshot means the read failed, while a snapshot without
// RawJson means it succeeded on an empty node.
std::optional<CloudSnapshot> Snapshot(bool ok, std::optional<std::string> json) {
    if (!ok) return std::nullopt;
    return CloudSnapshot{std::move(json)};
}

}  // namespace

bool FirebaseManager::Activated = false;
std::optional<CloudSnapshot> FirebaseManager::LoadedData;

namespace {

// The two statics belong to no instance and OnDestroy leaves them alone, so this registered reset
// returns them to their starting state.
const engine::RegisteredReset resetCloudState([] {
    FirebaseManager::Activated = false;
    FirebaseManager::ClearLoadedData();
});

}  // namespace

void FirebaseManager::ClearLoadedData() { LoadedData.reset(); }

FirebaseManager* FirebaseManager::Inst() {
    // The template must be in place before DontDestroy::Inst runs; one registered earlier under
    // the same name is kept.
    if (!IsValid() && !engine::Resources::HasTemplate(kTemplate)) RegisterTemplate();
    return DontDestroy::Inst();
}

void FirebaseManager::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject& root) { root.AddComponent<FirebaseManager>(); });
}

void FirebaseManager::OnDestroy() {
    // Only an instance that installed the listener removes it, so destroying one whose Init never
    // got that far leaves another's listener in place.
    if (subscribed) Cloud().SetUserChangedListener({});
    subscribed = false;
    DontDestroy::OnDestroy();
}

void FirebaseManager::Init(std::function<void(bool)> callback) {
    Activated = false;
    // The availability answer may come after the manager is destroyed, so the callbacks hold a
    // checked reference instead of this.
    engine::Ref<FirebaseManager> self(this);
    Cloud().CheckAvailable([self, callback = std::move(callback)](bool available) {
        if (available && self) {
            Activated = true;
            Cloud().SetUserChangedListener([self] {
                if (self) self->OnAuthStateChanged();
            });
            self->subscribed = true;
            // Picks up a user who was signed in before the listener existed. The listener goes in
            // first, so a change in between is not missed.
            self->OnAuthStateChanged();
            if (self->user && Util::IsNetworkAble(false)) {
                engine::Log::Debug(engine::Format("FirebaseManager:Init UserId={0}", self->user->id));
            }
            engine::Log::Debug("FirebaseManager:Init successfully");
        } else if (!available) {
            engine::Log::Error("FirebaseManager:Init could not start the cloud back-end (status: unavailable)");
        }
        // The caller hears whether the back-end is available even when the manager has gone in the
        // meantime; Activated then stays false.
        if (callback) callback(available);
    });
}

void FirebaseManager::OnAuthStateChanged() {
    std::optional<engine::CloudUser> current = Cloud().CurrentUser();
    // Same means nobody on both sides or equal ids. The first comparison guards user->id: with
    // user empty and current "u1" it is already false, and the rest is not evaluated. A new
    // display name under the same id does not count as a change.
    const bool same = current.has_value() == user.has_value() && (!current || current->id == user->id);
    if (same) return;
    std::optional<engine::CloudUser> previous = user;
    user = current;
    if (user) {
        engine::Log::Debug(engine::Format("FirebaseManager:AuthStateChanged Signed in {0} / {1}", user->displayName, user->id));
    } else if (previous) {
        engine::Log::Debug("FirebaseManager:AuthStateChanged Signed out " + previous->id);
    }
}

// Asks the back-end as well, because user stays empty until OnAuthStateChanged or SetupAuth has
// filled it.
bool FirebaseManager::IsValidUser() const { return user.has_value() || Cloud().CurrentUser().has_value(); }

std::optional<std::string> FirebaseManager::UserId() const {
    if (user) return user->id;
    if (auto current = Cloud().CurrentUser()) return current->id;
    return std::nullopt;
}

std::optional<std::string> FirebaseManager::DisplayName() const {
    if (user) return user->displayName;
    if (auto current = Cloud().CurrentUser()) return current->displayName;
    return std::nullopt;
}

// Event parameters and paths need plain text, so having no user becomes an empty string here.
std::string FirebaseManager::UserIdText() const { return UserId().value_or(std::string()); }

void FirebaseManager::SetupAuth(const std::string& authCode, std::function<void(std::optional<std::string>)> callback) {
    if (!Activated) {
        if (callback) callback(std::nullopt);
        return;
    }
    engine::Ref<FirebaseManager> self(this);
    Cloud().SignIn(authCode, engine::Services::Games().PlayerName(), [self, callback = std::move(callback)](bool ok, std::optional<engine::CloudUser> signedIn) {
        if (!ok || !signedIn) {
            engine::Log::Warning(engine::Format("FirebaseManager:SetupAuth failed (IsCanceled:{0} IsFaulted:{1}", std::string("False"), std::string("True")));
        } else if (self) {
            // Taken over directly, without waiting for the listener; when that reports the same
            // id, OnAuthStateChanged finds nothing to do.
            self->user = signedIn;
            engine::Log::Debug(engine::Format("FirebaseManager:SetupAuth successfully: {0} ({1})", signedIn->displayName, signedIn->id));
        }
        if (callback) callback(self ? self->UserId() : std::nullopt);
    });
}

void FirebaseManager::SignOut() {
    Cloud().SignOut();
    // Brings user up to date before returning. If the listener has already done so, this second
    // pass changes nothing.
    OnAuthStateChanged();
}

void FirebaseManager::LogEvent(const std::string& name, engine::CloudService::Parameters parameters) const {
    Cloud().LogEvent(name, parameters);
}

void FirebaseManager::SetAsync(const std::string& rawJsonValue, std::function<void(bool)> callback) {
    // An empty text is refused before any write, so it cannot replace an existing save.
    if (!IsValidUser() || rawJsonValue.empty()) {
        if (callback) callback(false);
        return;
    }
    LogEvent("SetAsync", {{"UserId", UserIdText()}});
    Cloud().Write(CreatePath(kSaveRoot, UserIdText()), rawJsonValue, [callback = std::move(callback)](bool ok) {
        if (callback) callback(ok);
    });
}

void FirebaseManager::GetAsync(std::function<void(bool)> callback) {
    if (!IsValidUser()) {
        if (callback) callback(false);
        return;
    }
    LogEvent("GetAsync", {{"UserId", UserIdText()}});
    Cloud().Read(CreatePath(kSaveRoot, UserIdText()), [callback = std::move(callback)](bool ok, std::optional<std::string> json) {
        // Stored before the callback runs, so the callback can read it. A failed read leaves an
        // earlier snapshot as it was, and an empty node still stores a snapshot, one without
        // RawJson.
        if (ok) LoadedData = CloudSnapshot{std::move(json)};
        if (callback) callback(ok);
    });
}

void FirebaseManager::CallFunctions(const std::string& functionName, std::optional<std::map<std::string, nlohmann::json>> data,
                                    FunctionDoneWithErrors callback) {
    LogEvent("CallFunctions", {{"UserId", UserIdText()}, {"functionName", functionName}});
    std::optional<nlohmann::json> payload;
    // An absent map sends no payload at all, while an empty map sends an empty JSON object.
    if (data) payload = nlohmann::json(*data);
    Cloud().Call(functionName, std::move(payload),
                 [callback = std::move(callback)](bool ok, std::optional<nlohmann::json> result, std::vector<std::string> errors) {
                     if (!callback) return;
                     // Only a failed call passes on the error list. No result, or a null one, is
                     // success without text; a result whose "data" is missing or not a string is a
                     // failure without errors. So {"data":"abc"} gives (true, "abc"), {"data":""}
                     // gives (true, none) and {"data":5} gives (false, none).
                     if (!ok) return callback(false, std::nullopt, std::move(errors));
                     if (!result || result->is_null()) return callback(true, std::nullopt, std::nullopt);
                     if (!result->is_object() || !result->contains("data") || !(*result)["data"].is_string()) {
                         return callback(false, std::nullopt, std::nullopt);
                     }
                     std::string text = (*result)["data"].get<std::string>();
                     callback(true, text.empty() ? std::nullopt : std::optional<std::string>(std::move(text)), std::nullopt);
                 });
}

void FirebaseManager::CallFunctions(const std::string& functionName, std::optional<std::map<std::string, nlohmann::json>> data,
                                    FunctionDone callback) {
    // Goes through the other overload so that the rules for reading a result stay in one place;
    // the error list is dropped on the way.
    CallFunctions(functionName, std::move(data),
                  FunctionDoneWithErrors([callback = std::move(callback)](bool ok, std::optional<std::string> text,
                                                                          std::optional<std::vector<std::string>>) {
                      if (callback) callback(ok, std::move(text));
                  }));
}

std::string FirebaseManager::GetRef(const std::string& path) { return path; }

void FirebaseManager::GetData(const std::string& path, SnapshotDone callback) {
    LogEvent("GetData", {{"UserId", UserIdText()}});
    Cloud().Read(path, [callback = std::move(callback)](bool ok, std::optional<std::string> json) {
        if (callback) callback(ok, Snapshot(ok, std::move(json)));
    });
}

void FirebaseManager::GetOrderDatas(const std::string& path, const std::string& key, int count, SnapshotDone callback) {
    Cloud().ReadLast(path, key, count, [callback = std::move(callback)](bool ok, std::optional<std::string> json) {
        if (callback) callback(ok, Snapshot(ok, std::move(json)));
    });
}

void FirebaseManager::GetUserData(const std::string& root, const std::string& path, SnapshotDone callback) {
    LogEvent("GetUserData", {{"UserId", UserIdText()}});
    // GetData logs an event of its own, so one call here records two. With root "r", user "u1" and
    // path "p" the node is "r/u1/p"; an empty path reads "r/u1" whole.
    GetData(CreatePath(root + "/" + UserIdText(), path), std::move(callback));
}

void FirebaseManager::SetUserData(const std::string& root, const std::string& path, const std::string& rawJsonValue,
                                  std::function<void(bool)> callback) {
    if (!IsValidUser() || rawJsonValue.empty()) {
        if (callback) callback(false);
        return;
    }
    LogEvent("SetUserData", {{"UserId", UserIdText()}});
    Cloud().Write(CreatePath(root + "/" + UserIdText(), path), rawJsonValue, [callback = std::move(callback)](bool ok) {
        if (callback) callback(ok);
    });
}

void FirebaseManager::SetUserTimestamp(const std::string& root, const std::string& path, std::function<void(bool)> callback) {
    Cloud().WriteServerTimestamp(CreatePath(root + "/" + UserIdText(), path), [callback = std::move(callback)](bool ok) {
        if (callback) callback(ok);
    });
}

// An empty part adds no slash, so the result gains no leading or trailing one: "a" and "b" give
// "a/b", "a" and "" give "a".
std::string FirebaseManager::CreatePath(const std::string& p1, const std::string& p2) {
    if (p1.empty()) return p2;
    if (p2.empty()) return p1;
    return p1 + "/" + p2;
}
