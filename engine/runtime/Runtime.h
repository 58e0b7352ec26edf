#pragma once
// Runtime: the frame loop. One call of Step runs one frame, in this order (the one place
// where the order is written down; tests/engine/runtime pins it):
//
//   1. clocks advance (Time); frameCount counts the new frame
//   2. FrameStart hooks (input), then main-thread callbacks (MainThread::Drain)
//   3. Start of behaviours enabled since the last Start pass
//   4. fixed steps, as many as scaled time allows (none at time scale 0), each:
//        FixedUpdate, PhysicsStep hooks, routines waiting for the fixed step
//   5. Start of behaviours enabled during the fixed steps
//   6. Update
//   7. routines: next frame, seconds, real-time seconds, until/while conditions
//   8. LateUpdate
//   9. AfterLateUpdate hooks (tweens)
//  10. Render hooks
//  11. routines waiting for the end of the frame
//  12. deferred destroys (Object::Destroy)
//  13. a pending scene switch or background-load activation
//  14. memory of objects destroyed in this frame is freed
//
// Within a phase, behaviours are called by update order (Behaviour::SetUpdateOrder, lower
// first), then in the order they were enabled (OnEnable order), each at most once per call. A behaviour enabled during a phase gets it in the same
// call when it has started and has not had it yet (a pooled copy given back and handed out
// again never misses a frame); a new one gets its first Update in the frame after its Start.
// A routine resumed in a phase waits at least until the same phase of a later frame, except
// for end-of-frame (same frame when awaited before phase 11) and fixed-step waits (the next
// fixed step, which may be in this frame's phase 4 when awaited inside FixedUpdate).
// Main thread only. Other engine parts plug into the phases with AddHook.

#include <functional>
#include <utility>
#include <vector>

namespace engine {

enum class FramePhase { FrameStart, PhysicsStep, AfterLateUpdate, Render };

class Runtime {
public:
    using Hook = std::function<void()>;

    // The frame loop runs (destruction deferred, instantiation allowed). True from start-up.
    static bool IsRunning();
    static void Step(float realDeltaSeconds);
    // Scaled time stands (as at time scale 0, without changing timeScale) while set.
    static void SetScaledTimeFrozen(bool frozen);

    // application events
    static void SetApplicationPause(bool paused);
    static bool IsApplicationPaused();
    // OnApplicationQuit to every live behaviour, then the runtime stops running. Once only.
    static void Quit();
    static bool HasQuit();
    // Quit, then destroys every object (OnDisable and OnDestroy run) and ends every routine,
    // so that nothing of the game runs during static destruction. For the end of main().
    static void Shutdown();

    // Hooks run in registration order in their phase; the id removes one. A hook may add or
    // remove hooks: an added one runs from the next call of its phase, a removed one never again.
    static int AddHook(FramePhase phase, Hook hook);
    static void RemoveHook(int id);
    // Run by ResetForTests, so engine parts with state of their own start afresh too.
    static void AddResetHook(Hook hook);

    // Destroys every object (hooks run), ends every routine, clears deferred work, restores
    // the clocks and time settings, layer names, application settings and the network
    // override, releases loaded assets and returns to an empty start-up scene; template and
    // scene registrations stay. For tests, between cases.
    static void ResetForTests();
};

// The one reset of a piece of process-wide state, registered at static initialisation by a
// namespace-scope object beside the state (state behind a function registers on first use
// with Runtime::AddResetHook instead):
//   const engine::RegisteredReset resetWindows([] { UIWindow::TopWindow = nullptr; });
class RegisteredReset {
public:
    explicit RegisteredReset(Runtime::Hook reset) { Runtime::AddResetHook(std::move(reset)); }
};

}  // namespace engine
