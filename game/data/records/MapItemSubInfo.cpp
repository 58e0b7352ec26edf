/*
 * Sets the table name and emits the parser code includers link against.
 */
#include "data/records/MapItemSubInfo.h"

MapItemSubInfoTable::MapItemSubInfoTable() : DataParser("MapItemSubInfo") {}

template class DataParser<std::string, MapItemSubInfo>;
