#pragma once
// The look of one map style.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsMap.h"
#include "engine/base/Color.h"

// One member per column, in column order; masked columns are read through their getters.
class MapKeyInfo {
public:
    std::string MapPresetKey() const { return mMapPresetKey.Get(); }
    std::string Frame() const { return mFrame.Get(); }
    float FrameW = 0.0f;
    eWeatherType Weather{};
    bool Night = false;
    bool Slide = false;
    engine::Color VignetteColor;

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&MapKeyInfo::mMapPresetKey>("MapPresetKey"),
            Column<&MapKeyInfo::mFrame>("Frame"),
            Column<&MapKeyInfo::FrameW>("FrameW"),
            Column<&MapKeyInfo::Weather>("Weather"),
            Column<&MapKeyInfo::Night>("Night"),
            Column<&MapKeyInfo::Slide>("Slide"),
            Column<&MapKeyInfo::VignetteColor>("VignetteColor"),
        };
    }

private:
    Masked<std::string> mMapPresetKey;
    Masked<std::string> mFrame;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, MapKeyInfo>;

class MapKeyInfoTable : public DataParser<std::string, MapKeyInfo> {
public:
    MapKeyInfoTable();
};
