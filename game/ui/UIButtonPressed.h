#pragma once
// UIButtonPressed: a press flag. OnPress stores whether the button is held and tells
// _OnPress when one is set; the flag starts false.

#include <functional>

#include "engine/object/Behaviour.h"

class UIButtonPressed final : public engine::Behaviour {
public:
    std::function<void(bool pressed)> _OnPress;
    bool pressedState = false;

    void OnPress(bool pressed);

protected:
    void Awake() override { pressedState = false; }
};
