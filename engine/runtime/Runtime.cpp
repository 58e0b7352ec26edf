#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/net/Reachability.h"
#include "engine/object/LayerMask.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/TimeState.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {

// More fixed steps than this in one frame are dropped: the frame was far too long.
constexpr int kMaxFixedStepsPerFrame = 50;
// Summed frame times may miss a step boundary by a rounding; a step due "now" runs.
constexpr double kStepTolerance = 1e-9;

struct PhaseHook {
    int id;
    FramePhase phase;
    Runtime::Hook hook;
};

struct RuntimeState {
    std::vector<PhaseHook> hooks;
    std::vector<Runtime::Hook> resetHooks;
    int nextHookId = 1;
    bool scaledTimeFrozen = false;
    bool applicationPaused = false;
    bool quit = false;
};

RuntimeState& State() {
    static RuntimeState state;
    return state;
}

void RunHooks(FramePhase phase) {
    auto& hooks = State().hooks;
    for (std::size_t i = 0; i < hooks.size(); ++i) {
        if (hooks[i].phase != phase) continue;
        try {
            hooks[i].hook();
        } catch (const std::exception& e) {
            Log::Error(std::string("frame hook failed: ") + e.what());
        }
    }
}

}  // namespace

bool Runtime::IsRunning() { return ObjectRegistry::Get().running(); }

void Runtime::Step(float realDeltaSeconds) {
    ObjectRegistry& objects = ObjectRegistry::Get();
    RoutineScheduler& routines = RoutineScheduler::Get();
    Time::State& clock = Time::state();

    // 1. clocks
    double real = std::isfinite(realDeltaSeconds) && realDeltaSeconds > 0.0f ? realDeltaSeconds : 0.0;
    ++clock.frameCount;
    clock.unscaledDeltaTime = real;
    clock.unscaledTime += real;
    clock.realtime += real;
    double scaled = State().scaledTimeFrozen ? 0.0 : std::min(real, static_cast<double>(clock.maximumDeltaTime)) *
                                                         static_cast<double>(clock.timeScale);
    clock.deltaTime = scaled;
    clock.time += scaled;

    // 2. input, main-thread callbacks
    RunHooks(FramePhase::FrameStart);
    MainThread::Drain();

    // 3.-5. fixed steps
    objects.RunStarts();
    int steps = 0;
    while (clock.fixedTime + clock.fixedDeltaTime <= clock.time + kStepTolerance) {
        if (++steps > kMaxFixedStepsPerFrame) {
            clock.fixedTime = clock.time;
            break;
        }
        clock.fixedTime += clock.fixedDeltaTime;
        clock.inFixedStep = true;
        objects.RunFixedUpdate();
        RunHooks(FramePhase::PhysicsStep);
        routines.ResumeAfterFixedStep();
        clock.inFixedStep = false;
    }
    objects.RunStarts();

    // 6.-11. updates, routines, late updates, render, end of frame
    objects.RunUpdate();
    routines.ResumeAfterUpdate();
    objects.RunLateUpdate();
    RunHooks(FramePhase::AfterLateUpdate);
    RunHooks(FramePhase::Render);
    routines.ResumeAtEndOfFrame();

    // 12.-14. deferred work
    objects.FlushDestroys();
    SceneManager::ProcessEndOfFrame();
    objects.FlushDestroys();
    routines.Collect();
    objects.FreeDead();
}

void Runtime::SetScaledTimeFrozen(bool frozen) { State().scaledTimeFrozen = frozen; }

void Runtime::SetApplicationPause(bool paused) {
    if (State().applicationPaused == paused) return;
    State().applicationPaused = paused;
    ObjectRegistry::Get().BroadcastApplicationPause(paused);
}

bool Runtime::IsApplicationPaused() { return State().applicationPaused; }

void Runtime::Quit() {
    if (State().quit) return;
    State().quit = true;
    ObjectRegistry::Get().BroadcastApplicationQuit();
    ObjectRegistry::Get().SetRunning(false);
}

bool Runtime::HasQuit() { return State().quit; }

void Runtime::Shutdown() {
    Quit();
    RoutineScheduler::Get().Reset();
    ObjectRegistry::Get().Reset();
    RoutineScheduler::Get().Reset();
    ObjectRegistry::Get().SetRunning(false);
    Resources::UnloadUnusedAssets();
}

int Runtime::AddHook(FramePhase phase, Hook hook) {
    int id = State().nextHookId++;
    State().hooks.push_back({id, phase, std::move(hook)});
    return id;
}

void Runtime::RemoveHook(int id) {
    auto& hooks = State().hooks;
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [id](const PhaseHook& h) { return h.id == id; }),
                hooks.end());
}

void Runtime::AddResetHook(Hook hook) { State().resetHooks.push_back(std::move(hook)); }

void Runtime::ResetForTests() {
    RoutineScheduler::Get().Reset();
    ObjectRegistry::Get().Reset();
    RoutineScheduler::Get().Reset();
    SceneManager::ResetForTests();
    MainThread::ResetForTests();
    Resources::ResetForTests();
    Time::Reset();
    LayerMask::ResetForTests();
    Application::ResetForTests();
    Reachability::SetOverride(std::nullopt);
    RuntimeState& state = State();
    state.scaledTimeFrozen = false;
    state.applicationPaused = false;
    state.quit = false;
    for (std::size_t i = 0; i < state.resetHooks.size(); ++i) state.resetHooks[i]();
    Log::ResetOnce();
}

}  // namespace engine
