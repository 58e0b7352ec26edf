#pragma once
// The game's four scenes, registered with the engine's scene manager by name. Each scene's
// builder makes the objects the scene starts with.

#include <array>
#include <string_view>

namespace GameScenes {

inline constexpr std::array<std::string_view, 4> kNames = {"Load", "Intro", "Lobby", "World"};

// Registers every scene of the game (again registering replaces the builders).
void Register();

}  // namespace GameScenes
