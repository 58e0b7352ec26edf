#include "data/records/CharSubInfo.h"

#include <utility>

CharSubInfoTable::CharSubInfoTable() : DataParser("CharSubInfo") {}

void CharSubInfoTable::Parse() {
    CharSubInfo data;
    const std::optional<std::string> key = ToStr();
    data.mCharID.Set(key.value_or(std::string()));
    data.mCharClass.Set(ToStr().value_or(std::string()));
    data.mAnimationID.Set(ToStr().value_or(std::string()));
    data.mAnimationPath.Set(ToStr().value_or(std::string()));
    data.mSlotID.Set(ToStr().value_or(std::string()));
    data.mSpineID.Set(ToStr().value_or(std::string()));
    data.mSkin.Set(ToStr().value_or(std::string()));
    data.mSkinHead.Set(ToStr().value_or(std::string()));
    data.SubWeaponType = ToEnum<eSubWeaponType>();
    AddData(key, std::move(data));
}
