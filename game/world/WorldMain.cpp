/*
 * Runs a play session from the first stage to the result window. OnAwake prepares the managers,
 * loads the first queued stage and starts _StartWorld, which waits for the weapon choice, brings
 * the player in and opens the controls. After that the spawner and the player drive the flow
 * through installed hooks: ReloadStage swaps stages behind a fade, while GameClear and GameOver
 * lead to the closing windows. The longer sequences are coroutines, and IsLoadStage, IsClear and
 * IsRevival tell the other methods which phase the run is in.
 */
#include "world/WorldMain.h"

#include <cmath>
#include <string>

#include "characters/BaseChar.h"
#include "characters/CharManager.h"
#include "characters/MainChar.h"
#include "characters/MainCharHooks.h"
#include "characters/SpawnManager.h"
#include "characters/SpineManager.h"
#include "core/AtlasManager.h"
#include "core/GameCtrl.h"
#include "core/Loading.h"
#include "core/Pool_World.h"
#include "core/STRING.h"
#include "core/eScene.h"
#include "data/CHALLENGE_INFO.h"
#include "data/FIRE_INFO.h"
#include "data/SOUND_INFO.h"
#include "data/records/CharInfo.h"
#include "data/records/StageKeyInfo.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "profile/SoundManager.h"
#include "profile/USER.h"
#include "ui/UIMinimap.h"
#include "ui/UIPopupItemBox.h"
#include "ui/UIPopupMonsterCount.h"
#include "ui/UIPopupStartStage.h"
#include "ui/UISystem.h"
#include "ui/UIWindowLoadingMain.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowWorldMain.h"
#include "world/BgManager.h"
#include "world/CameraEffector.h"
#include "world/CameraFollow.h"
#include "world/DayNightEffects.h"
#include "world/GameData.h"
#include "world/ObjectManager.h"
#include "world/PlayData.h"
#include "world/Projectile.h"
#include "world/WeatherEffects.h"

namespace {

constexpr const char* kWeaponWindow = "UIWindowSelectWeapon";
constexpr const char* kWorldWindow = "UIWindowWorldMain";
constexpr const char* kHudWindow = "UIWindowGameHud";
constexpr const char* kControlWindow = "UIWindowControl";
constexpr const char* kGameOverWindow = "UIWindowGameOver";
constexpr const char* kResultWindow = "UIWindowGameResult";
constexpr const char* kEndingWindow = "UIWindowEndingScene";
constexpr const char* kPauseWindow = "UIWindowPause";
constexpr const char* kWaitingWindow = "UIWindowWaiting";

bool IsShown(const char* window) {
    // With no window manager the answer is false, so coroutines that wait while a window is shown
    // carry on instead of waiting forever.
    if (!UIWindowManager::IsValid()) return false;
    UIWindow* w = UIWindowManager::Find(window);
    return w && w->IsShow();
}

void CloseWindow(const char* window) {
    if (UIWindowManager::IsValid()) UIWindowManager::Inst()->CloseWindow(window);
}

void SetControl(bool enable) {
    // An unset hook makes this a no-op, so the flow also runs where no controls are connected. The
    // two chat helpers below work alike.
    if (const auto& hook = WorldMain::GetHooks().SetControl) hook(enable);
}

void ChatAdd(std::string_view kind, std::string_view value) {
    if (const auto& hook = WorldMain::GetHooks().ChatAdd) hook(kind, value);
}

void ChatRequest(std::string_view kind, std::string_view value) {
    if (const auto& hook = WorldMain::GetHooks().ChatAddRequest) hook(kind, value);
}

// Null when there is no player character or it is not a MainChar. It is looked up afresh on each
// call, so nobody here has to keep a pointer across a wait.
MainChar* Player() { return dynamic_cast<MainChar*>(CharManager::MainCharInst()); }

float Now() { return engine::Time::time(); }

}  // namespace

WorldMain::Hooks& WorldMain::GetHooks() {
    static Hooks hooks;
    return hooks;
}

void WorldMain::ResetHooks() { GetHooks() = Hooks{}; }

float WorldMain::TotalLiveTime() const { return Now() - StartLiveTime; }

// ---- set-up ----

