#pragma once
// LocalCloud: the embedded cloud back-end. The database, the users and the analytics log
// live in a CloudStore file in the user's data folder; the signed-in user is remembered in
// a small session file next to it, so a sign-in of an earlier run counts. Server functions
// run in process. Answers are posted to the main thread for the next frame.

#include <filesystem>
#include <memory>
#include <optional>

#include "engine/services/CloudFunctions.h"
#include "engine/services/CloudService.h"

namespace engine {

class CloudStore;
class SessionFile;

class LocalCloud final : public CloudService {
public:
    // `functions` is read at each call and must outlive the cloud.
    LocalCloud(std::filesystem::path databaseFile, std::filesystem::path sessionFile, const CloudFunctions& functions);
    ~LocalCloud() override;

    void CheckAvailable(Done done) override;
    void SignIn(const std::string& credential, const std::string& displayName, SignedIn done) override;
    std::optional<CloudUser> CurrentUser() const override;
    void SignOut() override;
    void SetUserChangedListener(std::function<void()> listener) override;
    void Read(const std::string& path, ReadDone done) override;
    void ReadLast(const std::string& path, const std::string& orderKey, int count, ReadDone done) override;
    void Write(const std::string& path, const std::string& json, Done done) override;
    void WriteServerTimestamp(const std::string& path, Done done) override;
    void Call(const std::string& function, std::optional<nlohmann::json> data, CallDone done) override;
    void LogEvent(const std::string& name, const Parameters& parameters) override;

private:
    CloudStore* Store();
    bool MayReach(const std::string& path) const;
    void SetUser(std::optional<CloudUser> user);

    std::filesystem::path databaseFile_;
    std::unique_ptr<CloudStore> store_;
    std::unique_ptr<SessionFile> session_;
    const CloudFunctions& functions_;
    std::optional<CloudUser> user_;
    std::function<void()> userChanged_;
};

}  // namespace engine
