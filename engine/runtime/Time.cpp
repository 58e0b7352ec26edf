#include "engine/runtime/Time.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/runtime/TimeState.h"

namespace engine {

Time::State& Time::state() {
    static State instance;
    return instance;
}

void Time::Reset() { state() = State{}; }

float Time::time() { return static_cast<float>(timeAsDouble()); }
double Time::timeAsDouble() { return state().inFixedStep ? state().fixedTime : state().time; }
float Time::deltaTime() {
    return state().inFixedStep ? state().fixedDeltaTime : static_cast<float>(state().deltaTime);
}
float Time::timeScale() { return state().timeScale; }

void Time::SetTimeScale(float scale) {
    if (!(scale >= 0.0f)) {
        Log::Once(LogLevel::Error, "time-scale-negative", "time scale must not be negative: " + std::to_string(scale));
        scale = 0.0f;
    }
    state().timeScale = scale;
}

float Time::maximumDeltaTime() { return state().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) {
    if (seconds > 0.0f) state().maximumDeltaTime = seconds;
}

float Time::unscaledTime() { return static_cast<float>(state().unscaledTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(state().unscaledDeltaTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(state().realtime); }
double Time::realtimeSinceStartupAsDouble() { return state().realtime; }
int Time::frameCount() { return state().frameCount; }

float Time::fixedDeltaTime() { return state().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    if (seconds > 0.0f) state().fixedDeltaTime = seconds;
}
float Time::fixedTime() { return static_cast<float>(state().fixedTime); }
bool Time::inFixedTimeStep() { return state().inFixedStep; }

int Time::targetFrameRate() { return state().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { state().targetFrameRate = framesPerSecond; }
int Time::vSyncCount() { return state().vSyncCount; }
void Time::SetVSyncCount(int count) { state().vSyncCount = count < 0 ? 0 : count; }

}  // namespace engine
