#pragma once
// Reads the accessory level table. The game loads it and reads no row of it yet.

#include "data/records/AccLevelInfo.h"

class ACC_LEVEL_INFO {
public:
    static AccLevelInfoTable* Table();
    static int Total();
    static const AccLevelInfo* Get(int level);
};
