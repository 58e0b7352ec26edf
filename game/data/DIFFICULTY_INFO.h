#pragma once
// Reads the difficulties. Runs always use difficulty "1"; no screen lists the others yet.

#include <string_view>

#include "data/records/DifficultyInfo.h"

class DIFFICULTY_INFO {
public:
    static DifficultyInfoTable* Table();
    static int Total();
    static const DifficultyInfo* Get(std::string_view id);
};
