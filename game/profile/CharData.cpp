/*
 * Resolves the id through CHAR_INFO on every call and keeps no row pointer of its own.
 */
#include "profile/CharData.h"

#include "data/CHAR_INFO.h"

const CharInfo* CharData::Data() const { return CHAR_INFO::Get(CharID); }
