/*
 * Names the placement table and instantiates its int-keyed parser once.
 */
#include "data/records/MapItemPresetInfo.h"

MapItemPresetInfoTable::MapItemPresetInfoTable() : DataParser("MapItemPresetInfo") {}

template class DataParser<int, MapItemPresetInfo>;
