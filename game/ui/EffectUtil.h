#pragma once
// EffectUtil: the settings an effect template carries. Effects without it play for the
// default time of their player and are thinned at low quality like any other copy.

#include "data/EnumsWeapon.h"
#include "engine/object/Component.h"

class EffectUtil final : public engine::Component {
public:
    // how long the effect stays before it goes back to the pool, in seconds
    float PlayTime = 2.0f;
    // the point of a character an attack effect stays on while it plays (None: where it was made)
    eFireBone FollowFireBone = eFireBone::None;
    // false keeps the effect's particles whole at low quality
    bool UseLowSpec = true;
};
