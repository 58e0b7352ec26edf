/*
 * Supplies the table's name and the parser instantiation its header declares extern.
 */
#include "data/records/MapItemInfo.h"

MapItemInfoTable::MapItemInfoTable() : DataParser("MapItemInfo") {}

template class DataParser<std::string, MapItemInfo>;
