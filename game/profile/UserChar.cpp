/*
 * Builds character records from their table row and keeps the worn item keys free of duplicates.
 * Equipping a worn key or unequipping an absent one changes nothing.
 */
#include "profile/UserChar.h"

#include <algorithm>

UserChar UserChar::Create(const std::string& charID) {
    UserChar made;
    made.CharID = charID;
    if (const CharInfo* row = made.Data()) made.Locked = row->IsLock;
    return made;
}

void UserChar::Equip(std::int64_t itemKey) {
    if (std::find(EquipedItems.begin(), EquipedItems.end(), itemKey) == EquipedItems.end()) {
        EquipedItems.push_back(itemKey);
    }
}

void UserChar::Unequip(std::int64_t itemKey) {
    const auto it = std::find(EquipedItems.begin(), EquipedItems.end(), itemKey);
    if (it != EquipedItems.end()) EquipedItems.erase(it);
}
