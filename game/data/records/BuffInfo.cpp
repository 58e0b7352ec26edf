/*
 * Instantiates the string-keyed buff reader that other units link against.
 */
#include "data/records/BuffInfo.h"

BuffInfoTable::BuffInfoTable() : DataParser("BuffInfo") {}

template class DataParser<std::string, BuffInfo>;
