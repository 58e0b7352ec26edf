/*
 * Checks settings before they enter the clock state that Runtime::Step reads.
 */
#include "engine/runtime/Time.h"

#include <string>

#include "engine/base/Log.h"

namespace engine {

void Time::Reset() { state() = State{}; }

void Time::SetTimeScale(float scale) {
    // Negated so that NaN is caught as well.
    if (!(scale >= 0.0f)) {
        Log::Once(LogLevel::Error, "time-scale-negative", "time scale must not be negative: " + std::to_string(scale));
        scale = 0.0f;
    }
    state().timeScale = scale;
}

void Time::SetMaximumDeltaTime(float seconds) {
    if (seconds > 0.0f) state().maximumDeltaTime = seconds;
}

void Time::SetFixedDeltaTime(float seconds) {
    // Zero, negative or NaN keeps the old value; a zero step would never move fixedTime towards
    // time.
    if (seconds > 0.0f) state().fixedDeltaTime = seconds;
}

void Time::SetTargetFrameRate(int framesPerSecond) { state().targetFrameRate = framesPerSecond; }
void Time::SetVSyncCount(int count) { state().vSyncCount = count < 0 ? 0 : count; }

}  // namespace engine
