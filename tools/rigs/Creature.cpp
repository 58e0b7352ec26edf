/*
 * Holds what the monster and object rigs have in common: fixed lists of clip names, attack timing,
 * the root and aim bones, and the spawn animation. The lists are static locals, built on the first
 * call and returned by reference. StrikeOf reads a look's overrides, RootBones and AttackEvent add
 * to a rig, and SpawnPop writes to a clip.
 */
#include "Creature.h"

#include <algorithm>

namespace rigs {

const std::vector<std::string>& MonsterClips() {
    static const std::vector<std::string> clips = {
        "idle",    "walk",     "run",      "aim",  "atk",   "atk_1", "atk_2",        "atk_3", "action_1",
        "action_2", "action_3", "action_4", "dmg01", "dmg02", "die01", "die02",       "reload", "throw",
        "stun",    "fire_run_dmg", "radio", "radio_loop", "fall_end", "spawn", "knock_back"};
    return clips;
}

const std::vector<std::string>& BossClips() {
    static const std::vector<std::string> clips = {"atk_r", "atk_4", "atk_5",  "atk_6",  "atk_7", "atk_8",
                                                   "atk_9", "atk_10", "victory", "tankon"};
    return clips;
}

const std::vector<std::string>& ObjectClips() {
    static const std::vector<std::string> clips = {"idle", "dmg01", "die01", "spawn"};
    return clips;
}

Strike StrikeOf(const Look& look, const std::string& clip, float length, float hit) {
    Strike strike{look.Length(clip, length), look.Hit(clip, hit)};
    // A late hit stretches the clip and is not moved itself: length 0.5 with hit 0.6 gives length
    // 0.65.
    strike.length = std::max(strike.length, strike.hit + 0.05f);
    return strike;
}

float RootBones(PartRig& rig, const Look& look, bool armed, float aimHeight) {
    const float scale = look.Size("rig", 1.0f);
    rig.Bone("bone_root", "", 0.0f, 0.0f, 0.0f, 0.0f, scale);
    // The root's scale carries down to its child, so dividing by it leaves the aim point 2 ahead
    // at any rig size.
    if (armed) rig.Bone("bone_aim", "bone_root", 2.0f / scale, aimHeight / scale);
    return scale;
}

const char* AttackEvent(PartRig& rig, bool armed) {
    const char* name = armed ? "shoot" : "slash";
    rig.Events({name, kThrowEvent});
    return name;
}

void SpawnPop(Clip& clip, const std::string& root, float length) {
    clip.ScaleAt(root, {{0.0f, 0.2f, 0.2f, "out"},
                      {length * 0.45f, 1.12f, 0.9f},
                      {length * 0.7f, 0.95f, 1.06f},
                      {length, 1.0f, 1.0f}});
}

}  // namespace rigs
