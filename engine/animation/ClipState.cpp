/*
 * Keeps a state's running time unwrapped, so event delivery can tell one loop from the next, and
 * maps it into the clip only for sampling.
 */
#include "engine/animation/ClipState.h"

#include "engine/base/Mathf.h"

namespace engine {

ClipState::ClipState(std::string name, std::shared_ptr<const AnimationClip> clip, WrapMode mode)
    : wrapMode(mode), name_(std::move(name)), clip_(std::move(clip)) {}

void ClipState::SetTime(float seconds) {
    time_ = seconds;
    // Only a move back touches the cursor: from 3 to 1 it becomes 1. Left at 3, it would hold back
    // events until the time passed 3 again.
    if (time_ < eventCursor_) {
        eventCursor_ = time_;
        eventsFromStart_ = true;
    }
}

float ClipState::normalizedTime() const {
    float length = clip_->length();
    return length > 0.0f ? time_ / length : 0.0f;
}

void ClipState::SetNormalizedTime(float value) { SetTime(value * clip_->length()); }

float ClipState::SampleTime() const {
    float length = clip_->length();
    if (length <= 0.0f) return 0.0f;
    switch (wrapMode) {
        case WrapMode::Loop:
            return Mathf::Repeat(time_, length);
        case WrapMode::PingPong:
            return Mathf::PingPong(time_, length);
        default:
            return Mathf::Clamp(time_, 0.0f, length);
    }
}

}  // namespace engine
