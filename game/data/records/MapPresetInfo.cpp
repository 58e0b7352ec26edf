/*
 * Gives the preset table its name and its single parser instantiation.
 */
#include "data/records/MapPresetInfo.h"

MapPresetInfoTable::MapPresetInfoTable() : DataParser("MapPresetInfo") {}

template class DataParser<std::string, MapPresetInfo>;
