/*
 * Names the map style table and compiles its string-keyed parser here.
 */
#include "data/records/MapKeyInfo.h"

MapKeyInfoTable::MapKeyInfoTable() : DataParser("MapKeyInfo") {}

template class DataParser<std::string, MapKeyInfo>;