void WorldMain::OnAwake() {
    FIRE_INFO::InitCache();
    SpineManager::UnloadAll();
    if (AtlasManager* atlases = AtlasManager::Inst()) atlases->Unload({"Opening", "UIShop", "UIIntro", "UILobby"});
    StartLiveTime = Now();
    BaseChar::ResetShared();
    if (UIWindowManager* windows = UIWindowManager::Inst()) {
        // Both callbacks go through IsValid and Inst instead of capturing this, so they hold no
        // pointer to a destroyed object. Once the world is gone the first one answers true, which
        // blocks the back key.
        windows->SetEscFunc([] { return !IsValid() || Inst()->BlockEsc(); },
                            [] {
                                if (IsValid()) Inst()->OnEsc();
                            });
    }
    // The results are dropped: these calls are there so that each manager is in place before the
    // stage loads, because LoadStage uses several of them without a null check.
    GameData::Inst();
    Pool_World::Inst();
    ObjectManager::Inst();
    CharManager::Inst();
    BgManager::Inst();
    SpawnManager::Inst();
    InstallFlowHooks();
    // Must come before _StartWorld, which reads the start position and plays the spawn order of
    // the stage loaded here.
    StartStage();
    StartCoroutine(_StartWorld());
}

void WorldMain::OnDestroyed() {
    // Takes back the three hooks that InstallFlowHooks set, so neither the spawner nor the player
    // calls into a world that has ended.
    SpawnManager::GetHooks().GameClear = nullptr;
    SpawnManager::GetHooks().ReloadStage = nullptr;
    MainCharHooks::Get().GameOver = nullptr;
    if (UIWindowManager::IsValid()) UIWindowManager::Inst()->ResetEscFunc();
    Singleton::OnDestroyed();
}

void WorldMain::PlaceStatusPieces() {
    // the battle status window carries the feed and lends its buff row; the minimap joins it
    // there. Without a status window both stand on the window layer.
    UIWindowManager* windows = UIWindowManager::IsValid() ? UIWindowManager::Inst() : nullptr;
    if (!windows) return;
    auto* status = dynamic_cast<UIWindowWorldMain*>(UIWindowManager::Find(kWorldWindow));
    // A status window that exists but is hidden counts as absent; otherwise the minimap would be
    // docked to something the player cannot see.
    if (status && !status->IsShow()) status = nullptr;
    engine::Transform* home = status ? status->transform() : windows->UINode.get();
    if (!status) {
        // The feed is moved only while it has no parent, so a second call does not pull it out of
        // a place it already has.
        if (UISystem* feed = UISystem::Inst(); feed && !feed->transform()->parent()) feed->transform()->SetParent(home, false);
    }
    if (UIMinimap* map = UIMinimap::Inst()) map->Dock(home);
}

void WorldMain::InstallFlowHooks() {
    SpawnManager::Hooks& hooks = SpawnManager::GetHooks();
    // The hooks capture nothing and check IsValid when they are called, not when they are set.
    hooks.GameClear = [] {
        if (IsValid()) Inst()->GameClear();
    };
    hooks.ReloadStage = [] {
        if (IsValid()) Inst()->ReloadStage();
    };
    // the player reports its death once its death clip has played: the flow waits no more
    MainCharHooks::Get().GameOver = [](MainChar&) {
        if (IsValid()) Inst()->GameOver(0.0f);
    };
}

void WorldMain::StartStage() {
    PlayData* run = PlayData::Inst();
    // An empty queue leaves the current stage as it is.
    if (run->StageOrders.empty()) return;
    const int order = run->StageOrders.front();
    // Taken off before loading, so each call moves on by one: with 1, 2, 3 queued, the first call
    // loads 1 and the next loads 2.
    run->StageOrders.pop();
    LoadStage(order);
}

void WorldMain::LoadStage(int order) {
    StageOrder = order;
    PlayData* run = PlayData::Inst();
    // Comes first because StageKeyData, read below for the map and the music, belongs to the stage
    // chosen here.
    run->SetStage(order);
    if (const auto& initCam = GetHooks().InitCam) initCam();
    SoundManager* sound = SoundManager::Inst();
    if (sound) sound->ResetSounds();
    const StageKeyInfo* key = run->StageKeyData;
    BgManager* map = BgManager::Inst();
    map->LoadMap(key ? key->Stage() : std::string());
    if (sound && key) sound->PlayBGM(key->BGM(), 1.0f);
    // The rectangles are read only after LoadMap, so that movement, projectiles, spawning and the
    // camera are all limited to the new map and not the previous one.
    BaseChar::SetMoveRect(map->BgRect);
    Projectile::SetArea(map->BgRect);
    SpawnManager::Inst()->SetArea(map->BgRect);
    CameraFollow::UpdateMinMax(map->BgCamRect);
}

