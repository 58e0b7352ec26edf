#include "data/records/AccLevelInfo.h"

#include <utility>

AccLevelInfoTable::AccLevelInfoTable() : DataParser("AccLevelInfo") {}

void AccLevelInfoTable::Parse() {
    AccLevelInfo data;
    const int key = ToInt();
    data.mLevel.Set(key);
    data.mStock.Set(ToInt());
    data.mOptic.Set(ToInt());
    data.mGrip.Set(ToInt());
    data.mMuzzle.Set(ToInt());
    AddData(key, std::move(data));
}
