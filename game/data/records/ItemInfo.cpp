/*
 * Sets the item table's name and instantiates its string-keyed reader.
 */
#include "data/records/ItemInfo.h"

ItemInfoTable::ItemInfoTable() : DataParser("ItemInfo") {}

template class DataParser<std::string, ItemInfo>;
