#pragma once
// Reads the in-run stat upgrades: the cost and value of each level of each stat.

#include "data/records/CharStatUpInfo.h"

class CHAR_STAT_UP_INFO {
public:
    static CharStatUpInfoTable* Table();
    static int Total();
    // The first row, in file order, of that stat and level; null when none.
    static const CharStatUpInfo* Get(eOptionType statupType, int lv);
    // That row's LvPoint; 0 when none.
    static float GetValue(eOptionType statupType, int lv);
};
