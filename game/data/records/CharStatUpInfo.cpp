#include "data/records/CharStatUpInfo.h"

#include <utility>

CharStatUpInfoTable::CharStatUpInfoTable() : DataParser("CharStatUpInfo") {}

void CharStatUpInfoTable::Parse() {
    CharStatUpInfo data;
    const int key = ToInt();
    data.Index = key;
    data.StatupType = ToEnum<eOptionType>();
    data.mLv.Set(ToInt());
    data.mCost.Set(ToInt());
    data.LvPoint = ToFloat();
    AddData(key, std::move(data));
}
