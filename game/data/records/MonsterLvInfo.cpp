/*
 * Names the level scaling table and compiles its int-keyed parser.
 */
#include "data/records/MonsterLvInfo.h"

MonsterLvInfoTable::MonsterLvInfoTable() : DataParser("MonsterLvInfo") {}

template class DataParser<int, MonsterLvInfo>;
