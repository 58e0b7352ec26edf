#include "data/records/TraningStatInfo.h"

#include <utility>

TraningStatInfoTable::TraningStatInfoTable() : DataParser("TraningStatInfo") {}

void TraningStatInfoTable::Parse() {
    TraningStatInfo data;
    const int key = ToInt();
    data.Index = key;
    data.mTraningID.Set(ToStr().value_or(std::string()));
    data.mLv.Set(ToInt());
    data.mCost.Set(ToInt());
    data.LvPoint = ToFloat();
    AddData(key, std::move(data));
}
