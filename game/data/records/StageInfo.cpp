/*
 * Constructs the wave table under "StageInfo" and instantiates its int-keyed parser.
 */
#include "data/records/StageInfo.h"

StageInfoTable::StageInfoTable() : DataParser("StageInfo") {}

template class DataParser<int, StageInfo>;
