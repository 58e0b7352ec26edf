#pragma once
// What every monster and battle-object rig shares: the clip roles it carries, the attack events
// the battle code listens for, and the bones the skeleton table points at.

#include <string>
#include <vector>

#include "Look.h"
#include "RigKind.h"
#include "RigKit.h"

namespace rigs {

// The kind builder of a rig class made from a look (`Builder(look).Build()` gives the rig).
template <class Builder>
bool BuildKind(const Description& description, RigOutput& out, std::string& error) {
    Look look;
    if (!look.Read(description, error)) return false;
    out = Builder(look).Build();
    return true;
}

// the clips of every monster rig
const std::vector<std::string>& MonsterClips();
// the further clips of a monster rig that also stands as a boss ("look boss=yes")
const std::vector<std::string>& BossClips();
// the clips of a battle object (box, barrel, barrier)
const std::vector<std::string>& ObjectClips();

// The length of an attack clip and the moment it lands: the description's `clip` and `hit`
// values, else the given ones (a hit never later than the clip's end).
struct Strike {
    float length;
    float hit;
};
Strike StrikeOf(const Look& look, const std::string& clip, float length, float hit);

// The root bone every rig has (the second gun point of the table), scaled by the description's
// `rig` size so the whole figure, its weapon and its gun point grow together, and, for the armed
// ones, the aim target ("bone_aim", ahead at aim height, so moving it disturbs no part).
// Gives the root's scale.
float RootBones(PartRig& rig, const Look& look, bool armed, float aimHeight);

// The event that fires the main weapon from the `atk` clip at its hit: "shoot" for the armed,
// "slash" for the others; "throw" marks the release of `throw`. Both are declared on the rig.
const char* AttackEvent(PartRig& rig, bool armed);
constexpr const char* kThrowEvent = "throw";

// A pop into being: scaled up from small with an overshoot, on the root.
void SpawnPop(Clip& clip, const std::string& root, float length);

}  // namespace rigs
