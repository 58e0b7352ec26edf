/*
 * Provides the character reader's instantiation, without which users fail linking.
 */
#include "data/records/CharInfo.h"

CharInfoTable::CharInfoTable() : DataParser("CharInfo") {}

template class DataParser<std::string, CharInfo>;
