/*
 * Names the map extras table and provides its parser's compiled code.
 */
#include "data/records/MapSubInfo.h"

MapSubInfoTable::MapSubInfoTable() : DataParser("MapSubInfo") {}

template class DataParser<std::string, MapSubInfo>;
