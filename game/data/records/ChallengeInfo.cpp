/*
 * Compiles the challenge reader here, matching the header's extern declaration.
 */
#include "data/records/ChallengeInfo.h"

ChallengeInfoTable::ChallengeInfoTable() : DataParser("ChallengeInfo") {}

template class DataParser<std::string, ChallengeInfo>;
