#pragma once
// Reads the buffs and debuffs: the icon and effect that mark a buffed character.

#include <string_view>

#include "data/records/BuffInfo.h"

class BUFF_INFO {
public:
    static BuffInfoTable* Table();
    static int Total();
    // False for an empty id; otherwise whether a row has that key.
    static bool Valid(std::string_view id);
    static const BuffInfo* Get(std::string_view id);
};
