/*
 * Names the sound table and compiles its string-keyed row reader.
 */
#include "data/records/SoundInfo.h"

SoundInfoTable::SoundInfoTable() : DataParser("SoundInfo") {}

template class DataParser<std::string, SoundInfo>;
