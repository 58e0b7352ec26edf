/*
 * Names the LiveInfo table and instantiates its reader for string keys.
 */
#include "data/records/LiveInfo.h"

LiveInfoTable::LiveInfoTable() : DataParser("LiveInfo") {}

template class DataParser<std::string, LiveInfo>;
