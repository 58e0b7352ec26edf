#pragma once
// A character of the profile: whether it is unlocked and the keys of the owned items
// (skins) it wears, one per item type.

#include <cstdint>
#include <string>
#include <vector>

#include "profile/CharData.h"

class UserChar : public CharData {
public:
    std::vector<std::int64_t> EquipedItems;
    bool Locked = true;

    // A record for charID, locked as its table row says (locked when there is no row).
    static UserChar Create(const std::string& charID);

    // Adds the key unless it is worn already.
    void Equip(std::int64_t itemKey);
    void Unequip(std::int64_t itemKey);
    void Unlock() { Locked = false; }

    ONAIR_JSON_FIELDS_EXTEND(CharData, EquipedItems, Locked)
};
