#pragma once
// Reads the look rows: which skeleton, clips, slots and skin a character or monster uses,
// and which battle class is made for it.

#include <string_view>

#include "data/records/CharSubInfo.h"

class CHAR_SUB_INFO {
public:
    static CharSubInfoTable* Table();
    static int Total();
    static const CharSubInfo* Get(std::string_view id);
    // Get for a character or monster about to be built, which needs its row: a missing row
    // is logged once, naming `owner` ("character", "monster") and the id.
    static const CharSubInfo* GetRequired(std::string_view owner, std::string_view id);
};
