/*
 * Names the projectile table and compiles its string-keyed row reader.
 */
#include "data/records/ProjectileInfo.h"

ProjectileInfoTable::ProjectileInfoTable() : DataParser("ProjectileInfo") {}

template class DataParser<std::string, ProjectileInfo>;
