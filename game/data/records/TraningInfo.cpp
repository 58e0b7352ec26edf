/*
 * Constructs the training course table under "TraningInfo" and instantiates its string-keyed
 * parser.
 */
#include "data/records/TraningInfo.h"

TraningInfoTable::TraningInfoTable() : DataParser("TraningInfo") {}

template class DataParser<std::string, TraningInfo>;
