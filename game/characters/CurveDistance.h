#pragma once
// CurveDistance: a distance covered over a time by the shape of a progress curve (0 to 1
// over normalised time), one frame at a time; dash rolls and knockbacks move by it.
//
//   while (!motion.Ended()) { move(motion.Step(dt)); wait a frame; motion.Advance(dt); }
//
// At elapsed time t of T the speed is curve(t/T) / (t/T) x D / T, so the straight curve
// moves at D / T. The first frame (t = 0) never moves. A step is never negative and never
// more than what remains of D, so the whole motion covers at most D whatever the shape; a
// curve that dips back only pauses the motion. A time of 0 or less ends at once.

#include <utility>

#include "engine/base/AnimationCurve.h"

class CurveDistance {
public:
    CurveDistance(engine::AnimationCurve curve, float distance, float time)
        : curve_(std::move(curve)), distance_(distance), time_(time) {}

    bool Ended() const { return !(time_ > 0.0f) || elapsed_ >= time_; }
    // the whole distance has been covered
    bool Covered() const { return done_ >= distance_; }
    float Done() const { return done_; }
    // this frame's step along the motion
    float Step(float deltaTime);
    // the time of the next frame
    void Advance(float deltaTime);

private:
    engine::AnimationCurve curve_;
    float distance_ = 0.0f;
    float time_ = 0.0f;
    float elapsed_ = 0.0f;
    float done_ = 0.0f;
};
