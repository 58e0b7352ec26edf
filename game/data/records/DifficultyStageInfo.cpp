/*
 * Compiles the int-keyed stage reader and names its table DifficultyStageInfo.
 */
#include "data/records/DifficultyStageInfo.h"

DifficultyStageInfoTable::DifficultyStageInfoTable() : DataParser("DifficultyStageInfo") {}

template class DataParser<int, DifficultyStageInfo>;
