#pragma once
// The cloud manager: starts the cloud back-end (engine::Services::Cloud), signs the player
// in with the game-services credential, writes and reads the plain save JSON at the node
// "userDatas/<user id>", calls server functions and logs analytics events. Every answer
// arrives on the main thread.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/DontDestroy.h"
#include "engine/services/CloudService.h"

// What a cloud read found: the node's raw JSON, or none when the node holds nothing.
struct CloudSnapshot {
    std::optional<std::string> RawJson;
};

class FirebaseManager final : public DontDestroy<FirebaseManager> {
public:
    // the cloud back-end started; false until then and while a start runs
    static bool Activated;
    // the save fetched from the cloud that waits for the next profile load
    static std::optional<CloudSnapshot> LoadedData;
    static void ClearLoadedData();

    // start-up and users
    void Init(std::function<void(bool)> callback);
    bool IsValidUser() const;
    std::optional<std::string> UserId() const;
    std::optional<std::string> DisplayName() const;
    // Signs in to the cloud with the game-services auth code; answers the cloud user id
    // (none at once when the back-end has not started, or when the sign-in fails).
    void SetupAuth(const std::string& authCode, std::function<void(std::optional<std::string>)> callback);
    void SignOut();

    // the save node
    void SetAsync(const std::string& rawJsonValue, std::function<void(bool)> callback);
    void GetAsync(std::function<void(bool)> callback);

    // server functions: (ok, the text of the result's "data" entry)
    using FunctionDone = std::function<void(bool, std::optional<std::string>)>;
    using FunctionDoneWithErrors = std::function<void(bool, std::optional<std::string>, std::optional<std::vector<std::string>>)>;
    void CallFunctions(const std::string& functionName, std::optional<std::map<std::string, nlohmann::json>> data,
                       FunctionDone callback);
    void CallFunctions(const std::string& functionName, std::optional<std::map<std::string, nlohmann::json>> data,
                       FunctionDoneWithErrors callback);

    // generic database access (the game itself uses only the save node)
    using SnapshotDone = std::function<void(bool, std::optional<CloudSnapshot>)>;
    static std::string GetRef(const std::string& path);
    void GetData(const std::string& path, SnapshotDone callback);
    void GetOrderDatas(const std::string& path, const std::string& key, int count, SnapshotDone callback);
    void GetUserData(const std::string& root, const std::string& path, SnapshotDone callback);
    void SetUserData(const std::string& root, const std::string& path, const std::string& rawJsonValue,
                     std::function<void(bool)> callback);
    void SetUserTimestamp(const std::string& root, const std::string& path, std::function<void(bool)> callback);
    static std::string CreatePath(const std::string& p1, const std::string& p2);

    static FirebaseManager* Inst();
    static void RegisterTemplate();

protected:
    void OnDestroy() override;

private:
    void OnAuthStateChanged();
    void LogEvent(const std::string& name, engine::CloudService::Parameters parameters) const;
    std::string UserIdText() const;

    std::optional<engine::CloudUser> user;
    bool subscribed = false;
};
