#pragma once
// Time: the clocks of the frame loop. Read anywhere on the main thread; advanced only by the
// frame loop (engine/runtime/Runtime.h).
//
// Callers may rely on:
// - Scaled time advances by min(frame delta, maximumDeltaTime) x timeScale each frame;
//   a time scale of 0 stops it, the fixed steps and the scaled waits; unscaled time goes on.
// - Inside FixedUpdate, deltaTime() is fixedDeltaTime() and time() is fixedTime().
// - realtimeSinceStartup() is the sum of every frame's real delta (the virtual clock when
//   headless), plus time advanced by the headless helpers.
// - frameCount() is the number of frames begun; 0 before the first frame.

namespace engine {

class Time {
public:
    // The readers are inline: a flight step reads the clock several times a shot.
    // scaled
    static float time() { return static_cast<float>(timeAsDouble()); }
    static double timeAsDouble() { return state_.inFixedStep ? state_.fixedTime : state_.time; }
    static float deltaTime() {
        return state_.inFixedStep ? state_.fixedDeltaTime : static_cast<float>(state_.deltaTime);
    }
    static float timeScale() { return state_.timeScale; }
    // Negative scales are refused (logged) and read as 0.
    static void SetTimeScale(float scale);
    static float maximumDeltaTime() { return state_.maximumDeltaTime; }
    static void SetMaximumDeltaTime(float seconds);

    // unscaled
    static float unscaledTime() { return static_cast<float>(state_.unscaledTime); }
    static float unscaledDeltaTime() { return static_cast<float>(state_.unscaledDeltaTime); }
    static float realtimeSinceStartup() { return static_cast<float>(state_.realtime); }
    static double realtimeSinceStartupAsDouble() { return state_.realtime; }
    static int frameCount() { return state_.frameCount; }

    // fixed steps
    static float fixedDeltaTime() { return state_.fixedDeltaTime; }
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime() { return static_cast<float>(state_.fixedTime); }
    static bool inFixedTimeStep() { return state_.inFixedStep; }

    // frame pacing settings, read by the windowed loop
    static int targetFrameRate() { return state_.targetFrameRate; }
    static void SetTargetFrameRate(int framesPerSecond);
    static int vSyncCount() { return state_.vSyncCount; }
    static void SetVSyncCount(int count);

private:
    friend class Runtime;
    // the clocks, advanced by the frame loop
    struct State {
        double time = 0.0;
        double deltaTime = 0.0;
        double unscaledTime = 0.0;
        double unscaledDeltaTime = 0.0;
        double realtime = 0.0;
        double fixedTime = 0.0;
        float fixedDeltaTime = 0.02f;
        float timeScale = 1.0f;
        float maximumDeltaTime = 1.0f / 3.0f;
        int frameCount = 0;
        int targetFrameRate = -1;
        int vSyncCount = 1;
        bool inFixedStep = false;
    };
    static State& state() { return state_; }
    static void Reset();

    static State state_;
};

// initialized before any code runs, so a read during static initialization sees it
constinit inline Time::State Time::state_{};

}  // namespace engine
