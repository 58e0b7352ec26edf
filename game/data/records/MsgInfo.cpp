/*
 * Names the message table and compiles its int-keyed row reader.
 */
#include "data/records/MsgInfo.h"

MsgInfoTable::MsgInfoTable() : DataParser("MsgInfo") {}

template class DataParser<int, MsgInfo>;
