#include "data/records/MapInfo.h"

#include <utility>

MapInfoTable::MapInfoTable() : DataParser("MapInfo") {}

void MapInfoTable::Parse() {
    MapInfo data;
    const int key = ToInt();
    data.Index = key;
    data.mMapId.Set(ToStr().value_or(std::string()));
    data.mMapPresetKey.Set(ToStr().value_or(std::string()));
    data.mW.Set(ToInt());
    data.mH.Set(ToInt());
    AddData(key, std::move(data));
}
