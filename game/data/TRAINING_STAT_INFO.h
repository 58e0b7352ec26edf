#pragma once
// Reads the levels of the training courses: price and stat value of each level.

#include <string_view>

#include "data/records/TraningStatInfo.h"

class TRAINING_STAT_INFO {
public:
    static TraningStatInfoTable* Table();
    static int Total();
    // The first row, in file order, of that course and level; null when none.
    static const TraningStatInfo* Get(std::string_view id, int lv);
    // That row's gold price; -1 when there is no such row (past the course's last level).
    static int GetCost(std::string_view id, int lv);
};
