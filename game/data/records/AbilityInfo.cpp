/*
 * Names the table and holds its reader's single explicit instantiation.
 */
#include "data/records/AbilityInfo.h"

AbilityInfoTable::AbilityInfoTable() : DataParser("AbilityInfo") {}

template class DataParser<eOptionType, AbilityInfo>;
