/*
 * Finds mastery rows by weapon type and level together, then adds up their option slots. GetValue
 * in the header handles a null row before it calls OptionSum, which takes a reference.
 */
#include "data/WEAPON_MASTERY_INFO.h"

#include "data/OptionSlots.h"
#include "data/TableAccess.h"

WeaponMasteryInfoTable* WEAPON_MASTERY_INFO::Table() {
    return DataManager::Find<WeaponMasteryInfoTable>();
}

int WEAPON_MASTERY_INFO::Total() {
    return table_access::Total<WeaponMasteryInfoTable>();
}

const WeaponMasteryInfo* WEAPON_MASTERY_INFO::Get(eWeaponType weaponType, int lv) {
    if (const WeaponMasteryInfoTable* table = Table()) {
        // The row is bound by reference because its address is returned; a copy would leave the
        // caller a dangling pointer. A missing table and an unmatched pair both end in null.
        for (const WeaponMasteryInfo& row : table->DataList()) {
            if (row.WeaponType == weaponType && row.MasteryLv() == lv) {
                return &row;
            }
        }
    }
    return nullptr;
}

float WEAPON_MASTERY_INFO::OptionSum(const WeaponMasteryInfo& data, eOptionType optionType) {
    return SumOptionSlots({{data.Option1Type, data.Option1Value},
                           {data.Option2Type, data.Option2Value},
                           {data.Option3Type, data.Option3Value},
                           {data.Option4Type, data.Option4Value},
                           {data.Option5Type, data.Option5Value},
                           {data.Option6Type, data.Option6Value},
                           {data.Option7Type, data.Option7Value}},
                          optionType);
}
