#include "data/records/CharAnimInfo.h"

#include <utility>

CharAnimInfoTable::CharAnimInfoTable() : DataParser("CharAnimInfo") {}

void CharAnimInfoTable::Parse() {
    CharAnimInfo data;
    const int key = ToInt();
    data.Index = key;
    data.mAnimationID.Set(ToStr().value_or(std::string()));
    data.AnimClipType = ToEnum<eAnimClipType>();
    data.mValue.Set(ToStr().value_or(std::string()));
    AddData(key, std::move(data));
}
