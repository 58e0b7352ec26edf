/*
 * Constructs the stage settings table under "StageKeyInfo" and instantiates its string-keyed
 * parser.
 */
#include "data/records/StageKeyInfo.h"

StageKeyInfoTable::StageKeyInfoTable() : DataParser("StageKeyInfo") {}

template class DataParser<std::string, StageKeyInfo>;
