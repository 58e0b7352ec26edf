#pragma once
// Reads the collection table: sets of items whose ownership grants a stat option.

#include <string>
#include <string_view>
#include <vector>

#include "data/records/CollectionInfo.h"

class COLLECTION_INFO {
public:
    static CollectionInfoTable* Table();
    static int Total();
    static const CollectionInfo* Get(std::string_view id);

    // The member slots 1 to 5 that name an item of the item table, in slot order, in a new
    // list: an empty slot or an unknown id is no member.
    static std::vector<std::string> GetItemIDs(const CollectionInfo& data);
};
