#pragma once
// One item placement of a tile preset.

#include <string>
#include <vector>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsMap.h"
#include "engine/base/Vector2.h"

// One member per column, in column order; masked columns are read through their getters.
class MapItemPresetInfo {
public:
    int Index = 0;
    std::string MapPresetId() const { return mMapPresetId.Get(); }
    eMapPresetType MapPresetType{};
    int SpawnRate() const { return mSpawnRate.Get(); }
    engine::Vector2 Position;
    std::vector<std::string> ItemIds;

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&MapItemPresetInfo::Index>("Index"),
            Column<&MapItemPresetInfo::mMapPresetId>("MapPresetId"),
            Column<&MapItemPresetInfo::MapPresetType>("MapPresetType"),
            Column<&MapItemPresetInfo::mSpawnRate>("SpawnRate"),
            Column<&MapItemPresetInfo::Position>("Position"),
            Column<&MapItemPresetInfo::ItemIds>("ItemIds"),
        };
    }

private:
    Masked<std::string> mMapPresetId;
    Masked<int> mSpawnRate;
};

// The row reader is compiled once, with the table.
extern template class DataParser<int, MapItemPresetInfo>;

class MapItemPresetInfoTable : public DataParser<int, MapItemPresetInfo> {
public:
    MapItemPresetInfoTable();
};
