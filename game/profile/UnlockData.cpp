/*
 * Makes single-reward records and works out their kind from whichever field is filled, since no
 * kind is stored.
 */
#include "profile/UnlockData.h"

#include "data/CHAR_INFO.h"
#include "data/ITEM_INFO.h"

// The first match wins, so an item outranks gold. An id missing from its table falls through to
// the next test, and an amount of 0 or less gives None.
eUnlockType UnlockData::UnlockType() const {
    if (ITEM_INFO::Valid(ItemID)) return eUnlockType::Item;
    if (!CharID.empty() && CHAR_INFO::Get(CharID) != nullptr) return eUnlockType::Char;
    if (Gold > 0) return eUnlockType::Gold;
    if (Mana > 0) return eUnlockType::Mana;
    return eUnlockType::None;
}

UnlockData UnlockData::CreateItem(std::string itemID, bool isNew) {
    UnlockData data;
    data.ItemID = std::move(itemID);
    data.IsNew = isNew;
    return data;
}

UnlockData UnlockData::CreateChar(std::string charID) {
    UnlockData data;
    data.CharID = std::move(charID);
    return data;
}

UnlockData UnlockData::CreateGold(int gold) {
    UnlockData data;
    data.Gold = gold;
    return data;
}

UnlockData UnlockData::CreateMana(int mana) {
    UnlockData data;
    data.Mana = mana;
    return data;
}
