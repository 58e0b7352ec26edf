/*
 * Names the table and compiles its string-keyed parser for every includer.
 */
#include "data/records/LiveRequestInfo.h"

LiveRequestInfoTable::LiveRequestInfoTable() : DataParser("LiveRequestInfo") {}

template class DataParser<std::string, LiveRequestInfo>;
