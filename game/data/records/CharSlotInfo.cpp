/*
 * Names the slot table and compiles its int-keyed reader.
 */
#include "data/records/CharSlotInfo.h"

CharSlotInfoTable::CharSlotInfoTable() : DataParser("CharSlotInfo") {}

template class DataParser<int, CharSlotInfo>;
