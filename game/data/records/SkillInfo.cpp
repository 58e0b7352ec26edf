/*
 * Names the skill table and compiles its string-keyed row reader.
 */
#include "data/records/SkillInfo.h"

SkillInfoTable::SkillInfoTable() : DataParser("SkillInfo") {}

template class DataParser<std::string, SkillInfo>;
