#pragma once
// ClipState: one clip of a ClipAnimation under its own name, with its playback values.
// time is the state's own running time in seconds: it keeps growing past the end of a
// looping clip (normalizedTime then passes 1), and the clip is sampled at the time its wrap
// mode maps it to. A state takes part in the pose while enabled, by its weight.

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/object/Ref.h"

namespace engine {

class Transform;

class ClipState {
public:
    ClipState(std::string name, std::shared_ptr<const AnimationClip> clip, WrapMode wrapMode);

    const std::string& name() const { return name_; }
    const AnimationClip& clip() const { return *clip_; }
    float length() const { return clip_->length(); }

    WrapMode wrapMode;
    bool enabled = false;
    float weight = 0.0f;
    float speed = 1.0f;

    float time() const { return time_; }
    // Setting the time forward lets the events passed over fire in the component's next
    // update; setting it back skips them (those at the new time fire again).
    void SetTime(float seconds);
    // time / length; 0 for a clip without length
    float normalizedTime() const;
    void SetNormalizedTime(float value);

    // the clip's time the pose is sampled at
    float SampleTime() const;
    // Once and Default end at the clip's end; Loop, PingPong and ClampForever never do.
    bool EndsAtLength() const { return wrapMode == WrapMode::Once || wrapMode == WrapMode::Default; }

private:
    friend class ClipAnimation;

    std::string name_;
    std::shared_ptr<const AnimationClip> clip_;
    float time_ = 0.0f;
    // events up to this time of the current run have been delivered (and those at it too
    // unless eventsFromStart_)
    float eventCursor_ = 0.0f;
    bool eventsFromStart_ = true;
    // an ongoing fade of the weight toward fadeTarget_, per second; 0 for none
    float fadeRate_ = 0.0f;
    float fadeTarget_ = 1.0f;
    bool stopWhenFaded_ = false;
    // the transform and the component's channel of each curve, resolved on first sample
    std::vector<Ref<Transform>> targets_;
    std::vector<int> channels_;
};

}  // namespace engine
