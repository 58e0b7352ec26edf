#pragma once
// Reads the playable characters: rows by id, their look row, names, mastery levels and
// the base value of each character's speciality.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/CharInfo.h"

class CharSubInfo;

class CHAR_INFO {
public:
    static CharInfoTable* Table();
    static int Total();
    // False for an empty id; otherwise whether a row has that key.
    static bool Valid(std::string_view id);
    static const CharInfo* Get(std::string_view id);

    // The look row keyed by the character's id; null for a null row or a character
    // without one (logged once: shipped content always has it).
    static const CharSubInfo* GetSub(const CharInfo* data);
    // The row's Health; 0 without a row.
    static int GetHP(std::string_view id);
    // The localised name; absent without a row.
    static std::optional<std::string> GetName(std::string_view id);

    // The row's mastery level of a mastery option (ARMastery ... SGMastery); 0 for any
    // other option or a null row.
    static int GetMasteryLevel(const CharInfo* data, eOptionType masteryType);
    // The mastery level of a gun type (SMG, AR, SR, MG, SG); 0 for every other type.
    static int GetMasteryLevel(const CharInfo* data, eWeaponType weaponType);

    // The row's base value of the option its SpecialStatus names: the column of the same
    // name, for Damage ... FindAmmoBox; 0 for CritDefense, None and CharMobility upwards.
    // A null row gives 0 (logged once).
    static float GetSpecialValue(const CharInfo* data);
    // Every row's id, in file order, in a new list.
    static std::vector<std::string> GetAllCharIDs();
};
