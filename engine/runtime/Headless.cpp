/*
 * Advances the runtime by repeated Step calls until a count, a time or a condition is met.
 */
#include "engine/runtime/Headless.h"

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine::Headless {

void StepFrames(int count, float delta) {
    for (int i = 0; i < count; ++i) Runtime::Step(delta);
}

void AdvanceRealtime(float seconds, float delta) {
    // A clock that does not advance would never reach the end time.
    if (delta <= 0.0f) return;
    Runtime::SetScaledTimeFrozen(true);
    double end = Time::realtimeSinceStartupAsDouble() + seconds;
    while (Time::realtimeSinceStartupAsDouble() + 1e-9 < end) Runtime::Step(delta);
    Runtime::SetScaledTimeFrozen(false);
}

bool RunUntil(const std::function<bool()>& condition, int maxFrames, float delta) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        Runtime::Step(delta);
    }
    // Tests once more, so a condition met by the last frame still counts.
    return condition();
}

}  // namespace engine::Headless
