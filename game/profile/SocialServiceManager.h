#pragma once
// The game-services manager: signs the player in to the game-services platform
// (engine::Services::Games) and through it to the cloud, and reports achievement progress
// and leaderboard scores. Answers arrive on the main thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/DontDestroy.h"
#include "engine/services/GameServices.h"

class CloudDataManager;

class SocialServiceManager final : public DontDestroy<SocialServiceManager> {
public:
    bool IsInit = false;

    static bool IsLogin();
    // Authenticates the local player; answers first, then (on success) signs in to the cloud.
    void Login(std::function<void(bool)> callback);
    void GetServerAuthCode(std::function<void(std::string)> callback);

    bool ShowAchievementsUI();
    bool ShowLeaderboardUI();
    bool ReportProgress(const std::string& achievementID, double progress, std::function<void(bool)> callback);
    // While signed in, reports again every claimed or claimable challenge that names an
    // achievement, so one earned while signed out reaches the game services.
    void ReportAchievements();
    bool ReportScore(const std::string& leaderboardID, std::int64_t score, std::function<void(bool)> callback);
    bool LoadAchievements(std::function<void(std::vector<engine::GameServices::Achievement>)> callback);
    bool LoadScores(const std::string& leaderboardID, std::function<void(std::vector<engine::GameServices::Score>)> callback);

    // saved games (kept by the stub component only)
    bool LoadFromCloud(const std::function<void(bool)>& afterLoadAction);
    bool SaveToCloud(const std::string& dataToSave, const std::function<void(bool)>& afterSaveAction);
    static bool IsProcessing_CD();
    static bool IsSuccess_CD();
    static std::string LoadedData_CD();

    static SocialServiceManager* Inst();
    static void RegisterTemplate();

protected:
    void OnAwake() override;

private:
    CloudDataManager* CD();

    CloudDataManager* mCDManager = nullptr;
};
