#pragma once
// BaseDropItem: the base of every drop placed in the world (coins, item boxes), and the
// drop factory the monster drop rules make them through.

#include <functional>
#include <string>

#include "world/BaseObject.h"

class BaseDropItem : public BaseObject {};

// How the drop rules make their drops: the coin and item-box kinds install their Create here.
// Unset, or a pool without a template, gives null and the rule drops nothing of that kind.
struct DropFactory {
    // a coin worth that amount, taken from the pool, inactive until it is played
    std::function<BaseDropItem*(int amount)> CreateGold;
    // a box holding one item of an id the item table has, taken from the pool, inactive
    std::function<BaseDropItem*(const std::string& itemID)> CreateItemBox;

    static DropFactory& Get();
    // both kinds unset (tests, and the world's teardown)
    static void Reset();
};
