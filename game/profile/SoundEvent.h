#pragma once
// SoundEvent: a flat effect that an animation event on the object's template plays.

#include <string>

#include "engine/object/Behaviour.h"

class SoundEvent final : public engine::Behaviour {
public:
    std::string ClipName;
    float Volume = 1.0f;

    void OnPlay();
};
