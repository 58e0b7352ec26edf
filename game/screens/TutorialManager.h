#pragma once
// TutorialManager: the first-play tutorial's sequencer. It lives across scene loads, so one
// run of the sequence goes on from the lobby into the stage and back. The lobby's join steps
// replace it with a fresh one on every entry while the tutorial is enabled; steps already
// saved pass at once, so each entry resumes at the first unsaved step.
//
// Progress is the profile's TutorialID: the id of the last step saved (0 for a new profile).
// A step runs while the saved id is below its own id, with three exceptions: step 8 (the
// forced first run) runs while the saved id is 12 or less, step 16 only at 16 exactly, and
// steps 8, 12, 14 and 16 save nothing. A step without its table row does not run.
//
// Callers may rely on:
// - Enabled: set at start-up from the saved id, cleared by End. The lobby ignores its back
//   key while it is set, the stage blocks its back key while it is set and the tutorial
//   window shows, the reward reveal's Home only marks the press, the join steps wait.
// - The three tutorial chests are granted once: the tutorial id (16) is saved in the same
//   save as the grant, so a save or a crash at any later point cannot grant them again.
// - Every wait runs on real time, so the steps advance while the game is paused.

#include <string>
#include <vector>

#include "core/PlainTemplate.h"
#include "engine/runtime/Routine.h"
#include "profile/UnlockData.h"

class UIWindowTutorial;

class TutorialManager final : public PlainDontDestroy<TutorialManager> {
public:
    static inline bool Enabled = false;

    static constexpr int kStepCount = 17;
    // the id saved with the chest grant, and the last step
    static constexpr int kGrantedID = 16;
    static constexpr int kLastID = 17;
    // the forced first run is shown again while the saved id is at most this
    static constexpr int kRunAgainUpTo = 12;
    // the chest groups the grant draws from, in order
    static constexpr const char* kChests[] = {"20001", "20002", "20003"};
    // the polls of the scene and condition waits, in real seconds
    static constexpr float kPoll = 0.1f;
    static constexpr float kWorldDelay = 1.0f;

    // Enabled = whether the tutorial table enables the profile's step; makes no instance.
    static void InitTutorial();
    // Plays the skip sequence when skip is set, else the steps from the first one not saved.
    void Play(bool skip);
    // Lobby character taps and the lobby camera drag on or off (each only when it exists).
    static void SetLobbyTouch(bool enabled);
    static UIWindowTutorial* GetWin();
    // Writes the id into the profile and saves it at once.
    static void Save(int id);
    // Lobby touch on, Enabled off and the manager removed (its routines with it).
    static void End();

    // Snapshots the reveal's cache, draws one item from each tutorial chest, grants them
    // and saves the profile with TutorialID = savedID in that same save; the records of
    // what was granted, in chest order.
    static std::vector<UnlockData> GrantChests(int savedID);

private:
    engine::Routine _Play();
    engine::Routine _Skip();

    engine::Routine _Step_Lobby(int id, bool close);
    engine::Routine _Step_Lobby_StartOperation();
    engine::Routine _Step_World(int id, bool close, float delay);
    engine::Routine _Step_World_Atk();
    engine::Routine _Step_Wolrd_LvUp();
    engine::Routine _Step_Lobby_Present();
    engine::Routine _Step_Lobby_Chest();
    engine::Routine _Step_Lobby_CompleteUnlock();

    // the step's text with a callback, waited for until the touch that ends it
    engine::Routine _WaitWin(int id);
    // the step's text without a callback, waited for until the touch closes the window
    engine::Routine _WaitWinClose(int id);
    // _WaitWinClose when the touch closes the step, else _WaitWin
    engine::Routine _WaitText(int id, bool close);
    engine::Routine _WaitLobby();
    engine::Routine _WaitWorld();
    // the grant, the reveal of its records, and the wait for the reveal's Home
    engine::Routine _GrantAndReveal(int savedID);

    static int SavedID();
    // whether the step has its table row (logged once when it has not)
    static bool HasRow(int id);
    // the game resumes once no popup is left on top
    static void ResumeUnderPopups();
};
