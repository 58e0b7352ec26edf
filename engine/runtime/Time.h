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
    // scaled
    static float time();
    static double timeAsDouble();
    static float deltaTime();
    static float timeScale();
    // Negative scales are refused (logged) and read as 0.
    static void SetTimeScale(float scale);
    static float maximumDeltaTime();
    static void SetMaximumDeltaTime(float seconds);

    // unscaled
    static float unscaledTime();
    static float unscaledDeltaTime();
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    static int frameCount();

    // fixed steps
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static float fixedTime();
    static bool inFixedTimeStep();

    // frame pacing settings, read by the windowed loop
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
    static int vSyncCount();
    static void SetVSyncCount(int count);

private:
    friend class Runtime;
    struct State;
    static State& state();
    static void Reset();
};

}  // namespace engine
