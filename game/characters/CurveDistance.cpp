/*
 * Step turns the curve's average progress rate into movement and Advance moves the clock.
 */
#include "characters/CurveDistance.h"

#include <algorithm>

float CurveDistance::Step(float deltaTime) {
    if (Ended()) return 0.0f;
    const float f = elapsed_ / time_;
    const float speed = f == 0.0f ? 0.0f : curve_.Evaluate(f) / f;
    // With distance 10, time 2 and a straight curve, 0.1 s moves 0.5.
    const float step = std::max(0.0f, std::min(speed * distance_ / time_ * deltaTime, distance_ - done_));
    done_ += step;
    return step;
}

void CurveDistance::Advance(float deltaTime) { elapsed_ = std::min(elapsed_ + deltaTime, time_); }
