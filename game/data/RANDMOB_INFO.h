#pragma once
// Reads the random monster groups that a wave may name in place of a monster.

#include <string_view>

#include "data/records/RandMobInfo.h"

class RANDMOB_INFO {
public:
    static RandMobInfoTable* Table();
    static int Total();
    static const RandMobInfo* Get(std::string_view id);
};
