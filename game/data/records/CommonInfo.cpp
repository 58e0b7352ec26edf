/*
 * Binds CommonInfo rows to their table name and string-keyed reader.
 */
#include "data/records/CommonInfo.h"

CommonInfoTable::CommonInfoTable() : DataParser("CommonInfo") {}

template class DataParser<std::string, CommonInfo>;