engine::Routine WorldMain::_StartWorld() {
    starting_ = true;
    PlayData* run = PlayData::Inst();
    const engine::Vector3 startPos = run->StageStartPos();
    if (CameraFollow* camera = CameraFollow::Inst()) camera->SetPos(startPos);
    if (UIWindowManager::IsValid()) UIWindowManager::Show(kWeaponWindow);
    // The player is created only after this window closes, so the weapon choice is made by then.
    co_await engine::WaitWhile{[] { return IsShown(kWeaponWindow); }};
    co_await engine::WaitForEndOfFrame{};

    CharManager* registry = CharManager::Inst();
    registry->CreateMainChar();
    MainChar* main = Player();
    if (main) {
        if (DayNightEffects* dayNight = DayNightEffects::Inst()) dayNight->SetPoint(main->PointLight.get());
    }
    // Play begins with the spawn order here, while the updates of the characters are switched on
    // only further down, once the player has landed.
    SpawnManager::Inst()->PlaySpawnOrder();
    if (const auto& cargo = GetHooks().SpawnCargoPlayer) cargo(startPos);
    co_await engine::WaitForSeconds{kCargoTime};

    // Looked up again after the wait, since the character may have changed or gone while this
    // coroutine was suspended; the same is done after the fall.
    main = Player();
    if (main) {
        main->gameObject()->SetActive(true);
        // The fall runs as a coroutine on the character itself, and this one resumes when it is
        // done.
        co_await main->StartCoroutine(main->_MoveFall());
    }
    main = Player();
    // The camera starts to follow only now, so it stays at the start position during the fall.
    if (CameraFollow* camera = CameraFollow::Inst(); camera && main) camera->SetPlayer(main->transform(), false);
    if (UIWindowManager::IsValid()) {
        UIWindowManager::Show(kWorldWindow);
        UIWindowManager::Show(kHudWindow);
        UIWindowManager::Show(kControlWindow);
    }
    // Needs the windows shown above: PlaceStatusPieces accepts the status window only when it is
    // visible.
    PlaceStatusPieces();
    SetControl(true);
    registry->SetAllUpdate(true);
    if (const auto& chat = GetHooks().ChatPlay) chat();
    LoadStageAfter(STRING::Get("txt_stage_start"));
    IsStart = true;
    // Counted at the end, so a run left during the start sequence is not added to the play count.
    ++USER::Data().TotalPlayCount;
    USER::AddPlayCount(run->DifficultyID);
    starting_ = false;
}

void WorldMain::LoadStageAfter(std::string msg) {
    const StageKeyInfo* key = PlayData::Inst()->StageKeyData;
    // The first stage passes its own text; later ones pass an empty message and get the stage's
    // name here.
    if (msg.empty() && key) msg = STRING::Get(key->StageName());
    if (StageOrder == 1) SOUND_INFO::Play("GAMESTART_SOUND", 1.0f);
    // Stages 6 and 9 skip the banner and the "Normal" chat request, but still send the "ALL"
    // request below.
    if (StageOrder != 6 && StageOrder != 9) {
        if (const auto& banner = GetHooks().ShowStageBanner) {
            banner(msg);
        } else {
            // The monster count is shown from the popup's callback, not at once, and only when no
            // banner hook replaces the popup.
            UIPopupStartStage::Show(msg, [] { UIPopupMonsterCount::Show(); });
        }
        ChatRequest("StageStart", "Normal");
    }
    ChatRequest("StageStart", "ALL");
    BgManager* map = BgManager::Inst();
    if (const auto& minimap = GetHooks().InitMinimap) {
        minimap(map->BgRect, StageOrder);
    } else if (UIMinimap* shown = UIMinimap::Inst()) {
        shown->Init(map->BgRect, StageOrder);
    }
    if (MainChar* main = Player()) main->EnableSlide = map->EanbleSlide;
}

// ---- the next stage ----

void WorldMain::ReloadStage() {
    // With no stage left nothing is started, so the fade never covers a screen that has no next
    // map.
    if (!PlayData::Inst()->IsRemainNextStage()) return;
    StartCoroutine(_ReloadBg());
}

