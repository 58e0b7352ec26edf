#pragma once
// One map.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"

// One member per column, in column order; masked columns are read through their getters.
class MapInfo {
public:
    int Index = 0;
    std::string MapId() const { return mMapId.Get(); }
    std::string MapPresetKey() const { return mMapPresetKey.Get(); }
    int W() const { return mW.Get(); }
    int H() const { return mH.Get(); }

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&MapInfo::Index>("Index"),
            Column<&MapInfo::mMapId>("MapId"),
            Column<&MapInfo::mMapPresetKey>("MapPresetKey"),
            Column<&MapInfo::mW>("W"),
            Column<&MapInfo::mH>("H"),
        };
    }

private:
    Masked<std::string> mMapId;
    Masked<std::string> mMapPresetKey;
    Masked<int> mW;
    Masked<int> mH;
};

// The row reader is compiled once, with the table.
extern template class DataParser<int, MapInfo>;

class MapInfoTable : public DataParser<int, MapInfo> {
public:
    MapInfoTable();
};
