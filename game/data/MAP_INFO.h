#pragma once
// Reads the maps. A stage names its map by the map id, not by the row's key.

#include <string_view>

#include "data/records/MapInfo.h"

class MAP_INFO {
public:
    static MapInfoTable* Table();
    static int Total();
    static const MapInfo* GetByIndex(int index);
    // The first row, in file order, of that map id; null for an empty id or none. Scans
    // the rows: it runs when a map is built.
    static const MapInfo* Get(std::string_view mapId);
};
