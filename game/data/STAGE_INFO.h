#pragma once
// Reads the spawn waves of the stages.

#include "data/records/StageInfo.h"

class STAGE_INFO {
public:
    static StageInfoTable* Table();
    static int Total();
};
