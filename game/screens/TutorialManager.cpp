/*
 * Runs the first-play tutorial as one coroutine that awaits its steps in order, going from the
 * lobby into a forced run and back. A step tests the saved TutorialID and its table row, waits for
 * the scene or condition it needs, then shows its text with the game paused. Some steps save their
 * id and others leave that to a later step, so the order in _Play and the place of each save
 * decide where an interrupted player resumes. The skip route grants the chests through the same
 * method and ends in the same cleanup.
 */
#include "screens/TutorialManager.h"

#include <memory>
#include <optional>

#include "characters/BaseChar.h"
#include "characters/CharManager.h"
#include "core/GameCtrl.h"
#include "data/GACHA_INFO.h"
#include "data/TUTORIAL_INFO.h"
#include "engine/base/Log.h"
#include "engine/object/Ref.h"
#include "profile/USER.h"
#include "profile/UnlockOpenData.h"
#include "screens/LobbyMain.h"
#include "screens/LobbyManager.h"
#include "screens/UIWindowLobbyMain.h"
#include "screens/UIWindowShop.h"
#include "screens/UIWindowTutorial.h"
#include "screens/UIWindowUnlockItem.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowManager.h"
#include "world/CameraTouchMove.h"
#include "world/WorldMain.h"

void TutorialManager::InitTutorial() { Enabled = TUTORIAL_INFO::EnableTutorial(USER::Data().TutorialID); }

// Both routines belong to this manager and finish in End, which removes it.
void TutorialManager::Play(bool skip) { StartCoroutine(skip ? _Skip() : _Play()); }

// The two objects are tested apart, so a missing one does not keep the other from being switched.
void TutorialManager::SetLobbyTouch(bool enabled) {
    if (LobbyManager::IsValid() && LobbyManager::Inst()->TouchCtrl) LobbyManager::Inst()->TouchCtrl->SetUpdate(enabled);
    if (CameraTouchMove::IsValid()) CameraTouchMove::Inst()->SetUpdate(enabled);
}

UIWindowTutorial* TutorialManager::GetWin() {
    return UIWindowManager::IsValid() ? UIWindowManager::Find<UIWindowTutorial>() : nullptr;
}

void TutorialManager::Save(int id) {
    USER::Data().TutorialID = id;
    USER::SAVE(true);
}

// Removing the manager takes its routines with it, so End has to be the last thing a sequence
// does.
void TutorialManager::End() {
    SetLobbyTouch(true);
    Enabled = false;
    DontDestroy<TutorialManager>::Clear();
}

int TutorialManager::SavedID() { return USER::Data().TutorialID; }

// The steps call this after their saved-id test, so a step already passed logs nothing.
bool TutorialManager::HasRow(int id) {
    if (TUTORIAL_INFO::Get(id)) return true;
    engine::Log::Once(engine::LogLevel::Error, "tutorial-row:" + std::to_string(id),
                      "the tutorial table has no row for step " + std::to_string(id) + "; the step is passed over");
    return false;
}

// While a popup is still on top the pause stays.
void TutorialManager::ResumeUnderPopups() {
    if (!UIWindow::TopWindow) GameCtrl::SetPause(false);
}

// Cache has to run before the first AddItem, so that the reveal's snapshot shows the profile as it
// was before the grant. A chest that draws nothing is left out of the records but does not stop
// the others, and savedID is saved even if the list ends up empty.
std::vector<UnlockData> TutorialManager::GrantChests(int savedID) {
    UIWindowUnlockItem::Cache();
    // The id goes into the profile before the first item: a save made during the grant (the
    // first dragon or pet is saved as it is worn) already carries it, and the grant ends
    // with one save of the id and every item together.
    USER::Data().TutorialID = savedID;
    std::vector<UnlockData> granted;
    for (const char* chest : kChests) {
        const std::optional<std::string> item = GACHA_INFO::GetItem(chest, 0.0f);
        if (!item) {
            engine::Log::Once(engine::LogLevel::Error, std::string("tutorial-chest:") + chest,
                              std::string("the tutorial chest ") + chest + " draws nothing; it grants nothing");
            continue;
        }
        const bool isNew = USER::AddItem(*item, 1);
        granted.push_back(UnlockData::CreateItem(*item, isNew));
    }
    Save(savedID);
    return granted;
}

// ---- the waits

