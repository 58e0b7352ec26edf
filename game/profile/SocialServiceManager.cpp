/*
 * Wraps the engine's game services behind a sign-in check and links them to the cloud sign-in and
 * the saved-game component on the same object. A successful login first answers its caller, then
 * sends the finished challenges again, then fetches an auth code and hands it to FirebaseManager.
 * Requests made while signed out are not passed on to the services, and their return value says
 * so.
 */
#include "profile/SocialServiceManager.h"

#include "data/CHALLENGE_INFO.h"
#include "engine/resources/Resources.h"
#include "engine/services/Services.h"
#include "profile/CloudDataManager.h"
#include "profile/FirebaseManager.h"
#include "profile/USER.h"

namespace {

constexpr const char* kTemplate = "Prefab/SocialServiceManager";

engine::GameServices& Games() { return engine::Services::Games(); }

}  // namespace

SocialServiceManager* SocialServiceManager::Inst() {
    if (!IsValid() && !engine::Resources::HasTemplate(kTemplate)) RegisterTemplate();
    return DontDestroy::Inst();
}

void SocialServiceManager::RegisterTemplate() {
    // Both components go on one root object, which is where CD looks for the cloud component.
    engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject& root) {
        root.AddComponent<SocialServiceManager>();
        root.AddComponent<CloudDataManager>();
    });
}

void SocialServiceManager::OnAwake() {
    // Activates the services once for each instance.
    if (IsInit) return;
    Games().Activate();
    IsInit = true;
}

bool SocialServiceManager::IsLogin() { return Games().IsAuthenticated(); }

void SocialServiceManager::Login(std::function<void(bool)> callback) {
    engine::Ref<SocialServiceManager> self(this);
    Games().Authenticate([self, callback = std::move(callback)](bool ok) {
        // The caller is answered before self is tested, so it gets its answer even if the manager
        // is gone, and a callback that destroys the manager stops the follow-up steps. The answer
        // covers the game-services sign-in only; the result of SetupAuth is dropped.
        if (callback) callback(ok);
        if (!ok || !self) return;
        self->ReportAchievements();
        self->GetServerAuthCode([](std::string code) {
            FirebaseManager::Inst()->SetupAuth(code, [](std::optional<std::string>) {});
        });
    });
}

void SocialServiceManager::GetServerAuthCode(std::function<void(std::string)> callback) {
    Games().RequestServerAuthCode(true, [callback = std::move(callback)](std::string code) {
        if (callback) callback(std::move(code));
    });
}

// The result is the sign-in state read again after the request, not whether the window opened. The
// other methods that return IsLogin() work the same way.
bool SocialServiceManager::ShowAchievementsUI() {
    if (IsLogin()) Games().ShowAchievements();
    return IsLogin();
}

bool SocialServiceManager::ShowLeaderboardUI() {
    if (IsLogin()) Games().ShowLeaderboards();
    return IsLogin();
}

// Signed out, the callback gets false before the method returns. Signed in, true means only that
// the request was sent; the callback brings the outcome.
bool SocialServiceManager::ReportProgress(const std::string& achievementID, double progress, std::function<void(bool)> callback) {
    if (!IsLogin()) {
        if (callback) callback(false);
        return false;
    }
    Games().ReportProgress(achievementID, progress, [callback = std::move(callback)](bool ok) {
        if (callback) callback(ok);
    });
    return true;
}

void SocialServiceManager::ReportAchievements() {
    if (!IsLogin()) return;
    const ChallengeInfoTable* table = CHALLENGE_INFO::Table();
    // Without the challenge table there is nothing to map to achievements.
    if (!table) return;
    for (const ChallengeInfo& row : table->DataList()) {
        const std::string id = row.ChallengeID();
        const std::string achievement = row.GPGSID();
        // A row is sent when it names an achievement and its challenge is either complete or
        // rewarded.
        if (achievement.empty() || !(USER::IsCompleteChallenge(id) || USER::IsRewardChallenge(id))) continue;
        // 100 marks the achievement as fully reached. No outcome is kept, so a row whose report
        // fails is simply sent again on the next call.
        ReportProgress(achievement, 100.0, nullptr);
    }
}

bool SocialServiceManager::ReportScore(const std::string& leaderboardID, std::int64_t score, std::function<void(bool)> callback) {
    if (!IsLogin()) {
        if (callback) callback(false);
        return false;
    }
    Games().ReportScore(leaderboardID, score, [callback = std::move(callback)](bool ok) {
        if (callback) callback(ok);
    });
    return true;
}

// Unlike the report methods, the load methods do not call the callback when signed out; the false
// return is the only answer.
bool SocialServiceManager::LoadAchievements(std::function<void(std::vector<engine::GameServices::Achievement>)> callback) {
    if (IsLogin()) Games().LoadAchievements(std::move(callback));
    return IsLogin();
}

bool SocialServiceManager::LoadScores(const std::string& leaderboardID,
                                      std::function<void(std::vector<engine::GameServices::Score>)> callback) {
    if (IsLogin()) Games().LoadScores(leaderboardID, std::move(callback));
    return IsLogin();
}

// Looks the component up on first use and caches it, adding one if the object has none, so callers
// can use the result without a null test.
CloudDataManager* SocialServiceManager::CD() {
    if (!mCDManager) mCDManager = gameObject()->GetComponent<CloudDataManager>();
    if (!mCDManager) mCDManager = gameObject()->AddComponent<CloudDataManager>();
    return mCDManager;
}

bool SocialServiceManager::LoadFromCloud(const std::function<void(bool)>&) { return IsLogin() && !CD()->isProcessing; }

bool SocialServiceManager::SaveToCloud(const std::string& dataToSave, const std::function<void(bool)>& afterSaveAction) {
    if (IsLogin()) CD()->SaveToCloud(dataToSave, afterSaveAction);
    return IsLogin();
}

// These three stand in for a missing manager with false or an empty string, so an empty
// LoadedData_CD does not by itself mean that data was loaded.
bool SocialServiceManager::IsProcessing_CD() { return Inst() && Inst()->CD()->isProcessing; }
bool SocialServiceManager::IsSuccess_CD() { return Inst() && Inst()->CD()->isSuccess; }
std::string SocialServiceManager::LoadedData_CD() { return Inst() ? Inst()->CD()->loadedData : std::string(); }
