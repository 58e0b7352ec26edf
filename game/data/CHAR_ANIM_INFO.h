#pragma once
// Reads the animation clip sets: the clip of each role, per clip set.

#include <string_view>
#include <vector>

#include "data/records/CharAnimInfo.h"

class CHAR_ANIM_INFO {
public:
    static CharAnimInfoTable* Table();
    static int Total();
    // Every clip row of the clip set, in file order, in a new list (empty when none). A
    // loader keeps the first clip of a role.
    static std::vector<const CharAnimInfo*> Get(std::string_view id);
};
