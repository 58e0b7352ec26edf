// The player characters' body rig ("humanoid"): legs, hips, chest, both arms, the backpack,
// the weapon in hand (a rifle of parts, a pistol, a sword) and a dagger, one skin per
// character look. The head is a rig of its own ("humanoid_head").
//
// Skin parts (rrggbb): shirt, vest, pants, boots, gloves, belt, pack; `style` of the vest:
// vest (a plain vest), plate (armour plates with a rim), coat (long, to the thighs).
// `image <name> part=<weapon slot> type=<gun type> grade=<item grade>` draws a weapon item's
// picture the size of that slot's region, for the game to put in it.

#include <string>

#include "HumanoidMotion.h"
#include "RigBuilder.h"
#include "RigKind.h"
#include "Svg.h"

namespace rigs {

namespace {

using namespace palette;

// a limb hanging from its joint along the bone's -y; its round ends reach past both joints
// so that the limbs overlap there instead of pinching
Place Hanging(float thickness, float length) {
    return {0.0f, -length * 0.5f, thickness, length + thickness * 0.7f};
}

struct BodyLook {
    std::string shirt, vest, pants, boots, gloves, belt, pack, style;
};

BodyLook LookOf(const Description& d, const std::string& skin) {
    return {Hex(d.Part(skin, "shirt", "3f6e4a")), Hex(d.Part(skin, "vest", "556b3a")), Hex(d.Part(skin, "pants", "2f3b2a")),
            Hex(d.Part(skin, "boots", "1e1e1e")),  Hex(d.Part(skin, "gloves", "3a2b1f")), Hex(d.Part(skin, "belt", "6e4425")),
            Hex(d.Part(skin, "pack", "6e6a3a")),   d.Part(skin, "style", "vest")};
}

void Limb(Svg& svg, const std::string& fill) {
    svg.Capsule(fill);
}

void Torso(Svg& svg, const BodyLook& look) {
    const float w = svg.width(), h = svg.height();
    svg.Box(look.shirt, 7.0f);
    if (look.style == "plate") {
        svg.Rect(3.0f, 5.0f, w - 6.0f, h - 9.0f, 5.0f, look.vest);
        svg.Line(w * 0.5f, 8.0f, w * 0.5f, h - 8.0f, 2.0f);
        svg.Highlight(w * 0.2f, 8.0f, w * 0.16f, h * 0.4f);
    } else if (look.style == "coat") {
        svg.Rect(2.0f, 4.0f, w - 4.0f, h - 6.0f, 6.0f, look.vest);
        svg.Line(w * 0.62f, 6.0f, w * 0.62f, h - 5.0f, 2.0f);
        svg.Ellipse(w * 0.78f, h * 0.35f, 1.4f, 1.4f, kGold);
        svg.Ellipse(w * 0.78f, h * 0.6f, 1.4f, 1.4f, kGold);
    } else {
        svg.Rect(w * 0.18f, 6.0f, w * 0.64f, h - 10.0f, 4.0f, look.vest);
        svg.Rect(w * 0.56f, h * 0.45f, w * 0.2f, h * 0.2f, 1.5f, Shade(look.vest, 0.85f));
    }
    svg.Stroke("M" + Num(w * 0.62f) + " 3 L" + Num(w * 0.74f) + " " + Num(h * 0.18f), 2.0f);
}

void Hips(Svg& svg, const BodyLook& look) {
    const float w = svg.width(), h = svg.height();
    svg.Box(look.pants, 4.0f);
    svg.Rect(Svg::kInset, Svg::kInset, w - Svg::kOutline, h * 0.45f, 2.0f, look.belt);
    svg.Rect(w * 0.6f, 1.0f, h * 0.5f, h * 0.5f, 1.0f, kGold);
}

void Boot(Svg& svg, const BodyLook& look) {
    const float w = svg.width(), h = svg.height(), i = svg.inset();
    svg.Path("M" + Num(i) + " " + Num(i) + " H" + Num(w * 0.55f) + " Q" + Num(w - i) +
                 " " + Num(h * 0.35f) + " " + Num(w - i) + " " + Num(h - i) + " H" +
                 Num(i) + " Z",
             look.boots);
    svg.Line(i + 2.0f, h - 3.0f, w - 3.0f, h - 3.0f, 2.0f);
}

void Hand(Svg& svg, const BodyLook& look) {
    svg.Oval(look.gloves);
}

void Backpack(Svg& svg, const BodyLook& look) {
    const float w = svg.width(), h = svg.height();
    svg.Box(look.pack, 5.0f);
    svg.Rect(Svg::kInset, Svg::kInset, w - Svg::kOutline, h * 0.35f, 4.0f, Shade(look.pack, 0.85f));
    svg.Rect(w * 0.35f, h * 0.55f, w * 0.3f, h * 0.25f, 2.0f, look.belt);
}

// ---- the weapon in hand (grip at the bone, the barrel along its x) ----

const std::string kGunMetal = "#3a4055";

void Dagger(Svg& svg) {
    svg.SetOutline(1.6f);
    const float w = svg.width(), h = svg.height(), i = svg.inset();
    svg.Polygon({w * 0.4f, h * 0.2f, w - i, h * 0.5f, w * 0.4f, h * 0.8f}, kSteel);
    svg.Rect(i, h * 0.25f, w * 0.4f, h * 0.5f, 2.0f, kBrownShade);
}

// ---- the weapon items' pictures, drawn to the size of the slot the game puts them in ----

std::string GradeColour(const std::string& grade) {
    if (grade == "special") return kPink;
    if (grade == "rare") return kBlue;
    if (grade == "epic") return kMana;
    if (grade == "legendary") return kOrange;
    return kGray;
}

// a flat patch of colour, unoutlined: the details of pictures a few pixels high
void Fill(Svg& svg, float x, float y, float w, float h, const std::string& colour) {
    svg.Patch("M" + Num(x) + " " + Num(y) + " h" + Num(w) + " v" + Num(h) + " h" + Num(-w) + " Z", colour);
}

void WeaponPicture(Svg& svg, const std::string& part, const std::string& type, const std::string& grade) {
    svg.SetOutline(1.6f);
    const float w = svg.width(), h = svg.height(), i = svg.inset();
    const std::string accent = GradeColour(grade);
    const std::string metal = grade == "legendary" ? std::string("#4a3a2a") : kGunMetal;
    if (part == "gun") {
        const float receiver = type == "sr" ? 0.42f : type == "smg" ? 0.6f : type == "mg" ? 0.62f : 0.52f;
        const float barrel = type == "sg" ? 0.36f : type == "sr" ? 0.2f : 0.28f;
        svg.Rect(w * (receiver - 0.05f), h * (0.5f - barrel / 2.0f), w * (1.05f - receiver) - i, h * barrel, 1.5f, kSteelShade);
        if (type == "mg") {
            svg.Rect(w * receiver, h * 0.22f, w * 0.28f, h * 0.56f, 2.0f, kGrayShade);
            for (int k = 0; k < 3; ++k) svg.Ellipse(w * (receiver + 0.05f + 0.08f * k), h * 0.5f, 1.2f, 1.6f, kInk);
        }
        if (type == "sg") svg.Rect(w * (receiver + 0.04f), h * 0.62f, w * 0.3f, h * 0.3f, 2.0f, kBrown);  // the pump
        svg.Rect(i, i, w * receiver, h - 2.0f * i, 2.0f, metal);
        Fill(svg, w * 0.08f, h * 0.42f, w * receiver * 0.7f, h * 0.2f, accent);
        Fill(svg, w * 0.1f, h * 0.22f, w * receiver * 0.5f, std::max(1.0f, h * 0.1f), kSteel);
    } else if (part == "stock") {
        if (type == "smg") {
            svg.Polygon({i, i, w - i, i, w - i, h * 0.45f, w * 0.3f, h * 0.45f, w * 0.3f, h - i, i, h - i}, kGrayShade);
        } else {
            svg.Polygon({i, i + h * 0.1f, w - i, i, w - i, h * 0.62f, i, h - i}, type == "sg" || type == "sr" ? kBrown : metal);
            svg.Line(w * 0.3f, h * 0.3f, w * 0.7f, h * 0.26f, 1.5f);
        }
    } else if (part == "mag") {
        if (type == "mg") svg.Oval(metal);
        else if (type == "ar") svg.Path("M" + Num(i) + " " + Num(i) + " H" + Num(w - i) + " Q" + Num(w * 0.9f) + " " + Num(h * 0.6f) + " " + Num(w * 0.45f) + " " + Num(h - i) + " H" + Num(i) + " Q" + Num(w * 0.2f) + " " + Num(h * 0.5f) + " " + Num(i) + " " + Num(i) + " Z", metal);
        else svg.Rect(i, i, w - Svg::kOutline, (type == "sr" ? h * 0.55f : h) - Svg::kOutline, 1.5f, metal);
        svg.Line(w * 0.3f, h * 0.2f, w * 0.7f, h * 0.2f, 1.5f);
    } else if (part == "grip") {
        svg.Polygon({i, i, w - i, i, w - i, h - i, w * 0.3f, h - i}, type == "sg" ? kBrown : kBrownShade);
    } else if (part == "optic") {
        if (type == "sr") {
            svg.Rect(i, h * 0.2f, w - 2.0f * i, h * 0.6f, h * 0.3f, metal);
            svg.Ellipse(w - 3.0f, h / 2.0f, 1.6f, h * 0.28f, kGem);
        } else {
            svg.Rect(w * 0.2f, i, w * 0.6f, h - 2.0f * i, 2.0f, metal);
            svg.Ellipse(w * 0.5f, h * 0.5f, 1.4f, 1.4f, kRed);
        }
    } else if (part == "muzzle") {
        svg.Rect(i, h * 0.15f, (type == "sr" ? w : w * 0.7f) - 2.0f * i, h * 0.7f, 1.5f, type == "sr" ? metal : kSteelShade);
        svg.Line(w * 0.4f, h * 0.25f, w * 0.4f, h * 0.75f, 1.2f);
    } else if (part == "pistol") {
        svg.Polygon({i, i, w - i, i, w - i, h * 0.45f, w * 0.42f, h * 0.45f, w * 0.36f, h - i, i, h - i}, metal);
        Fill(svg, w * 0.5f, h * 0.15f, w * 0.4f, h * 0.16f, accent);
    } else if (part == "sword") {
        const bool katana = type == "katana";
        const float blade = katana ? 0.97f : 0.6f;
        svg.Polygon({w * 0.24f, h * 0.3f, w * (blade - 0.08f), h * 0.3f, w * blade - i, h * 0.5f, w * (blade - 0.08f), h * 0.7f, w * 0.24f, h * 0.7f},
                    kSteel);
        svg.Line(w * 0.28f, h * 0.5f, w * (blade - 0.1f), h * 0.5f, 1.2f);
        svg.Rect(i, h * 0.34f, w * 0.18f, h * 0.32f, 1.0f, katana ? kInk : kBrownShade);
        svg.Rect(w * 0.18f, i, w * 0.05f, h - 2.0f * i, 1.0f, accent);
    }
}

struct Part {
    const char* slot;
    const char* attachment;  // also the image's name after the skin's
    const char* bone;
    Place place;
    void (*draw)(Svg&, const BodyLook&);
    bool perSkin;  // drawn in each skin's colours; else one picture for all
};

void LimbOf(Svg& svg, const std::string& fill) { Limb(svg, fill); }

// Back to front: the far (right) arm and leg behind the body, the weapon over the chest, the
// near (left) arm last, so that the near forearm from "L_arm02" on can be drawn over the head.
const Part kParts[] = {
    {"slot_backpack", "backpack", "body02", {-0.3f, 0.34f, 0.3f, 0.5f}, Backpack, true},
    {"R_arm01", "R_arm01", "R_arm01", Hanging(0.24f, 0.4f), [](Svg& s, const BodyLook& l) { LimbOf(s, Shade(l.shirt, 0.85f)); }, true},
    {"R_arm02", "R_arm02", "R_arm02", Hanging(0.22f, 0.36f), [](Svg& s, const BodyLook& l) { LimbOf(s, Shade(l.shirt, 0.85f)); }, true},
    {"R_hand", "R_hand", "R_hand", {0.0f, 0.0f, 0.18f, 0.18f}, Hand, true},
    {"R_leg01", "R_leg01", "R_leg01", Hanging(0.28f, 0.5f), [](Svg& s, const BodyLook& l) { LimbOf(s, Shade(l.pants, 0.85f)); }, true},
    {"R_leg02", "R_leg02", "R_leg02", Hanging(0.25f, 0.46f), [](Svg& s, const BodyLook& l) { LimbOf(s, Shade(l.pants, 0.85f)); }, true},
    {"R_foot", "R_foot", "R_leg02", {0.07f, -0.45f, 0.32f, 0.17f}, Boot, true},
    {"body01", "body01", "body01", {0.0f, 0.0f, 0.52f, 0.22f}, Hips, true},
    {"L_leg01", "L_leg01", "L_leg01", Hanging(0.28f, 0.5f), [](Svg& s, const BodyLook& l) { LimbOf(s, l.pants); }, true},
    {"L_leg02", "L_leg02", "L_leg02", Hanging(0.25f, 0.46f), [](Svg& s, const BodyLook& l) { LimbOf(s, l.pants); }, true},
    {"L_foot", "L_foot", "L_leg02", {0.07f, -0.45f, 0.32f, 0.17f}, Boot, true},
    {"body02", "body02", "body02", {0.0f, 0.32f, 0.56f, 0.72f}, Torso, true},
    {"slot_dagger", "dagger", "body01", {-0.22f, -0.06f, 0.34f, 0.1f, -110.0f}, [](Svg& s, const BodyLook&) { Dagger(s); }, false},
    {"slot_stock", "stock", "stock", {-0.1f, -0.02f, 0.24f, 0.16f}, [](Svg& s, const BodyLook&) { WeaponPicture(s, "stock", "ar", "normal"); }, false},
    {"slot_gun", "gun", "gun", {0.22f, 0.0f, 0.64f, 0.17f}, [](Svg& s, const BodyLook&) { WeaponPicture(s, "gun", "ar", "normal"); }, false},
    {"slot_mag", "mag", "mag", {0.0f, -0.1f, 0.11f, 0.22f, -8.0f}, [](Svg& s, const BodyLook&) { WeaponPicture(s, "mag", "ar", "normal"); }, false},
    {"slot_grip", "grip", "grip", {0.0f, -0.07f, 0.09f, 0.15f}, [](Svg& s, const BodyLook&) { WeaponPicture(s, "grip", "ar", "normal"); }, false},
    {"slot_optic", "optic", "optic", {0.0f, 0.0f, 0.2f, 0.09f}, [](Svg& s, const BodyLook&) { WeaponPicture(s, "optic", "ar", "normal"); }, false},
    {"slot_muzzle", "muzzle", "muzzle", {0.04f, 0.0f, 0.12f, 0.09f}, [](Svg& s, const BodyLook&) { WeaponPicture(s, "muzzle", "ar", "normal"); }, false},
    {"slot_pistol", "pistol", "pistol", {0.1f, -0.02f, 0.32f, 0.2f}, [](Svg& s, const BodyLook&) { WeaponPicture(s, "pistol", "pistol", "normal"); }, false},
    {"slot_sword", "sword", "gun", {0.38f, 0.0f, 0.96f, 0.13f}, [](Svg& s, const BodyLook&) { WeaponPicture(s, "sword", "katana", "normal"); }, false},
    {"L_arm01", "L_arm01", "L_arm01", Hanging(0.24f, 0.4f), [](Svg& s, const BodyLook& l) { LimbOf(s, l.shirt); }, true},
    {"L_arm02", "L_arm02", "L_arm02", Hanging(0.22f, 0.36f), [](Svg& s, const BodyLook& l) { LimbOf(s, l.shirt); }, true},
    {"L_hand", "L_hand", "L_hand", {0.0f, 0.0f, 0.18f, 0.18f}, Hand, true},
};

void Bones(RigBuilder& rig) {
    humanoid::ChainBones(rig);
    rig.Bone("R_arm01", "body02", -0.04f, 0.58f, 0.38f)
        .Bone("R_arm02", "R_arm01", 0.0f, -0.38f, 0.34f)
        // the hand's chain as the player's loader follows it: an aim handle and a turn over the hand
        .Bone("R_hand_ik", "R_arm02", 0.0f, -0.34f, 0.0f)
        .Bone("R_hand_rotation", "R_hand_ik", 0.0f, 0.0f, 0.0f)
        .Bone("R_hand", "R_hand_rotation", 0.0f, 0.0f, 0.1f, -90.0f)
        .Bone("gun", "R_hand", 0.0f, 0.0f, 0.6f)
        .Bone("muzzle", "gun", 0.56f, 0.02f, 0.0f)
        .Bone("optic", "gun", 0.22f, 0.11f, 0.0f)
        .Bone("stock", "gun", -0.12f, 0.0f, 0.0f)
        .Bone("mag", "gun", 0.2f, -0.08f, 0.0f)
        .Bone("grip", "gun", 0.02f, -0.06f, 0.0f)
        .Bone("pistol", "R_hand", 0.0f, 0.0f, 0.3f)
        .Bone("L_arm01", "body02", 0.06f, 0.58f, 0.38f)
        .Bone("L_arm02", "L_arm01", 0.0f, -0.38f, 0.34f)
        .Bone("L_hand", "L_arm02", 0.0f, -0.34f, 0.1f)
        .Bone("R_leg01", "body01", -0.07f, -0.04f, 0.48f)
        .Bone("R_leg02", "R_leg01", 0.0f, -0.48f, 0.44f)
        .Bone("L_leg01", "body01", 0.07f, -0.04f, 0.48f)
        .Bone("L_leg02", "L_leg01", 0.0f, -0.48f, 0.44f);
}

// shown in the set-up pose: the body and the rifle; the pistol, sword and dagger come with
// their clips or the game's slot switches
bool ShownAtSetUp(const std::string& slot) {
    return slot != "slot_pistol" && slot != "slot_sword" && slot != "slot_dagger";
}

bool BuildBody(const Description& d, RigOutput& out, std::string& error) {
    RigBuilder rig(d.collection);
    Bones(rig);
    for (const Part& part : kParts) rig.Slot(part.slot, part.bone, ShownAtSetUp(part.slot) ? part.attachment : "");
    for (const std::string& skin : d.skinOrder) {
        const BodyLook look = LookOf(d, skin);
        for (const Part& part : kParts) {
            // the shared pictures belong to the default skin; every other skin falls back to it
            if (!part.perSkin && skin != "default") continue;
            const std::string image = part.perSkin ? skin + "_" + part.attachment : part.attachment;
            rig.Region(skin, part.slot, part.attachment, part.place, image, [&](Svg& svg) { part.draw(svg, look); });
        }
    }
    for (const std::string& name : d.imageOrder) {
        const PartColours& image = d.images.at(name);
        auto value = [&](const char* key) {
            auto found = image.find(key);
            return found == image.end() ? std::string() : found->second;
        };
        const Part* slot = nullptr;
        for (const Part& part : kParts) {
            if (value("part") == part.attachment) slot = &part;
        }
        if (!slot) {
            error = "image " + name + ": 'part=" + value("part") + "' is none of the weapon slots";
            return false;
        }
        Svg svg = rig.Canvas(slot->place);
        WeaponPicture(svg, value("part"), value("type"), value("grade"));
        rig.Image(name, svg);
    }
    rig.Events({"shoot", "slash", "throw"});
    for (const std::string& clip : humanoid::ClipNames()) rig.AnimationOfThisRig(clip, humanoid::PlayerClip(clip));
    out = rig.Finish();
    return true;
}

}  // namespace

RIGS_KIND("humanoid", BuildBody);

}  // namespace rigs
