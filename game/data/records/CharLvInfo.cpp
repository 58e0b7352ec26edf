#include "data/records/CharLvInfo.h"

#include <utility>

CharLvInfoTable::CharLvInfoTable() : DataParser("CharLvInfo") {}

void CharLvInfoTable::Parse() {
    CharLvInfo data;
    const int key = ToInt();
    data.mCharLv.Set(key);
    data.mRequirementExp.Set(ToInt());
    data.FindGoodItem = ToFloat();
    data.mLvPoint.Set(ToInt());
    data.mGrenadeDamage.Set(ToInt());
    data.mMissileDamage.Set(ToInt());
    data.mBombingDamage.Set(ToInt());
    data.mChainKillEXP.Set(ToInt());
    AddData(key, std::move(data));
}
