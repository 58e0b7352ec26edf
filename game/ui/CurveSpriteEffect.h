#pragma once
// CurveSpriteEffect: a sprite thrown along an arc: from FromPos over a control point 4 units
// above the middle to ToPos in its play time, spinning 10 degrees clockwise a frame at normal
// speed.

#include "engine/base/Vector3.h"
#include "ui/SpriteEffect.h"

class CurveSpriteEffect final : public SpriteEffect {
public:
    engine::Vector3 FromPos;
    engine::Vector3 ToPos;
    engine::Vector3 Center;

    // Init, then the arc and its time on the Object layer at sortingOrder (type and flip are
    // not used); the caller plays it.
    void SetInfo(eSpriteEffectType effectType, const engine::Vector3& from, const engine::Vector3& to, float playTime,
                 bool flip, int sortingOrder);

protected:
    void UpdateEffect() override;
};
