#pragma once
// The game's scenes; a scene is loaded by its member's name.

#include "core/EnumUtil.h"

ONAIR_ENUM(eScene, Load = 0, Intro, Lobby, World)
