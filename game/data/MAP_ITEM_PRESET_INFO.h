#pragma once
// Reads the item placements of the tile presets.

#include <string_view>
#include <vector>

#include "data/records/MapItemPresetInfo.h"

class MAP_ITEM_PRESET_INFO {
public:
    static MapItemPresetInfoTable* Table();
    static int Total();
    // Every placement of the preset, in file order, in a new list (empty when none).
    static std::vector<const MapItemPresetInfo*> Get(std::string_view presetId);
};
