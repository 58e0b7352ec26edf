/*
 * Defines the ItemShieldInfo constructor and compiles its string-keyed row reader.
 */
#include "data/records/ItemShieldInfo.h"

ItemShieldInfoTable::ItemShieldInfoTable() : DataParser("ItemShieldInfo") {}

template class DataParser<std::string, ItemShieldInfo>;
