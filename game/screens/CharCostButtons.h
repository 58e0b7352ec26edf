#pragma once
// The button a character's panel shows for it: Play for a character the player may take,
// else its unlock price in gold or mana dust, its store price (with the sale percentage when
// on sale), or the way to the challenge that rewards it. The hub's character panel and the
// character window show the same choice.

#include <string>

#include "engine/object/Component.h"
#include "engine/ui/Label.h"

class CharInfo;

struct CharCostButtons {
    engine::Component* Play = nullptr;
    engine::Component* Gold = nullptr;
    engine::Component* Mana = nullptr;
    engine::Component* Buy = nullptr;
    engine::Component* BuyDiscount = nullptr;
    engine::Component* ChallengeReward = nullptr;
    engine::Label* GoldText = nullptr;
    engine::Label* ManaText = nullptr;
    engine::Label* BuyText = nullptr;
    engine::Label* BuyDiscountText = nullptr;
    engine::Label* DiscountValue = nullptr;

    // Every button hidden, then the one that fits the character; true when it is playable (not
    // locked by its row, or unlocked in the profile). A store-priced character the shop does
    // not sell shows none.
    bool Show(const std::string& charID, const CharInfo& row) const;
    void HideAll() const;
};
