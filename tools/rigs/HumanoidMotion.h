#pragma once
// The motion of the player characters, shared by the body rig and the head rig: the head is
// a rig of its own that plays the same clips, so both carry the same chain of bones from the
// root to the chest, and each rig keeps the keys of the bones it has.

#include <string>
#include <vector>

#include "Clip.h"
#include "RigBuilder.h"

namespace rigs::humanoid {

// root, aim (placed by the game), body01 (hips), body02 (chest)
void ChainBones(RigBuilder& rig);

// every clip the player's clip sets name
const std::vector<std::string>& ClipNames();
// the clip with the weapon it shows in hand; "shoot", "slash" and "throw" fire the attacks
Clip PlayerClip(const std::string& name);

}  // namespace rigs::humanoid
