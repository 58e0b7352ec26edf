/*
 * Names the skin table and compiles its string-keyed row reader.
 */
#include "data/records/SkinInfo.h"

SkinInfoTable::SkinInfoTable() : DataParser("SkinInfo") {}

template class DataParser<std::string, SkinInfo>;
