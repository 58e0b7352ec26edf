#pragma once
// The named points of a battle character: its root and, for each of its two guns, the bone
// point the gun hangs on and the point its shots leave from.

#include "core/EnumUtil.h"

ONAIR_ENUM(eCharPointType, Root = 0, Gun1, Gun2, Shoot1, Shoot2)
