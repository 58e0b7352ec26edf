/*
 * Keeps a clip's length and event order correct while it is being built, so playback can read both
 * as they stand.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace engine {

void AnimationClip::SetLength(float seconds) {
    // The length set by hand is kept apart from the result, because SetCurve recomputes from it:
    // with 2 set and a last key at 3 the length is 3, and replacing that curve by one ending at 1
    // brings it back to 2.
    setLength_ = std::max(0.0f, seconds);
    length_ = setLength_;
    for (const ClipCurve& curve : curves_) length_ = std::max(length_, curve.curve.LastKeyTime());
}

void AnimationClip::SetCurve(std::string_view path, ClipProperty property, AnimationCurve curve) {
    auto same = std::find_if(curves_.begin(), curves_.end(),
                             [&](const ClipCurve& c) { return c.path == path && c.property == property; });
    if (same != curves_.end()) {
        same->curve = std::move(curve);
    } else {
        curves_.push_back({std::string(path), property, std::move(curve)});
    }
    SetLength(setLength_);
}

void AnimationClip::AddEvent(AnimationEvent event) {
    auto after = std::upper_bound(events_.begin(), events_.end(), event.time,
                                  [](float time, const AnimationEvent& e) { return time < e.time; });
    events_.insert(after, std::move(event));
}

}  // namespace engine
