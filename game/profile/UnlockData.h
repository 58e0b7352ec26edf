#pragma once
// One reward that the reveal window shows: an item (new to the player or not), a
// character, gold or mana dust. A record sets only one of them.

#include <string>

#include "core/EnumUtil.h"

ONAIR_ENUM(eUnlockType, None = 0, Item, Char, Gold, Mana)

class UnlockData {
public:
    std::string ItemID;
    std::string CharID;
    int Gold = 0;
    int Mana = 0;
    bool IsNew = false;

    // Item when ItemID names an item of the table, else Char for a character of the table,
    // else Gold, else Mana, else None (a draw that yielded nothing).
    eUnlockType UnlockType() const;

    static UnlockData CreateItem(std::string itemID, bool isNew);
    static UnlockData CreateChar(std::string charID);
    static UnlockData CreateGold(int gold);
    static UnlockData CreateMana(int mana);
};
