#pragma once
// LocalGameServices: game services kept on this machine. The local player is made at the
// first sign-in (an id, a secret that serves as its server auth code, and the account's
// user name) and kept in a session file only its owner may read; achievements and scores
// live in the local CloudStore file. There are no built-in screens: showing them writes
// the standings to the log.

#include <filesystem>
#include <memory>

#include "engine/services/GameServices.h"

namespace engine {

class CloudStore;
class SessionFile;

class LocalGameServices final : public GameServices {
public:
    LocalGameServices(std::filesystem::path databaseFile, std::filesystem::path playerFile);
    ~LocalGameServices() override;

    void Activate() override;
    bool IsAuthenticated() const override;
    void Authenticate(Done done) override;
    std::string PlayerName() const override;
    void RequestServerAuthCode(bool forceRefresh, std::function<void(std::string code)> done) override;
    void ReportProgress(const std::string& achievementId, double percent, Done done) override;
    void ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) override;
    void LoadAchievements(std::function<void(std::vector<Achievement>)> done) override;
    void LoadScores(const std::string& leaderboardId, std::function<void(std::vector<Score>)> done) override;
    bool ShowAchievements() override;
    bool ShowLeaderboards() override;

private:
    CloudStore* Store();

    std::filesystem::path databaseFile_;
    std::unique_ptr<CloudStore> store_;
    std::unique_ptr<SessionFile> player_;
    bool activated_ = false;
    bool authenticated_ = false;
};

}  // namespace engine
