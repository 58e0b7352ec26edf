/*
 * Names the shop table and compiles its string-keyed row reader.
 */
#include "data/records/ShopInfo.h"

ShopInfoTable::ShopInfoTable() : DataParser("ShopInfo") {}

template class DataParser<std::string, ShopInfo>;
