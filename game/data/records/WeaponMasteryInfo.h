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

private:
    friend class WeaponMasteryInfoTable;

    Masked<int> mMasteryLv;
};

class WeaponMasteryInfoTable : public DataParser<int, WeaponMasteryInfo> {
public:
    WeaponMasteryInfoTable();

protected:
    void Parse() override;
};
