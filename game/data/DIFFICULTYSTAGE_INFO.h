#pragma once
// Reads the stage sequence of each difficulty: per step, up to ten candidate stages.

#include "data/records/DifficultyStageInfo.h"

class DIFFICULTYSTAGE_INFO {
public:
    static DifficultyStageInfoTable* Table();
    static int Total();
};
