#pragma once
// One mastery level of a weapon type.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsChar.h"

// One member per column, in column order; masked columns are read through their getters.
class WeaponMasteryInfo {
public:
    int Index = 0;
    eWeaponType WeaponType{};
    int MasteryLv() const { return mMasteryLv.Get(); }
    eOptionType Option1Type{};
    float Option1Value = 0.0f;
    eOptionType Option2Type{};
    float Option2Value = 0.0f;
    eOptionType Option3Type{};
    float Option3Value = 0.0f;
    eOptionType Option4Type{};
    float Option4Value = 0.0f;
    eOptionType Option5Type{};
    float Option5Value = 0.0f;
    eOptionType Option6Type{};
    float Option6Value = 0.0f;
    eOptionType Option7Type{};
    float Option7Value = 0.0f;

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&WeaponMasteryInfo::Index>("Index"),
            Column<&WeaponMasteryInfo::WeaponType>("WeaponType"),
            Column<&WeaponMasteryInfo::mMasteryLv>("MasteryLv"),
            Column<&WeaponMasteryInfo::Option1Type>("Option1Type"),
            Column<&WeaponMasteryInfo::Option1Value>("Option1Value"),
            Column<&WeaponMasteryInfo::Option2Type>("Option2Type"),
            Column<&WeaponMasteryInfo::Option2Value>("Option2Value"),
            Column<&WeaponMasteryInfo::Option3Type>("Option3Type"),
            Column<&WeaponMasteryInfo::Option3Value>("Option3Value"),
            Column<&WeaponMasteryInfo::Option4Type>("Option4Type"),
            Column<&WeaponMasteryInfo::Option4Value>("Option4Value"),
            Column<&WeaponMasteryInfo::Option5Type>("Option5Type"),
            Column<&WeaponMasteryInfo::Option5Value>("Option5Value"),
            Column<&WeaponMasteryInfo::Option6Type>("Option6Type"),
            Column<&WeaponMasteryInfo::Option6Value>("Option6Value"),
            Column<&WeaponMasteryInfo::Option7Type>("Option7Type"),
            Column<&WeaponMasteryInfo::Option7Value>("Option7Value"),
        };
    }

private:
    Masked<int> mMasteryLv;
};

// The row reader is compiled once, with the table.
extern template class DataParser<int, WeaponMasteryInfo>;

class WeaponMasteryInfoTable : public DataParser<int, WeaponMasteryInfo> {
public:
    WeaponMasteryInfoTable();
};
