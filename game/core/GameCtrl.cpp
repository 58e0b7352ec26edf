/*
 * Applies the game-wide time and device settings, reading the player's options afresh through a
 * replaceable function at each update. A changed option therefore takes effect at the next
 * UpdateSpec or UpdateSleep, not by itself. The pause object and the source are function-local
 * statics, made on first use.
 */
#include "core/GameCtrl.h"

#include <utility>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/SleepTimeout.h"
#include "engine/runtime/Time.h"
#include "engine/sprites/SpritePlatform.h"
#include "world/ObjectPool.h"

namespace {

const engine::RegisteredReset resetGameCtrl(&GameCtrl::Reset);

GameCtrl::OptionSource& Source() {
    static GameCtrl::OptionSource source;
    return source;
}

}  // namespace

PauseManager& GameCtrl::PauseCtrl() {
    static PauseManager pauseCtrl;
    return pauseCtrl;
}

void GameCtrl::SetPause(bool pause) { PauseCtrl().Set(pause); }

bool GameCtrl::IsPause() { return engine::Time::timeScale() == 0.0f; }

// Acts on the engine at once, even during a pause: a nonzero scale makes IsPause false although
// PauseCtrl was not told to resume.
void GameCtrl::SetTimeScale(float scale) {
    engine::Time::SetTimeScale(scale);
    PauseCtrl().CurTimeScale = scale;
}

void GameCtrl::UpdateSpec() {
    engine::Time::SetVSyncCount(0);
    switch (ReadOptions().Spec) {
        case eSpec::High:
            ObjectPool::LowSpec = false;
            engine::SpritePlatform::SetCurrent(engine::SpritePlatform::HighResolution);
            engine::Time::SetTargetFrameRate(60);
            break;
        case eSpec::Low:
            ObjectPool::LowSpec = true;
            engine::SpritePlatform::SetCurrent(engine::SpritePlatform::LowResolution);
            engine::Time::SetTargetFrameRate(30);
            break;
        // The effects, sprite and frame-rate settings stay as an earlier call left them: None
        // after Low keeps 30 fps.
        case eSpec::None:
            break;
    }
}

void GameCtrl::UpdateSleep() {
    engine::SleepTimeout::Set(ReadOptions().IsSleep ? engine::SleepTimeout::Mode::SystemSetting
                                                    : engine::SleepTimeout::Mode::NeverSleep);
}

void GameCtrl::SetOptionSource(OptionSource source) { Source() = std::move(source); }

void GameCtrl::Reset() {
    // Assigned in place, so references handed out by PauseCtrl stay valid and see the fresh state.
    PauseCtrl() = PauseManager();
    Source() = nullptr;
}

GameCtrl::Options GameCtrl::ReadOptions() { return Source() ? Source()() : Options{}; }
