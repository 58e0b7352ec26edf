/*
 * Drives one frame per Step call and holds the process-wide state around it: phase hooks, reset
 * hooks, and the freeze, pause and quit flags. Step advances the clocks in Time, then passes
 * control in turn to the object registry, the routine scheduler, the hooks of each phase and the
 * scene manager. The hook list may change while it is being walked, so removal only marks an
 * entry, and erasure waits until no hook is on the stack.
 */
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Log.h"
#include "engine/net/Reachability.h"
#include "engine/object/LayerMask.h"
#include "engine/object/ObjectRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/MainThread.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/Time.h"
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
    bool removed = false;
};

struct RuntimeState {
    // Hooks keep their address (a running hook may add or remove hooks); removed ones are
    // erased once no phase runs.
    std::vector<std::unique_ptr<PhaseHook>> hooks;
    std::vector<Runtime::Hook> resetHooks;
    int nextHookId = 1;
    // Nesting depth of RunHooks; entries may be erased only at 0.
    int hooksRunning = 0;
    bool hooksRemoved = false;
    bool scaledTimeFrozen = false;
    bool applicationPaused = false;
    bool quit = false;
};

// A function-local static, so AddResetHook works when called during static initialisation of
// another source file, whatever the initialisation order.
RuntimeState& State() {
    static RuntimeState state;
    return state;
}

void EraseRemovedHooks() {
    RuntimeState& state = State();
    if (state.hooksRunning > 0 || !state.hooksRemoved) return;
    std::erase_if(state.hooks, [](const std::unique_ptr<PhaseHook>& h) { return h->removed; });
    state.hooksRemoved = false;
}

void RunHooks(FramePhase phase) {
    RuntimeState& state = State();
    ++state.hooksRunning;
    // hooks added by a hook run from the next call of their phase
    for (std::size_t i = 0, count = state.hooks.size(); i < count; ++i) {
        PhaseHook* entry = state.hooks[i].get();
        if (entry->phase != phase || entry->removed) continue;
        // A throwing hook is logged and the rest still run; hooksRunning is also sure to come back
        // down.
        try {
            entry->hook();
        } catch (const std::exception& e) {
            Log::Error(std::string("frame hook failed: ") + e.what());
        } catch (...) {
            Log::Error("frame hook failed");
        }
    }
    --state.hooksRunning;
    EraseRemovedHooks();
}

}  // namespace

bool Runtime::IsRunning() { return ObjectRegistry::Get().running(); }

void Runtime::Step(float realDeltaSeconds) {
    ObjectRegistry& objects = ObjectRegistry::Get();
    RoutineScheduler& routines = RoutineScheduler::Get();
    Time::State& clock = Time::state();

    // 1. clocks
    double real = std::isfinite(realDeltaSeconds) && realDeltaSeconds > 0.0f ? realDeltaSeconds : 0.0;
    // A NaN, infinite, zero or negative delta counts as 0: the frame is still counted and run, but
    // time, unscaledTime and realtime stand still.
    ++clock.frameCount;
    clock.unscaledDeltaTime = real;
    clock.unscaledTime += real;
    clock.realtime += real;
    // The clamp comes before the scale: a 0.5 s frame with a maximum of 1/3 and time scale 2 adds
    // 2/3 s of scaled time, while the unscaled clocks get the full 0.5 s.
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
    // With 0.02 s steps and fixedTime at 0, a time of 0.05 runs steps ending at 0.02 and 0.04; the
    // remaining 0.01 s carries over to the next frame.
    while (clock.fixedTime + clock.fixedDeltaTime <= clock.time + kStepTolerance) {
        if (++steps > kMaxFixedStepsPerFrame) {
            // Catching up to time drops the backlog; otherwise the next frame would start with it
            // and could hit the limit again.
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
    // Catches destroys queued during the scene switch, so they do not wait a frame.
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
    // Set before the broadcast, so a quit handler that calls Quit again returns at once.
    State().quit = true;
    ObjectRegistry::Get().BroadcastApplicationQuit();
    ObjectRegistry::Get().SetRunning(false);
}

bool Runtime::HasQuit() { return State().quit; }

void Runtime::Shutdown() {
    Quit();
    RoutineScheduler::Get().Reset();
    ObjectRegistry::Get().Reset();
    // The objects' destruction hooks run in the reset above and may start routines; this second
    // pass ends those too.
    RoutineScheduler::Get().Reset();
    ObjectRegistry::Get().SetRunning(false);
    Resources::UnloadUnusedAssets();
}

int Runtime::AddHook(FramePhase phase, Hook hook) {
    int id = State().nextHookId++;
    State().hooks.push_back(std::make_unique<PhaseHook>(PhaseHook{id, phase, std::move(hook)}));
    return id;
}

void Runtime::RemoveHook(int id) {
    RuntimeState& state = State();
    for (const auto& entry : state.hooks) {
        if (entry->id == id && !entry->removed) {
            // Marking is enough to stop further calls; a hook that removes itself must not have
            // its function destroyed while it is running.
            entry->removed = true;
            state.hooksRemoved = true;
        }
    }
    EraseRemovedHooks();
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
    // Size is read again each round, so a reset hook registered by another one runs in the same
    // pass. Hooks from AddHook are left in place.
    for (std::size_t i = 0; i < state.resetHooks.size(); ++i) state.resetHooks[i]();
    Log::ResetOnce();
}

}  // namespace engine
