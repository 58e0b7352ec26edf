#pragma once
// Reads the item table. Only what the live-chat rewards need so far: validity and the
// display name.

#include <optional>
#include <string>
#include <string_view>

#include "data/records/ItemInfo.h"

class ITEM_INFO {
public:
    static ItemInfoTable* Table();
    static int Total();
    static const ItemInfo* Get(std::string_view id);
    // False for an empty id; otherwise whether a row has that key.
    static bool Valid(std::string_view id);
    // The localised name of the row; absent when there is no row.
    static std::optional<std::string> GetName(std::string_view id);
    static std::optional<std::string> GetName(const ItemInfo* data);
};
