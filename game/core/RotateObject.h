#pragma once
// RotateObject: spins its object about its own vertical axis at 7 degrees per second of
// scaled time while `rotate` is set (set again each time the behaviour is first enabled).

#include "engine/object/Behaviour.h"

class RotateObject : public engine::Behaviour {
public:
    static constexpr float kDegreesPerSecond = 7.0f;

    bool rotate = true;

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool enabledOnce_ = false;
};
