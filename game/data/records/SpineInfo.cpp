/*
 * Names the skeleton table and compiles its string-keyed row reader.
 */
#include "data/records/SpineInfo.h"

SpineInfoTable::SpineInfoTable() : DataParser("SpineInfo") {}

template class DataParser<std::string, SpineInfo>;
