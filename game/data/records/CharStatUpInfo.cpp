/*
 * Backs the header's extern template with the actual reader instantiation.
 */
#include "data/records/CharStatUpInfo.h"

CharStatUpInfoTable::CharStatUpInfoTable() : DataParser("CharStatUpInfo") {}

template class DataParser<int, CharStatUpInfo>;
