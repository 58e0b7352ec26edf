#include "profile/CharData.h"

#include "profile/ProfileRows.h"

const CharInfo* CharData::Data() const { return ProfileRows::Char(CharID); }
