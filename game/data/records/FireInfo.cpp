/*
 * Names the FireInfo table and compiles its reader, keyed by int.
 */
#include "data/records/FireInfo.h"

FireInfoTable::FireInfoTable() : DataParser("FireInfo") {}

template class DataParser<int, FireInfo>;