engine::Routine WorldMain::_ReloadBg() {
    // Stays true until the new stage is running; BlockEsc reads it, so the back key cannot open
    // the pause window halfway through the swap.
    IsLoadStage = true;
    SetControl(false);
    CloseWindow(kControlWindow);
    CharManager::Inst()->SetAllUpdate(false);
    if (const auto& fade = GetHooks().Fade) fade(true, kFadeOutTime);
    // Real time, so the fade lasts equally long whatever the time scale is. The map is swapped
    // only after this wait, behind the covered screen.
    co_await engine::WaitForSecondsRealtime{kFadeOutTime};

    // The old enemies go before StartStage loads the next map and before its spawn order begins.
    CharManager::ClearAllEnemys();
    if (const auto& clear = GetHooks().ClearObj) clear();
    UIPopupItemBox::Close();
    StartStage();
    PlayData* run = PlayData::Inst();
    // Read after StartStage, because the start position is now that of the new stage.
    if (MainChar* main = Player()) main->transform()->SetPosition(run->StageStartPos());
    // The companions follow after the player has been moved, since the hook places them near their
    // owner. Either one may be null.
    for (BaseChar* pet : {CharManager::MainDragonInst(), CharManager::MainPetInst()}) {
        if (pet && GetHooks().MoveNearOwner) GetHooks().MoveNearOwner(*pet);
    }
    SpawnManager::Inst()->PlaySpawnOrder();
    if (const auto& fade = GetHooks().Fade) fade(false, kFadeInTime);
    co_await engine::WaitForSecondsRealtime{kFadeInTime};

    if (UIWindowManager::IsValid()) UIWindowManager::Show(kControlWindow);
    SetControl(true);
    CharManager::Inst()->SetAllUpdate(true);
    IsLoadStage = false;
    // Called last, with controls and updates already back on; the empty message selects the
    // stage's name.
    LoadStageAfter({});
}

// ---- the run's end ----

void WorldMain::GameOver(float delay) {
    SetControl(false);
    ChatAdd("Dead", "1");
    // One revival per run: the first death finds the flag false and offers the game-over window,
    // while a death after RevivalMainChar goes straight to the result.
    if (IsRevival) {
        StartCoroutine(_PopupGameResult(delay));
    } else {
        StartCoroutine(_PopupGameOver(delay));
    }
}

engine::Routine WorldMain::_PopupGameOver(float delay) {
    // Set before the wait, so the delay passes in slowed game time. The player's hook passes a
    // delay of 0.
    GameCtrl::SetTimeScale(kSlowTimeScale);
    CloseWindow(kHudWindow);
    co_await engine::WaitForSeconds{delay};
    if (UIWindowManager::IsValid()) UIWindowManager::Show(kGameOverWindow);
}

void WorldMain::RevivalMainChar() {
    IsRevival = true;
    // Undoes what the death did: time scale, controls and the closed HUD come back before the
    // character is restored.
    GameCtrl::SetTimeScale(1.0f);
    SetControl(true);
    if (UIWindowManager::IsValid()) UIWindowManager::Show(kHudWindow);
    if (MainChar* main = Player()) {
        main->UpdateHP(true);
        // Guards the revived player for a moment, as the enemies around it have not been cleared.
        main->SetInvincible(kRevivalInvincible);
        main->StopMove();
    }
    ChatAdd("Revival", "1");
    USER::AddMissionCountUp(eMissionType::Revival, "0", 1);
}

void WorldMain::GameResult(float delay) { StartCoroutine(_PopupGameResult(delay)); }

void WorldMain::GameClear() {
    // Must be set before the result coroutine starts: it chooses the ending branch there and also
    // blocks the back key.
    IsClear = true;
    // Read once, so the recorded clear time and the mission check below use the same value.
    const float elapsed = TotalLiveTime();
    USER::ScoreRecoder().SetClearTime(elapsed);
    GameCtrl::SetTimeScale(kSlowTimeScale);
    SetControl(false);
    CloseWindow(kHudWindow);
    StartCoroutine(_PopupGameResult(kClearResultDelay));
    const CharInfo* row = PlayData::Inst()->MainCharData.CharData;
    // Leaves out only the clear-time missions; the result sequence has already been started.
    if (!row) return;
    // Whole minutes, rounded down: a clear after 754 s counts as 12.
    const float minutes = std::floor(elapsed / 60.0f);
    for (const std::string& value : CHALLENGE_INFO::GetValues(row->CharID(), eMissionType::ClearTime, minutes)) {
        USER::AddMissionCountUp(row->CharID(), eMissionType::ClearTime, value, 1);
    }
}

