#pragma once
// Clips for creature rigs (bosses, pets, fly-overs) written once over the roles their bones
// play, so that a winged dragon, a brute and a walking plant share one way of moving: a clip
// is an archetype (idle, stride, shot, spray, slam, cast, roar, hit, die...) with its length
// and the moments its attack lands. A description may retime any clip:
//
//     set clip.atk_2 spray 1.8 0.75 1.5     (archetype, length, first and last moment)

#include <string>
#include <vector>

#include "Clip.h"
#include "RigBuilder.h"
#include "RigKind.h"

namespace rigs::creature {

// The bones that play each role; an empty name means the rig has no such part. Limb bones
// hang along their local -y from the joint, so a positive turn swings them forward.
struct Roles {
    std::string root, hip, chest, neck, head, jaw;
    std::string armNear[2], armFar[2];  // upper, lower
    std::string legNear[2], legFar[2];
    std::string wingNear[2], wingFar[2];
    std::string tail[3];
    std::string weapon;                    // what the near hand holds
    bool flies = false;                    // hovers on its wings instead of walking
    enum class Attack { Arm, Mouth, Body } attack = Attack::Arm;
    float height = 2.0f;     // rig units, for the size of moves
    float restNear = 20.0f;  // the near arm's turn at rest (a gunner keeps its gun up)
};

struct Timing {
    std::string archetype;
    float duration = 1.0f;
    float first = 0.0f, last = 0.0f;  // the attack's moments (last = first for one)
};

// The boss clip set, the pet clip set and the fly-over clips, with the default timing of each.
std::vector<std::pair<std::string, Timing>> BossClips();
std::vector<std::pair<std::string, Timing>> PetClips();
std::vector<std::pair<std::string, Timing>> FlyOverClips();
// `clips` (boss, pet or flyover) retimed by the description's `set clip.<name>` lines
std::vector<std::pair<std::string, Timing>> ClipsOf(const Description& d, std::string& error);

// The clip of an archetype; "shoot" is raised at the first moment of the plain attacks
// ("atk", "atk_r") that the character's basic attack plays, where the weapon fires on the
// clip's own event; the scripted attacks time their shots themselves.
Clip Make(const Roles& roles, const std::string& name, const Timing& timing);
// the "shoot" event and every clip of `clips`, made over the rig's roles
void AddClips(RigBuilder& rig, const Roles& roles, const std::vector<std::pair<std::string, Timing>>& clips);

// a place of the base figure at a rig's size
Place Scaled(Place place, float size);

}  // namespace rigs::creature
