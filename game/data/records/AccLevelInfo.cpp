/*
 * Supplies the int-keyed reader that the header declares extern.
 */
#include "data/records/AccLevelInfo.h"

AccLevelInfoTable::AccLevelInfoTable() : DataParser("AccLevelInfo") {}

template class DataParser<int, AccLevelInfo>;
