/*
 * Gives the ItemSubInfo table its name and its compiled reader.
 */
#include "data/records/ItemSubInfo.h"

ItemSubInfoTable::ItemSubInfoTable() : DataParser("ItemSubInfo") {}

template class DataParser<std::string, ItemSubInfo>;
