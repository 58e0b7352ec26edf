#pragma once
// Reads the optional extras of a map: centre, top frame, decoration and camera room.

#include <string_view>

#include "data/records/MapSubInfo.h"

class MAP_SUB_INFO {
public:
    static MapSubInfoTable* Table();
    static int Total();
    static const MapSubInfo* Get(std::string_view id);
};
