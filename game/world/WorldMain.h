#pragma once
// WorldMain: the main object of the stage scene "World". It makes the stage's managers, builds
// the run's first stage from the run state, runs the start (weapon choice, the cargo plane, the
// drop-in, the battle windows), moves to the next stage behind a fade when the spawner reports
// a cleared stage, and ends the run by death (with one revival), by giving up or by clearing
// the last stage; every run goes back to the lobby through GoLobby.
//
// Every wait is on game time (it stretches at the slowed time scale of a death or a clear)
// except the two fades, which run on real time. The windows of the run's end (game over,
// result, ending) and the battle windows are opened through the window manager by name: a
// window that has no template yet is logged once and not waited for, so the flow never stops.

#include <functional>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector3.h"
#include "engine/runtime/Routine.h"

class BaseChar;
class MainChar;

class WorldMain final : public Singleton<WorldMain> {
public:
    // What the stage flow asks of the systems that come with their own issues; an unset hook
    // does nothing (a fade is then only its wait) unless it says otherwise.
    struct Hooks {
        // the battle controls (UIWindowControl::SetEnable)
        std::function<void(bool enable)> SetControl;
        // the live chat: start, an event, a request (UIChat::Play / Add / AddRequest)
        std::function<void()> ChatPlay;
        std::function<void(std::string_view kind, std::string_view value)> ChatAdd;
        std::function<void(std::string_view kind, std::string_view value)> ChatAddRequest;
        // the screen fade (UIFade::_Set): out to black, or back in
        std::function<void(bool out, float seconds)> Fade;
        // clears the fade at once (UIFade::Set(0))
        std::function<void()> ClearFade;
        // the object manager's stage parts (ObjectManager::InitCam, ClearObj, SpawnCargoPlayer)
        std::function<void()> InitCam;
        std::function<void()> ClearObj;
        std::function<void(const engine::Vector3& startPos)> SpawnCargoPlayer;
        // the player's dragon or pet jumps next to it (PetChar::MoveNearOwner(true, false))
        std::function<void(BaseChar& pet)> MoveNearOwner;
        // the stage banner with msg, and the minimap of the stage (unset: UIPopupStartStage,
        // whose end shows the monster counter, and UIMinimap::Init)
        std::function<void(const std::string& msg)> ShowStageBanner;
        std::function<void(const engine::Rect& mapRect, int stageOrder)> InitMinimap;
        // the tutorial is on and its window shows
        std::function<bool()> IsTutorialShown;
        // the HUD's pause action (UIWindowGameHud::OnPause). Unset: the pause window opens.
        std::function<void()> OnPause;
    };
    static Hooks& GetHooks();
    static void ResetHooks();

    // how long the drop-in waits for the cargo plane, in game seconds
    static constexpr float kCargoTime = 3.0f;
    // the slowed time scale of a death and a clear
    static constexpr float kSlowTimeScale = 0.6f;
    // the invincibility after a revival, the free play after the ending, in game seconds
    static constexpr float kRevivalInvincible = 3.0f;
    static constexpr float kFreePlayTime = 5.0f;
    // the wait from the clear report to the result, in game seconds
    static constexpr float kClearResultDelay = 3.0f;
    // the fades of a stage change, in real seconds
    static constexpr float kFadeOutTime = 1.0f;
    static constexpr float kFadeInTime = 0.5f;

    bool IsLoadStage = false;
    bool IsRevival = false;
    float StartLiveTime = 0.0f;
    bool IsStart = false;
    bool IsClear = false;
    int StageOrder = 1;

    float TotalLiveTime() const;

    void StartStage();
    void LoadStage(int order);
    // the stage banner, the chat's requests, the minimap and the slide permission; an empty
    // msg is the stage's own name
    void LoadStageAfter(std::string msg);
    // the next stage, when a stage order remains
    void ReloadStage();
    void GameOver(float delay);
    void RevivalMainChar();
    void GameResult(float delay);
    void GameClear();
    void GoLobby();

    // the back key does nothing while this is true
    bool BlockEsc() const;
    void OnEsc();
    // the application was paused or resumed (either way alike)
    void OnApplicationPause(bool paused) override;

    // the running routines (tests wait on them)
    bool IsStarting() const { return starting_; }

    // builds the scene "World": the stage camera with its follow, shake and weather, and this
    // object (which makes the rest)
    static void BuildScene();

protected:
    void OnAwake() override;
    void OnDestroyed() override;

private:
    engine::Routine _StartWorld();
    engine::Routine _ReloadBg();
    engine::Routine _PopupGameOver(float delay);
    engine::Routine _PopupGameResult(float delay);
    // the spawner's clear and next stage, the player's death
    void InstallFlowHooks();
    void PlaceStatusPieces();

    bool starting_ = false;
};
