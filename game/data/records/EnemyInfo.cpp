/*
 * Supplies the EnemyInfo table's constructor and its single compiled row reader.
 */
#include "data/records/EnemyInfo.h"

EnemyInfoTable::EnemyInfoTable() : DataParser("EnemyInfo") {}

template class DataParser<std::string, EnemyInfo>;
