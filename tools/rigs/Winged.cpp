// Winged creatures ("winged"): the dragon and wyvern bosses, the pet dragon, the fly-over
// bomber and the pet bird. A body with chest, a neck and a head with a jaw that breathes
// the attack, two wings of two segments that beat while it hovers, a tail of three and two
// legs that hang below.
//
//   set style dragon|wyvern|bird      the shapes (default dragon)
//   set size <factor>                 of the base figure, about 2 units tall
//   set pixels <n>                    picture pixels per rig unit at 1x (default 50)
//   set clips boss|pet|flyover        and `set clip.<name> ...` (CreatureMotion.h)
// Skin parts (rrggbb): main, belly, wing, horn, eye.

#include <cstdlib>
#include <string>

#include "CreatureMotion.h"
#include "RigBuilder.h"
#include "RigKind.h"
#include "Svg.h"

namespace rigs {

namespace {

using namespace palette;

// The colours of one skin, already passed through Hex, together with the style. BuildWinged fills
// one for each skin and hands it to the draw functions below, which take their proportions from
// the picture size and use the style only to choose shapes and fills.
struct Look {
    std::string main, belly, wing, horn, eye, style;
};

// ---- pictures (x forward, y down, within the picture) ----

void Body(Svg& s, const Look& l) {
    const float w = s.width(), h = s.height();
    s.Oval(l.main);
    // Two curves share the same end points and enclose a crescent. The control point at 1.02h lies
    // below the picture, but a quadratic curve goes only halfway to its control: the lower edge
    // gets down to about 0.82h in the middle and the upper edge to about 0.71h.
    s.Patch("M" + Num(w * 0.18f) + " " + Num(h * 0.62f) + " Q" + Num(w * 0.5f) + " " + Num(h * 1.02f) + " " + Num(w * 0.86f) + " " +
                Num(h * 0.6f) + " Q" + Num(w * 0.5f) + " " + Num(h * 0.8f) + " " + Num(w * 0.18f) + " " + Num(h * 0.62f) + " Z",
            l.belly);
    if (l.style != "bird") {
        for (int i = 0; i < 3; ++i) s.Ellipse(w * (0.32f + 0.16f * i), h * 0.3f, w * 0.04f, h * 0.06f, Shade(l.main, 0.8f));
    }
    // The lower limit of 3 pixels keeps the highlight from thinning away when the picture is
    // small.
    s.Highlight(w * 0.3f, h * 0.14f, w * 0.3f, std::max(3.0f, h * 0.07f));
}

void Chest(Svg& s, const Look& l) {
    const float w = s.width(), h = s.height();
    s.Oval(l.main);
    s.Ellipse(w * 0.6f, h * 0.58f, w * 0.3f, h * 0.34f, l.belly);
    if (l.style != "bird") {
        for (int i = 0; i < 3; ++i) s.Line(w * 0.42f, h * (0.42f + 0.13f * i), w * 0.8f, h * (0.38f + 0.13f * i), 2.0f);
    }
}

void Neck(Svg& s, const Look& l) {
    const float w = s.width(), h = s.height();
    s.Capsule(l.main);
    // The belly stripe lies on the forward half, from 0.5w to 0.86w. Its radius is half its width,
    // so the ends are fully round.
    s.Rect(w * 0.5f, h * 0.12f, w * 0.36f, h * 0.76f, w * 0.18f, l.belly);
}

void Head(Svg& s, const Look& l) {
    // The outermost points are held kInset away from the picture's edge, which leaves room for the
    // outline drawn around the shapes.
    const float w = s.width(), h = s.height(), i = Svg::kInset;
    if (l.style == "bird") {
        s.Ellipse(w * 0.42f, h * 0.5f, w * 0.38f, h * 0.44f, l.main);
        s.Polygon({w * 0.72f, h * 0.32f, w - i, h * 0.5f, w * 0.72f, h * 0.58f}, l.horn);  // upper beak
    } else {
        // a rounded skull with the snout forward
        s.Path("M" + Num(i) + " " + Num(h * 0.55f) + " Q" + Num(i) + " " + Num(i) + " " + Num(w * 0.4f) + " " + Num(i + 1.0f) + " Q" + Num(w * 0.62f) +
                   " " + Num(i) + " " + Num(w * 0.7f) + " " + Num(h * 0.26f) + " L" + Num(w - i) + " " + Num(h * 0.42f) + " Q" + Num(w - i) + " " +
                   Num(h * 0.7f) + " " + Num(w * 0.86f) + " " + Num(h * 0.72f) + " L" + Num(w * 0.3f) + " " + Num(h - i) + " Q" + Num(i) + " " +
                   Num(h * 0.9f) + " " + Num(i) + " " + Num(h * 0.55f) + " Z",
               l.main);
        s.Ellipse(w * 0.9f, h * 0.46f, 1.6f, 1.2f, kInk);  // nostril
        s.Highlight(w * 0.2f, h * 0.16f, w * 0.3f, std::max(2.5f, h * 0.08f));
    }
    s.Ellipse(w * 0.5f, h * 0.38f, w * 0.1f, h * 0.14f, kWhite);
    // The iris sits 0.03w further forward than the white, so the creature looks ahead. Eye and
    // brow come after the skull or beak because they have to lie on top of it, and both styles
    // share them.
    s.Ellipse(w * 0.53f, h * 0.4f, w * 0.05f, h * 0.09f, l.eye);
    s.Line(w * 0.36f, h * 0.2f, w * 0.64f, h * 0.26f, 2.5f);  // brow
}

void Jaw(Svg& s, const Look& l) {
    const float w = s.width(), h = s.height(), i = Svg::kInset;
    if (l.style == "bird") {
        s.Polygon({i, i, w - i, i, w * 0.3f, h - i}, l.horn);
        return;
    }
    // The teeth go in before the jaw so that the jaw covers their lower points. The jaw's upper
    // edge slopes from the top at the back to 0.3h at the front, so the front teeth show more than
    // the back ones.
    for (int k = 0; k < 4; ++k) s.Polygon({w * (0.25f + 0.17f * k), i, w * (0.33f + 0.17f * k), i, w * (0.29f + 0.17f * k), h * 0.55f}, kWhite);
    s.Path("M" + Num(i) + " " + Num(i) + " L" + Num(w - i) + " " + Num(h * 0.3f) + " Q" + Num(w * 0.8f) + " " + Num(h - i) + " " + Num(w * 0.3f) +
               " " + Num(h - i) + " Q" + Num(i) + " " + Num(h * 0.8f) + " " + Num(i) + " " + Num(i) + " Z",
           l.belly);
}

void Horn(Svg& s, const Look& l) {
    const float w = s.width(), h = s.height(), i = Svg::kInset;
    if (l.style == "bird") {
        // a crest of three feathers
        for (int k = 0; k < 3; ++k) s.Ellipse(w * (0.3f + 0.2f * k), h * 0.5f, w * 0.12f, h * 0.42f, k == 1 ? l.wing : l.main);
        return;
    }
    // The horn rises from a base at the lower right and sweeps back to a point at the top left.
    s.Path("M" + Num(w * 0.6f) + " " + Num(h - i) + " Q" + Num(w * 0.4f) + " " + Num(h * 0.3f) + " " + Num(i) + " " + Num(i) + " Q" + Num(w * 0.7f) +
               " " + Num(h * 0.25f) + " " + Num(w - i) + " " + Num(h * 0.8f) + " Z",
           l.horn);
}

// A wing segment seen from the side: the arm bone runs from the joint (bottom right) up to
// the next joint (top left); the membrane hangs below it in scallops (feathers for a bird).
void Membrane(Svg& s, const Look& l, const std::string& fill, bool tip) {
    const float w = s.width(), h = s.height(), i = Svg::kInset;
    // (jx, jy) is the joint this segment turns on and (ex, ey) the far end of its arm. An inner
    // segment stops at 0.12 of the picture, where the next segment takes over; a tip runs right
    // into the corner.
    const float jx = w * 0.86f, jy = h * 0.88f, ex = tip ? i + 1.0f : w * 0.12f, ey = tip ? i + 1.0f : h * 0.12f;
    // wrist, down the trailing edge in scallops that curve in toward the arm, back to the joint
    const float pts[][2] = {{ex, ey}, {i + 1.0f, h * 0.62f}, {w * 0.36f, h * 0.8f}, {w * 0.66f, h - i}, {jx, jy}};
    std::string d = "M" + Num(jx) + " " + Num(jy) + " L" + Num(ex) + " " + Num(ey);
    // pts[0] is the wrist, where the path already stands, so the loop starts at 1. Each control
    // point is the middle of its edge moved 0.1w forward and 0.1h up, which bends the curve itself
    // by half of that. The last point is the joint, which closes the outline.
    for (int k = 1; k < 5; ++k) {
        const float mx = (pts[k - 1][0] + pts[k][0]) / 2.0f, my = (pts[k - 1][1] + pts[k][1]) / 2.0f;
        d += " Q" + Num(mx + w * 0.1f) + " " + Num(my - h * 0.1f) + " " + Num(pts[k][0]) + " " + Num(pts[k][1]);
    }
    d += " Z";
    s.Path(d, fill);
    if (l.style != "bird") {
        // the finger bones across the membrane
        s.Line(jx, jy, w * 0.36f, h * 0.78f, 2.0f);
        if (tip) s.Line(jx, jy, w * 0.16f, h * 0.5f, 2.0f);
    }
    // The arm is stroked twice along the same line, dark and then 3 pixels narrower in the main
    // colour, which leaves a rim of 1.5 pixels on either side. With w = 100 the widths are 9 and
    // 6; with w = 50 the lower limits give 6 and 3. It comes after the membrane and finger bones
    // to cover their ends.
    s.Stroke("M" + Num(jx) + " " + Num(jy) + " L" + Num(ex) + " " + Num(ey), std::max(6.0f, w * 0.09f), kInk);
    s.Stroke("M" + Num(jx) + " " + Num(jy) + " L" + Num(ex) + " " + Num(ey), std::max(3.0f, w * 0.09f - 3.0f), l.main);
    if (tip && l.style != "bird") s.Polygon({ex, ey, ex + 7.0f, ey + 2.0f, ex + 2.0f, ey + 7.0f}, l.horn);
}

void WingInner(Svg& s, const Look& l) {
    Membrane(s, l, l.wing, false);
}

// Fixes the tip flag and the shade, so that the function fits Part::draw, which passes only the
// picture and the look.
void WingOuter(Svg& s, const Look& l) {
    Membrane(s, l, Shade(l.wing, 0.88f), true);
}

// Parts 0 and 1 share one shape and differ only in the size of their picture; part 2 is the forked
// end, with its notch at 0.2w. A bird's fan ignores the part, since BuildWinged draws only tail_1
// for a bird.
void TailPart(Svg& s, const Look& l, int part) {
    const float w = s.width(), h = s.height(), i = Svg::kInset;
    if (l.style == "bird") {
        for (int k = 0; k < 3; ++k) s.Ellipse(w * 0.5f, h * (0.3f + 0.2f * k), w * 0.46f, h * 0.16f, k == 1 ? Shade(l.wing, 0.85f) : l.wing);
        return;
    }
    if (part == 2) {
        s.Polygon({w - i, h * 0.3f, w * 0.35f, h * 0.36f, i, i, w * 0.2f, h * 0.5f, i, h - i, w * 0.35f, h * 0.64f, w - i, h * 0.7f}, l.horn);
        return;
    }
    s.Capsule(l.main);
    s.Rect(w * 0.1f, h * 0.55f, w * 0.8f, h * 0.3f, h * 0.15f, l.belly);
}

void Leg(Svg& s, const Look& l, bool lower) {
    const float w = s.width(), h = s.height(), i = Svg::kInset;
    const std::string& fill = l.style == "bird" ? l.horn : l.main;
    s.Capsule(fill);
    if (lower) {
        // Three claws with bases starting at 0.15w, 0.45w and 0.75w; their points lean slightly
        // forward.
        for (int k = 0; k < 3; ++k) s.Polygon({w * (0.15f + 0.3f * k), h * 0.82f, w * (0.3f + 0.3f * k), h * 0.82f, w * (0.25f + 0.3f * k), h - i}, kWhite);
    }
}

// One picture of the figure. The slot name also names the attachment and ends the picture's name.
// The place is relative to the bone: centre, width, height and an optional rotation in degrees.
struct Part {
    const char* slot;
    const char* bone;
    Place place;  // at size 1
    void (*draw)(Svg&, const Look&);
};

// Slots are made in this order, back to front: far wing and legs, tail, body, near legs, neck and
// head, near wing. Places must agree with the bones in BuildWinged. For wing_near_1 the arm's far
// end is drawn at x = -0.2 - 0.38 * 0.62 = -0.44 and y = 0.21 + 0.38 * 0.6 = 0.44, close to the
// wing_near_2 bone at (-0.42, 0.44).
const Part kParts[] = {
    {"wing_far_2", "wing_far_2", {-0.32f, 0.3f, 0.8f, 0.7f}, WingOuter},
    {"wing_far_1", "wing_far_1", {-0.2f, 0.21f, 0.62f, 0.6f}, WingInner},
    {"leg_far_1", "leg_far_1", {0.0f, -0.16f, 0.18f, 0.42f}, [](Svg& s, const Look& l) { Leg(s, l, false); }},
    {"leg_far_2", "leg_far_2", {0.0f, -0.14f, 0.16f, 0.36f}, [](Svg& s, const Look& l) { Leg(s, l, true); }},
    {"tail_3", "tail_3", {-0.22f, 0.0f, 0.42f, 0.3f}, [](Svg& s, const Look& l) { TailPart(s, l, 2); }},
    {"tail_2", "tail_2", {-0.2f, 0.0f, 0.5f, 0.2f}, [](Svg& s, const Look& l) { TailPart(s, l, 1); }},
    {"tail_1", "tail_1", {-0.22f, 0.0f, 0.56f, 0.28f}, [](Svg& s, const Look& l) { TailPart(s, l, 0); }},
    {"body", "body", {0.0f, 0.0f, 1.0f, 0.66f}, Body},
    {"chest", "chest", {0.08f, 0.05f, 0.56f, 0.62f}, Chest},
    {"leg_near_1", "leg_near_1", {0.0f, -0.16f, 0.2f, 0.44f}, [](Svg& s, const Look& l) { Leg(s, l, false); }},
    {"leg_near_2", "leg_near_2", {0.0f, -0.14f, 0.18f, 0.38f}, [](Svg& s, const Look& l) { Leg(s, l, true); }},
    {"neck", "neck", {0.08f, 0.24f, 0.28f, 0.62f, -28.0f}, Neck},
    {"jaw", "jaw", {0.26f, -0.04f, 0.52f, 0.16f, -6.0f}, Jaw},
    {"horn", "head", {-0.12f, 0.2f, 0.3f, 0.3f, 10.0f}, Horn},
    {"head", "head", {0.2f, 0.06f, 0.8f, 0.52f}, Head},
    {"wing_near_1", "wing_near_1", {-0.2f, 0.21f, 0.62f, 0.6f}, WingInner},
    {"wing_near_2", "wing_near_2", {-0.32f, 0.3f, 0.8f, 0.7f}, WingOuter},
};

// Makes bones, then slots, then the pictures of each skin, and last the clips. On failure it
// returns false before touching `out`.
bool BuildWinged(const Description& d, RigOutput& out, std::string& error) {
    std::string style;
    if (!d.Choice("style", {"dragon", "wyvern", "bird"}, style, error)) return false;
    const float size = d.Number("size", 1.0f);
    auto clips = creature::ClipsOf(d, error);
    // An empty clip list counts as a failure, as a rig without clips could not be posed.
    if (clips.empty()) return false;

    const bool bird = style == "bird";
    const float neckLength = bird ? 0.12f : style == "wyvern" ? 0.5f : 0.42f;
    auto S = [size](float v) { return v * size; };
    // This factor stretches both the second wing joint and the wing pictures further down. The two
    // must use the same value, or the segments come apart at the wrist.
    const float wings = style == "wyvern" ? 1.5f : bird ? 1.0f : 1.3f;  // the span against the body
    RigBuilder rig(d.collection, d.Number("pixels", RigBuilder::kPixelsPerUnit));
    // Offsets are relative to the parent, and a parent is listed before its children. For a dragon
    // of size 1 the neck starts at (0.5, 1.45), the head at (0.8, 1.95) and the mouth at (1.36,
    // 1.89).
    rig.Bone("bone_root", "", 0.0f, 0.0f, 0.0f)
        .Bone("bone_aim", "bone_root", S(1.2f), S(1.2f), 0.0f)
        .Bone("body", "bone_root", 0.0f, S(1.15f), S(0.5f))
        .Bone("chest", "body", S(0.32f), S(0.08f), S(0.3f))
        .Bone("neck", "chest", S(0.18f), S(0.22f), S(neckLength))
        .Bone("head", "neck", S(bird ? 0.12f : 0.3f), S(neckLength + 0.08f), S(0.4f))
        .Bone("jaw", "head", S(0.04f), S(-0.14f), S(0.3f))
        .Bone("bone_gun", "head", S(0.56f), S(-0.06f), 0.0f)  // the mouth: where its shots leave
        .Bone("wing_far_1", "chest", S(-0.12f), S(0.22f), S(0.5f))
        .Bone("wing_far_2", "wing_far_1", S(-0.42f * wings), S(0.44f * wings), S(0.6f))
        .Bone("wing_near_1", "chest", S(-0.02f), S(0.24f), S(0.5f))
        .Bone("wing_near_2", "wing_near_1", S(-0.42f * wings), S(0.44f * wings), S(0.6f))
        .Bone("tail_1", "body", S(-0.44f), S(-0.04f), S(0.44f))
        .Bone("tail_2", "tail_1", S(-0.42f), S(-0.02f), S(0.4f))
        .Bone("tail_3", "tail_2", S(-0.38f), S(0.0f), S(0.3f))
        .Bone("leg_far_1", "body", S(0.06f), S(-0.2f), S(0.3f))
        .Bone("leg_far_2", "leg_far_1", 0.0f, S(-0.3f), S(0.3f))
        .Bone("leg_near_1", "body", S(0.16f), S(-0.22f), S(0.3f))
        .Bone("leg_near_2", "leg_near_1", 0.0f, S(-0.3f), S(0.3f));
    for (const Part& part : kParts) rig.Slot(part.slot, part.bone, part.slot);
    // the monsters' gun slot, which the game switches on: this creature shows nothing there
    rig.Slot("slot_gun", "head", "").EmptyRegion("default", "slot_gun", "gun");
    for (const std::string& skin : d.skinOrder) {
        // A colour the skin leaves out falls back to the one given here, so a skin may name only
        // what it changes.
        Look look{Hex(d.Part(skin, "main", "ef4b4b")), Hex(d.Part(skin, "belly", "ffc933")), Hex(d.Part(skin, "wing", "b52a35")),
                  Hex(d.Part(skin, "horn", "f4f1e8")), Hex(d.Part(skin, "eye", "ffc933")), style};
        for (const Part& part : kParts) {
            // A copy, because the table is shared by every skin. S() has scaled only the bones, so
            // the picture's offset and size are scaled here by the same factor.
            Place place = part.place;
            place = creature::Scaled(place, size);
            const std::string slot = part.slot;
            if (bird) {
                // a bird: a round body, a short neck, one fan of tail feathers, thin legs
                if (slot == "tail_2" || slot == "tail_3") {
                    rig.EmptyRegion(skin, part.slot, part.slot);
                    continue;
                }
                // The commas keep both assignments under the one `if`. The neck shrinks from 0.62
                // to about 0.25 high and its centre drops with it, to suit the short neck bone.
                if (slot == "neck") place.height *= 0.4f, place.y *= 0.4f;
                if (slot == "tail_1") place.width *= 1.2f, place.height *= 2.2f, place.rotation = 15.0f;
                if (slot == "body") place.width *= 0.85f, place.height *= 1.2f;
                if (slot == "head") place.width *= 0.9f, place.height *= 1.3f;
                if (slot.rfind("leg_", 0) == 0) place.width *= 0.6f;
            }
            // Offset and size grow together, so the drawn joint stays on its bone. A wyvern's
            // inner segment becomes 0.93 wide and its centre moves from -0.2 to -0.3.
            if (std::string(part.slot).rfind("wing", 0) == 0) {
                place.x *= wings, place.y *= wings, place.width *= wings, place.height *= wings;
            }
            // The skin is part of the picture's name, as in "default_body", so that skins do not
            // share pictures. WriteRigs stops when two rigs of one collection draw the same name
            // differently.
            rig.Region(skin, part.slot, part.slot, place, skin + "_" + part.slot, [&](Svg& svg) { part.draw(svg, look); });
        }
    }
    // Tells the shared clip code which bone plays which part. The names must match the bones made
    // above.
    creature::Roles roles;
    roles.root = "bone_root";
    roles.hip = "body";
    roles.chest = "chest";
    roles.neck = "neck";
    roles.head = "head";
    roles.jaw = "jaw";
    roles.wingNear[0] = "wing_near_1", roles.wingNear[1] = "wing_near_2";
    roles.wingFar[0] = "wing_far_1", roles.wingFar[1] = "wing_far_2";
    roles.tail[0] = "tail_1", roles.tail[1] = "tail_2", roles.tail[2] = "tail_3";
    roles.legNear[0] = "leg_near_1", roles.legNear[1] = "leg_near_2";
    roles.legFar[0] = "leg_far_1", roles.legFar[1] = "leg_far_2";
    roles.flies = true;
    roles.attack = creature::Roles::Attack::Mouth;
    roles.height = S(2.0f);
    // The clips have to be added before Finish, which hands over the completed rig.
    creature::AddClips(rig, roles, clips);
    out = rig.Finish();
    return true;
}

}  // namespace

// Makes the builder available to FindKind, which looks it up by the second word of a description's
// `rig` line.
RIGS_KIND("winged", BuildWinged);

}  // namespace rigs
