#pragma once
// The text language: the profile's option `Language`, and the column order of the text
// table (column 1 + value). Values are stored in saves: keep them.

#include "core/EnumUtil.h"

ONAIR_ENUM(eLanguage, KOR = 0, ENG, JPN, CHT, CHS, IDN, FRC, DEU, RUS, THA, ESP, PRT)
