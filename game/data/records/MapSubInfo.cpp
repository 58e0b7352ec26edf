#include "data/records/MapSubInfo.h"

#include <utility>

MapSubInfoTable::MapSubInfoTable() : DataParser("MapSubInfo") {}

void MapSubInfoTable::Parse() {
    MapSubInfo data;
    const std::optional<std::string> key = ToStr();
    data.mMapId.Set(key.value_or(std::string()));
    data.Center = ToVector2();
    data.DisableTopFrame = ToBool();
    data.mPrefab.Set(ToStr().value_or(std::string()));
    data.AddMaxY = ToFloat();
    AddData(key, std::move(data));
}
