#pragma once
// StampSpriteEffect: a sprite stamped on: it shrinks from ScaleFrom to ScaleTo in 0.05 s, then
// fades out over 0.2 s, whatever its play time says.

#include "ui/SpriteEffect.h"

class StampSpriteEffect final : public SpriteEffect {
public:
    float ScaleFrom = 1.0f;
    float ScaleTo = 1.0f;

    // Init, the scales and the colour (type and sorting order are not used); the caller plays it.
    void SetInfo(eSpriteEffectType effectType, const engine::Color& color, float scaleFrom, float scaleTo,
                 int sortingOrder);

protected:
    engine::Routine _UpdateEffect() override;
};
