/*
 * Looks up weapon rows and derives values from them, such as the starting ammo, which also depends
 * on the installed MainCharMaxMagazine hook.
 */
#include "data/WEAPON_INFO.h"

#include "data/ITEM_INFO.h"
#include "data/TableAccess.h"

WeaponInfoTable* WEAPON_INFO::Table() {
    return DataManager::Find<WeaponInfoTable>();
}

int WEAPON_INFO::Total() {
    return table_access::Total<WeaponInfoTable>();
}

bool WEAPON_INFO::Valid(std::string_view id) {
    return !id.empty() && Get(id) != nullptr;
}

const WeaponInfo* WEAPON_INFO::Get(std::string_view id) {
    return table_access::Get<WeaponInfoTable>(id);
}

const ItemInfo* WEAPON_INFO::GetItemInfo(const WeaponInfo& data) {
    return ITEM_INFO::Get(data.ItemID());
}

int WEAPON_INFO::GetStartAmmo(const WeaponInfo& data) {
    // Calling an empty std::function throws, so the hook is tested first. With StartAmmo 90 and
    // Magazine 30, 3 magazines give 150.
    const int magazines = MainCharMaxMagazine ? MainCharMaxMagazine().value_or(0) : 0;
    return data.StartAmmo() + (magazines - 1) * data.Magazine();
}

std::string WEAPON_INFO::GetFireSound(const WeaponInfo& data, int num) {
    if (num <= 0) {
        return data.FireSound();
    }
    return data.FireSound() + "_" + std::to_string(num);
}
