/*
 * Prepares the lobby in OnAwake, then takes the player through the start dialogs as a chain of
 * coroutines. Assets are freed before the managers and windows are created, and the join chain
 * begins in OnStart, after that set-up. The checks that ask or tell something go through _Message,
 * which ends only when its box is answered, so the boxes never overlap. The steps read and change
 * the shared profile in USER, such as the recorded challenges and the review count.
 */
#include "screens/LobbyMain.h"

#include <memory>

#include "characters/SpineManager.h"
#include "core/AtlasManager.h"
#include "core/GameCtrl.h"
#include "core/Pool_Lobby.h"
#include "core/STRING.h"
#include "core/SpriteCollectionManager.h"
#include "core/UtilPlatform.h"
#include "data/CHALLENGE_INFO.h"
#include "data/DataParserError.h"
#include "data/SHOP_INFO.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Settings.h"
#include "engine/runtime/Application.h"
#include "profile/CollectionManager.h"
#include "profile/SocialServiceManager.h"
#include "profile/SoundManager.h"
#include "profile/StoreHelper.h"
#include "profile/USER.h"
#include "profile/UnlockOpenData.h"
#include "profile/User.h"
#include "screens/LobbyManager.h"
#include "screens/TutorialManager.h"
#include "screens/UIWindowLobbyHud.h"
#include "screens/UIWindowLobbyMain.h"
#include "screens/UIWindowUnlockItem.h"
#include "ui/UIWindowManager.h"
#include "world/PlayData.h"

void LobbyMain::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Prefab/LobbyMain", [](engine::GameObject& root) { root.AddComponent<LobbyMain>(); });
}

void LobbyMain::OnAwake() {
    // The unloading stands before the windows and managers below are created, so the old assets
    // and the lobby's own need not be in memory together.
    SpineManager::UnloadAll();
    if (SpriteCollectionManager::IsValid()) SpriteCollectionManager::Inst()->UnloadAll({"MainChar"});
    if (AtlasManager::IsValid()) AtlasManager::Inst()->Unload({"UIIntro", "UIHud", "UILive", "UIEnding"});
    IsError = DataParserError::Value;
    GameCtrl::SetPause(false);
    const engine::Ref<LobbyMain> self(this);
    if (UIWindowManager* windows = UIWindowManager::Inst()) {
        // The window manager keeps this function after the call returns, so it holds a Ref and
        // tests it before use.
        windows->SetEscFunc(nullptr, [self] {
            if (self) self->OnEsc();
        });
    }
    if (CollectionManager* collections = CollectionManager::Inst()) {
        collections->MakeCollection();
        collections->MakeTraining();
    }
    Util::ClearMemory();
    // The results are unused: these calls are there to bring the pool and then the scene manager
    // into being.
    Pool_Lobby::Inst();
    LobbyManager::Inst();
    UIWindowManager::Show<UIWindowLobbyMain>();
    UIWindowManager::Show<UIWindowLobbyHud>();
    if (SoundManager* sound = SoundManager::Inst()) sound->PlayBGM("S_BGM_LOBBY", 1.0f);
    UpdateChallenge();
    UpdateLearderboard();
    if (SocialServiceManager* games = SocialServiceManager::Inst()) games->ReportAchievements();
    if (IsError) {
        // Has to follow the creation of LobbyManager above, which owns TouchCtrl.
        if (LobbyManager* lobby = LobbyManager::Inst(); lobby && lobby->TouchCtrl) lobby->TouchCtrl->IsUpdate = false;
    }
    PlayData::Inst()->IsPlaying = false;
}

void LobbyMain::UpdateChallenge() {
    const ChallengeInfoTable* table = CHALLENGE_INFO::Table();
    if (!table) return;
    for (const ChallengeInfo& row : table->DataList()) {
        const std::string id = row.ChallengeID();
        // Completed and already recorded challenges are passed over before the goal is checked.
        // Recording the id below is what keeps a later call from raising the same banner again.
        if (USER::IsCompleteChallenge(id) || USER::IsRewardChallenge(id) || !USER::ConfirmRewardChallenge(row)) continue;
        if (ChallengeAlarm) ChallengeAlarm(row);
        USER::Data().RewardChallenges.push_back(id);
    }
}

void LobbyMain::UpdateLearderboard() {
    if (!SocialServiceManager::IsLogin()) return;
    SocialServiceManager* games = SocialServiceManager::Inst();
    if (!games) return;
    const UserData& user = USER::Data();
    const auto post = [games](const char* setting, std::int64_t score) {
        // The board id is looked up in the "services" settings under the given key, so changing a
        // board needs no change here.
        if (score > 0) games->ReportScore(engine::Settings::String("services", setting), score, nullptr);
    };
    post("leaderboardViewers", user.ScoreRecoder.Viewer);
    post("leaderboardClearTime", user.ScoreRecoder.GetClearTime());
    post("leaderboardCollection", user.Inventory.GetCollectionCount());
}

