#pragma once
// Reads the weapon table: the gun, sub weapon, grenade or melee half of an item.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/records/WeaponInfo.h"

class ItemInfo;

class WEAPON_INFO {
public:
    static WeaponInfoTable* Table();
    static int Total();
    // False for an empty id; otherwise whether a row has that key.
    static bool Valid(std::string_view id);
    static const WeaponInfo* Get(std::string_view id);

    static const ItemInfo* GetItemInfo(const WeaponInfo& data);
    // StartAmmo + (m - 1) x Magazine with m the player character's magazine count, 0 while
    // there is no player character.
    static int GetStartAmmo(const WeaponInfo& data);

    // effect and sound columns: an empty one means none
    static bool UseAttackFX(const WeaponInfo& data) { return !data.AttackFX().empty(); }
    static bool UseMuzzleFX(const WeaponInfo& data) { return !data.MuzzleFX().empty(); }
    static bool UseAttackSound(const WeaponInfo& data) { return !data.AttackSound().empty(); }
    static bool UseFireSound(const WeaponInfo& data) { return !data.FireSound().empty(); }
    static bool IsMelee(const WeaponInfo& data) { return data.WeaponType == eWeaponType::Melee; }
    // FireSound itself for num 0 or less; otherwise its numbered variant "<FireSound>_<num>".
    static std::string GetFireSound(const WeaponInfo& data, int num);

    // The player character's magazine count, none while there is no player character.
    // Installed by the player character; until then there is none.
    static inline std::function<std::optional<int>()> MainCharMaxMagazine;
};
