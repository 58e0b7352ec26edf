#pragma once
// The battle world's own enumerations: the character classes that weapon types map to,
// and the streamer's award tiers by viewer count.

#include "core/EnumUtil.h"

ONAIR_ENUM(eCharClassType, None = -1, Medic, Assault, Heavy, Sniper, Scout)
ONAIR_ENUM(eCreatorButton, Newbie = 0, Silver, Gold, Diamond, Platinum, Red, Count)