void LobbyMain::OnEsc() {
    if (TutorialManager::Enabled) return;
    MESSAGE::Show(eMessageType::OKCancel, STRING::Get("txt_exit_game"), [](eMessageResultType result) {
        if (result != eMessageResultType::OK) return;
        // Saved before Quit, because code after it cannot be counted on to run.
        USER::SAVE(true);
        engine::Application::Quit();
    });
}

void LobbyMain::OnStart() {
    // Runs beside the join chain, so IsStart turns true after the first frame even while a message
    // box is still waiting for its answer.
    StartCoroutine(_StartWait());
    StartCoroutine(_JoinLobby());
}

void LobbyMain::JoinLobby() { StartCoroutine(_JoinLobby()); }

engine::Routine LobbyMain::_StartWait() {
    co_await engine::WaitForEndOfFrame{};
    IsStart = true;
}

engine::Routine LobbyMain::_JoinLobby() {
    // The await order is the order on screen; a running tutorial holds back the notices behind it
    // until it has ended.
    co_await _CheckTutorial();
    co_await _CheckError();
    co_await _CheckDamagedSave();
    co_await _CheckReview();
    co_await _CheckRestore();
}

engine::Routine LobbyMain::_Message(eMessageType type, std::string text, std::function<void(bool ok)> answer) {
    // Shared between the box's callback and this coroutine, since the callback may still be called
    // after the coroutine's frame is gone; a reference to a local would dangle then.
    auto wait = std::make_shared<bool>(true);
    MESSAGE::Show(type, text, [wait, answer = std::move(answer)](eMessageResultType result) {
        *wait = false;
        if (answer) answer(result == eMessageResultType::OK);
    });
    // no message box in this build: nothing to wait for
    if (!MESSAGE::IsShow()) co_return;
    while (*wait) co_await engine::NextFrame{};
}

engine::Routine LobbyMain::_CheckTutorial() {
    if (!TutorialManager::Enabled) co_return;
    DontDestroy<TutorialManager>::Clear();
    auto skip = std::make_shared<bool>(false);
    // Only a TutorialID of 0 is asked about. A yes leaves skip false and a no sets it; with
    // another id the tutorial is played without a question.
    if (USER::Data().TutorialID == 0) {
        co_await _Message(eMessageType::YesNo, STRING::Get("TXT_TUTORIAL_Q"), [skip](bool yes) { *skip = !yes; });
    }
    if (TutorialManager* tutorial = TutorialManager::Inst()) tutorial->Play(*skip);
    while (TutorialManager::Enabled) co_await engine::NextFrame{};
}

engine::Routine LobbyMain::_CheckError() {
    if (!IsError) co_return;
    co_await _Message(eMessageType::OK, STRING::Get("txt_lobby_start_error_1"), nullptr);
}

engine::Routine LobbyMain::_CheckDamagedSave() {
    if (!User::DamagedSaveNotice()) co_return;
    // told once: the notice is cleared before the box shows, so a quit meanwhile does not repeat it
    User::ClearDamagedSaveNotice();
    co_await _Message(eMessageType::OK, STRING::Get(User::kNoticeText), nullptr);
}

engine::Routine LobbyMain::_CheckReview() {
    UserData& user = USER::Data();
    // Asked once, from the third play on: a TotalPlayCount of 2 returns, 3 goes on. The count is
    // raised before the box shows, so the answer makes no difference to its being asked again.
    if (user.AdviceReviewCount != 0 || user.TotalPlayCount <= 2) co_return;
    user.AdviceReviewCount += 1;
    co_await _Message(eMessageType::Review, STRING::Get("txt_review_advice"), [](bool ok) {
        if (ok) StoreHelper::RequestStoreReview();
    });
}

engine::Routine LobbyMain::_CheckRestore() {
    // an empty queue shows and saves nothing
    if (USER::Data().RestoreDatas.empty()) co_return;
    // granted, emptied and saved in one step, before anything is shown
    UnlockRestoreData restore = SHOP_INFO::GetRestorePurchase();
    if (!restore.Valid()) co_return;
    if (!restore.UnlockDatas.empty()) {
        if (UIWindowUnlockItem* reveal = UIWindowManager::Find<UIWindowUnlockItem>()) {
            if (std::optional<UnlockOpenData> open = UnlockOpenData::Create(restore.UnlockDatas)) {
                // The window may be destroyed while it is open; the Ref then turns empty and ends
                // the wait below.
                const engine::Ref<UIWindowUnlockItem> shown(reveal);
                reveal->Show(std::move(*open));
                while (shown && shown->IsShow()) co_await engine::NextFrame{};
            }
        }
    }
    if (!restore.Names.empty()) {
        std::string text;
        // Names A and B give the lines [A] and [B], then a blank line and the closing text.
        for (const std::string& name : restore.Names) text += engine::Format("[{0}]", name) + "\n";
        text += engine::Format("\n{0}", STRING::Get("txt_completed_buy"));
        co_await _Message(eMessageType::OK, text, nullptr);
    }
}
