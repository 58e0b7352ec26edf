#pragma once
// GameExtension: the game's helpers on runtime atlases.

#include <span>
#include <string>

class Atlas;

class GameExtension {
public:
    // Adds each id to the atlas, in order; nothing for no atlas.
    static void AddIds(Atlas* atlas, std::span<const std::string> ids);
};
