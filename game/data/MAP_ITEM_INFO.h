#pragma once
// Reads the kinds of map item: their look, hit points and colliders.

#include <string_view>

#include "data/records/MapItemInfo.h"

class MAP_ITEM_INFO {
public:
    static MapItemInfoTable* Table();
    static int Total();
    static const MapItemInfo* Get(std::string_view id);
};
