#pragma once
// GameServices: the game-services platform: the local player's sign-in, a server auth code
// that signs the player in to the cloud, achievements and leaderboards. Answers arrive on
// the main thread, once, in a later frame. Main thread only.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class GameServices {
public:
    struct Achievement {
        std::string id;
        double percent = 0;
    };
    struct Score {
        std::string player;
        std::int64_t score = 0;
    };
    using Done = std::function<void(bool ok)>;

    virtual ~GameServices() = default;

    virtual void Activate() = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(Done done) = 0;
    virtual std::string PlayerName() const = 0;
    // The code that the cloud takes as the player's credential; "" when not signed in.
    virtual void RequestServerAuthCode(bool forceRefresh, std::function<void(std::string code)> done) = 0;

    // Progress in percent; a lower value never takes back progress already made.
    virtual void ReportProgress(const std::string& achievementId, double percent, Done done) = 0;
    // A player's best score counts.
    virtual void ReportScore(const std::string& leaderboardId, std::int64_t score, Done done) = 0;
    virtual void LoadAchievements(std::function<void(std::vector<Achievement>)> done) = 0;
    virtual void LoadScores(const std::string& leaderboardId, std::function<void(std::vector<Score>)> done) = 0;
    // The platform's own screens; false when they cannot open.
    virtual bool ShowAchievements() = 0;
    virtual bool ShowLeaderboards() = 0;
};

}  // namespace engine
