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

private:
    friend class CharLvInfoTable;

    Masked<int> mCharLv;
    Masked<int> mRequirementExp;
    Masked<int> mLvPoint;
    Masked<int> mGrenadeDamage;
    Masked<int> mMissileDamage;
    Masked<int> mBombingDamage;
    Masked<int> mChainKillEXP;
};

class CharLvInfoTable : public DataParser<int, CharLvInfo> {
public:
    CharLvInfoTable();

protected:
    void Parse() override;
};