engine::Routine TutorialManager::_WaitWin(int id) {
    const TutorialInfo* row = TUTORIAL_INFO::Get(id);
    UIWindowTutorial* win = GetWin();
    if (!row || !win) co_return;
    GameCtrl::SetPause(true);
    // The flag lives on the heap and is shared with the callback: the window may still hold the
    // callback after this coroutine is gone, and a captured local would then dangle.
    auto waiting = std::make_shared<bool>(true);
    win->Play(*row, [waiting] { *waiting = false; });
    while (*waiting) co_await engine::NextFrame{};
    ResumeUnderPopups();
}

engine::Routine TutorialManager::_WaitWinClose(int id) {
    const TutorialInfo* row = TUTORIAL_INFO::Get(id);
    UIWindowTutorial* win = GetWin();
    if (!row || !win) co_return;
    GameCtrl::SetPause(true);
    win->Play(*row, nullptr);
    // The window is held through a Ref and tested again each frame, so the wait also ends if the
    // window goes away without closing.
    const engine::Ref<UIWindowTutorial> shown(win);
    while (shown && shown->IsShow()) co_await engine::NextFrame{};
    ResumeUnderPopups();
}

engine::Routine TutorialManager::_WaitText(int id, bool close) {
    if (close) {
        co_await _WaitWinClose(id);
    } else {
        co_await _WaitWin(id);
    }
}

engine::Routine TutorialManager::_WaitLobby() {
    while (!(LobbyMain::IsValid() && LobbyMain::Inst()->IsStart)) co_await engine::WaitForSecondsRealtime{kPoll};
}

engine::Routine TutorialManager::_WaitWorld() {
    while (!(WorldMain::IsValid() && WorldMain::Inst()->IsStart)) co_await engine::WaitForSecondsRealtime{kPoll};
}

// The items are already in the profile and saved before the reveal opens, so leaving during it
// loses nothing.
engine::Routine TutorialManager::_GrantAndReveal(int savedID) {
    std::vector<UnlockData> granted = GrantChests(savedID);
    UIWindowUnlockItem* reveal = UIWindowManager::Find<UIWindowUnlockItem>();
    std::optional<UnlockOpenData> open = UnlockOpenData::Create(std::move(granted));
    // nothing to reveal (no chest drew, or no reveal window): nothing to wait for
    if (!reveal || !open) co_return;
    // Cleared before Show, because a press left from an earlier reveal would end the wait below at
    // once.
    reveal->IsClickHomeBtn = false;
    reveal->Show(std::move(*open));
    const engine::Ref<UIWindowUnlockItem> shown(reveal);
    while (shown && !shown->IsClickHomeBtn) co_await engine::WaitForSecondsRealtime{kPoll};
}

// ---- the sequences

engine::Routine TutorialManager::_Play() {
    // Step 8 follows the loop with its own rule: with 10 saved, steps 1 to 7 pass, step 8 forces a
    // run again, 9 and 10 pass, and the text of step 11 is next.
    for (int id = 1; id <= 7; ++id) co_await _Step_Lobby(id, false);
    co_await _Step_Lobby_StartOperation();
    co_await _Step_World(9, false, kWorldDelay);
    co_await _Step_World(10, true, 0.0f);
    co_await _Step_World_Atk();
    co_await _Step_Wolrd_LvUp();
    co_await _Step_World(13, false, 0.0f);
    co_await _Step_Lobby_Present();
    co_await _Step_Lobby_Chest();
    co_await _Step_Lobby_CompleteUnlock();
    co_await _Step_Lobby(kLastID, true);
    End();
}

engine::Routine TutorialManager::_Skip() {
    // The played steps save 13 and then 16, so a saved id of 14 or less means the chests have not
    // been granted yet.
    if (SavedID() <= 14) {
        co_await _GrantAndReveal(kGrantedID);
        if (LobbyMain::IsValid()) {
            LobbyMain::Inst()->UpdateChallenge();
            LobbyMain::Inst()->UpdateLearderboard();
        }
        // The press of Home has only set a flag while the tutorial is enabled, so the reveal is
        // closed here.
        if (UIWindowUnlockItem* reveal = UIWindowManager::Find<UIWindowUnlockItem>()) reveal->Close();
    }
    Save(kLastID);
    End();
}

// ---- the steps