engine::Routine WorldMain::_PopupGameResult(float delay) {
    // A delay of zero skips the wait altogether, so the result follows without a pause.
    if (delay > 0.0f) co_await engine::WaitForSeconds{delay};
    if (IsClear) {
        if (UIWindowManager::IsValid()) UIWindowManager::Show(kEndingWindow);
        co_await engine::WaitWhile{[] { return IsShown(kEndingWindow); }};
        // Ends the slow motion that GameClear began, so the free play time that follows runs at
        // normal speed, with the controls on just for that span.
        GameCtrl::SetTimeScale(1.0f);
        SetControl(true);
        co_await engine::WaitForSeconds{kFreePlayTime};
        SetControl(false);
    }
    if (UIWindowManager::IsValid()) UIWindowManager::Show(kResultWindow);
    PlayData* run = PlayData::Inst();
    USER::AddMissionCountUp(eMissionType::Like, "0", run->Like());
    USER::AddMissionCountUp(eMissionType::Donation, "0", run->Donation);
    USER::AddMissionCountUp(eMissionType::Request, "0", run->Request);
    if (const CharInfo* row = run->MainCharData.CharData) {
        // The clock is read here and not at the clear, so the ending and the free play count as
        // well: 599 s gives 9 minutes.
        USER::AddMissionCountUp(row->CharID(), eMissionType::LiveTime, "0",
                                static_cast<int>(std::floor(TotalLiveTime() / 60.0f)));
    }
}

void WorldMain::GoLobby() {
    PlayData::Inst()->ResetValue();
    // Clears any slow motion left by a death or a clear, so it is not carried into the lobby.
    GameCtrl::SetTimeScale(1.0f);
    GameCtrl::SetPause(true);
    // the loading route clears the windows and the pool, lifts the pause and loads the lobby
    // behind its loading window
    Loading<UIWindowLoadingMain>::AsyncLoading(eScene::Lobby);
}

// ---- back key and pause ----

bool WorldMain::BlockEsc() const {
    BaseChar* main = CharManager::MainCharInst();
    // True means blocked. Without a living player the back key does nothing, which keeps the pause
    // window from opening over the death sequence.
    if (!main || !main->IsLive()) return true;
    if (IsLoadStage || IsClear) return true;
    const auto& tutorial = GetHooks().IsTutorialShown;
    // An unset hook counts as no tutorial, so the key stays free.
    return tutorial && tutorial();
}

void WorldMain::OnEsc() {
    // A set hook replaces the pause window rather than adding to it.
    if (const auto& pause = GetHooks().OnPause) {
        pause();
    } else if (UIWindowManager::IsValid()) {
        UIWindowManager::Show(kPauseWindow);
    }
}

void WorldMain::OnApplicationPause(bool paused) {
    (void)paused;
    if (!UIWindowManager::IsValid()) return;
    // The argument is ignored, so returning to the app runs the same checks as leaving it. No
    // pause window is opened over a waiting, game-over or result window, or when the game is
    // already paused.
    if (IsShown(kWaitingWindow) || IsShown(kGameOverWindow) || IsShown(kResultWindow) || GameCtrl::IsPause()) return;
    if (const auto& clear = GetHooks().ClearFade) clear();
    UIWindowManager::Show(kPauseWindow);
}

// ---- the scene ----

void WorldMain::BuildScene() {
    engine::GameObject* eye = engine::GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = eye->AddComponent<engine::Camera>();
    camera->SetBackgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 1.0f));
    // the follow keeps the camera 10 units in front of the stage's plane
    eye->AddComponent<CameraFollow>()->Offset = {0.0f, 0.0f, -10.0f};
    eye->AddComponent<CameraEffector>();
    // the weather falls in front of the stage camera and moves with it
    if (WeatherEffects* weather = WeatherEffects::Inst()) {
        weather->transform()->SetParent(eye->transform(), false);
        // The local z of 10 cancels the camera's -10, which puts the weather at world z = 0, on
        // the stage's plane.
        weather->transform()->SetLocalPosition({0.0f, 0.0f, 10.0f});
    }
    DayNightEffects::Inst();
    // Added last, so the camera, the weather and the day-night effects are there whenever its
    // OnAwake begins to load the first stage.
    engine::GameObject::Create("WorldMain")->AddComponent<WorldMain>();
}
