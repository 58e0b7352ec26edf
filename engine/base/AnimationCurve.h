#pragma once
// A curve of keys joined by cubic Hermite segments, as the phone engines store motion
// and easing curves on their templates. Between two keys the curve leaves the first
// with its out slope and reaches the second with its in slope; before the first key and
// after the last it holds the end value. An infinite slope on either side of a segment
// makes that segment a step that holds the first key's value.

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v, float in = 0.0f, float out = 0.0f)
        : time(t), value(v), inTangent(in), outTangent(out) {}
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys are kept sorted by time; of two keys with one time the later given is dropped.
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends: the smooth step between the two points.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

    // The value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;

    // keys
    int length() const { return static_cast<int>(keys_.size()); }
    const std::vector<Keyframe>& keys() const { return keys_; }
    // Inserts in time order; returns the key's index, or -1 when a key has that time already.
    int AddKey(const Keyframe& key);
    // Time of the last key; 0 without keys.
    float LastKeyTime() const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
