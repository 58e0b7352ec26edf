#pragma once
// The humanoid body rig: bones, slots, one skin per character from its part colours, and
// every clip the player characters play, with the events their attacks raise.

#include <map>
#include <string>

#include <nlohmann/json.hpp>

namespace rigs {

// part name -> "rrggbb" or "Empty"
using PartColours = std::map<std::string, std::string>;

nlohmann::json BuildHumanoid(const std::map<std::string, PartColours>& skins);

}  // namespace rigs
