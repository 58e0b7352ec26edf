#pragma once
// Cell values of the map tables, written in the cells by member name.
// The values are stored in saves and compared by rules: keep them.

#include "core/EnumUtil.h"

// The weather of a map style.
ONAIR_ENUM(eWeatherType, None = 0, Rain, Snow)

// How a map item is drawn.
ONAIR_ENUM(eMapItemType, Sprite = 0, Anim)

// The kind of an item placement of a tile preset.
ONAIR_ENUM(eMapPresetType, Ground = 0, GroundDot, GroundSlow, Object)
