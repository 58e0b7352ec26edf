#pragma once
// IntroPlaceholder: the main object of "Intro" until the intro screens arrive. It goes on
// to "Lobby" as the intro's start button does: a background load with a minimum time of
// 1 s that activates as soon as the bar is full.

#include "engine/object/Behaviour.h"

class IntroPlaceholder final : public engine::Behaviour {
protected:
    void Start() override;
};
