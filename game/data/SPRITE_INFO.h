#pragma once
// Reads the sprite table: which atlas holds each sprite.

#include <string_view>

#include "data/records/SpriteInfo.h"

class SPRITE_INFO {
public:
    static SpriteInfoTable* Table();
    static int Total();
    static const SpriteInfo* Get(std::string_view id);
};
