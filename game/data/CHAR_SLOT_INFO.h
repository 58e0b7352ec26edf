#pragma once
// Reads the skeleton slot sets: the slot of each role, per slot set.

#include <string_view>
#include <vector>

#include "data/records/CharSlotInfo.h"

class CHAR_SLOT_INFO {
public:
    static CharSlotInfoTable* Table();
    static int Total();
    // Every slot row of the slot set, in file order, in a new list (empty when none). A
    // loader keeps the last slot of a role.
    static std::vector<const CharSlotInfo*> Get(std::string_view id);
};
