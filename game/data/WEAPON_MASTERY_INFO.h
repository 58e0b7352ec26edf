#pragma once
// Reads the weapon mastery table: the stat options each mastery level of a weapon type gives.

#include "data/ChangeType.h"
#include "data/records/WeaponMasteryInfo.h"

class WEAPON_MASTERY_INFO {
public:
    static WeaponMasteryInfoTable* Table();
    static int Total();
    // The first row, in file order, of that weapon type and level; scans the rows.
    static const WeaponMasteryInfo* Get(eWeaponType weaponType, int lv);
    // The sum of the seven slots of that type (0 for a null row), converted to T.
    template <typename T>
    static T GetValue(const WeaponMasteryInfo* data, eOptionType optionType) {
        return ChangeType<T>(data == nullptr ? 0.0f : OptionSum(*data, optionType));
    }

private:
    static float OptionSum(const WeaponMasteryInfo& data, eOptionType optionType);
};
