// Walking plants ("plant"): the cactus and the mushroom bosses. A trunk (or stem) on stubby
// feet with a face, two arms, and a top (the cactus's flower, the mushroom's cap) that bobs
// after the body; their attacks burst from the whole body.
//
//   set style cactus|mushroom         (default cactus)
//   set size <factor>                 of the base figure, about 2.4 units tall
//   set pixels <n>                    picture pixels per rig unit at 1x (default 50)
//   set clips boss                    and `set clip.<name> ...` (CreatureMotion.h)
// Skin parts (rrggbb): main (trunk or stem), top (flower or cap), spot, eye.

#include <cstdlib>
#include <string>

#include "CreatureMotion.h"
#include "RigBuilder.h"
#include "RigKind.h"
#include "Svg.h"

namespace rigs {

namespace {

using namespace palette;

// One skin's colours, already resolved to drawable values, plus which of the two plants is drawn.
// BuildPlant fills it by position (main, top, spot, eye, cactus), so the fields must keep this
// order.
struct Look {
    std::string main, top, spot, eye;
    bool cactus;
};

// A small V of two strokes rising from (x, y); picture y grows downwards, so minus is up. The 3
// pixel reach is fixed and does not follow the part's size.
void Spines(Svg& s, float x, float y) {
    s.Line(x, y, x + 3.0f, y - 3.0f, 1.5f);
    s.Line(x, y, x - 3.0f, y - 3.0f, 1.5f);
}

void Trunk(Svg& s, const Look& l) {
    const float w = s.width(), h = s.height();
    if (l.cactus) {
        s.Rect(Svg::kInset, Svg::kInset, w - Svg::kOutline, h - Svg::kOutline, w * 0.45f, l.main);
        for (float x : {0.3f, 0.5f, 0.7f}) s.Line(w * x, h * 0.12f, w * x, h * 0.9f, 2.0f);
        // Odd k goes left and even k right, so the spines zigzag down the ribs at 0.15, 0.31,
        // 0.47, 0.63 and 0.79 of the height.
        for (int k = 0; k < 5; ++k) Spines(s, w * (k % 2 ? 0.4f : 0.6f), h * (0.15f + 0.16f * k));
    } else {
        // The sides are curves whose control points sit at the picture's edge. A curve only bends
        // towards its control point, so the stem bulges at the middle without touching the border.
        s.Path("M" + Num(w * 0.2f) + " " + Num(Svg::kInset) + " H" + Num(w * 0.8f) + " Q" + Num(w - Svg::kInset) + " " + Num(h * 0.6f) + " " +
                   Num(w * 0.85f) + " " + Num(h - Svg::kInset) + " H" + Num(w * 0.15f) + " Q" + Num(Svg::kInset) + " " + Num(h * 0.6f) + " " +
                   Num(w * 0.2f) + " " + Num(Svg::kInset) + " Z",
               l.main);
    }
    s.Highlight(w * 0.2f, h * 0.1f, w * 0.12f, h * 0.3f);
}

void Face(Svg& s, const Look& l) {
    const float w = s.width(), h = s.height();
    s.Ellipse(w * 0.45f, h * 0.3f, w * 0.1f, h * 0.16f, kWhite);
    s.Ellipse(w * 0.78f, h * 0.3f, w * 0.1f, h * 0.16f, kWhite);
    // The pupils sit 0.05 and 0.04 of the width to the right of the eye centres, which makes the
    // plant look the way it faces. They must follow the whites to stay visible.
    s.Ellipse(w * 0.5f, h * 0.32f, w * 0.05f, h * 0.09f, l.eye);
    s.Ellipse(w * 0.82f, h * 0.32f, w * 0.05f, h * 0.09f, l.eye);
    s.Line(w * 0.32f, h * 0.08f, w * 0.55f, h * 0.16f, 2.5f);
    s.Line(w * 0.68f, h * 0.16f, w * 0.92f, h * 0.08f, 2.5f);
    s.Path("M" + Num(w * 0.45f) + " " + Num(h * 0.66f) + " Q" + Num(w * 0.65f) + " " + Num(h * 0.98f) + " " + Num(w * 0.86f) + " " + Num(h * 0.66f) +
               " Z",
           kInk);
}

void Top(Svg& s, const Look& l) {
    const float w = s.width(), h = s.height(), i = Svg::kInset;
    if (l.cactus) {
        // a flower of five petals
        for (int k = 0; k < 5; ++k) s.Ellipse(w * (0.2f + 0.15f * k), h * (k % 2 ? 0.35f : 0.55f), w * 0.14f, h * 0.3f, l.top);
        // Drawn after the petals so that the flower's heart covers their inner ends.
        s.Ellipse(w * 0.5f, h * 0.55f, w * 0.14f, h * 0.22f, l.spot);
        return;
    }
    s.Path("M" + Num(i) + " " + Num(h * 0.82f) + " Q" + Num(i) + " " + Num(i) + " " + Num(w * 0.5f) + " " + Num(i) + " Q" + Num(w - i) + " " + Num(i) + " " +
               Num(w - i) + " " + Num(h * 0.82f) + " Q" + Num(w * 0.5f) + " " + Num(h - i) + " " + Num(i) + " " + Num(h * 0.82f) + " Z",
           l.top);
    const float spots[][3] = {{0.25f, 0.45f, 0.09f}, {0.5f, 0.25f, 0.08f}, {0.72f, 0.5f, 0.1f}, {0.45f, 0.62f, 0.06f}};
    // Both radii come from the width, so a spot keeps its 1 to 0.8 shape even though the cap is
    // much wider than it is tall.
    for (const auto& p : spots) s.Ellipse(w * p[0], h * p[1], w * p[2], w * p[2] * 0.8f, l.spot);
    s.Highlight(w * 0.2f, h * 0.14f, w * 0.3f, h * 0.08f);
}

// Draws all four arm pieces. Only the cactus's upper arm gets spines and only the mushroom's
// forearm gets a spot; kParts sets `tip` through small lambdas.
void Arm(Svg& s, const Look& l, bool tip) {
    s.Capsule(l.main);
    if (l.cactus && !tip) Spines(s, s.width() * 0.5f, s.height() * 0.5f);
    if (!l.cactus && tip) s.Ellipse(s.width() * 0.5f, s.height() * 0.8f, s.width() * 0.3f, s.width() * 0.3f, l.spot);
}

void Foot(Svg& s, const Look& l) {
    // Cactus feet stay brown in every skin, while mushroom feet follow the skin's main colour,
    // darkened.
    s.Capsule(l.cactus ? kBrown : Shade(l.main, 0.85f));
}

// One picture of the figure: its slot, the bone that carries it, its place relative to that bone
// at size 1, and its painter. `draw` is a plain function pointer, so a lambda used here cannot
// capture anything.
struct Part {
    const char* slot;
    const char* bone;
    Place place;
    void (*draw)(Svg&, const Look&);
};

// Slots are created in this order, from the far limbs through the body to the near limbs. The arm
// pieces overlap at the elbow: the upper arm reaches down to -0.43 while the forearm, hung at
// -0.36, starts 0.07 above its joint.
const Part kParts[] = {
    {"foot_far", "foot_far", {0.0f, -0.08f, 0.4f, 0.22f}, Foot},
    {"arm_far_1", "arm_far_1", {0.0f, -0.18f, 0.24f, 0.5f}, [](Svg& s, const Look& l) { Arm(s, l, false); }},
    {"arm_far_2", "arm_far_2", {0.0f, -0.16f, 0.22f, 0.46f}, [](Svg& s, const Look& l) { Arm(s, l, true); }},
    {"body", "body", {0.0f, 0.62f, 0.9f, 1.4f}, Trunk},
    {"face", "body", {0.14f, 0.9f, 0.6f, 0.4f}, Face},
    {"top", "top", {0.0f, 0.2f, 1.3f, 0.7f}, Top},
    {"foot_near", "foot_near", {0.0f, -0.08f, 0.42f, 0.24f}, Foot},
    {"arm_near_1", "arm_near_1", {0.0f, -0.18f, 0.26f, 0.52f}, [](Svg& s, const Look& l) { Arm(s, l, false); }},
    {"arm_near_2", "arm_near_2", {0.0f, -0.16f, 0.24f, 0.48f}, [](Svg& s, const Look& l) { Arm(s, l, true); }},
};

bool BuildPlant(const Description& d, RigOutput& out, std::string& error) {
    std::string style;
    if (!d.Choice("style", {"cactus", "mushroom"}, style, error)) return false;
    const float size = d.Number("size", 1.0f);
    // An empty list counts as failure. Both early returns come before `out` is assigned, so a
    // rejected description leaves it untouched.
    auto clips = creature::ClipsOf(d, error);
    if (clips.empty()) return false;
    // Bone offsets and lengths go through S and picture places through creature::Scaled below.
    // Both must use the same size, or the pictures drift off their bones; angles need no scaling.
    auto S = [size](float v) { return v * size; };
    const bool cactus = style == "cactus";

    RigBuilder rig(d.collection, d.Number("pixels", RigBuilder::kPixelsPerUnit));
    // Parents come before their children. The last argument turns the arms, and turns add up along
    // the chain: the cactus's 80 and 100 degrees make 180, so its forearm points straight up,
    // while the mushroom's far arm has -20 and 20 and its forearm hangs straight down.
    rig.Bone("bone_root", "", 0.0f, 0.0f, 0.0f)
        .Bone("bone_aim", "bone_root", S(1.2f), S(1.5f), 0.0f)
        .Bone("base", "bone_root", 0.0f, S(0.18f), S(0.1f))
        .Bone("body", "base", 0.0f, S(0.05f), S(1.3f))
        .Bone("bone_gun", "body", S(0.36f), S(0.9f), 0.0f)  // where its shots burst from
        .Bone("top", "body", 0.0f, S(cactus ? 1.28f : 1.24f), S(0.4f))
        .Bone("arm_far_1", "body", S(-0.3f), S(0.8f), S(0.36f), cactus ? -80.0f : -20.0f)
        .Bone("arm_far_2", "arm_far_1", 0.0f, S(-0.36f), S(0.34f), cactus ? -100.0f : 20.0f)
        .Bone("arm_near_1", "body", S(0.3f), S(0.8f), S(0.36f), cactus ? 80.0f : 20.0f)
        .Bone("arm_near_2", "arm_near_1", 0.0f, S(-0.36f), S(0.34f), cactus ? 100.0f : 20.0f)
        .Bone("foot_far", "base", S(-0.2f), S(-0.06f), S(0.2f))
        .Bone("foot_near", "base", S(0.2f), S(-0.06f), S(0.2f));
    for (const Part& part : kParts) rig.Slot(part.slot, part.bone, part.slot);
    // the monsters' gun slot, which the game switches on: this creature shows nothing there
    rig.Slot("slot_gun", "body", "").EmptyRegion("default", "slot_gun", "gun");
    for (const std::string& skin : d.skinOrder) {
        Look look{Hex(d.Part(skin, "main", cactus ? "5fd35a" : "f4f1e8")), Hex(d.Part(skin, "top", cactus ? "ff6fb1" : "ef4b4b")),
                  Hex(d.Part(skin, "spot", cactus ? "ffc933" : "f4f1e8")), Hex(d.Part(skin, "eye", "1b1f2e")), cactus};
        for (const Part& part : kParts) {
            Place place = part.place;
            // The table holds the cactus's proportions and the mushroom adjusts its own copy: a
            // stem 0.72 wide instead of 0.9, and a cap 1.69 by 0.84 instead of 1.3 by 0.7. This
            // comes before scaling, so the size factor applies to the adjusted figure.
            if (!cactus && std::string(part.slot) == "body") place.width *= 0.8f;
            if (!cactus && std::string(part.slot) == "top") place.width *= 1.3f, place.height *= 1.2f;
            place = creature::Scaled(place, size);
            // The painter captures `look` and `part` by reference, so it has to run before this
            // pass of the loop ends.
            rig.Region(skin, part.slot, part.slot, place, skin + "_" + part.slot, [&](Svg& svg) { part.draw(svg, look); });
        }
    }
    creature::Roles roles;
    roles.root = "bone_root";
    roles.hip = "base";
    roles.chest = "body";
    roles.head = "top";
    roles.armNear[0] = "arm_near_1", roles.armNear[1] = "arm_near_2";
    roles.armFar[0] = "arm_far_1", roles.armFar[1] = "arm_far_2";
    // Each leg is a single foot bone, so only the first entry of each leg is filled.
    roles.legNear[0] = "foot_near";
    roles.legFar[0] = "foot_far";
    roles.attack = creature::Roles::Attack::Body;
    roles.height = S(2.4f);
    // The clips move bones by the names given in `roles`, so the bones must exist by now, and
    // Finish has to come after.
    creature::AddClips(rig, roles, clips);
    out = rig.Finish();
    return true;
}

}  // namespace

RIGS_KIND("plant", BuildPlant);

}  // namespace rigs
