/*
 * Constructs the training level table under "TraningStatInfo" and instantiates its int-keyed
 * parser.
 */
#include "data/records/TraningStatInfo.h"

TraningStatInfoTable::TraningStatInfoTable() : DataParser("TraningStatInfo") {}

template class DataParser<int, TraningStatInfo>;
