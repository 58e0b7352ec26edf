/*
 * Constructs the weapon table under "WeaponInfo" and instantiates its string-keyed parser.
 */
#include "data/records/WeaponInfo.h"

WeaponInfoTable::WeaponInfoTable() : DataParser("WeaponInfo") {}

template class DataParser<std::string, WeaponInfo>;
