#include "Humanoid.h"

#include <cmath>
#include <functional>
#include <vector>

namespace rigs {

namespace {

using json = nlohmann::json;

struct Part {
    const char* slot;
    const char* bone;
    const char* colour;  // which part colour of the skin
    float x, y, width, height;
};

// Draw order, back to front: the far arm and leg behind the body, the near ones in front.
const Part kParts[] = {
    {"arm_L_upper", "arm_L_upper", "body", 0.0f, -0.19f, 0.15f, 0.42f},
    {"arm_L_lower", "arm_L_lower", "skin", 0.0f, -0.17f, 0.13f, 0.38f},
    {"leg_L_upper", "leg_L_upper", "pants", 0.0f, -0.24f, 0.2f, 0.5f},
    {"leg_L_lower", "leg_L_lower", "pants", 0.0f, -0.22f, 0.17f, 0.46f},
    {"foot_L", "leg_L_lower", "boots", 0.06f, -0.46f, 0.28f, 0.1f},
    {"body", "torso", "body", 0.0f, 0.34f, 0.5f, 0.72f},
    {"belt", "hip", "boots", 0.0f, 0.02f, 0.52f, 0.08f},
    {"leg_R_upper", "leg_R_upper", "pants", 0.0f, -0.24f, 0.2f, 0.5f},
    {"leg_R_lower", "leg_R_lower", "pants", 0.0f, -0.22f, 0.17f, 0.46f},
    {"foot_R", "leg_R_lower", "boots", 0.06f, -0.46f, 0.28f, 0.1f},
    {"head", "head", "skin", 0.02f, 0.2f, 0.4f, 0.42f},
    {"hair", "head", "hair", -0.04f, 0.36f, 0.44f, 0.14f},
    {"helmet", "head", "helmet", 0.0f, 0.38f, 0.5f, 0.2f},
    {"gun_body", "gun", "gun", 0.22f, 0.0f, 0.5f, 0.14f},
    {"gun_barrel", "gun", "gun", 0.58f, 0.03f, 0.3f, 0.06f},
    {"arm_R_upper", "arm_R_upper", "body", 0.0f, -0.19f, 0.15f, 0.42f},
    {"arm_R_lower", "arm_R_lower", "skin", 0.0f, -0.17f, 0.13f, 0.38f},
};

json Bones() {
    auto bone = [](const char* name, const char* parent, float x, float y, float length, float rotation = 0.0f) {
        json b = {{"name", name}, {"x", x}, {"y", y}, {"length", length}, {"rotation", rotation}};
        if (parent) b["parent"] = parent;
        return b;
    };
    return json::array({
        bone("root", nullptr, 0.0f, 0.0f, 0.0f),
        bone("hip", "root", 0.0f, 0.98f, 0.1f),
        bone("torso", "hip", 0.0f, 0.04f, 0.7f),
        bone("head", "torso", 0.02f, 0.7f, 0.4f),
        bone("arm_L_upper", "torso", -0.06f, 0.62f, 0.4f),
        bone("arm_L_lower", "arm_L_upper", 0.0f, -0.38f, 0.36f),
        bone("arm_R_upper", "torso", 0.06f, 0.62f, 0.4f),
        bone("arm_R_lower", "arm_R_upper", 0.0f, -0.38f, 0.36f),
        bone("gun", "arm_R_lower", 0.0f, -0.34f, 0.6f, -90.0f),
        bone("muzzle", "gun", 0.74f, 0.03f, 0.0f),
        bone("leg_L_upper", "hip", -0.06f, -0.02f, 0.48f),
        bone("leg_L_lower", "leg_L_upper", 0.0f, -0.48f, 0.46f),
        bone("leg_R_upper", "hip", 0.06f, -0.02f, 0.48f),
        bone("leg_R_lower", "leg_R_upper", 0.0f, -0.48f, 0.46f),
    });
}

// ---- clips ---------------------------------------------------------------------------------

// A clip under construction: rotation keys per bone, hip translation keys, events.
class Clip {
public:
    explicit Clip(float duration) : duration_(duration) {}

