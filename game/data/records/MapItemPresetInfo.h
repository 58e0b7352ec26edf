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

private:
    friend class MapItemPresetInfoTable;

    Masked<std::string> mMapPresetId;
    Masked<int> mSpawnRate;
};

class MapItemPresetInfoTable : public DataParser<int, MapItemPresetInfo> {
public:
    MapItemPresetInfoTable();

protected:
    void Parse() override;
};
