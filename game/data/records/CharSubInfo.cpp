/*
 * Gives the CharSubInfo table its name and compiles its string-keyed reader.
 */
#include "data/records/CharSubInfo.h"

CharSubInfoTable::CharSubInfoTable() : DataParser("CharSubInfo") {}

template class DataParser<std::string, CharSubInfo>;
