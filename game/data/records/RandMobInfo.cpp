/*
 * Names the random monster table and compiles its string-keyed row reader.
 */
#include "data/records/RandMobInfo.h"

RandMobInfoTable::RandMobInfoTable() : DataParser("RandMobInfo") {}

template class DataParser<std::string, RandMobInfo>;
