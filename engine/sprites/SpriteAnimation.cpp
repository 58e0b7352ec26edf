/*
 * Turns elapsed game time into a frame index and hands the matching sprite name to the
 * CollectionSprite. Play copies the clip and shows its first frame at once; while playing, Update
 * advances the time, and Show acts only when the index changes.
 */
#include "engine/sprites/SpriteAnimation.h"

#include <cmath>

#include "engine/runtime/Time.h"
#include "engine/sprites/CollectionSprite.h"

namespace engine {

int SpriteAnimationClip::FrameAt(float time) const {
    const int count = frameCount();
    if (count == 0) return -1;
    if (fps <= 0.0f || time <= 0.0f) return 0;
    // a tiny allowance so that a time landing on a frame boundary in float shows that frame
    const long index = static_cast<long>(std::floor(time * fps + 1e-4f));
    // Index 6 of a three-frame clip gives frame 0 when looping, else frame 2.
    return loop ? static_cast<int>(index % count) : static_cast<int>(std::min<long>(index, count - 1));
}

void SpriteAnimator::Play(const SpriteAnimationClip& clip) {
    clip_ = clip;
    hasClip_ = true;
    time_ = 0.0f;
    // -1 matches no frame, so Show sets the sprite even if the old clip was on frame 0.
    frame_ = -1;
    playing_ = clip_.frameCount() > 0;
    Show(clip_.FrameAt(0.0f));
}

void SpriteAnimator::Stop() { playing_ = false; }

void SpriteAnimator::Update() {
    if (!playing_) return;
    time_ += Time::deltaTime();
    Show(clip_.FrameAt(time_));
    if (!clip_.loop && time_ >= clip_.length()) playing_ = false;
}

void SpriteAnimator::Show(int frame) {
    if (frame < 0 || frame == frame_) return;
    frame_ = frame;
    if (auto* sprite = GetComponent<CollectionSprite>()) sprite->SetSprite(clip_.frames[static_cast<size_t>(frame)]);
}

}  // namespace engine
