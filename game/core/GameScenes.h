#pragma once
// The game's scenes, registered with the engine's scene manager by name: the four of
// eScene and "Loading", the scene of the background switch. Each scene's builder makes the
// objects the scene starts with.

#include <array>
#include <string_view>

namespace GameScenes {

inline constexpr std::array<std::string_view, 4> kNames = {"Load", "Intro", "Lobby", "World"};
inline constexpr std::string_view kLoading = "Loading";

// Registers every scene of the game and the templates the start-up makes its managers
// from (registering again replaces the builders).
void Register();

}  // namespace GameScenes
