/*
 * Passes the collection table's name to its base; instantiates the reader.
 */
#include "data/records/CollectionInfo.h"

CollectionInfoTable::CollectionInfoTable() : DataParser("CollectionInfo") {}

template class DataParser<std::string, CollectionInfo>;
