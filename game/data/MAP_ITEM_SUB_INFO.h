#pragma once
// Reads the effect of the damaging and slowing ground items.

#include <string_view>

#include "data/records/MapItemSubInfo.h"

class MAP_ITEM_SUB_INFO {
public:
    static MapItemSubInfoTable* Table();
    static int Total();
    static const MapItemSubInfo* Get(std::string_view id);
};
