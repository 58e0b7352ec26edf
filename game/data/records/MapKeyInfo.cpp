#include "data/records/MapKeyInfo.h"

#include <utility>

MapKeyInfoTable::MapKeyInfoTable() : DataParser("MapKeyInfo") {}

void MapKeyInfoTable::Parse() {
    MapKeyInfo data;
    const std::optional<std::string> key = ToStr();
    data.mMapPresetKey.Set(key.value_or(std::string()));
    data.mFrame.Set(ToStr().value_or(std::string()));
    data.FrameW = ToFloat();
    data.Weather = ToEnum<eWeatherType>();
    data.Night = ToBool();
    data.Slide = ToBool();
    data.VignetteColor = ToColor();
    AddData(key, std::move(data));
}
