#pragma once
// Reads the random monster groups that a wave may name in place of a monster.

#include <optional>
#include <string>
#include <string_view>

#include "data/records/RandMobInfo.h"

class RANDMOB_INFO {
public:
    static RandMobInfoTable* Table();
    static int Total();
    static const RandMobInfo* Get(std::string_view id);
    // One monster id of the group, by the slots' chances (one Util::RandRate over all ten
    // slots, empty ones included); none for an unknown group or an empty slot drawn.
    static std::optional<std::string> Rand(std::string_view id);
};
