#pragma once
// SpriteEffect: a timed pooled effect drawn by a sprite renderer: a sprite of the sprite table
// shown for its play time, then given back with its picture cleared. The base of the kit's
// sprite effects (animated, thrown, stamped).

#include <string>

#include "core/EnumUtil.h"
#include "engine/base/Color.h"
#include "engine/object/Ref.h"
#include "ui/BaseEffect.h"

namespace engine {
class SpriteRenderer;
}

// the kind of a sprite effect; the set-ups take it and do not use it
ONAIR_ENUM(eSpriteEffectType, None = 0)

class SpriteEffect : public BaseEffect {
public:
    engine::Ref<engine::SpriteRenderer> Sprite;

    // also finds the sprite renderer, on the object or below it
    void Init() override;
    void Remove() override;
    // Init, then the named sprite of the sprite table (shown once its atlas is there)
    void SetSprite(const std::string& spriteName);
    virtual void SetAlpha(float a);
    virtual void SetColor(const engine::Color& c);
};
