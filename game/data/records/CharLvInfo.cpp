/*
 * Instantiates the level reader once, under an int key.
 */
#include "data/records/CharLvInfo.h"

CharLvInfoTable::CharLvInfoTable() : DataParser("CharLvInfo") {}

template class DataParser<int, CharLvInfo>;
