// Big two-legged bosses ("brute"): the orc warlords with their heavy guns, the undead
// sorcerers in robes with a staff, and the ice golem with crystal fists. Hips, chest, a head
// with a jaw and a hat, two arms of two segments with hands (the near one holds the weapon,
// the far one a second gun for the orcs), two legs with feet; the sorcerers float in a robe.
//
//   set style orc|lich|golem          (default orc)
//   set size <factor>                 of the base figure, about 2.6 units tall
//   set pixels <n>                    picture pixels per rig unit at 1x (default 50)
//   set clips boss                    and `set clip.<name> ...` (CreatureMotion.h)
// Skin parts (rrggbb): skin, main (armour, robe or ice), trim, eye.

#include <cstdlib>
#include <string>

#include "CreatureMotion.h"
#include "RigBuilder.h"
#include "RigKind.h"
#include "Svg.h"

namespace rigs {

namespace {

using namespace palette;

// Colours of one skin together with the style, which is the same for all skins of a rig. Every
// draw function takes it, so one table of parts can serve the three styles, with each function
// choosing its shapes by style.
struct Look {
    std::string skin, main, trim, eye, style;
    bool orc() const { return style == "orc"; }
    bool lich() const { return style == "lich"; }
    bool golem() const { return style == "golem"; }
};

// ---- pictures (x forward, y down) ----

void Limb(Svg& s, const Look& l, bool armour) {
    // A golem limb is an ice crystal and returns early, so the armour flag makes no difference to
    // it. For the others the flag chooses between the main colour and bare skin, and the orc's
    // armoured limbs get a trim band as well.
    const float w = s.width(), h = s.height();
    if (l.golem()) {
        s.Polygon({w * 0.2f, Svg::kInset, w * 0.8f, Svg::kInset, w - Svg::kInset, h * 0.5f, w * 0.75f, h - Svg::kInset, w * 0.25f,
                   h - Svg::kInset, Svg::kInset, h * 0.5f},
                  l.main);
        s.Line(w * 0.3f, h * 0.3f, w * 0.6f, h * 0.55f, 2.0f);
        return;
    }
    s.Capsule(armour ? l.main : l.skin);
    if (armour && l.orc()) s.Rect(Svg::kInset, h * 0.1f, w - Svg::kOutline, h * 0.3f, w * 0.3f, l.trim);
}

void Hand(Svg& s, const Look& l) {
    s.Oval(l.golem() ? Shade(l.main, 0.85f) : l.skin);
}

void Foot(Svg& s, const Look& l) {
    const float w = s.width(), h = s.height(), i = Svg::kInset;
    // A straight heel and a flat sole, with one curve from the instep down to the toe at the
    // front, so the foot points along +x.
    s.Path("M" + Num(i) + " " + Num(i) + " H" + Num(w * 0.55f) + " Q" + Num(w - i) + " " + Num(h * 0.3f) + " " + Num(w - i) + " " + Num(h - i) + " H" +
               Num(i) + " Z",
           l.golem() ? Shade(l.main, 0.8f) : Shade(l.main, 0.7f));
}

void Hips(Svg& s, const Look& l) {
    const float w = s.width(), h = s.height();
    s.Box(Shade(l.main, 0.8f), 6.0f);
    s.Rect(Svg::kInset, Svg::kInset, w - Svg::kOutline, h * 0.4f, 3.0f, l.trim);
    // The buckle sits ahead of the middle because the figure is seen turned forward. Both its
    // sides come from the height, which keeps it square if the hips get wider.
    s.Rect(w * 0.55f, 1.0f, h * 0.42f, h * 0.42f, 2.0f, kGold);
}

void Robe(Svg& s, const Look& l) {
    const float w = s.width(), h = s.height(), i = Svg::kInset;
    // Flares from half the width at the waist to the full width at the hem. The hem is two curves
    // meeting at the lowest point in the middle.
    s.Path("M" + Num(w * 0.25f) + " " + Num(i) + " H" + Num(w * 0.75f) + " L" + Num(w - i) + " " + Num(h * 0.86f) + " Q" + Num(w * 0.75f) + " " +
               Num(h * 0.76f) + " " + Num(w * 0.5f) + " " + Num(h - i) + " Q" + Num(w * 0.25f) + " " + Num(h * 0.76f) + " " + Num(i) + " " +
               Num(h * 0.86f) + " Z",
           l.main);
    // Follows the hem a little above it: the ends are at 0.8 against 0.86 of the height and the
    // curve's pull points at 0.7 against 0.76. Change the hem and this band has to change with it.
    s.Stroke("M" + Num(i + 3.0f) + " " + Num(h * 0.8f) + " Q" + Num(w * 0.25f) + " " + Num(h * 0.7f) + " " + Num(w * 0.5f) + " " + Num(h * 0.92f) +
                 " Q" + Num(w * 0.75f) + " " + Num(h * 0.7f) + " " + Num(w - i - 3.0f) + " " + Num(h * 0.8f),
             4.0f, l.trim);
    s.Line(w * 0.5f, h * 0.1f, w * 0.5f, h * 0.7f, 2.0f);
}

void Chest(Svg& s, const Look& l) {
    const float w = s.width(), h = s.height(), i = Svg::kInset;
    if (l.golem()) {
        s.Polygon({w * 0.15f, i, w * 0.85f, i, w - i, h * 0.4f, w * 0.8f, h - i, w * 0.2f, h - i, i, h * 0.4f}, l.main);
        s.Polygon({w * 0.3f, h * 0.2f, w * 0.5f, h * 0.12f, w * 0.6f, h * 0.4f, w * 0.38f, h * 0.45f}, kWhite);
        s.Polygon({w * 0.6f, h * 0.55f, w * 0.78f, h * 0.5f, w * 0.7f, h * 0.8f}, l.trim);
        s.Highlight(w * 0.22f, h * 0.1f, w * 0.2f, 4.0f);
        return;
    }
    s.Path("M" + Num(w * 0.1f) + " " + Num(i + 2.0f) + " Q" + Num(w * 0.5f) + " " + Num(i) + " " + Num(w * 0.9f) + " " + Num(i + 2.0f) + " L" +
               Num(w - i) + " " + Num(h * 0.6f) + " Q" + Num(w * 0.8f) + " " + Num(h - i) + " " + Num(w * 0.5f) + " " + Num(h - i) + " Q" +
               Num(w * 0.2f) + " " + Num(h - i) + " " + Num(i) + " " + Num(h * 0.6f) + " Z",
           l.lich() ? l.main : l.main);
    if (l.orc()) {
        s.Rect(w * 0.45f, h * 0.18f, w * 0.42f, h * 0.5f, 5.0f, l.trim);
        s.Line(w * 0.1f, h * 0.15f, w * 0.85f, h * 0.85f, 4.0f);  // a bandolier
        // The rounds are spaced to lie on the bandolier line: the first is at 0.22 across and 0.26
        // down, the last at 0.70 and 0.74. They keep a fixed pixel size while their places follow
        // the picture.
        for (int k = 0; k < 4; ++k) s.Rect(w * (0.22f + 0.16f * k), h * (0.26f + 0.16f * k), 4.0f, 6.0f, 1.0f, kGold);
    } else {
        // The golem has already returned, so this collar and its gem belong to the lich alone.
        s.Path("M" + Num(w * 0.3f) + " " + Num(i + 2.0f) + " L" + Num(w * 0.5f) + " " + Num(h * 0.45f) + " L" + Num(w * 0.7f) + " " + Num(i + 2.0f) +
                   " Z",
               l.trim);
        s.Ellipse(w * 0.5f, h * 0.45f, w * 0.07f, w * 0.07f, l.eye);
    }
    s.Highlight(w * 0.2f, h * 0.1f, w * 0.25f, 4.0f);
}

// The face is seen from the side, looking along +x, so there is one eye, set forward of the
// middle. The eye colour fills the pupil of the orc, the glow in the lich's socket and the slit of
// the golem.
void Head(Svg& s, const Look& l) {
    const float w = s.width(), h = s.height(), i = Svg::kInset;
    if (l.lich()) {
        s.Path("M" + Num(w * 0.1f) + " " + Num(h * 0.5f) + " Q" + Num(w * 0.1f) + " " + Num(i) + " " + Num(w * 0.5f) + " " + Num(i) + " Q" +
                   Num(w - i) + " " + Num(i) + " " + Num(w - i) + " " + Num(h * 0.5f) + " L" + Num(w * 0.85f) + " " + Num(h - i) + " H" +
                   Num(w * 0.25f) + " Z",
               kWhite);
        s.Ellipse(w * 0.62f, h * 0.5f, w * 0.13f, h * 0.14f, kInk);
        s.Ellipse(w * 0.62f, h * 0.5f, w * 0.06f, h * 0.07f, l.eye);
        s.Polygon({w * 0.86f, h * 0.62f, w * 0.92f, h * 0.76f, w * 0.8f, h * 0.76f}, kInk);
        return;
    }
    if (l.golem()) {
        s.Polygon({w * 0.12f, h * 0.1f, w * 0.88f, i, w - i, h * 0.7f, w * 0.75f, h - i, w * 0.15f, h - i, i, h * 0.55f}, l.main);
        s.Rect(w * 0.5f, h * 0.38f, w * 0.36f, h * 0.14f, 2.0f, l.eye);
        return;
    }
    s.Rect(i + 1.0f, i + 2.0f, w - Svg::kOutline - 2.0f, h - Svg::kOutline - 2.0f, w * 0.3f, l.skin);
    s.Ellipse(w * 0.92f, h * 0.56f, w * 0.08f, h * 0.12f, Shade(l.skin, 0.85f));       // nose
    s.Ellipse(w * 0.66f, h * 0.42f, w * 0.1f, h * 0.1f, kWhite);
    s.Ellipse(w * 0.69f, h * 0.43f, w * 0.05f, h * 0.06f, l.eye);
    s.Line(w * 0.46f, h * 0.24f, w * 0.86f, h * 0.34f, 3.5f);  // the scowl
    s.Ellipse(w * 0.18f, h * 0.45f, w * 0.1f, h * 0.16f, Shade(l.skin, 0.9f));  // ear
}

void Jaw(Svg& s, const Look& l) {
    const float w = s.width(), h = s.height(), i = Svg::kInset;
    if (l.golem()) {
        s.Box(Shade(l.main, 0.8f), 2.0f);
        return;
    }
    // The lich's jaw is white to match the skull drawn by Head, while the orc's takes the skin
    // colour of its face.
    s.Path("M" + Num(i) + " " + Num(i) + " H" + Num(w - i) + " Q" + Num(w - i) + " " + Num(h - i) + " " + Num(w * 0.5f) + " " + Num(h - i) + " Q" + Num(i) +
               " " + Num(h - i) + " " + Num(i) + " " + Num(i) + " Z",
           l.lich() ? kWhite : l.skin);
    if (l.orc()) {
        // y runs down, so the tip at kInset is the upper one and the tusks point up.
        s.Polygon({w * 0.62f, h * 0.3f, w * 0.78f, h * 0.3f, w * 0.7f, -0.0f + i}, kWhite);  // tusks over the lip
        s.Polygon({w * 0.3f, h * 0.3f, w * 0.44f, h * 0.3f, w * 0.36f, i}, kWhite);
    } else {
        // Four short lines at 0.25, 0.41, 0.57 and 0.73 of the width mark the lich's teeth.
        for (int k = 0; k < 4; ++k) s.Line(w * (0.25f + 0.16f * k), h * 0.2f, w * (0.25f + 0.16f * k), h * 0.6f, 1.5f);
    }
}

void Hat(Svg& s, const Look& l) {
    const float w = s.width(), h = s.height(), i = Svg::kInset;
    if (l.lich()) {
        s.Polygon({w * 0.1f, h - i, w * 0.1f, h * 0.3f, w * 0.3f, h * 0.6f, w * 0.45f, i, w * 0.6f, h * 0.6f, w * 0.78f, h * 0.2f, w * 0.9f,
                   h * 0.6f, w * 0.9f, h - i},
                  l.trim);
        s.Ellipse(w * 0.45f, h * 0.72f, w * 0.06f, w * 0.06f, l.eye);
        return;
    }
    if (l.golem()) {
        s.Polygon({w * 0.1f, h - i, w * 0.25f, i, w * 0.4f, h - i}, kWhite);
        s.Polygon({w * 0.4f, h - i, w * 0.6f, h * 0.2f, w * 0.75f, h - i}, l.trim);
        s.Polygon({w * 0.68f, h - i, w * 0.85f, h * 0.4f, w * 0.95f, h - i}, kWhite);
        return;
    }
    // an iron helmet with horns
    s.Path("M" + Num(w * 0.1f) + " " + Num(h * 0.4f) + " Q" + Num(i) + " " + Num(i) + " " + Num(w * 0.2f) + " " + Num(i) + " Q" + Num(w * 0.2f) + " " +
               Num(h * 0.3f) + " " + Num(w * 0.3f) + " " + Num(h * 0.5f) + " Z",
           kWhite);
    // The helmet is drawn over the horn so that it hides the horn's root, and the darker rim after
    // it covers the dome's lower edge.
    s.Path("M" + Num(w * 0.15f) + " " + Num(h - i) + " Q" + Num(w * 0.15f) + " " + Num(h * 0.35f) + " " + Num(w * 0.55f) + " " + Num(h * 0.35f) +
               " Q" + Num(w * 0.92f) + " " + Num(h * 0.35f) + " " + Num(w * 0.92f) + " " + Num(h - i) + " Z",
           l.trim);
    s.Rect(w * 0.12f, h * 0.78f, w * 0.82f, h * 0.2f, 3.0f, Shade(l.trim, 0.75f));
    s.Highlight(w * 0.35f, h * 0.45f, w * 0.2f, 3.0f);
}

// Only the orc and the lich reach this, since BuildBrute does not show the weapon slot for a
// golem. The hand end is on the left and the business end on the right.
void Weapon(Svg& s, const Look& l) {
    const float w = s.width(), h = s.height();
    if (l.lich()) {
        // a staff with a glowing orb at its head (forward end)
        s.Rect(Svg::kInset, h * 0.42f, w * 0.8f, h * 0.16f, h * 0.08f, kBrownShade);
        s.Ellipse(w * 0.88f, h * 0.5f, w * 0.1f, h * 0.42f, l.eye);
        s.Highlight(w * 0.84f, h * 0.22f, w * 0.05f, h * 0.18f);
        return;
    }
    // a heavy gun: drum and receiver at the hand, three barrels forward
    for (int k = 0; k < 3; ++k) s.Rect(w * 0.45f, h * (0.22f + 0.14f * k), w * 0.55f - Svg::kInset, h * 0.12f, 2.0f, kSteelShade);
    s.Rect(Svg::kInset, h * 0.12f, w * 0.5f, h * 0.6f, 5.0f, "#3a4055");
    s.Ellipse(w * 0.22f, h * 0.72f, w * 0.14f, h * 0.24f, l.trim);
    s.Highlight(w * 0.1f, h * 0.2f, w * 0.3f, 3.0f);
}

// Uses a fixed colour, so the Look goes unnamed; it stays in the signature because the part table
// needs every draw function to have the same form.
void SideGun(Svg& s, const Look&) {
    const float w = s.width(), h = s.height(), i = Svg::kInset;
    s.Polygon({i, i, w - i, i, w - i, h * 0.5f, w * 0.4f, h * 0.5f, w * 0.32f, h - i, i, h - i}, "#3a4055");
}

// One row of the part table: the slot, the bone it hangs on, where it sits and how it is drawn.
// The place is an offset from the bone followed by width and height, for a figure of size 1. draw
// is a plain function pointer, so the lambdas in the table cannot capture anything.
struct Part {
    const char* slot;
    const char* bone;
    Place place;
    void (*draw)(Svg&, const Look&);
};

// The order is from back to front: far arm and leg, hips, near leg, chest and head, near arm. The
// weapon comes just before the near forearm and hand, so the hand closes over it. Limb pictures
// are longer than their bones to overlap at the joints: the thigh spans 0.08 above its bone's
// start to 0.56 below, for a bone of 0.52.
const Part kParts[] = {
    {"arm_far_1", "arm_far_1", {0.0f, -0.22f, 0.3f, 0.6f}, [](Svg& s, const Look& l) { Limb(s, l, true); }},
    {"arm_far_2", "arm_far_2", {0.0f, -0.2f, 0.27f, 0.54f}, [](Svg& s, const Look& l) { Limb(s, l, false); }},
    {"hand_far", "hand_far", {0.0f, 0.0f, 0.3f, 0.3f}, Hand},
    {"weapon_far", "weapon_far", {0.16f, 0.0f, 0.42f, 0.24f}, SideGun},
    {"leg_far_1", "leg_far_1", {0.0f, -0.24f, 0.34f, 0.64f}, [](Svg& s, const Look& l) { Limb(s, l, true); }},
    {"leg_far_2", "leg_far_2", {0.0f, -0.22f, 0.3f, 0.6f}, [](Svg& s, const Look& l) { Limb(s, l, true); }},
    {"foot_far", "leg_far_2", {0.1f, -0.48f, 0.46f, 0.22f}, Foot},
    {"hips", "hip", {0.0f, 0.0f, 0.7f, 0.3f}, Hips},
    {"robe", "hip", {0.0f, -0.4f, 0.9f, 1.0f}, Robe},
    {"leg_near_1", "leg_near_1", {0.0f, -0.24f, 0.34f, 0.64f}, [](Svg& s, const Look& l) { Limb(s, l, true); }},
    {"leg_near_2", "leg_near_2", {0.0f, -0.22f, 0.3f, 0.6f}, [](Svg& s, const Look& l) { Limb(s, l, true); }},
    {"foot_near", "leg_near_2", {0.1f, -0.48f, 0.46f, 0.22f}, Foot},
    {"chest", "chest", {0.02f, 0.42f, 0.86f, 0.9f}, Chest},
    {"jaw", "jaw", {0.14f, -0.04f, 0.34f, 0.18f}, Jaw},
    {"head", "head", {0.08f, 0.22f, 0.56f, 0.5f}, Head},
    {"hat", "head", {0.04f, 0.48f, 0.66f, 0.36f}, Hat},
    {"arm_near_1", "arm_near_1", {0.0f, -0.22f, 0.32f, 0.62f}, [](Svg& s, const Look& l) { Limb(s, l, true); }},
    {"slot_gun", "bone_gun", {0.34f, 0.02f, 1.0f, 0.4f}, Weapon},
    {"arm_near_2", "arm_near_2", {0.0f, -0.2f, 0.28f, 0.56f}, [](Svg& s, const Look& l) { Limb(s, l, false); }},
    {"hand_near", "hand_near", {0.0f, 0.0f, 0.3f, 0.3f}, Hand},
};

// Checks the style and the clips before building anything. On failure it returns false with out
// untouched, since out is written only in the last step.
bool BuildBrute(const Description& d, RigOutput& out, std::string& error) {
    std::string style;
    if (!d.Choice("style", {"orc", "lich", "golem"}, style, error)) return false;
    const float size = d.Number("size", 1.0f);
    // An empty set of clips counts as failure, and error is handed in so that the reason can be
    // reported.
    auto clips = creature::ClipsOf(d, error);
    if (clips.empty()) return false;
    // Scales lengths and offsets by the figure's size. Angles, such as the -90 of the hands, must
    // not go through it.
    auto S = [size](float v) { return v * size; };

    RigBuilder rig(d.collection, d.Number("pixels", RigBuilder::kPixelsPerUnit));
    // Limb bones are chained by hand: each lower piece starts where the upper one ends, so the
    // thigh's length of 0.52 returns as the shin's offset of -0.52, and the two change together.
    // From the hip at 1.12 the leg reaches down 0.06 + 0.52 + 0.5 = 1.08. The hands are turned by
    // -90 so that their x axis runs on along the forearm and the weapon points away from it.
    rig.Bone("bone_root", "", 0.0f, 0.0f, 0.0f)
        .Bone("bone_aim", "bone_root", S(1.4f), S(1.7f), 0.0f)
        .Bone("hip", "bone_root", 0.0f, S(1.12f), S(0.2f))
        .Bone("chest", "hip", 0.0f, S(0.1f), S(0.9f))
        .Bone("head", "chest", S(0.1f), S(0.9f), S(0.5f))
        .Bone("jaw", "head", S(0.1f), S(-0.04f), S(0.3f))
        .Bone("arm_far_1", "chest", S(-0.12f), S(0.74f), S(0.48f))
        .Bone("arm_far_2", "arm_far_1", 0.0f, S(-0.48f), S(0.44f))
        .Bone("hand_far", "arm_far_2", 0.0f, S(-0.44f), S(0.1f), -90.0f)
        .Bone("weapon_far", "hand_far", 0.0f, 0.0f, S(0.4f))
        .Bone("arm_near_1", "chest", S(0.16f), S(0.74f), S(0.48f))
        .Bone("arm_near_2", "arm_near_1", 0.0f, S(-0.48f), S(0.44f))
        .Bone("hand_near", "arm_near_2", 0.0f, S(-0.44f), S(0.1f), -90.0f)
        .Bone("bone_gun", "hand_near", 0.0f, 0.0f, S(0.8f))
        .Bone("leg_far_1", "hip", S(-0.14f), S(-0.06f), S(0.52f))
        .Bone("leg_far_2", "leg_far_1", 0.0f, S(-0.52f), S(0.5f))
        .Bone("leg_near_1", "hip", S(0.14f), S(-0.06f), S(0.52f))
        .Bone("leg_near_2", "leg_near_1", 0.0f, S(-0.52f), S(0.5f));
    const bool lich = style == "lich";
    // Decides which slots a style uses, and is asked again for the slots, the gun and the pictures
    // so that these agree. The robe is the lich's and the far gun the orc's, while the golem has
    // no weapon. The lich loses hips, legs and feet; rfind with position 0 tests whether the name
    // starts with the prefix.
    auto shown = [&](const std::string& slot) {
        if (slot == "robe") return lich;
        if (slot == "weapon_far") return style == "orc";
        if (slot == "slot_gun") return style != "golem";
        if (lich && (slot.rfind("leg_", 0) == 0 || slot.rfind("foot_", 0) == 0 || slot == "hips")) return false;
        return true;
    };
    // the weapon is the monsters' gun slot, which the game switches on and off
    auto attachment = [](const std::string& slot) { return slot == "slot_gun" ? std::string("gun") : slot; };
    // Unused slots are still made, with no attachment, so the slots and their order are the same
    // in all three styles.
    for (const Part& part : kParts) rig.Slot(part.slot, part.bone, shown(part.slot) ? attachment(part.slot) : "");
    // A golem draws no weapon, but it still needs a "gun" attachment for the slot to be switched
    // to, so it gets an empty one.
    if (!shown("slot_gun")) rig.EmptyRegion("default", "slot_gun", "gun");
    for (const std::string& skin : d.skinOrder) {
        // The colours are read anew for each skin, with defaults for the parts it leaves out.
        Look look{Hex(d.Part(skin, "skin", "5fd35a")), Hex(d.Part(skin, "main", "5d6678")), Hex(d.Part(skin, "trim", "b52a35")),
                  Hex(d.Part(skin, "eye", "ef4b4b")), style};
        for (const Part& part : kParts) {
            // Must match the test used for the slots above: a slot that starts with an attachment
            // needs a picture for it in every skin.
            if (!shown(part.slot)) continue;
            Place place = part.place;
            // The pictures are scaled by the same factor as the bones, or the parts would drift
            // off their joints at sizes other than 1.
            place = creature::Scaled(place, size);
            // The attachment name is shared by all skins while the picture name carries the skin
            // as a prefix. A skin called "red" thus has its weapon in "red_gun" under the
            // attachment "gun", and changing skin swaps the picture and keeps the slot.
            rig.Region(skin, part.slot, attachment(part.slot), place, skin + "_" + attachment(part.slot),
                       [&](Svg& svg) { part.draw(svg, look); });
        }
    }
    // Tells the shared clip maker which bone plays which part, so the motions need not know this
    // skeleton's names.
    creature::Roles roles;
    roles.root = "bone_root";
    roles.hip = "hip";
    roles.chest = "chest";
    roles.head = "head";
    roles.jaw = "jaw";
    roles.armNear[0] = "arm_near_1", roles.armNear[1] = "arm_near_2";
    roles.armFar[0] = "arm_far_1", roles.armFar[1] = "arm_far_2";
    // The lich's leg bones exist but carry no pictures, so they are left out of the roles.
    if (!lich) {
        roles.legNear[0] = "leg_near_1", roles.legNear[1] = "leg_near_2";
        roles.legFar[0] = "leg_far_1", roles.legFar[1] = "leg_far_2";
    }
    roles.weapon = "bone_gun";
    roles.flies = lich;  // the robe floats
    roles.restNear = style == "orc" ? 55.0f : 20.0f;
    // Close to the sum of the skeleton: hip at 1.12, chest 0.1 + 0.9 and head 0.5 make 2.62.
    // Adjust it when those bones change.
    roles.height = S(2.6f);
    creature::AddClips(rig, roles, clips);
    out = rig.Finish();
    return true;
}

}  // namespace

RIGS_KIND("brute", BuildBrute);

}  // namespace rigs
