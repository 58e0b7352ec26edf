#pragma once
// EffectAnimation: makes a pooled effect copy play from its start every time it comes out
// of the pool: its particle systems are cleared and started again, and its sprite frames
// (when it has them) run their clip from the first frame. A one-shot clip hides its frames
// once it has ended, so a copy waiting for its play time to run out shows nothing.

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/sprites/SpriteAnimation.h"

class EffectAnimation final : public engine::Behaviour {
public:
    // the sprite collection of the frames, and the clip (no frames: particles only)
    std::string Collection;
    engine::SpriteAnimationClip Clip;
    engine::Ref<engine::SpriteAnimator> Frames;

protected:
    void OnEnable() override;
    void Update() override;
};
