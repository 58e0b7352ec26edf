/*
 * Constructs the weapon mastery table under "WeaponMasteryInfo" and instantiates its int-keyed
 * parser.
 */
#include "data/records/WeaponMasteryInfo.h"

WeaponMasteryInfoTable::WeaponMasteryInfoTable() : DataParser("WeaponMasteryInfo") {}

template class DataParser<int, WeaponMasteryInfo>;
