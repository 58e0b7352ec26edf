#pragma once
// Reads the tile presets: the ground look of a tile, per map style.

#include <string_view>
#include <vector>

#include "data/records/MapPresetInfo.h"

class MAP_PRESET_INFO {
public:
    static MapPresetInfoTable* Table();
    static int Total();
    static const MapPresetInfo* Get(std::string_view id);
    // Every preset of the style, in file order, in a new list (empty when none).
    static std::vector<const MapPresetInfo*> GetList(std::string_view key);
};
