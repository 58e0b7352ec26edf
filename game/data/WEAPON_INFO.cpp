#include "data/WEAPON_INFO.h"

#include "data/DataManager.h"
#include "data/ITEM_INFO.h"

WeaponInfoTable* WEAPON_INFO::Table() {
    return DataManager::Find<WeaponInfoTable>();
}

int WEAPON_INFO::Total() {
    const WeaponInfoTable* table = Table();
    return table ? table->Total() : 0;
}

bool WEAPON_INFO::Valid(std::string_view id) {
    return !id.empty() && Get(id) != nullptr;
}

const WeaponInfo* WEAPON_INFO::Get(std::string_view id) {
    const WeaponInfoTable* table = Table();
    return table ? table->GetData(id, false) : nullptr;
}

const ItemInfo* WEAPON_INFO::GetItemInfo(const WeaponInfo& data) {
    return ITEM_INFO::Get(data.ItemID());
}

int WEAPON_INFO::GetStartAmmo(const WeaponInfo& data) {
    const int magazines = MainCharMaxMagazine ? MainCharMaxMagazine().value_or(0) : 0;
    return data.StartAmmo() + (magazines - 1) * data.Magazine();
}

std::string WEAPON_INFO::GetFireSound(const WeaponInfo& data, int num) {
    if (num <= 0) {
        return data.FireSound();
    }
    return data.FireSound() + "_" + std::to_string(num);
}