engine::Routine TutorialManager::_Step_Lobby(int id, bool close) {
    if (SavedID() >= id || !HasRow(id)) co_return;
    SetLobbyTouch(false);
    co_await _WaitLobby();
    co_await _WaitText(id, close);
    Save(id);
    SetLobbyTouch(true);
}

// Saves nothing: the id goes from 7 to 9 once step 9 has been read. Lobby touch is not turned back
// on here; step 17 and End do that.
engine::Routine TutorialManager::_Step_Lobby_StartOperation() {
    constexpr int id = 8;
    if (SavedID() > kRunAgainUpTo || !HasRow(id)) co_return;
    SetLobbyTouch(false);
    co_await _WaitLobby();
    co_await _WaitWinClose(id);
    if (UIWindowLobbyMain* hub = UIWindowManager::Find<UIWindowLobbyMain>()) {
        if (hub->Main) hub->Main->gameObject()->SetActive(false);
    }
    if (LobbyManager::IsValid()) LobbyManager::Inst()->ForceLeoRun();
    co_await _WaitWorld();
}

engine::Routine TutorialManager::_Step_World(int id, bool close, float delay) {
    if (SavedID() >= id || !HasRow(id)) co_return;
    // For step 9 this second is counted after step 8 has already seen the world start.
    if (delay > 0.0f) co_await engine::WaitForSecondsRealtime{delay};
    co_await _WaitWorld();
    co_await _WaitText(id, close);
    Save(id);
}

engine::Routine TutorialManager::_Step_World_Atk() {
    constexpr int id = 11;
    if (SavedID() >= id || !HasRow(id)) co_return;
    co_await _WaitWorld();
    while (!CharManager::MainCharInst()) co_await engine::WaitForSecondsRealtime{kPoll};
    // Character and target are read afresh at each poll, since either can change between two
    // polls. A target that is not a BaseChar casts to null and keeps the wait going.
    for (;;) {
        BaseChar* main = CharManager::MainCharInst();
        const auto* target = main ? dynamic_cast<const BaseChar*>(main->Target.get()) : nullptr;
        if (target && target->IsEnemy()) break;
        co_await engine::WaitForSecondsRealtime{kPoll};
    }
    co_await _WaitWinClose(id);
    Save(id);
}

// Saves nothing, so leaving before step 13 is saved keeps 11 in the profile; the next entry then
// forces a new run and comes back to this step.
engine::Routine TutorialManager::_Step_Wolrd_LvUp() {
    constexpr int id = 12;
    if (SavedID() >= id || !HasRow(id)) co_return;
    co_await _WaitWorld();
    for (;;) {
        UIWindowControl* control = UIWindowManager::Find<UIWindowControl>();
        if (control && control->IsCompleteOpenCharStatUp) break;
        co_await engine::WaitForSecondsRealtime{kPoll};
    }
    co_await _WaitWin(id);
    if (UIWindowControl* control = UIWindowManager::Find<UIWindowControl>()) control->OnLevelUp();
}

// Saves nothing: the profile stays at 13 until the chest grant, so an interrupted player reads
// this text and gets the shop opened again.
engine::Routine TutorialManager::_Step_Lobby_Present() {
    constexpr int id = 14;
    if (SavedID() >= id || !HasRow(id)) co_return;
    co_await _WaitLobby();
    co_await _WaitWin(id);
    UIWindowManager::Show<UIWindowShop>();
}

engine::Routine TutorialManager::_Step_Lobby_Chest() {
    constexpr int id = 15;
    if (SavedID() >= id || !HasRow(id)) co_return;
    co_await _WaitLobby();
    co_await _WaitWinClose(id);
    // Saves 16, not 15, so this step and the grant count as done together.
    co_await _GrantAndReveal(id + 1);
}

engine::Routine TutorialManager::_Step_Lobby_CompleteUnlock() {
    constexpr int id = kGrantedID;
    // Exactly 16 means the chests are granted and the closing steps are still to come.
    if (SavedID() != id || !HasRow(id)) co_return;
    co_await _WaitLobby();
    co_await _WaitWin(id);
    auto closing = std::make_shared<bool>(true);
    // The reveal and the shop may still be open; step 17 must not start its text until they have
    // closed.
    UIWindowManager::CloseAllPopupWin([closing] { *closing = false; });
    while (*closing) co_await engine::NextFrame{};
}
