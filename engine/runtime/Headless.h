#pragma once
// Headless stepping: frames on the virtual clock, for tests and the headless binary.

#include <functional>

namespace engine {

namespace Headless {

inline constexpr float kFrame = 1.0f / 60.0f;

// Runs count frames of delta seconds each.
void StepFrames(int count, float delta = kFrame);
// Runs frames of delta until seconds of real time have passed, with scaled time standing
// still meanwhile (the time scale itself is left alone).
void AdvanceRealtime(float seconds, float delta = kFrame);
// Runs frames until condition() is true (tested before each frame) or maxFrames ran.
// Returns whether the condition came true.
bool RunUntil(const std::function<bool()>& condition, int maxFrames, float delta = kFrame);

}  // namespace Headless

}  // namespace engine
