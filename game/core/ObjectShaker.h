#pragma once
// ObjectShaker: shakes its object about where it first stood, for a while.
//
// The first time it is enabled it remembers the object's local position (OriginalPos).
// Play starts a shake: every frame a random point in the unit sphere, scaled by Amount, is
// added to OriginalPos, its x kept within Min.x - AddX .. Max.x + AddX and its y within
// Min.y .. Max.y + AddY (the lower y bound does not widen), z unclamped. The shake ends, and
// the object snaps back to OriginalPos, once Duration has run out on scaled time or as soon
// as the game is paused.

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"

class ObjectShaker : public engine::Behaviour {
public:
    engine::Vector2 Min{-0.5f, -0.5f};
    engine::Vector2 Max{0.5f, 0.5f};
    engine::Vector3 OriginalPos;
    float Duration = 0.0f;
    float Amount = 0.0f;
    float AddX = 0.0f;
    float AddY = 0.0f;
    bool Playing = false;

    void Play(float duration, float amount, float addX, float addY);

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool placed_ = false;
};
