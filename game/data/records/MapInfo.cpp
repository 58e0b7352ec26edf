/*
 * Names the table and compiles its parser, keyed by int.
 */
#include "data/records/MapInfo.h"

MapInfoTable::MapInfoTable() : DataParser("MapInfo") {}

template class DataParser<int, MapInfo>;