    // angles at evenly spaced times over the clip, the last at its end
    Clip& Rotate(const std::string& bone, std::vector<float> angles, const char* curve = nullptr) {
        json& keys = bones_[bone]["rotate"];
        for (std::size_t i = 0; i < angles.size(); ++i) {
            float t = angles.size() == 1 ? 0.0f : duration_ * static_cast<float>(i) / static_cast<float>(angles.size() - 1);
            json key = {{"time", t}, {"angle", angles[i]}};
            if (curve) key["curve"] = curve;
            else key["curve"] = json::array({0.3, 0.0, 0.7, 1.0});  // ease in and out
            keys.push_back(key);
        }
        return *this;
    }
    Clip& Move(const std::string& bone, std::vector<std::pair<float, float>> offsets) {
        json& keys = bones_[bone]["translate"];
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            float t = offsets.size() == 1 ? 0.0f : duration_ * static_cast<float>(i) / static_cast<float>(offsets.size() - 1);
            keys.push_back({{"time", t}, {"x", offsets[i].first}, {"y", offsets[i].second}, {"curve", json::array({0.3, 0.0, 0.7, 1.0})}});
        }
        return *this;
    }
    Clip& Event(const char* name, float time) {
        events_.push_back({{"time", time}, {"name", name}});
        return *this;
    }
    Clip& HideGun() {
        for (const char* slot : {"gun_body", "gun_barrel"}) slots_[slot]["attachment"] = json::array({{{"time", 0}, {"name", nullptr}}});
        return *this;
    }
    json ToJson() const {
        json out = {{"duration", duration_}};
        if (!bones_.empty()) out["bones"] = bones_;
        if (!slots_.empty()) out["slots"] = slots_;
        if (!events_.empty()) out["events"] = events_;
        return out;
    }

private:
    float duration_;
    json bones_ = json::object();
    json slots_ = json::object();
    json events_ = json::array();
};

enum class Hold { None, Rifle, Pistol, Sword };

// The arms' pose for what the hands hold (angles from hanging down, counter-clockwise).
void HoldArms(Clip& clip, Hold hold, float sway) {
    switch (hold) {
        case Hold::Rifle:
            clip.Rotate("arm_R_upper", {62.0f, 62.0f + sway, 62.0f});
            clip.Rotate("arm_R_lower", {28.0f});
            clip.Rotate("arm_L_upper", {70.0f, 70.0f + sway, 70.0f});
            clip.Rotate("arm_L_lower", {30.0f});
            break;
        case Hold::Pistol:
            clip.Rotate("arm_R_upper", {84.0f, 84.0f + sway, 84.0f});
            clip.Rotate("arm_R_lower", {6.0f});
            clip.Rotate("arm_L_upper", {-8.0f, -8.0f - sway, -8.0f});
            break;
        case Hold::Sword:
            clip.Rotate("arm_R_upper", {30.0f, 30.0f + sway, 30.0f});
            clip.Rotate("arm_R_lower", {50.0f});
            clip.Rotate("gun", {60.0f});
            clip.Rotate("arm_L_upper", {-10.0f, -10.0f - sway, -10.0f});
            break;
        case Hold::None:
            clip.Rotate("arm_R_upper", {-6.0f, -6.0f + sway, -6.0f});
            clip.Rotate("arm_L_upper", {6.0f, 6.0f - sway, 6.0f});
            clip.Rotate("arm_R_lower", {10.0f});
            clip.Rotate("arm_L_lower", {10.0f});
            break;
    }
}

Hold HoldOf(const std::string& clip) {
    if (clip.rfind("gun_", 0) == 0) return Hold::Rifle;
    if (clip.rfind("pistol_", 0) == 0) return Hold::Pistol;
    if (clip.rfind("swd_", 0) == 0) return Hold::Sword;
    return Hold::None;
}

json Idle(Hold hold, float duration = 1.6f) {
    Clip clip(duration);
    clip.Move("hip", {{0.0f, 0.0f}, {0.0f, -0.025f}, {0.0f, 0.0f}});
    clip.Rotate("torso", {2.0f, 4.0f, 2.0f});
    clip.Rotate("head", {0.0f, -3.0f, 0.0f});
    HoldArms(clip, hold, 3.0f);
    if (hold == Hold::None) clip.HideGun();
    return clip.ToJson();
}

json Stride(Hold hold, float duration, float swing, float lean) {
    Clip clip(duration);
    clip.Move("hip", {{0.0f, 0.0f}, {0.0f, 0.05f}, {0.0f, 0.0f}, {0.0f, 0.05f}, {0.0f, 0.0f}});
    clip.Rotate("torso", {-lean, -lean - 2.0f, -lean, -lean - 2.0f, -lean});
    clip.Rotate("leg_R_upper", {swing, 0.0f, -swing, 0.0f, swing}, "linear");
    clip.Rotate("leg_R_lower", {-10.0f, -swing, -20.0f, -5.0f, -10.0f}, "linear");
    clip.Rotate("leg_L_upper", {-swing, 0.0f, swing, 0.0f, -swing}, "linear");
    clip.Rotate("leg_L_lower", {-20.0f, -5.0f, -10.0f, -swing, -20.0f}, "linear");
    if (hold == Hold::None) {
        clip.Rotate("arm_R_upper", {-swing * 0.8f, 0.0f, swing * 0.8f, 0.0f, -swing * 0.8f}, "linear");
        clip.Rotate("arm_L_upper", {swing * 0.8f, 0.0f, -swing * 0.8f, 0.0f, swing * 0.8f}, "linear");
        clip.Rotate("arm_R_lower", {25.0f});
        clip.Rotate("arm_L_lower", {25.0f});
        clip.HideGun();
    } else {
        HoldArms(clip, hold, 4.0f);
    }
    return clip.ToJson();
}

// anticipation, the shot at the recoil's peak, follow-through back to the aim
json Shoot(Hold hold) {
    Clip clip(0.3f);
    bool pistol = hold == Hold::Pistol;
    float arm = pistol ? 84.0f : 62.0f;
    clip.Rotate("arm_R_upper", {arm, arm - 3.0f, arm + 14.0f, arm + 4.0f, arm});
    clip.Rotate("arm_R_lower", {pistol ? 6.0f : 28.0f});
    clip.Rotate("torso", {2.0f, 3.0f, -6.0f, -1.0f, 2.0f});
    clip.Rotate("head", {0.0f, 0.0f, -4.0f, -1.0f, 0.0f});
    clip.Move("hip", {{0.0f, 0.0f}, {0.01f, 0.0f}, {-0.04f, 0.0f}, {-0.01f, 0.0f}, {0.0f, 0.0f}});
    if (!pistol) clip.Rotate("arm_L_upper", {70.0f, 68.0f, 80.0f, 73.0f, 70.0f});
    clip.Event("shoot", 0.08f);
    return clip.ToJson();
}

json Slash() {
    Clip clip(0.5f);
    clip.Rotate("arm_R_upper", {30.0f, 150.0f, 170.0f, 10.0f, -20.0f, 30.0f});
    clip.Rotate("arm_R_lower", {50.0f, 40.0f, 30.0f, 10.0f, 20.0f, 50.0f});
    clip.Rotate("gun", {60.0f, 80.0f, 90.0f, 20.0f, 0.0f, 60.0f});
    clip.Rotate("torso", {0.0f, 8.0f, 10.0f, -14.0f, -10.0f, 0.0f});
    clip.Move("hip", {{0.0f, 0.0f}, {-0.05f, -0.02f}, {-0.06f, -0.03f}, {0.12f, -0.05f}, {0.08f, -0.03f}, {0.0f, 0.0f}});
    clip.Event("slash", 0.26f);
    return clip.ToJson();
}

json Throw() {
    Clip clip(0.6f);
    clip.Rotate("arm_R_upper", {0.0f, -60.0f, -80.0f, 120.0f, 90.0f, 0.0f});
    clip.Rotate("arm_R_lower", {10.0f, 70.0f, 80.0f, 10.0f, 20.0f, 10.0f});
    clip.Rotate("torso", {0.0f, 8.0f, 10.0f, -12.0f, -6.0f, 0.0f});
    clip.HideGun();
    clip.Event("throw", 0.34f);
    return clip.ToJson();
}

json Hit(Hold hold, float strength) {
    Clip clip(0.3f);
    clip.Rotate("torso", {0.0f, 12.0f * strength, 4.0f, 0.0f});
    clip.Rotate("head", {0.0f, 14.0f * strength, 4.0f, 0.0f});
    clip.Move("hip", {{0.0f, 0.0f}, {-0.08f * strength, -0.02f}, {-0.03f, 0.0f}, {0.0f, 0.0f}});
    HoldArms(clip, hold, 10.0f * strength);
    return clip.ToJson();
}

// falls on its back (variant 0), face down (1) or to its knees (2); stays down
json Die(Hold hold, int variant) {
    Clip clip(0.8f);
    float fall = variant == 1 ? -84.0f : variant == 2 ? 0.0f : 84.0f;
    clip.Rotate("root", {0.0f, fall * 0.15f, fall * 0.7f, fall, fall});
    clip.Move("hip", {{0.0f, 0.0f}, {0.0f, -0.08f}, {0.0f, -0.35f}, {0.0f, variant == 2 ? -0.45f : -0.55f}, {0.0f, variant == 2 ? -0.45f : -0.55f}});
    clip.Rotate("head", {0.0f, 18.0f, -10.0f, 6.0f, 0.0f});
    clip.Rotate("leg_R_lower", {0.0f, -20.0f, variant == 2 ? -110.0f : -30.0f, variant == 2 ? -120.0f : -10.0f, variant == 2 ? -120.0f : -10.0f});
    clip.Rotate("leg_L_lower", {0.0f, -30.0f, variant == 2 ? -100.0f : -20.0f, variant == 2 ? -115.0f : -5.0f, variant == 2 ? -115.0f : -5.0f});
    HoldArms(clip, hold == Hold::None ? Hold::None : hold, -20.0f);
    return clip.ToJson();
}

json Roll(bool forward) {
    Clip clip(0.5f);
    float s = forward ? -1.0f : 1.0f;
    clip.Rotate("root", {0.0f, 90.0f * s, 180.0f * s, 270.0f * s, 360.0f * s}, "linear");
    clip.Move("root", {{0.0f, 0.0f}, {-0.3f * s, 0.45f}, {-0.6f * s, 0.55f}, {-0.9f * s, 0.45f}, {-1.2f * s, 0.0f}});
    clip.Rotate("leg_R_lower", {0.0f, -110.0f, -120.0f, -100.0f, 0.0f});
    clip.Rotate("leg_L_lower", {0.0f, -110.0f, -120.0f, -100.0f, 0.0f});
    clip.Rotate("leg_R_upper", {0.0f, 80.0f, 90.0f, 70.0f, 0.0f});
    clip.Rotate("leg_L_upper", {0.0f, 80.0f, 90.0f, 70.0f, 0.0f});
    return clip.ToJson();
}

// a change of grip: the hands drop out of view and come back with the other hold
json Swap(Hold from, Hold to, float duration = 0.4f) {
    Clip clip(duration);
    auto armOf = [](Hold h) { return h == Hold::Pistol ? 84.0f : h == Hold::Sword ? 30.0f : h == Hold::Rifle ? 62.0f : -6.0f; };
    clip.Rotate("arm_R_upper", {armOf(from), -20.0f, armOf(to)});
    clip.Rotate("arm_L_upper", {from == Hold::Rifle ? 70.0f : -8.0f, 20.0f, to == Hold::Rifle ? 70.0f : -8.0f});
    clip.Rotate("torso", {0.0f, 6.0f, 0.0f});
    return clip.ToJson();
}

json Reload(Hold hold, bool end) {
    Clip clip(end ? 0.25f : 0.8f);
    float arm = hold == Hold::Pistol ? 84.0f : 62.0f;
    if (end) {
        clip.Rotate("arm_R_upper", {arm - 20.0f, arm});
        clip.Rotate("arm_L_upper", {40.0f, hold == Hold::Rifle ? 70.0f : -8.0f});
    } else {
        clip.Rotate("arm_R_upper", {arm, arm - 25.0f, arm - 20.0f, arm - 25.0f, arm - 20.0f});
        clip.Rotate("arm_L_upper", {hold == Hold::Rifle ? 70.0f : -8.0f, 20.0f, 45.0f, 20.0f, 40.0f});
        clip.Rotate("arm_L_lower", {30.0f, 90.0f, 60.0f, 90.0f, 60.0f});
        clip.Rotate("head", {0.0f, -10.0f, -12.0f, -10.0f, -8.0f});
    }
    return clip.ToJson();
}

json Gesture(const std::string& kind) {
    Clip clip(kind == "eat" || kind == "walkie_talkie" ? 1.6f : 1.2f);
    clip.HideGun();
    if (kind == "victory") {
        clip.Rotate("arm_R_upper", {-6.0f, 170.0f, 160.0f, 170.0f});
        clip.Rotate("arm_L_upper", {6.0f, -170.0f, -160.0f, -170.0f});
        clip.Move("hip", {{0.0f, 0.0f}, {0.0f, 0.12f}, {0.0f, 0.0f}, {0.0f, 0.08f}});
    } else if (kind == "wink") {
        clip.Rotate("head", {0.0f, 10.0f, 8.0f, 0.0f});
        clip.Rotate("arm_R_upper", {-6.0f, 150.0f, 150.0f, -6.0f});
        clip.Rotate("arm_R_lower", {10.0f, 60.0f, 60.0f, 10.0f});
    } else if (kind == "angry") {
        clip.Rotate("torso", {0.0f, -8.0f, -6.0f, -8.0f, 0.0f});
        clip.Rotate("arm_R_upper", {-6.0f, 40.0f, 30.0f, 40.0f, -6.0f});
        clip.Rotate("arm_R_lower", {10.0f, 110.0f, 120.0f, 110.0f, 10.0f});
        clip.Move("hip", {{0.0f, 0.0f}, {0.0f, 0.04f}, {0.0f, 0.0f}, {0.0f, 0.04f}, {0.0f, 0.0f}});
    } else if (kind == "eat" || kind == "walkie_talkie") {
        clip.Rotate("arm_R_upper", {-6.0f, 60.0f, 55.0f, 60.0f, -6.0f});
        clip.Rotate("arm_R_lower", {10.0f, 130.0f, 120.0f, 130.0f, 10.0f});
        clip.Rotate("head", {0.0f, 6.0f, 2.0f, 6.0f, 0.0f});
    } else if (kind == "stun") {
        clip.Rotate("head", {0.0f, 12.0f, -12.0f, 12.0f, 0.0f});
        clip.Rotate("torso", {0.0f, 6.0f, -6.0f, 6.0f, 0.0f});
    } else if (kind == "knock_back") {
        clip.Rotate("root", {0.0f, 20.0f, 10.0f, 0.0f});
        clip.Move("root", {{0.0f, 0.0f}, {-0.4f, 0.3f}, {-0.7f, 0.05f}, {-0.8f, 0.0f}});
    } else if (kind == "fall_loop") {
        clip.Rotate("arm_R_upper", {150.0f, 160.0f, 150.0f});
        clip.Rotate("arm_L_upper", {-150.0f, -160.0f, -150.0f});
        clip.Rotate("leg_R_upper", {20.0f, 30.0f, 20.0f});
        clip.Rotate("leg_R_lower", {-40.0f});
    } else if (kind == "fall_end" || kind == "lobby_run_end") {
        clip.Move("hip", {{0.0f, -0.2f}, {0.0f, -0.12f}, {0.0f, 0.0f}});
        clip.Rotate("leg_R_upper", {50.0f, 20.0f, 0.0f});
        clip.Rotate("leg_R_lower", {-90.0f, -40.0f, 0.0f});
        clip.Rotate("leg_L_upper", {40.0f, 20.0f, 0.0f});
        clip.Rotate("leg_L_lower", {-80.0f, -40.0f, 0.0f});
    }
    return clip.ToJson();
}

json ClipFor(const std::string& name) {
    Hold hold = HoldOf(name);
    auto ends = [&](const char* suffix) {
        std::string s(suffix);
        return name.size() >= s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
    };
    if (ends("_idle") || ends("_aim")) return Idle(hold, ends("_aim") ? 1.0f : 1.6f);
    if (ends("_walk")) return Stride(hold, 0.9f, 26.0f, 2.0f);
    if (ends("_run") || name == "lobby_run_loop" || name == "lobby_run_start") return Stride(hold, 0.6f, 42.0f, 8.0f);
    if (ends("_shoot")) return Shoot(hold);
    if (name == "swd_atk") return Slash();
    if (name == "throw") return Throw();
    if (ends("_dmg01")) return Hit(hold, 1.0f);
    if (ends("_dmg02")) return Hit(hold, 1.6f);
    if (name.find("_die0") != std::string::npos) return Die(hold, name.back() - '1');
    if (name == "back_roll") return Roll(false);
    if (name == "front_roll") return Roll(true);
    if (ends("_reload")) return Reload(hold, false);
    if (ends("_reloadend")) return Reload(hold == Hold::Sword ? Hold::Rifle : hold, true);
    if (name == "weaponswap") return Swap(Hold::Rifle, Hold::Rifle);
    if (ends("_to_pistol")) return Swap(Hold::Rifle, Hold::Pistol);
    if (ends("_to_gun")) return Swap(hold, Hold::Rifle);
    if (ends("_to_swd")) return Swap(Hold::Rifle, Hold::Sword);
    if (name == "lobby_idle") return Idle(Hold::None);
    return Gesture(name);
}

const char* kClips[] = {
    "lobby_idle", "lobby_run_start", "lobby_run_loop", "lobby_run_end", "fall_loop", "fall_end", "eat",
    "walkie_talkie", "knock_back", "stun", "throw", "back_roll", "front_roll", "weaponswap",
    "gun_aim", "gun_run", "gun_walk", "gun_idle", "gun_shoot", "gun_dmg01", "gun_dmg02", "gun_die01",
    "gun_die02", "gun_die03", "gun_to_pistol", "gun_to_swd", "gun_reload", "gun_reloadend",
    "pistol_aim", "pistol_run", "pistol_walk", "pistol_idle", "pistol_shoot", "pistol_dmg01", "pistol_dmg02",
    "pistol_die01", "pistol_die02", "pistol_die03", "pistol_to_gun", "pistol_reload", "pistol_reloadend",
    "swd_aim", "swd_run", "swd_walk", "swd_idle", "swd_atk", "swd_dmg01", "swd_dmg02", "swd_die01",
    "swd_die02", "swd_die03", "swd_to_gun", "swd_reloadend", "victory", "wink", "angry",
};

}  // namespace

json BuildHumanoid(const std::map<std::string, PartColours>& skins) {
    json rig;
    rig["bones"] = Bones();
    json slots = json::array();
    for (const Part& part : kParts) slots.push_back({{"name", part.slot}, {"bone", part.bone}, {"attachment", part.slot}});
    rig["slots"] = slots;
    json skinJson = json::object();
    for (const auto& [skinName, colours] : skins) {
        json skin = json::object();
        for (const Part& part : kParts) {
            auto colour = colours.find(part.colour);
            std::string value = colour == colours.end() ? "Empty" : colour->second;
            json region = {{"x", part.x}, {"y", part.y}, {"width", part.width}, {"height", part.height}};
            if (value == "Empty") {
                region["image"] = "Empty";
            } else {
                region["image"] = skinName + "_" + part.slot;
                region["color"] = value;
            }
            skin[part.slot][part.slot] = region;
        }
        skinJson[skinName] = skin;
    }
    rig["skins"] = skinJson;
    rig["events"] = json::array({"shoot", "slash", "throw"});
    json animations = json::object();
    for (const char* clip : kClips) animations[clip] = ClipFor(clip);
    rig["animations"] = animations;
    return rig;
}

}  // namespace rigs
