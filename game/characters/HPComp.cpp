/*
 * Counts hits down on an integer held at 0 or above: with 30 left, a hit of 50 stores 0 and
 * reports false.
 */
#include "characters/HPComp.h"

#include <algorithm>
#include <utility>

void HPComp::Init(int hp, std::function<void(bool alive)> callback) {
    HP = MaxHP = hp;
    Callback = std::move(callback);
}

bool HPComp::SetHP(int damage) {
    if (HP <= 0) return false;
    HP = std::max(HP - damage, 0);
    if (Callback) Callback(HP > 0);
    return true;
}

float HPComp::Rate() const { return MaxHP != 0 ? static_cast<float>(HP) / static_cast<float>(MaxHP) : 0.0f; }
