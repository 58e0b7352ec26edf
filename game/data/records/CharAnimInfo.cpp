/*
 * Names the clip table and instantiates its int-keyed row reader.
 */
#include "data/records/CharAnimInfo.h"

CharAnimInfoTable::CharAnimInfoTable() : DataParser("CharAnimInfo") {}

template class DataParser<int, CharAnimInfo>;
