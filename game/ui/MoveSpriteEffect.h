#pragma once
// MoveSpriteEffect: a sprite effect with nothing of its own; it plays as a SpriteEffect.

#include "ui/SpriteEffect.h"

class MoveSpriteEffect final : public SpriteEffect {};
