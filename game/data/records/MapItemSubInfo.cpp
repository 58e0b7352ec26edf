#include "data/records/MapItemSubInfo.h"

#include <utility>

MapItemSubInfoTable::MapItemSubInfoTable() : DataParser("MapItemSubInfo") {}

void MapItemSubInfoTable::Parse() {
    MapItemSubInfo data;
    const std::optional<std::string> key = ToStr();
    data.mItemId.Set(key.value_or(std::string()));
    data.Tick = ToFloat();
    data.mDamage.Set(ToInt());
    data.SlowRate = ToFloat();
    AddData(key, std::move(data));
}
