/*
 * Builds each player clip from its name alone, as keys for bone angles, bone moves and slot
 * pictures. PlayerClip hands the name to Motion, which tests endings and whole names in turn and
 * calls one builder; a name that matches nothing goes to Gesture. The prefix "gun_", "pistol_" or
 * "swd_" gives the Hold, which picks the arm pose and, through Wield, the weapon pictures. Clips
 * that change weapon key those pictures themselves, so PlayerClip leaves them alone. The builders
 * repeat the angles of HoldArms at their ends so that clips join without a jump, and a change to a
 * pose has to be made in each of them.
 */
#include "HumanoidMotion.h"

namespace rigs::humanoid {

namespace {

enum class Hold { None, Rifle, Pistol, Sword };

// Every entry must begin with "slot_", because Wield cuts five characters to get the picture name:
// "slot_mag" shows "mag".
const char* const kGunSlots[] = {"slot_gun", "slot_stock", "slot_mag", "slot_grip", "slot_optic", "slot_muzzle"};

// the weapon in hand from `time` on: the rifle's parts, the pistol, the sword, or none
void Wield(Clip& clip, Hold hold, float time) {
    // Each call keys all the weapon slots, including those it empties. Without the empty keys, the
    // weapon held before would stay visible beside the new one.
    for (const char* slot : kGunSlots) {
        std::string part = std::string(slot).substr(5);
        clip.Show(slot, time, hold == Hold::Rifle ? part : "");
    }
    clip.Show("slot_pistol", time, hold == Hold::Pistol ? "pistol" : "");
    clip.Show("slot_sword", time, hold == Hold::Sword ? "sword" : "");
}

// The arms' pose for what the hands hold (angles from hanging down, counter-clockwise).
void HoldArms(Clip& clip, Hold hold, float sway) {
    // Each swaying list ends on its first value, so a looping clip has no jump: a rifle arm with
    // sway 3 goes 62, 65, 62. Both rifle arms sway the same way because both hands are on the
    // weapon; in the other holds the arms sway against each other.
    switch (hold) {
        case Hold::Rifle:
            clip.Rotate("R_arm01", {62.0f, 62.0f + sway, 62.0f});
            clip.Rotate("R_arm02", {28.0f});
            clip.Rotate("L_arm01", {70.0f, 70.0f + sway, 70.0f});
            clip.Rotate("L_arm02", {30.0f});
            break;
        case Hold::Pistol:
            clip.Rotate("R_arm01", {84.0f, 84.0f + sway, 84.0f});
            clip.Rotate("R_arm02", {6.0f});
            clip.Rotate("L_arm01", {-8.0f, -8.0f - sway, -8.0f});
            break;
        case Hold::Sword:
            clip.Rotate("R_arm01", {30.0f, 30.0f + sway, 30.0f});
            clip.Rotate("R_arm02", {50.0f});
            // Only the sword turns the "gun" bone, to angle the blade to the forearm; the other
            // holds leave it unkeyed.
            clip.Rotate("gun", {60.0f});
            clip.Rotate("L_arm01", {-10.0f, -10.0f - sway, -10.0f});
            break;
        case Hold::None:
            clip.Rotate("R_arm01", {-6.0f, -6.0f + sway, -6.0f});
            clip.Rotate("L_arm01", {6.0f, 6.0f - sway, 6.0f});
            clip.Rotate("R_arm02", {10.0f});
            clip.Rotate("L_arm02", {10.0f});
            break;
    }
}

// The search is pinned to position 0, so only a true prefix counts. Names such as "lobby_walk" or
// "weaponswap" give None, and HeldIn then decides what is shown.
Hold HoldOf(const std::string& clip) {
    if (clip.rfind("gun_", 0) == 0) return Hold::Rifle;
    if (clip.rfind("pistol_", 0) == 0) return Hold::Pistol;
    if (clip.rfind("swd_", 0) == 0) return Hold::Sword;
    return Hold::None;
}

// First and last keys are equal in every list, so the clip can loop.
Clip Idle(Hold hold, float duration = 1.6f) {
    Clip clip(duration);
    clip.Move("body01", {{0.0f, 0.0f}, {0.0f, -0.025f}, {0.0f, 0.0f}});
    clip.Rotate("body02", {2.0f, 4.0f, 2.0f});
    clip.Rotate("head", {0.0f, -3.0f, 0.0f});
    HoldArms(clip, hold, 3.0f);
    return clip;
}

// One full cycle of two steps. The right leg has the left leg's keys moved on by half a cycle, and
// the hips rise twice, as the legs pass each other at 0. A new key in one leg's list needs its
// partner in the other's.
Clip Stride(Hold hold, float duration, float swing, float lean) {
    Clip clip(duration);
    clip.Move("body01", {{0.0f, 0.0f}, {0.0f, 0.05f}, {0.0f, 0.0f}, {0.0f, 0.05f}, {0.0f, 0.0f}});
    // Negative angles tip forward, as in Die, where -84 ends face down; a run with lean 8
    // therefore rocks between -8 and -10.
    clip.Rotate("body02", {-lean, -lean - 2.0f, -lean, -lean - 2.0f, -lean});
    clip.Rotate("L_leg01", {swing, 0.0f, -swing, 0.0f, swing}, "linear");
    clip.Rotate("L_leg02", {-10.0f, -swing, -20.0f, -5.0f, -10.0f}, "linear");
    clip.Rotate("R_leg01", {-swing, 0.0f, swing, 0.0f, -swing}, "linear");
    clip.Rotate("R_leg02", {-20.0f, -5.0f, -10.0f, -swing, -20.0f}, "linear");
    // Free arms swing at 0.8 of the leg angle, 33.6 for a run's 42. Hands with a weapon keep their
    // hold and only sway.
    if (hold == Hold::None) {
        clip.Rotate("R_arm01", {-swing * 0.8f, 0.0f, swing * 0.8f, 0.0f, -swing * 0.8f}, "linear");
        clip.Rotate("L_arm01", {swing * 0.8f, 0.0f, -swing * 0.8f, 0.0f, swing * 0.8f}, "linear");
        clip.Rotate("R_arm02", {25.0f});
        clip.Rotate("L_arm02", {25.0f});
    } else {
        HoldArms(clip, hold, 4.0f);
    }
    return clip;
}

// anticipation, the shot at the recoil's peak, follow-through back to the aim
Clip Shoot(Hold hold) {
    Clip clip(0.3f);
    bool pistol = hold == Hold::Pistol;
    // The same angles as in HoldArms, so the shot starts and ends in the aiming pose: a rifle arm
    // goes 62, 59, 76, 66, 62.
    float arm = pistol ? 84.0f : 62.0f;
    clip.Rotate("R_arm01", {arm, arm - 3.0f, arm + 14.0f, arm + 4.0f, arm});
    clip.Rotate("R_arm02", {pistol ? 6.0f : 28.0f});
    clip.Rotate("body02", {2.0f, 3.0f, -6.0f, -1.0f, 2.0f});
    clip.Rotate("head", {0.0f, 0.0f, -4.0f, -1.0f, 0.0f});
    clip.Move("body01", {{0.0f, 0.0f}, {0.01f, 0.0f}, {-0.04f, 0.0f}, {-0.01f, 0.0f}, {0.0f, 0.0f}});
    // The left hand supports the rifle alone, so a pistol shot leaves that arm unkeyed.
    if (!pistol) clip.Rotate("L_arm01", {70.0f, 68.0f, 80.0f, 73.0f, 70.0f});
    clip.Event("shoot", 0.08f);
    return clip;
}

// Wind-up, cut and recovery. Arm and blade start and end at the sword hold's 30, 50 and 60, so the
// clip joins "swd_idle" cleanly. If the keys are retimed, the "slash" event has to move with the
// swing.
Clip Slash() {
    Clip clip(0.5f);
    clip.Rotate("R_arm01", {30.0f, 150.0f, 170.0f, 10.0f, -20.0f, 30.0f});
    clip.Rotate("R_arm02", {50.0f, 40.0f, 30.0f, 10.0f, 20.0f, 50.0f});
    clip.Rotate("gun", {60.0f, 80.0f, 90.0f, 20.0f, 0.0f, 60.0f});
    clip.Rotate("body02", {0.0f, 8.0f, 10.0f, -14.0f, -10.0f, 0.0f});
    clip.Move("body01", {{0.0f, 0.0f}, {-0.05f, -0.02f}, {-0.06f, -0.03f}, {0.12f, -0.05f}, {0.08f, -0.03f}, {0.0f, 0.0f}});
    clip.Event("slash", 0.26f);
    return clip;
}

Clip Throw() {
    Clip clip(0.6f);
    clip.Rotate("R_arm01", {0.0f, -60.0f, -80.0f, 120.0f, 90.0f, 0.0f});
    clip.Rotate("R_arm02", {10.0f, 70.0f, 80.0f, 10.0f, 20.0f, 10.0f});
    clip.Rotate("body02", {0.0f, 8.0f, 10.0f, -12.0f, -6.0f, 0.0f});
    clip.Event("throw", 0.34f);
    return clip;
}

// Strength scales the first jolt but not the settling keys after it. At 1.6 the chest snaps back
// 19.2 and the head 22.4, and both then pass through the same 4 on the way to rest.
Clip Hit(Hold hold, float strength) {
    Clip clip(0.3f);
    clip.Rotate("body02", {0.0f, 12.0f * strength, 4.0f, 0.0f});
    clip.Rotate("head", {0.0f, 14.0f * strength, 4.0f, 0.0f});
    clip.Move("body01", {{0.0f, 0.0f}, {-0.08f * strength, -0.02f}, {-0.03f, 0.0f}, {0.0f, 0.0f}});
    HoldArms(clip, hold, 10.0f * strength);
    return clip;
}

// falls on its back (variant 0), face down (1) or to its knees (2); stays down
Clip Die(Hold hold, int variant) {
    Clip clip(0.8f);
    // Turning the root tips the whole body over, with the sign choosing back or face. The kneeling
    // variant keeps the root upright and folds the knees to about -120 instead.
    float fall = variant == 1 ? -84.0f : variant == 2 ? 0.0f : 84.0f;
    // The fall gathers speed: 84 passes through 12.6 and 58.8. The last two keys are equal so that
    // the body lies still at the end.
    clip.Rotate("root", {0.0f, fall * 0.15f, fall * 0.7f, fall, fall});
    clip.Move("body01", {{0.0f, 0.0f}, {0.0f, -0.08f}, {0.0f, -0.35f}, {0.0f, variant == 2 ? -0.45f : -0.55f}, {0.0f, variant == 2 ? -0.45f : -0.55f}});
    clip.Rotate("head", {0.0f, 18.0f, -10.0f, 6.0f, 0.0f});
    clip.Rotate("L_leg02", {0.0f, -20.0f, variant == 2 ? -110.0f : -30.0f, variant == 2 ? -120.0f : -10.0f, variant == 2 ? -120.0f : -10.0f});
    clip.Rotate("R_leg02", {0.0f, -30.0f, variant == 2 ? -100.0f : -20.0f, variant == 2 ? -115.0f : -5.0f, variant == 2 ? -115.0f : -5.0f});
    HoldArms(clip, hold == Hold::None ? Hold::None : hold, -20.0f);
    return clip;
}

Clip Roll(bool forward) {
    // tucked round the hips; the game moves the character, the clip only turns it over
    Clip clip(0.5f);
    // A forward roll turns the negative way. The full 360 brings the hips back to the starting
    // pose, and the sideways drift and chest bend change sign with the turn.
    float s = forward ? -1.0f : 1.0f;
    clip.Rotate("body01", {0.0f, 90.0f * s, 180.0f * s, 270.0f * s, 360.0f * s}, "linear");
    clip.Move("body01", {{0.0f, 0.0f}, {-0.05f * s, -0.4f}, {-0.1f * s, -0.5f}, {-0.05f * s, -0.4f}, {0.0f, 0.0f}});
    clip.Rotate("body02", {0.0f, 30.0f * -s, 40.0f * -s, 30.0f * -s, 0.0f});
    // The legs tuck the same way in either direction, so s is not applied here.
    for (const char* side : {"L", "R"}) {
        clip.Rotate(std::string(side) + "_leg01", {0.0f, 100.0f, 110.0f, 100.0f, 0.0f});
        clip.Rotate(std::string(side) + "_leg02", {0.0f, -130.0f, -140.0f, -130.0f, 0.0f});
    }
    return clip;
}

// a change of grip: the hands drop out of view and come back with the other hold
Clip Swap(Hold from, Hold to, float duration = 0.4f) {
    Clip clip(duration);
    // Repeats the right arm's resting angles from HoldArms, so a swap leaves one hold and arrives
    // in the other without a jump.
    auto armOf = [](Hold h) { return h == Hold::Pistol ? 84.0f : h == Hold::Sword ? 30.0f : h == Hold::Rifle ? 62.0f : -6.0f; };
    clip.Rotate("R_arm01", {armOf(from), -20.0f, armOf(to)});
    clip.Rotate("L_arm01", {from == Hold::Rifle ? 70.0f : -8.0f, 20.0f, to == Hold::Rifle ? 70.0f : -8.0f});
    clip.Rotate("body02", {0.0f, 6.0f, 0.0f});
    Wield(clip, from, 0.0f);
    // The picture changes halfway, at 0.2 of 0.4, while the arms are lowered, which hides the
    // switch. With the same hold on both sides, as in "weaponswap", only the arms and chest move.
    Wield(clip, to, duration / 2.0f);
    return clip;
}

// Made in two parts: the long one does the work and the short end brings the arms back to the aim.
Clip Reload(Hold hold, bool end) {
    Clip clip(end ? 0.25f : 0.8f);
    float arm = hold == Hold::Pistol ? 84.0f : 62.0f;
    if (end) {
        // Starts where the long part stops, at arm - 20 and 40, so the two join: a pistol arm goes
        // from 64 to 84. Change these together with the last keys below.
        clip.Rotate("R_arm01", {arm - 20.0f, arm});
        clip.Rotate("L_arm01", {40.0f, hold == Hold::Rifle ? 70.0f : -8.0f});
    } else {
        clip.Rotate("R_arm01", {arm, arm - 25.0f, arm - 20.0f, arm - 25.0f, arm - 20.0f});
        clip.Rotate("L_arm01", {hold == Hold::Rifle ? 70.0f : -8.0f, 20.0f, 45.0f, 20.0f, 40.0f});
        clip.Rotate("L_arm02", {30.0f, 90.0f, 60.0f, 90.0f, 60.0f});
        clip.Rotate("head", {0.0f, -10.0f, -12.0f, -10.0f, -8.0f});
    }
    return clip;
}

// A kind without a branch is not an error: it gives a clip of 1.2 with no bone keys.
Clip Gesture(const std::string& kind) {
    Clip clip(kind == "eat" || kind == "walkie_talkie" ? 1.6f : 1.2f);
    if (kind == "victory") {
        // the far fist punched up behind the head with a hop, the near fist clenched at the chest
        clip.Rotate("R_arm01", {-6.0f, 165.0f, 150.0f, 165.0f});
        clip.Rotate("R_arm02", {10.0f, 15.0f, 30.0f, 15.0f});
        clip.Rotate("L_arm01", {6.0f, 35.0f, 25.0f, 35.0f});
        clip.Rotate("L_arm02", {10.0f, 110.0f, 115.0f, 110.0f});
        clip.Rotate("body02", {0.0f, -6.0f, -2.0f, -6.0f});
        clip.Rotate("head", {0.0f, 12.0f, 6.0f, 12.0f});
        clip.Move("body01", {{0.0f, 0.0f}, {0.0f, 0.12f}, {0.0f, 0.0f}, {0.0f, 0.08f}});
    } else if (kind == "wink") {
        clip.Rotate("head", {0.0f, 10.0f, 8.0f, 0.0f});
        clip.Rotate("R_arm01", {-6.0f, 150.0f, 150.0f, -6.0f});
        clip.Rotate("R_arm02", {10.0f, 60.0f, 60.0f, 10.0f});
    } else if (kind == "angry") {
        // the arms alone shake a fist: the head rig's own "angry" is its face, and a body that
        // moved under it here would leave the head behind
        clip.Rotate("R_arm01", {-6.0f, 40.0f, 30.0f, 40.0f, -6.0f});
        clip.Rotate("R_arm02", {10.0f, 110.0f, 120.0f, 110.0f, 10.0f});
        clip.Rotate("L_arm01", {6.0f, 50.0f, 40.0f, 50.0f, 6.0f});
        clip.Rotate("L_arm02", {10.0f, 120.0f, 130.0f, 120.0f, 10.0f});
    } else if (kind == "eat" || kind == "walkie_talkie") {
        clip.Rotate("R_arm01", {-6.0f, 60.0f, 55.0f, 60.0f, -6.0f});
        clip.Rotate("R_arm02", {10.0f, 130.0f, 120.0f, 130.0f, 10.0f});
        clip.Rotate("head", {0.0f, 6.0f, 2.0f, 6.0f, 0.0f});
    } else if (kind == "stun") {
        clip.Rotate("head", {0.0f, 12.0f, -12.0f, 12.0f, 0.0f});
        clip.Rotate("body02", {0.0f, 6.0f, -6.0f, 6.0f, 0.0f});
    } else if (kind == "knock_back") {
        clip.Rotate("root", {0.0f, 20.0f, 10.0f, 0.0f});
        // Unlike the rolls, this clip moves the root itself and ends 0.8 behind its start, with
        // the turn back at 0.
        clip.Move("root", {{0.0f, 0.0f}, {-0.4f, 0.3f}, {-0.7f, 0.05f}, {-0.8f, 0.0f}});
    } else if (kind == "fall_loop") {
        clip.Rotate("R_arm01", {150.0f, 160.0f, 150.0f});
        clip.Rotate("L_arm01", {-150.0f, -160.0f, -150.0f});
        clip.Rotate("L_leg01", {20.0f, 30.0f, 20.0f});
        clip.Rotate("L_leg02", {-40.0f});
    } else if (kind == "fall_end" || kind == "lobby_run_end") {
        // Starts crouched and ends with hips and legs at 0, which lets a landing and the end of a
        // run share the same keys.
        clip.Move("body01", {{0.0f, -0.2f}, {0.0f, -0.12f}, {0.0f, 0.0f}});
        clip.Rotate("L_leg01", {50.0f, 20.0f, 0.0f});
        clip.Rotate("L_leg02", {-90.0f, -40.0f, 0.0f});
        clip.Rotate("R_leg01", {40.0f, 20.0f, 0.0f});
        clip.Rotate("R_leg02", {-80.0f, -40.0f, 0.0f});
    }
    return clip;
}

// A name added here also needs a match in Motion, or it silently gets Gesture's clip without bone
// keys. If it has no weapon prefix, HeldIn decides whether a rifle is shown.
const char* kClips[] = {
    "lobby_idle", "lobby_walk", "lobby_run_start", "lobby_run_loop", "lobby_run_end", "fall_loop", "fall_end", "eat",
    "walkie_talkie", "knock_back", "stun", "throw", "back_roll", "front_roll", "weaponswap",
    "gun_aim", "gun_run", "gun_walk", "gun_idle", "gun_shoot", "gun_dmg01", "gun_dmg02", "gun_die01",
    "gun_die02", "gun_die03", "gun_to_pistol", "gun_to_swd", "gun_reload", "gun_reloadend",
    "pistol_aim", "pistol_run", "pistol_walk", "pistol_idle", "pistol_shoot", "pistol_dmg01", "pistol_dmg02",
    "pistol_die01", "pistol_die02", "pistol_die03", "pistol_to_gun", "pistol_reload", "pistol_reloadend",
    "swd_aim", "swd_run", "swd_walk", "swd_idle", "swd_atk", "swd_dmg01", "swd_dmg02", "swd_die01",
    "swd_die02", "swd_die03", "swd_to_gun", "swd_reloadend", "victory", "wink", "angry",
};

// The first match wins, and a prefix alone never picks the movement, so "gun_walk" and
// "lobby_walk" share one stride with different arms.
Clip Motion(const std::string& name) {
    Hold hold = HoldOf(name);
    auto ends = [&](const char* suffix) {
        std::string s(suffix);
        // The length is compared first because the subtraction would wrap round for a name shorter
        // than the suffix.
        return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
    };
    if (ends("_idle") || ends("_aim")) return Idle(hold, ends("_aim") ? 1.0f : 1.6f);
    if (ends("_walk")) return Stride(hold, 0.9f, 26.0f, 2.0f);
    // The start of a lobby run uses the same stride as its loop. "lobby_run_end" does not match
    // and goes on to Gesture.
    if (ends("_run") || name == "lobby_run_loop" || name == "lobby_run_start") return Stride(hold, 0.6f, 42.0f, 8.0f);
    if (ends("_shoot")) return Shoot(hold);
    if (name == "swd_atk") return Slash();
    if (name == "throw") return Throw();
    if (ends("_dmg01")) return Hit(hold, 1.0f);
    if (ends("_dmg02")) return Hit(hold, 1.6f);
    // The last digit picks the fall: "gun_die03" gives '3' - '1' = 2, the kneeling one. Names must
    // therefore end in 1, 2 or 3.
    if (name.find("_die0") != std::string::npos) return Die(hold, name.back() - '1');
    if (name == "back_roll") return Roll(false);
    if (name == "front_roll") return Roll(true);
    if (ends("_reload")) return Reload(hold, false);
    if (ends("_reloadend")) return Reload(hold == Hold::Sword ? Hold::Rifle : hold, true);
    if (name == "weaponswap") return Swap(Hold::Rifle, Hold::Rifle);
    if (ends("_to_pistol")) return Swap(Hold::Rifle, Hold::Pistol);
    // A change to the rifle can start from the pistol or the sword, so the old hold is read from
    // the prefix. In the list above, changes to the other two start from the rifle.
    if (ends("_to_gun")) return Swap(hold, Hold::Rifle);
    if (ends("_to_swd")) return Swap(Hold::Rifle, Hold::Sword);
    if (name == "lobby_idle") return Idle(Hold::None);
    return Gesture(name);
}



// what the hands hold in a clip without a weapon prefix
Hold HeldIn(const std::string& name) {
    // Asked only when the name has no weapon prefix. Lobby clips, gestures and "throw" are not
    // listed, so their hands are empty.
    for (const char* rifle : {"back_roll", "front_roll", "knock_back", "stun", "fall_loop", "fall_end", "weaponswap"}) {
        if (name == rifle) return Hold::Rifle;
    }
    return Hold::None;
}

}  // namespace

// Filled on the first call and kept for the whole run, so the returned reference stays valid. The
// order is that of kClips.
const std::vector<std::string>& ClipNames() {
    static const std::vector<std::string> names(std::begin(kClips), std::end(kClips));
    return names;
}

// Swaps are left out because Swap has already keyed both weapons at their own times. Every other
// clip gets a full set of weapon keys at time 0, so nothing from the clip before it stays in the
// hands.
Clip PlayerClip(const std::string& name) {
    Clip clip = Motion(name);
    bool swap = name == "weaponswap" || name.find("_to_") != std::string::npos;
    if (!swap) {
        Hold hold = HoldOf(name);
        Wield(clip, hold == Hold::None ? HeldIn(name) : hold, 0.0f);
    }
    return clip;
}

// Parents are added before their children. Offsets are relative to the parent, so the chest sits
// at 0.98 + 0.04 = 1.02 above the root. Both rigs must take these bones from here, as any
// difference would part the head from the body.
void ChainBones(RigBuilder& rig) {
    rig.Bone("root", "", 0.0f, 0.0f, 0.0f)
        .Bone("aim", "root", 1.2f, 1.5f, 0.0f)
        .Bone("body01", "root", 0.0f, 0.98f, 0.1f)
        .Bone("body02", "body01", 0.0f, 0.04f, 0.66f);
}

}  // namespace rigs::humanoid
