#pragma once
// LobbyMain: the main object of "Lobby". Its set-up frees what the intro and the last stage
// left, builds the lobby (the scene manager, the hub and the gold bar, the music, the
// challenge alarms and leaderboard scores); its start runs the join steps one after the
// other: the tutorial offer, the start-error notice, the damaged-save notice, the review
// request and the rows bought while a run was under way.
//
// IsError: a data table failed its check. While it is set Play is refused, the hub hides
// its dialog buttons and its character panel, and lobby touch is off.

#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/runtime/Routine.h"
#include "ui/UIWindowMessage.h"

class ChallengeInfo;

class LobbyMain final : public Singleton<LobbyMain> {
public:
    bool IsStart = false;  // the lobby's first frame has ended
    bool IsError = false;

    // Shows the banner of a newly achieved challenge; set by the banner window. Without it
    // an achieved challenge is only recorded.
    static inline std::function<void(const ChallengeInfo&)> ChallengeAlarm;

    // Records each newly achieved challenge and queues its banner; saves nothing.
    void UpdateChallenge();
    // Posts the three leaderboard scores above 0 while signed in.
    void UpdateLearderboard();
    // the lobby's back key: the quit question, unless the tutorial runs
    void OnEsc();
    void JoinLobby();

    // Registers the template "Prefab/LobbyMain".
    static void RegisterTemplate();

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    engine::Routine _StartWait();
    engine::Routine _JoinLobby();
    engine::Routine _CheckTutorial();
    engine::Routine _CheckError();
    engine::Routine _CheckDamagedSave();
    engine::Routine _CheckReview();
    engine::Routine _CheckRestore();
    // Shows the message box and waits for its answer (at once when no box can be shown).
    engine::Routine _Message(eMessageType type, std::string text, std::function<void(bool ok)> answer);
};
