#include "data/records/MapItemPresetInfo.h"

#include <utility>

MapItemPresetInfoTable::MapItemPresetInfoTable() : DataParser("MapItemPresetInfo") {}

void MapItemPresetInfoTable::Parse() {
    MapItemPresetInfo data;
    const int key = ToInt();
    data.Index = key;
    data.mMapPresetId.Set(ToStr().value_or(std::string()));
    data.MapPresetType = ToEnum<eMapPresetType>();
    data.mSpawnRate.Set(ToInt());
    data.Position = ToVector2();
    data.ItemIds = ToStringArray();
    AddData(key, std::move(data));
}
