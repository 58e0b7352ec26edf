#pragma once
// One character level of a run.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class CharLvInfo {
public:
    int CharLv() const { return mCharLv.Get(); }
    int RequirementExp() const { return mRequirementExp.Get(); }
    float FindGoodItem = 0.0f;
    int LvPoint() const { return mLvPoint.Get(); }
    int GrenadeDamage() const { return mGrenadeDamage.Get(); }
    int MissileDamage() const { return mMissileDamage.Get(); }
    int BombingDamage() const { return mBombingDamage.Get(); }
    int ChainKillEXP() const { return mChainKillEXP.Get(); }

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&CharLvInfo::mCharLv>("CharLv"),
            Column<&CharLvInfo::mRequirementExp>("RequirementExp"),
            Column<&CharLvInfo::FindGoodItem>("FindGoodItem"),
            Column<&CharLvInfo::mLvPoint>("LvPoint"),
            Column<&CharLvInfo::mGrenadeDamage>("GrenadeDamage"),
            Column<&CharLvInfo::mMissileDamage>("MissileDamage"),
            Column<&CharLvInfo::mBombingDamage>("BombingDamage"),
            Column<&CharLvInfo::mChainKillEXP>("ChainKillEXP"),
        };
    }

private:
    Masked<int> mCharLv;
    Masked<int> mRequirementExp;
    Masked<int> mLvPoint;
    Masked<int> mGrenadeDamage;
    Masked<int> mMissileDamage;
    Masked<int> mBombingDamage;
    Masked<int> mChainKillEXP;
};

// The row reader is compiled once, with the table.
extern template class DataParser<int, CharLvInfo>;

class CharLvInfoTable : public DataParser<int, CharLvInfo> {
public:
    CharLvInfoTable();
};
