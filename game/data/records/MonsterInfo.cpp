/*
 * Names the monster table and compiles its 80-column row parser once.
 */
#include "data/records/MonsterInfo.h"

MonsterInfoTable::MonsterInfoTable() : DataParser("MonsterInfo") {}

template class DataParser<std::string, MonsterInfo>;
