#pragma once
// Reads the item sub table: the skeleton slot each item's attachment goes into.

#include <string_view>

#include "data/records/ItemSubInfo.h"

class ITEM_SUB_INFO {
public:
    static ItemSubInfoTable* Table();
    static int Total();
    static const ItemSubInfo* Get(std::string_view id);
};
