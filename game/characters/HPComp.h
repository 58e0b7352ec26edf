#pragma once
// HPComp: a small health holder with a change callback, for a gauge or a prop that only needs
// to count hits down. The callback hears, after each hit taken, whether health is still above 0.

#include <functional>

#include "engine/object/Component.h"

class HPComp final : public engine::Component {
public:
    int HP = 100;
    int MaxHP = 100;
    std::function<void(bool alive)> Callback;

    // health full at hp, and the callback
    void Init(int hp, std::function<void(bool alive)> callback);
    // Takes damage (down to 0, never below) and tells the callback; false without a change
    // when health is already 0.
    bool SetHP(int damage);
    bool IsLive() const { return HP > 0; }
    // the gauge's fill, HP / MaxHP; 0 while MaxHP is 0
    float Rate() const;
};
