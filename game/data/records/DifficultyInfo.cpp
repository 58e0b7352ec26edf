/*
 * Holds the one compiled DifficultyInfo reader and the table's constructor.
 */
#include "data/records/DifficultyInfo.h"

DifficultyInfoTable::DifficultyInfoTable() : DataParser("DifficultyInfo") {}

template class DataParser<std::string, DifficultyInfo>;
