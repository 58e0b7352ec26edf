#include "data/records/MapPresetInfo.h"

#include <utility>

MapPresetInfoTable::MapPresetInfoTable() : DataParser("MapPresetInfo") {}

void MapPresetInfoTable::Parse() {
    MapPresetInfo data;
    const std::optional<std::string> key = ToStr();
    data.mId.Set(key.value_or(std::string()));
    data.mKey.Set(ToStr().value_or(std::string()));
    data.mSC.Set(ToStr().value_or(std::string()));
    data.Tiles = ToStringArray();
    AddData(key, std::move(data));
}
