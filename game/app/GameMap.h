#pragma once
// The game's map of scenes: which builder makes each scene and which main object drives
// it, and the templates the scenes and their managers are made from.
//
//   "Load"    LoadMain      the start-up: tables, profile, persistent managers
//   "Intro"   IntroMain     the title, the quality choice and the prologue
//   "Lobby"   LobbyMain     the lobby diorama and its hub
//   "World"   WorldMain     the stage: drop-in, waves, boss, clear and the run's end
//   "Loading" LoadingMain   the background switch with its loading bar
//
// and the developers' scenes, which the game's screens never open (`onair --scene NAME`):
//
//   "AnimTool" AnimTool     the rig preview

#include <array>
#include <string_view>

namespace GameMap {

inline constexpr std::array<std::string_view, 4> kScenes = {"Load", "Intro", "Lobby", "World"};
inline constexpr std::string_view kLoading = "Loading";
inline constexpr std::array<std::string_view, 1> kDeveloperScenes = {"AnimTool"};

// Registers every scene of the game and the templates its scenes are made from; both
// replace whatever was registered under their names before.
void Register();

}  // namespace GameMap
