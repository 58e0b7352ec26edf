#pragma once
// Reads the shop table: the rows the shop sells. The buying, limit and granting rules
// build on these lookups.

#include <string_view>

#include "data/records/ShopInfo.h"

class SHOP_INFO {
public:
    static ShopInfoTable* Table();
    static int Total();
    static const ShopInfo* Get(std::string_view id);
    // False for an empty id; otherwise whether a row has that key.
    static bool Valid(std::string_view id);
};
