// The two-legged monsters (orc, goblin, soldier, skeleton, ghoul, zombie, ogre, yeti, gremlin,
// robot): one body plan with the head, torso, hands, feet and weapon the description names,
// its proportions, and its colours per skin.

#include <algorithm>
#include <cmath>

#include "Creature.h"
#include "RigKind.h"

namespace rigs {

namespace {

using K = Clip::Key;

// Proportions in rig units; the set-up pose stands on y = 0, facing +x.
struct Body {
    // All lengths except `lean`, which is an angle in degrees. The arms and legs are held as an
    // upper and a lower part.
    float legU, legL, foot, legW;
    float torsoW, torsoH, lean;
    float headW, headH;
    float armU, armL, armW, hand;
    // Height of the hip bone that puts the soles on the ground. With the defaults it is 0.17 +
    // 0.17 + 0.05 = 0.39; the legs hang from 0.02 above that and the foot is centred 0.01 below
    // the shin's end, which leaves its lower edge at about 0.01.
    float Hip() const { return legU + legL + foot * 0.5f; }
};

// Turns the description's few measures into the full set, with a default for each. "scale"
// multiplies the lengths, while "hunch" is an angle and stays as given.
Body BodyOf(const Look& look) {
    float s = look.Size("scale", 1.0f);
    Body b;
    // "leg" is the whole leg, split into equal halves; "arm" below is split the same way, with the
    // forearm 5 percent shorter: 0.6 gives 0.3 and 0.285.
    b.legU = look.Size("leg", 0.34f) * 0.5f * s;
    b.legL = b.legU;
    b.foot = 0.1f * s;
    b.legW = look.Size("limb", 0.16f) * s;
    b.torsoW = look.Size("width", 0.52f) * s;
    b.torsoH = look.Size("torso", 0.6f) * s;
    b.lean = look.Size("hunch", 0.0f);
    b.headW = look.Size("head", 0.5f) * s;
    // The head's height follows its width, so one measure sizes it: 0.5 wide gives 0.46 high.
    b.headH = b.headW * 0.92f;
    b.armU = look.Size("arm", 0.6f) * 0.5f * s;
    b.armL = b.armU * 0.95f;
    // Arms and hands take their thickness from the legs, so "limb" alone makes the whole figure
    // thinner or stouter: 0.16 gives arms of about 0.141 and a hand radius of about 0.106.
    b.armW = b.legW * 0.88f;
    b.hand = b.armW * 0.75f;
    return b;
}

// The colours of one skin.
struct Colours {
    std::string skin, skinShade, cloth, clothShade, pants, boots, eye, metal, accent, wood;
};

// The third argument is the colour used when the description names none for this skin.
Colours ColoursOf(const Look& look, const std::string& skin) {
    Colours c;
    c.skin = look.Colour(skin, "skin", Palette("green"));
    // The shade falls back to a darker form of the skin colour just chosen, so it has to be read
    // after it; cloth and its shade work the same way. A description can then recolour both by
    // naming one.
    c.skinShade = look.Colour(skin, "skin_shade", Shade(c.skin, 0.72f));
    c.cloth = look.Colour(skin, "cloth", Palette("brown"));
    c.clothShade = look.Colour(skin, "cloth_shade", Shade(c.cloth, 0.7f));
    c.pants = look.Colour(skin, "pants", Palette("brown_shade"));
    c.boots = look.Colour(skin, "boots", Palette("panel"));
    c.eye = look.Colour(skin, "eye", Palette("gold"));
    c.metal = look.Colour(skin, "metal", Palette("steel"));
    c.accent = look.Colour(skin, "accent", Palette("red"));
    c.wood = look.Colour(skin, "wood", Palette("brown"));
    return c;
}

using palette::kInk;
using palette::kWhite;

// ---- pictures ------------------------------------------------------------------------------

Sketch Capsule(float length, float width, const std::string& fill, const std::string& band = "") {
    // `length` is the distance between two joints. The rounded ends reach half a width past each,
    // so neighbouring limbs overlap and no gap opens when the joint bends: a thigh of 0.17 by 0.16
    // is drawn 0.33 long with a radius of 0.08.
    Sketch svg(width + 0.06f, length + width + 0.06f);
    svg.Rect(0.0f, 0.0f, width, length + width, width * 0.5f, fill);
    if (!band.empty()) svg.Rect(0.0f, -length * 0.1f, width * 0.9f, length * 0.25f, 0.02f, band);
    return svg;
}

// a round eye looking ahead: the white, the pupil toward +x and a glint
void Eye(Sketch& svg, float x, float y, float r, const std::string& iris = "") {
    // `iris` colours the whole ball rather than a ring around the pupil; an empty one leaves it
    // white.
    svg.Ellipse(x, y, r, r * 1.1f, iris.empty() ? kWhite : iris);
    svg.Flat().Ellipse(x + r * 0.35f, y, r * 0.5f, r * 0.6f, kInk);
    svg.Flat().Ellipse(x + r * 0.5f, y + r * 0.3f, r * 0.18f, r * 0.18f, kWhite);
}

// a small angry eye with a brow above it
void MeanEye(Sketch& svg, float x, float y, float r, const std::string& iris) {
    svg.Ellipse(x, y, r, r * 0.8f, iris);
    svg.Flat().Ellipse(x + r * 0.3f, y, r * 0.4f, r * 0.45f, kInk);
    // The brow falls from 1.6 r at the back to 0.7 r at the front, and that slope makes the angry
    // look.
    svg.Line({{x - r * 1.3f, y + r * 1.6f}, {x + r * 1.4f, y + r * 0.7f}}, kInk, 0.045f);
}

// points given as fractions of a part's width and height
std::vector<Point> Scaled(std::vector<Point> points, float w, float h) {
    // The points come in by value, so they can be changed in place and handed back without
    // touching the caller's list.
    for (auto& p : points) p = {p.first * w, p.second * h};
    return points;
}

// Draws the head named by `kind`, facing +x, around the picture's centre. Later shapes cover
// earlier ones, so the order inside a branch matters: ears and horns come before the skull that
// hides their roots, teeth and eyes after the face they lie on. A word that matches no branch
// gives the robot.
Sketch Head(const std::string& kind, const Body& b, const Colours& c) {
    const float w = b.headW, h = b.headH;
    Sketch svg(w * 1.7f, h * 1.6f);
    // blob and poly take fractions of the head's size and scale them here. Calls made on svg
    // directly get no such scaling and multiply by w and h themselves; line widths stay in rig
    // units whatever the head's size.
    auto blob = [&](const std::vector<Point>& pts, const std::string& fill) { svg.Blob(Scaled(pts, w, h), fill); };
    auto poly = [&](const std::vector<Point>& pts, const std::string& fill) { svg.Polygon(Scaled(pts, w, h), fill); };
    if (kind == "orc") {
        poly({{-0.3f, 0.12f}, {-0.72f, 0.3f}, {-0.36f, -0.08f}}, c.skin);
        blob({{-0.44f, 0.3f}, {0.1f, 0.44f}, {0.46f, 0.2f}, {0.48f, -0.2f}, {0.2f, -0.44f}, {-0.3f, -0.4f}, {-0.48f, -0.05f}},
             c.skin);
        // The jaw in the darker shade goes over the face first, so that the white tusks drawn next
        // stand out against it.
        blob({{-0.02f, -0.1f}, {0.5f, -0.08f}, {0.56f, -0.36f}, {0.2f, -0.5f}, {-0.1f, -0.38f}}, c.skinShade);
        poly({{0.28f, -0.2f}, {0.36f, 0.06f}, {0.44f, -0.2f}}, kWhite);
        poly({{0.06f, -0.22f}, {0.12f, -0.02f}, {0.2f, -0.22f}}, kWhite);
        MeanEye(svg, 0.26f * w, 0.12f * h, 0.07f * w, c.eye);
        poly({{-0.36f, 0.3f}, {-0.2f, 0.56f}, {-0.1f, 0.4f}, {0.02f, 0.58f}, {0.1f, 0.42f}}, c.clothShade);
        svg.Highlight(-0.1f * w, 0.26f * h, 0.22f * w, 0.07f * h, 10.0f);
    } else if (kind == "goblin") {
        poly({{-0.25f, 0.15f}, {-0.8f, 0.45f}, {-0.62f, 0.22f}, {-0.3f, -0.1f}}, c.skin);
        poly({{-0.36f, 0.1f}, {-0.64f, 0.3f}, {-0.32f, 0.0f}}, c.accent);
        blob({{-0.4f, 0.28f}, {0.12f, 0.42f}, {0.42f, 0.16f}, {0.36f, -0.28f}, {0.0f, -0.42f}, {-0.36f, -0.26f}}, c.skin);
        // The nose comes after the face, since it grows out over its front edge.
        poly({{0.3f, 0.06f}, {0.78f, -0.12f}, {0.3f, -0.14f}}, c.skin);
        Eye(svg, 0.16f * w, 0.12f * h, 0.13f * w, Palette("gold"));
        svg.Line({{-0.05f * w, -0.22f * h}, {0.12f * w, -0.3f * h}, {0.3f * w, -0.22f * h}}, kInk, 0.035f);
        poly({{0.05f, -0.26f}, {0.1f, -0.36f}, {0.14f, -0.27f}}, kWhite);
        svg.Highlight(-0.1f * w, 0.28f * h, 0.22f * w, 0.07f * h, 8.0f);
    } else if (kind == "soldier") {
        blob({{-0.34f, 0.2f}, {0.2f, 0.3f}, {0.4f, 0.02f}, {0.34f, -0.34f}, {-0.02f, -0.46f}, {-0.36f, -0.24f}}, c.skin);
        svg.Rect(0.16f * w, -0.2f * h, 0.44f * w, 0.26f * h, 0.06f * w, c.clothShade);  // mask
        svg.Line({{0.0f, -0.2f * h}, {0.36f * w, -0.2f * h}}, kInk, 0.02f);
        svg.Rect(0.2f * w, 0.04f * h, 0.5f * w, 0.2f * h, 0.08f * w, kInk);  // goggles
        svg.Flat().Ellipse(0.28f * w, 0.04f * h, 0.1f * w, 0.07f * h, c.accent);
        svg.Flat().Ellipse(0.3f * w, 0.07f * h, 0.03f * w, 0.025f * h, kWhite);
        // The helmet is drawn after the goggles, so its rim overlaps their upper edge.
        blob({{-0.52f, 0.12f}, {-0.4f, 0.46f}, {0.06f, 0.6f}, {0.44f, 0.42f}, {0.56f, 0.12f}, {0.1f, 0.16f}}, c.cloth);
        svg.Line({{-0.44f * w, 0.14f * h}, {0.52f * w, 0.14f * h}}, c.clothShade, 0.04f);
        svg.Highlight(-0.08f * w, 0.44f * h, 0.3f * w, 0.08f * h, 8.0f);
    } else if (kind == "skull") {
        blob({{-0.4f, 0.26f}, {0.06f, 0.46f}, {0.42f, 0.24f}, {0.44f, -0.1f}, {0.24f, -0.22f}, {-0.2f, -0.22f}, {-0.42f, -0.02f}},
             c.skin);
        blob({{-0.06f, -0.16f}, {0.4f, -0.16f}, {0.4f, -0.44f}, {0.0f, -0.46f}}, c.skinShade);
        for (float x : {0.06f, 0.18f, 0.3f}) svg.Line({{x * w, -0.2f * h}, {x * w, -0.34f * h}}, kInk, 0.02f);
        // Dark sockets first, then the small coloured eye inside the front one; the rear socket
        // stays empty.
        svg.Flat().Ellipse(0.22f * w, 0.04f * h, 0.13f * w, 0.12f * h, kInk);
        svg.Flat().Ellipse(0.24f * w, 0.04f * h, 0.05f * w, 0.05f * h, c.eye);
        svg.Flat().Ellipse(-0.08f * w, 0.04f * h, 0.1f * w, 0.11f * h, kInk);
        poly({{0.36f, -0.08f}, {0.42f, -0.02f}, {0.44f, -0.12f}}, kInk);
        svg.Highlight(-0.1f * w, 0.32f * h, 0.26f * w, 0.07f * h, 8.0f);
    } else if (kind == "ghoul") {
        poly({{-0.2f, 0.16f}, {-0.62f, 0.36f}, {-0.3f, -0.02f}}, c.skinShade);
        blob({{-0.36f, 0.3f}, {0.14f, 0.4f}, {0.38f, 0.14f}, {0.4f, -0.22f}, {0.2f, -0.52f}, {-0.12f, -0.42f}, {-0.38f, -0.1f}},
             c.skin);
        // The open mouth is one dark shape, and the teeth hang from its upper edge.
        blob({{0.06f, -0.14f}, {0.42f, -0.16f}, {0.34f, -0.46f}, {0.12f, -0.42f}}, kInk);
        for (float x : {0.14f, 0.24f, 0.33f}) poly({{x - 0.04f, -0.16f}, {x, -0.27f}, {x + 0.04f, -0.16f}}, kWhite);
        svg.Flat().Ellipse(0.2f * w, 0.1f * h, 0.12f * w, 0.1f * h, kInk);
        svg.Flat().Ellipse(0.23f * w, 0.1f * h, 0.05f * w, 0.045f * h, c.eye);
        svg.Line({{-0.2f * w, 0.26f * h}, {0.08f * w, 0.3f * h}}, c.skinShade, 0.025f);
    } else if (kind == "zombie") {
        blob({{-0.38f, 0.28f}, {0.14f, 0.42f}, {0.42f, 0.18f}, {0.4f, -0.24f}, {0.1f, -0.44f}, {-0.3f, -0.36f}, {-0.44f, -0.04f}},
             c.skin);
        Eye(svg, 0.26f * w, 0.1f * h, 0.1f * w, Palette("white"));
        svg.Flat().Ellipse(0.04f * w, 0.06f * h, 0.05f * w, 0.05f * h, kInk);
        svg.Line({{0.04f * w, -0.22f * h}, {0.36f * w, -0.26f * h}}, kInk, 0.04f);
        svg.Line({{-0.26f * w, 0.2f * h}, {-0.1f * w, -0.04f * h}}, c.skinShade, 0.025f);
        // Two stitches across the scar drawn above, at 0.3 and 0.6 of its length. For 0.3 the
        // middle lies at -0.26 + 0.048 = -0.212 of the width and 0.2 - 0.072 = 0.128 of the
        // height. If the scar moves, these numbers have to move with it.
        for (float t : {0.3f, 0.6f}) {
            float x = -0.26f * w + 0.16f * w * t, y = 0.2f * h - 0.24f * h * t;
            svg.Line({{x - 0.04f * w, y - 0.03f * h}, {x + 0.04f * w, y + 0.03f * h}}, kInk, 0.018f);
        }
        poly({{-0.38f, 0.3f}, {-0.26f, 0.54f}, {-0.14f, 0.36f}, {0.0f, 0.56f}, {0.06f, 0.38f}, {0.2f, 0.48f}, {0.16f, 0.3f}},
             c.clothShade);
    } else if (kind == "ogre") {
        blob({{-0.4f, 0.2f}, {0.0f, 0.4f}, {0.38f, 0.2f}, {0.46f, -0.16f}, {0.2f, -0.42f}, {-0.3f, -0.36f}, {-0.46f, -0.06f}},
             c.skin);
        blob({{0.0f, -0.12f}, {0.5f, -0.1f}, {0.54f, -0.36f}, {0.2f, -0.5f}, {-0.04f, -0.36f}}, c.skinShade);
        poly({{0.3f, -0.14f}, {0.36f, 0.02f}, {0.44f, -0.14f}}, kWhite);
        MeanEye(svg, 0.22f * w, 0.12f * h, 0.06f * w, c.eye);
        blob({{0.28f, 0.0f}, {0.42f, 0.04f}, {0.46f, -0.06f}, {0.32f, -0.08f}}, c.skinShade);
        poly({{-0.12f, 0.34f}, {-0.04f, 0.62f}, {0.08f, 0.36f}}, c.cloth);
        svg.Highlight(-0.14f * w, 0.24f * h, 0.24f * w, 0.07f * h, 12.0f);
    } else if (kind == "yeti") {
        // The horn uses the metal colour and the face patch below the cloth colour, so a
        // description recolours them through those two names.
        poly({{-0.16f, 0.32f}, {-0.42f, 0.66f}, {-0.02f, 0.4f}}, c.metal);
        std::vector<Point> fur;
        // Points on an ellipse, alternately at 0.48 and 0.4 of the size, make seven tufts. The
        // count has to stay even, or two outer points would meet where the outline closes.
        for (int i = 0; i < 14; ++i) {
            float a = 6.2832f * i / 14.0f, r = i % 2 ? 0.4f : 0.48f;
            fur.push_back({std::cos(a) * r * w, std::sin(a) * r * h});
        }
        svg.Blob(fur, c.skin);
        blob({{0.0f, 0.16f}, {0.4f, 0.14f}, {0.46f, -0.18f}, {0.2f, -0.3f}, {-0.02f, -0.12f}}, c.cloth);
        MeanEye(svg, 0.22f * w, 0.04f * h, 0.06f * w, Palette("gem"));
        poly({{0.16f, -0.18f}, {0.2f, -0.32f}, {0.26f, -0.18f}}, kWhite);
        poly({{0.32f, -0.16f}, {0.36f, -0.3f}, {0.4f, -0.16f}}, kWhite);
        svg.Highlight(-0.16f * w, 0.22f * h, 0.2f * w, 0.07f * h, 20.0f);
    } else if (kind == "gremlin") {
        poly({{-0.2f, 0.2f}, {-0.84f, 0.62f}, {-0.7f, 0.2f}, {-0.56f, 0.3f}, {-0.3f, -0.06f}}, c.skin);
        poly({{-0.3f, 0.16f}, {-0.66f, 0.44f}, {-0.32f, 0.04f}}, c.accent);
        blob({{-0.36f, 0.26f}, {0.12f, 0.4f}, {0.42f, 0.12f}, {0.36f, -0.3f}, {-0.04f, -0.4f}, {-0.36f, -0.2f}}, c.skin);
        Eye(svg, 0.2f * w, 0.1f * h, 0.16f * w, Palette("gold"));
        svg.Line({{0.02f * w, -0.22f * h}, {0.38f * w, -0.2f * h}}, kInk, 0.03f);
        for (float x : {0.08f, 0.18f, 0.28f}) poly({{x - 0.04f, -0.21f}, {x, -0.31f}, {x + 0.04f, -0.2f}}, kWhite);
        svg.Highlight(-0.1f * w, 0.26f * h, 0.22f * w, 0.07f * h, 8.0f);
    } else {  // robot
        svg.Line({{-0.1f * w, 0.36f * h}, {-0.16f * w, 0.62f * h}}, kInk, 0.03f);
        // Both radii use the width, so the ball stays round although the head is lower than it is
        // wide.
        svg.Ellipse(-0.16f * w, 0.64f * h, 0.06f * w, 0.06f * w, c.accent);
        svg.Rect(0.0f, 0.0f, 0.84f * w, 0.76f * h, 0.12f * w, c.metal);
        svg.Rect(0.18f * w, 0.04f * h, 0.5f * w, 0.24f * h, 0.1f * w, kInk);
        svg.Flat().Rect(0.26f * w, 0.04f * h, 0.26f * w, 0.1f * h, 0.05f * w, c.eye);
        svg.Rect(-0.3f * w, -0.06f * h, 0.14f * w, 0.3f * h, 0.04f * w, Shade(c.metal, 0.7f));
        for (float x : {0.06f, 0.18f, 0.3f}) svg.Line({{x * w, -0.22f * h}, {x * w, -0.3f * h}}, kInk, 0.02f);
        svg.Highlight(-0.08f * w, 0.28f * h, 0.34f * w, 0.07f * h);
    }
    return svg;
}

// Works like Head: fractions of the torso's size, later shapes on top, and a last branch that
// catches unknown words, here the tunic.
Sketch Torso(const std::string& kind, const Body& b, const Colours& c) {
    const float w = b.torsoW, h = b.torsoH;
    Sketch svg(w * 1.5f, h * 1.3f);
    auto blob = [&](const std::vector<Point>& pts, const std::string& fill) { svg.Blob(Scaled(pts, w, h), fill); };
    auto poly = [&](const std::vector<Point>& pts, const std::string& fill) { svg.Polygon(Scaled(pts, w, h), fill); };
    // The body outline shared by the vest, armour, rags and tunic; the other kinds bring their own
    // shape.
    std::vector<Point> trunk = {{-0.42f, 0.44f}, {0.4f, 0.46f}, {0.5f, 0.0f}, {0.4f, -0.46f}, {-0.4f, -0.46f}, {-0.5f, 0.0f}};
    if (kind == "vest") {
        // a leather vest over a bare chest, open down the front
        blob(trunk, c.cloth);
        // The bare chest is laid over the front of the vest, which makes it look open without a
        // second vest shape.
        blob({{0.08f, 0.44f}, {0.42f, 0.42f}, {0.44f, 0.0f}, {0.3f, -0.12f}}, c.skin);
        svg.Line({{-0.3f * w, 0.3f * h}, {-0.3f * w, -0.2f * h}}, c.clothShade, 0.025f);
        svg.Rect(0.0f, -0.36f * h, 0.96f * w, 0.14f * h, 0.03f, c.clothShade);
        svg.Rect(0.1f * w, -0.36f * h, 0.14f * w, 0.12f * h, 0.02f, Palette("gold"));
    } else if (kind == "armor") {
        blob(trunk, c.cloth);
        svg.Rect(0.08f * w, 0.04f * h, 0.78f * w, 0.66f * h, 0.08f * w, c.clothShade);
        svg.Rect(0.18f * w, -0.1f * h, 0.22f * w, 0.18f * h, 0.03f, c.cloth);
        svg.Rect(-0.14f * w, -0.1f * h, 0.22f * w, 0.18f * h, 0.03f, c.cloth);
        svg.Rect(0.0f, -0.38f * h, 0.98f * w, 0.12f * h, 0.03f, c.boots);
    } else if (kind == "ribs") {
        // The spine is drawn twice, a wide dark line and a narrower bone-coloured one on top,
        // which leaves a dark edge on both sides.
        svg.Line({{-0.1f * w, 0.42f * h}, {-0.1f * w, -0.42f * h}}, kInk, 0.1f);
        svg.Line({{-0.1f * w, 0.42f * h}, {-0.1f * w, -0.42f * h}}, c.skin, 0.055f);
        // Each rib starts at the spine's x of -0.1 and bends forward, placed by its height y.
        for (float y : {0.28f, 0.1f, -0.08f}) {
            svg.Blob({{-0.1f * w, (y + 0.06f) * h}, {0.36f * w, (y + 0.04f) * h}, {0.4f * w, (y - 0.06f) * h},
                      {0.28f * w, (y - 0.08f) * h}, {-0.1f * w, (y - 0.03f) * h}},
                     c.skin);
        }
        blob({{-0.36f, -0.3f}, {0.3f, -0.3f}, {0.36f, -0.48f}, {-0.4f, -0.48f}}, c.skinShade);
    } else if (kind == "rags") {
        blob(trunk, c.skin);
        poly({{-0.48f, 0.4f}, {-0.1f, 0.46f}, {0.1f, 0.3f}, {0.3f, 0.46f}, {0.5f, 0.3f}, {0.48f, -0.3f}, {0.36f, -0.5f},
              {0.2f, -0.34f}, {0.04f, -0.52f}, {-0.14f, -0.36f}, {-0.3f, -0.5f}, {-0.5f, -0.3f}},
             c.cloth);
        svg.Line({{-0.2f * w, 0.1f * h}, {0.1f * w, -0.1f * h}}, c.clothShade, 0.03f);
        svg.Flat().Ellipse(0.24f * w, 0.02f * h, 0.07f * w, 0.06f * h, c.skinShade);
    } else if (kind == "belly") {
        blob({{-0.44f, 0.46f}, {0.36f, 0.46f}, {0.58f, 0.0f}, {0.44f, -0.44f}, {-0.36f, -0.46f}, {-0.5f, 0.0f}}, c.skin);
        svg.Ellipse(0.12f * w, -0.06f * h, 0.42f * w, 0.36f * h, c.skinShade);
        svg.Line({{-0.34f * w, 0.44f * h}, {0.4f * w, -0.2f * h}}, c.cloth, 0.06f);
        poly({{-0.46f, -0.3f}, {0.46f, -0.3f}, {0.4f, -0.52f}, {0.1f, -0.44f}, {-0.2f, -0.54f}, {-0.44f, -0.46f}}, c.cloth);
        svg.Highlight(0.18f * w, 0.12f * h, 0.2f * w, 0.08f * h, 20.0f);
    } else if (kind == "fur") {
        std::vector<Point> fur;
        // Eighteen points at alternating distances give nine tufts; as with the yeti's head, the
        // count must be even.
        for (int i = 0; i < 18; ++i) {
            float a = 6.2832f * i / 18.0f, r = i % 2 ? 0.44f : 0.52f;
            fur.push_back({std::cos(a) * r * w, std::sin(a) * r * h});
        }
        svg.Blob(fur, c.skin);
        blob({{0.0f, 0.2f}, {0.34f, 0.2f}, {0.36f, -0.26f}, {0.04f, -0.3f}}, Shade(c.skin, 0.9f));
        svg.Highlight(-0.14f * w, 0.22f * h, 0.2f * w, 0.08f * h, 20.0f);
    } else if (kind == "metal") {
        svg.Rect(0.0f, 0.02f * h, 0.96f * w, 0.9f * h, 0.14f * w, c.metal);
        svg.Rect(0.1f * w, 0.06f * h, 0.54f * w, 0.5f * h, 0.08f * w, Shade(c.metal, 0.72f));
        // Round because both radii are taken from the width.
        svg.Ellipse(0.1f * w, 0.06f * h, 0.13f * w, 0.13f * w, c.eye);
        svg.Flat().Ellipse(0.13f * w, 0.09f * h, 0.04f * w, 0.04f * w, kWhite);
        svg.Rect(0.0f, -0.38f * h, 0.8f * w, 0.12f * h, 0.04f, c.clothShade);
        svg.Highlight(-0.24f * w, 0.36f * h, 0.3f * w, 0.07f * h);
    } else {  // tunic
        blob(trunk, c.cloth);
        svg.Line({{0.1f * w, 0.44f * h}, {0.2f * w, 0.16f * h}, {0.3f * w, 0.44f * h}}, kInk, 0.02f);
        svg.Rect(0.0f, -0.3f * h, 0.98f * w, 0.13f * h, 0.03f, c.clothShade);
        svg.Rect(0.14f * w, -0.3f * h, 0.12f * w, 0.11f * h, 0.02f, Palette("gold"));
    }
    return svg;
}

// Draws a hand around the wrist at the origin, sized by the radius r. A word not handled here,
// such as the default "fist", gives a plain ball in the skin colour.
Sketch Hand(const std::string& kind, const Body& b, const Colours& c) {
    const float r = b.hand;
    Sketch svg(r * 3.0f, r * 3.0f);
    if (kind == "claw") {
        // Three claws at -40, -10 and 20 degrees. Their bases sit at 0.6 r, inside the palm, which
        // is drawn afterwards and hides them; the tips reach out to 1.45 r and are pulled down by
        // 0.3 r.
        for (float a : {-40.0f, -10.0f, 20.0f}) {
            float rad = a * 3.14159f / 180.0f;
            svg.Polygon({{r * 0.6f * std::cos(rad + 0.3f), r * 0.6f * std::sin(rad + 0.3f)},
                         {r * 1.45f * std::cos(rad), r * 1.45f * std::sin(rad) - r * 0.3f},
                         {r * 0.6f * std::cos(rad - 0.3f), r * 0.6f * std::sin(rad - 0.3f)}},
                        kWhite);
        }
        svg.Ellipse(0.0f, 0.0f, r, r, c.skin);
    } else if (kind == "bone") {
        svg.Ellipse(0.0f, 0.0f, r * 0.8f, r * 0.8f, c.skin);
        svg.Line({{0.0f, 0.0f}, {r * 1.1f, -r * 0.5f}}, c.skin, 0.035f);
    } else if (kind == "metal") {
        svg.Rect(0.0f, 0.0f, r * 2.0f, r * 1.8f, r * 0.4f, Shade(c.metal, 0.8f));
    } else if (kind == "glove") {
        // Gloves share the colour of the boots.
        svg.Ellipse(0.0f, 0.0f, r, r, c.boots);
    } else {
        svg.Ellipse(0.0f, 0.0f, r, r, c.skin);
    }
    return svg;
}

Sketch Foot(const std::string& kind, const Body& b, const Colours& c) {
    // The foot's length follows the leg's thickness, 0.16 giving 0.272, while its height comes
    // from the scale alone.
    const float w = b.legW * 1.7f, h = b.foot;
    Sketch svg(w + 0.1f, h + 0.1f);
    if (kind == "bare") {
        svg.Blob({{-w * 0.45f, h * 0.4f}, {w * 0.2f, h * 0.5f}, {w * 0.5f, 0.0f}, {w * 0.45f, -h * 0.5f}, {-w * 0.45f, -h * 0.5f}},
                 c.skin);
        for (float x : {0.18f, 0.34f}) svg.Line({{w * x, -h * 0.5f}, {w * x, -h * 0.1f}}, kInk, 0.02f);
    } else if (kind == "claw") {
        // The claw is drawn before the foot, which then covers its root.
        svg.Polygon({{w * 0.3f, -h * 0.2f}, {w * 0.62f, -h * 0.5f}, {w * 0.3f, -h * 0.5f}}, kWhite);
        svg.Blob({{-w * 0.4f, h * 0.45f}, {w * 0.2f, h * 0.4f}, {w * 0.42f, -h * 0.3f}, {-w * 0.4f, -h * 0.5f}}, c.skin);
    } else if (kind == "bone") {
        svg.Rect(0.0f, 0.0f, w * 0.8f, h * 0.7f, h * 0.3f, c.skin);
    } else if (kind == "metal") {
        svg.Rect(0.04f, 0.0f, w, h, h * 0.3f, Shade(c.metal, 0.75f));
    } else {
        svg.Blob({{-w * 0.42f, h * 0.5f}, {w * 0.1f, h * 0.5f}, {w * 0.52f, 0.0f}, {w * 0.5f, -h * 0.5f}, {-w * 0.44f, -h * 0.5f}},
                 c.boots);
    }
    return svg;
}

// Weapons lie along +x from the grip at the origin.
Sketch Weapon(const std::string& kind, const Colours& c) {
    // The measures are plain rig units and take nothing from Body, so a weapon is drawn the same
    // size for a small and a large figure.
    if (kind == "rifle") {
        Sketch svg(0.72f, 0.3f);
        svg.Rect(0.3f, 0.03f, 0.34f, 0.05f, 0.02f, Palette("gray_shade"));
        svg.Rect(-0.14f, 0.0f, 0.2f, 0.1f, 0.03f, c.wood);
        svg.Rect(0.08f, 0.02f, 0.34f, 0.12f, 0.03f, Palette("panel"));
        svg.Rect(0.12f, -0.08f, 0.08f, 0.14f, 0.02f, Palette("panel_shade"));
        svg.Highlight(0.06f, 0.05f, 0.2f, 0.03f);
        return svg;
    }
    if (kind == "blaster") {
        Sketch svg(0.66f, 0.34f);
        svg.Polygon({{0.12f, 0.06f}, {0.36f, 0.12f}, {0.36f, -0.06f}, {0.12f, -0.02f}}, c.metal);
        svg.Rect(0.02f, 0.02f, 0.22f, 0.14f, 0.04f, c.wood);
        svg.Rect(-0.04f, -0.08f, 0.08f, 0.14f, 0.03f, c.wood);
        svg.Ellipse(0.36f, 0.03f, 0.03f, 0.09f, Palette("gray_shade"));
        svg.Highlight(0.22f, 0.07f, 0.14f, 0.03f, 8.0f);
        return svg;
    }
    if (kind == "cannon") {
        Sketch svg(0.74f, 0.36f);
        svg.Rect(0.14f, 0.02f, 0.46f, 0.2f, 0.06f, Shade(c.metal, 0.75f));
        svg.Rect(0.36f, 0.02f, 0.06f, 0.26f, 0.02f, c.accent);
        svg.Rect(-0.06f, -0.06f, 0.1f, 0.16f, 0.03f, Palette("panel"));
        svg.Highlight(0.1f, 0.08f, 0.3f, 0.04f);
        return svg;
    }
    if (kind == "cleaver") {
        Sketch svg(0.7f, 0.34f);
        svg.Rect(0.0f, 0.0f, 0.24f, 0.07f, 0.03f, c.wood);
        svg.Polygon({{0.1f, 0.04f}, {0.44f, 0.1f}, {0.46f, -0.12f}, {0.12f, -0.1f}}, c.metal);
        svg.Line({{0.14f, -0.09f}, {0.45f, -0.11f}}, kWhite, 0.02f);
        svg.Flat().Ellipse(0.16f, 0.0f, 0.02f, 0.02f, kInk);
        return svg;
    }
    if (kind == "club") {
        Sketch svg(1.0f, 0.42f);
        svg.Blob({{-0.14f, 0.04f}, {0.2f, 0.08f}, {0.46f, 0.16f}, {0.5f, -0.12f}, {0.2f, -0.06f}, {-0.14f, -0.04f}}, c.wood);
        // The spikes follow the club's rising upper edge: at x = 0.24 the base is at 0.11 and the
        // tip at 0.192, at x = 0.46 they are at 0.165 and 0.258.
        for (float x : {0.24f, 0.36f, 0.46f}) {
            svg.Polygon({{x - 0.03f, 0.1f + (x - 0.2f) * 0.25f}, {x, 0.18f + (x - 0.2f) * 0.3f}, {x + 0.03f, 0.1f + (x - 0.2f) * 0.25f}},
                        c.metal);
        }
        svg.Highlight(0.28f, 0.04f, 0.18f, 0.03f, 8.0f);
        return svg;
    }
    // bomb, held out on the palm
    Sketch svg(0.4f, 0.42f);
    // Reached by any word not handled above, though Parts asks for a picture only when HoldOf
    // knows the weapon, so here that is "bomb".
    svg.Line({{0.08f, 0.12f}, {0.1f, 0.2f}, {0.16f, 0.22f}}, Palette("brown"), 0.025f);
    svg.Flat().Ellipse(0.16f, 0.22f, 0.03f, 0.03f, Palette("orange"));
    svg.Ellipse(0.06f, 0.0f, 0.12f, 0.12f, Palette("panel"));
    svg.Rect(0.06f, 0.11f, 0.08f, 0.04f, 0.01f, Palette("gray_shade"));
    svg.Highlight(0.02f, 0.05f, 0.08f, 0.03f, 30.0f);
    return svg;
}

// the walkie-talkie of the radio clips
Sketch RadioPicture(const Colours& c) {
    Sketch svg(0.24f, 0.4f);
    svg.Line({{0.035f, 0.05f}, {0.035f, 0.17f}}, kInk, 0.03f);
    svg.Rect(0.0f, -0.04f, 0.12f, 0.22f, 0.025f, Palette("panel"));
    svg.Flat().Rect(0.0f, 0.0f, 0.07f, 0.06f, 0.01f, c.accent);
    svg.Flat().Ellipse(0.0f, -0.09f, 0.018f, 0.018f, Palette("gold"));
    return svg;
}

// ---- the rig -------------------------------------------------------------------------------

enum class Hold { Gun, Melee, Claws, Bomb, Out };

// The weapon decides first; `arms` counts only when the weapon is none of those listed. An unknown
// weapon therefore leaves the figure with empty hands and no weapon part. A new weapon needs a
// line here as well as a picture in Weapon.
Hold HoldOf(const std::string& weapon, const std::string& arms) {
    if (weapon == "rifle" || weapon == "blaster" || weapon == "cannon") return Hold::Gun;
    if (weapon == "cleaver" || weapon == "club") return Hold::Melee;
    if (weapon == "bomb") return Hold::Bomb;
    return arms == "out" ? Hold::Out : Hold::Claws;
}

// set-up angles of the arms for what the hands hold: front upper, front lower, back upper, back lower
struct ArmPose {
    // Degrees from an arm hanging straight down, positive toward the front. The lower angle is
    // added to the upper one, because the forearm's bone is a child of the upper arm's.
    float fu, fl, bu, bl;
};

ArmPose PoseOf(Hold hold) {
    switch (hold) {
        // 68 + 22 = 90 brings the near forearm level. The gun's bone then turns by -90, which
        // cancels this and lays the gun along +x, as it is drawn. Changing either angle tilts the
        // barrel.
        case Hold::Gun: return {68.0f, 22.0f, 46.0f, 50.0f};
        case Hold::Melee: return {12.0f, 58.0f, 20.0f, 30.0f};
        // 36 + 56 = 92, which the weapon bone's -90 brings back to 2, so the bomb rides nearly
        // upright on the hand.
        case Hold::Bomb: return {36.0f, 56.0f, 30.0f, 60.0f};
        case Hold::Out: return {80.0f, 8.0f, 72.0f, 14.0f};
        case Hold::Claws: break;
    }
    return {26.0f, 38.0f, 16.0f, 34.0f};
}

// Builds one biped from its description. What the hands hold, worked out once in the constructor,
// steers the rest: which bones exist, which weapon is drawn and how the clips move the arms.
class BipedRig {
public:
    explicit BipedRig(const Look& look)
        : look_(look), body_(BodyOf(look)), weapon_(look.Word("weapon", "none")),
          hold_(HoldOf(weapon_, look.Word("arms"))), armed_(hold_ == Hold::Gun) {}

    RigOutput Build() {
        // Bones come first, since parts and clips refer to them by name and Bones also stores the
        // root scale that Die uses. The parts are made once per skin, the clips once for all
        // skins.
        Bones();
        for (const std::string& skin : look_.Skins()) Parts(skin);
        Clips();
        return rig_.Finish();
    }

private:
    void Bones() {
        const Body& b = body_;
        ArmPose arms = PoseOf(hold_);
        // Comes before the hip, which hangs from bone_root.
        rootScale_ = RootBones(rig_, look_, armed_, 1.32f);
        rig_.Bone("hip", "bone_root", 0.0f, b.Hip());
        // A positive hunch turns the torso forward, toward +x, hence the minus. The head takes 0.6
        // of it back: with a hunch of 20 the head ends up tilted 8 forward instead of 20, so the
        // face still looks ahead.
        rig_.Bone("torso", "hip", 0.0f, 0.0f, -b.lean, b.torsoH);
        rig_.Bone("head", "torso", b.torsoW * 0.08f, b.torsoH * 0.88f, b.lean * 0.6f, b.headH);
        const float shoulder = b.torsoH * 0.8f;
        // The shoulders sit at 80 percent of the torso's height, the far arm a little behind the
        // middle and the near arm the same distance in front. The lower bones start at the end of
        // the upper ones, at -armU, so they follow when those turn.
        rig_.Bone("arm_b", "torso", -b.torsoW * 0.12f, shoulder, arms.bu, b.armU);
        rig_.Bone("arm_b2", "arm_b", 0.0f, -b.armU, arms.bl, b.armL);
        rig_.Bone("hand_b", "arm_b2", 0.0f, -b.armL);
        rig_.Bone("arm_f", "torso", b.torsoW * 0.12f, shoulder, arms.fu, b.armU);
        rig_.Bone("arm_f2", "arm_f", 0.0f, -b.armU, arms.fl, b.armL);
        rig_.Bone("hand_f", "arm_f2", 0.0f, -b.armL);
        // The gun and weapon bones exist only for the holds that need them, so a clip may move
        // them only after testing for the same hold, as Attack does.
        if (armed_) rig_.Bone("bone_gun", "hand_f", 0.0f, 0.0f, -90.0f, 0.4f);
        if (hold_ == Hold::Melee) rig_.Bone("weapon", "hand_f", 0.0f, 0.0f, -12.0f, 0.5f);
        if (hold_ == Hold::Bomb) rig_.Bone("weapon", "hand_f", 0.0f, 0.0f, -90.0f, 0.2f);
        // The legs hang from the hip and not from the torso, so a clip can bend or sway the upper
        // body while the feet stay where they are.
        rig_.Bone("leg_b", "hip", -b.torsoW * 0.16f, 0.02f, 0.0f, b.legU);
        rig_.Bone("leg_b2", "leg_b", 0.0f, -b.legU, 0.0f, b.legL);
        rig_.Bone("leg_f", "hip", b.torsoW * 0.16f, 0.02f, 0.0f, b.legU);
        rig_.Bone("leg_f2", "leg_f", 0.0f, -b.legU, 0.0f, b.legL);
    }

    // Draws one skin on the shared bones. Parts are layered in the order of the calls, from the
    // far limbs to the near ones, so moving a call changes what covers what.
    void Parts(const std::string& skin) {
        const Body& b = body_;
        Colours c = ColoursOf(look_, skin);
        rig_.Skin(skin);
        // Sleeves cover the upper arm only; the forearms below always use the skin colour.
        std::string armColour = look_.Word("sleeves") == "yes" ? c.cloth : c.skin;
        std::string legColour = look_.Word("legs") == "skin" ? c.skin : c.pants;
        std::string hand = look_.Word("hand", "fist"), foot = look_.Word("foot", "boot");
        auto shade = [](const std::string& colour) { return Shade(colour, 0.82f); };
        // the far side first, a shade darker
        rig_.Part("arm_b", "arm_b", "arm_b", Capsule(b.armU, b.armW, shade(armColour)), 0.0f, -b.armU * 0.5f);
        rig_.Part("arm_b2", "arm_b2", "arm_b2", Capsule(b.armL, b.armW * 0.92f, shade(c.skin)), 0.0f, -b.armL * 0.5f);
        // A copy of the colours with skin and boots darkened, so the far hand and foot match their
        // shaded limbs while the near ones keep the originals.
        Colours far = c;
        far.skin = shade(c.skin);
        far.boots = shade(c.boots);
        rig_.Part("hand_b", "hand_b", "hand_b", Hand(hand, b, far), 0.0f, 0.0f);
        rig_.Part("leg_b", "leg_b", "leg_b", Capsule(b.legU, b.legW, shade(legColour)), 0.0f, -b.legU * 0.5f);
        rig_.Part("leg_b2", "leg_b2", "leg_b2", Capsule(b.legL, b.legW * 0.9f, shade(legColour)), 0.0f, -b.legL * 0.5f);
        // The foot is fixed to the shin's bone and has no bone of its own, so it turns with the
        // shin. It sits 0.3 of the leg's thickness forward to make the toes stick out.
        rig_.Part("foot_b", "leg_b2", "foot_b", Foot(foot, b, far), b.legW * 0.3f, -b.legL - b.foot * 0.1f);
        rig_.Part("leg_f", "leg_f", "leg_f", Capsule(b.legU, b.legW, legColour), 0.0f, -b.legU * 0.5f);
        rig_.Part("leg_f2", "leg_f2", "leg_f2", Capsule(b.legL, b.legW * 0.9f, legColour), 0.0f, -b.legL * 0.5f);
        rig_.Part("foot_f", "leg_f2", "foot_f", Foot(foot, b, c), b.legW * 0.3f, -b.legL - b.foot * 0.1f);
        // "tunic" is not tested for in Torso; it reaches the last branch there.
        rig_.Part("torso", "torso", "torso", Torso(look_.Word("torso", "tunic"), b, c), 0.0f, b.torsoH * 0.5f);
        rig_.Part("head", "head", "head", Head(look_.Word("head", "orc"), b, c), b.headW * 0.12f, b.headH * 0.36f);
        // The weapon goes on after the torso and head but before the near arm and hand, so the
        // fingers close over the grip.
        if (armed_) rig_.Part("slot_gun", "bone_gun", "gun", Weapon(weapon_, c), weapon_ == "rifle" ? -0.05f : 0.06f, 0.0f);
        if (hold_ == Hold::Melee) {
            // The club is moved further out along its bone than the cleaver, 0.3 against 0.2.
            rig_.Part("weapon", "weapon", "weapon", Weapon(weapon_, c), weapon_ == "club" ? 0.3f : 0.2f, 0.0f);
        }
        if (hold_ == Hold::Bomb) rig_.Part("weapon", "weapon", "weapon", Weapon(weapon_, c), 0.1f, 0.02f);
        rig_.Part("arm_f", "arm_f", "arm_f", Capsule(b.armU, b.armW, armColour), 0.0f, -b.armU * 0.5f);
        rig_.Part("arm_f2", "arm_f2", "arm_f2", Capsule(b.armL, b.armW * 0.92f, c.skin), 0.0f, -b.armL * 0.5f);
        rig_.Part("hand_f", "hand_f", "hand_f", Hand(hand, b, c), 0.0f, 0.0f);
        // in front of all: held up to the mouth it would hide behind the head and the near arm
        rig_.Part("radio", "hand_b", "radio", RadioPicture(c), 0.0f, b.headH * 0.3f, 0.0f, false);
    }

    // ---- clips ---------------------------------------------------------------------------

    // the legs of a walking or running cycle: swing of the thighs, lift of the knees
    void Stride(Clip& clip, float swing, float lift) {
        // q is a quarter of the cycle. The thighs swing in opposite directions, and the last key
        // repeats the first so the clip loops without a jump.
        const float d = clip.duration(), q = d * 0.25f;
        clip.RotateAt("leg_f", {{0, swing}, {2 * q, -swing}, {4 * q, swing}});
        clip.RotateAt("leg_b", {{0, -swing}, {2 * q, swing}, {4 * q, -swing}});
        // The knee bends most in the middle of the thigh's way forward, so the foot clears the
        // ground while it is brought to the front. For the near leg that is 3q, for the far leg,
        // half a cycle apart, q. Negative angles fold the shin backward.
        clip.RotateAt("leg_f2", {{0, -6}, {q, -8}, {2 * q, -10}, {3 * q, -lift}, {4 * q, -6}});
        clip.RotateAt("leg_b2", {{0, -10}, {q, -lift}, {2 * q, -6}, {3 * q, -8}, {4 * q, -10}});
        // Two bobs per cycle, one for each step, and higher with longer strides: a swing of 24
        // gives about 0.034, one of 40 gives 0.056.
        Bob(clip, "hip", swing * 0.0014f, 2.0f, -0.25f);
    }

    void ArmsSwing(Clip& clip, float swing) {
        // Empty hands swing against each other, half a cycle apart. Arms held out move a quarter
        // as much, 5 instead of 20 when walking, so that they stay in front.
        if (hold_ == Hold::Claws || hold_ == Hold::Out) {
            float s = hold_ == Hold::Out ? swing * 0.25f : swing;
            Sway(clip, "arm_f", s, 1.0f, 0.25f);
            Sway(clip, "arm_b", s, 1.0f, 0.75f);
        } else {
            // Hands that hold something barely move, whatever the stride, so the weapon stays
            // steady.
            Sway(clip, "arm_f", 3.0f, 2.0f, 0.1f);
            Sway(clip, "arm_b", 4.0f, 2.0f, 0.2f);
        }
    }

    // Breathing on the spot. `energy` scales the swaying and the bob, and the differing phases
    // make head and arms follow the torso a little late instead of moving as one block.
    void Idle(Clip& clip, float energy) {
        Bob(clip, "hip", -0.014f * energy, 1.0f);
        Sway(clip, "torso", 1.6f * energy, 1.0f, 0.1f);
        Sway(clip, "head", 3.0f * energy, 1.0f, 0.3f);
        Sway(clip, "arm_f", 2.5f * energy, 1.0f, 0.35f);
        Sway(clip, "arm_b", 3.5f * energy, 1.0f, 0.2f);
        Sway(clip, "arm_f2", 2.0f * energy, 1.0f, 0.45f);
        // Ends on the scale it starts with, so the loop has no jump; this swelling of the chest
        // doesn't depend on `energy`.
        clip.ScaleAt("torso", {{0, 1, 1}, {clip.duration() * 0.5f, 1.02f, 1.03f}, {clip.duration(), 1, 1}});
    }

    // the main attack: a shot with recoil, or a blow with wind-up and follow-through
    void Attack(Clip& clip, float hit) {
        // `hit` must lie between 0 and the clip's end, so that the keys below stay in order of
        // time. `after` is 35 percent of the way from the hit to the end: a clip of 0.3 with its
        // hit at 0.06 gives 0.144.
        const float d = clip.duration(), after = hit + (d - hit) * 0.35f;
        if (armed_) {
            // Angles in the clips are added to the set-up pose, so 0 means the aiming pose. The
            // arm dips slightly, is thrown up by the shot at `hit`, and settles.
            clip.RotateAt("arm_f", {{0, 0}, {hit * 0.6f, -3}, {hit, 14, 0, "out"}, {after, 4}, {d, 0}});
            clip.RotateAt("bone_gun", {{0, 0}, {hit, 8, 0, "out"}, {after, 2}, {d, 0}});
            clip.RotateAt("torso", {{0, 0}, {hit * 0.6f, -2}, {hit, 6, 0, "out"}, {after, 1}, {d, 0}});
            clip.RotateAt("head", {{0, 0}, {hit, 4}, {d, 0}});
            // The body is pushed back at the shot, against the firing direction.
            clip.MoveAt("hip", {{0, 0, 0}, {hit * 0.6f, 0.01f, -0.01f}, {hit, -0.04f, 0, "out"}, {after, -0.01f, 0}, {d, 0, 0}});
            return;
        }
        // The blows wind up until 70 percent of the time to the hit, which leaves the last 30
        // percent for a fast strike.
        const float wind = hit * 0.7f;
        if (hold_ == Hold::Bomb) {
            // Crouches, then leaps forward and up with both arms raised, as it carries the bomb in
            // itself instead of throwing it.
            clip.MoveAt("hip", {{0, 0, 0}, {wind, -0.02f, -0.08f}, {hit, 0.16f, 0.18f, "out"}, {after, 0.1f, 0.04f}, {d, 0, 0}});
            clip.RotateAt("arm_f", {{0, 0}, {wind, -30}, {hit, 80, 0, "out"}, {d, 0}});
            clip.RotateAt("arm_b", {{0, 0}, {wind, -30}, {hit, 70, 0, "out"}, {d, 0}});
            clip.RotateAt("torso", {{0, 0}, {wind, 8}, {hit, -18}, {d, 0}});
            return;
        }
        if (hold_ == Hold::Out) {
            // a grab: sway back with the arms up a little, lunge in with them closing, hold on
            clip.RotateAt("arm_f", {{0, 0}, {wind, 18}, {hit, -24, 0, "out"}, {after, -30}, {d, 0}});
            // The far arm arrives 0.03 later than the near one, so the two hands don't close as
            // one piece.
            clip.RotateAt("arm_b", {{0, 0}, {wind, 24}, {hit + 0.03f, -18, 0, "out"}, {after + 0.03f, -26}, {d, 0}});
            clip.RotateAt("torso", {{0, 0}, {wind, 8}, {hit, -20, 0, "out"}, {after, -22}, {d, 0}});
            clip.RotateAt("head", {{0, 0}, {wind, 10}, {hit, -12}, {d, 0}});
            clip.MoveAt("hip", {{0, 0, 0}, {wind, -0.04f, 0}, {hit, 0.12f, -0.03f, "out"}, {after, 0.13f, -0.04f}, {d, 0, 0}});
            clip.RotateAt("leg_f", {{0, 0}, {hit, 22}, {after, 24}, {d, 0}});
            clip.RotateAt("leg_b", {{0, 0}, {hit, -16}, {after, -18}, {d, 0}});
            return;
        }
        // Gun, bomb and outstretched arms have returned by now, so this is true for claws alone.
        bool both = hold_ != Hold::Melee;
        // The near arm is lifted far up, then brought down past its resting angle and a little
        // further after the hit, which gives the blow its follow-through.
        clip.RotateAt("arm_f", {{0, 0}, {wind, 105}, {hit, -55, 0, "out"}, {after, -68}, {d, 0}});
        clip.RotateAt("arm_f2", {{0, 0}, {wind, 25}, {hit, -30}, {d, 0}});
        if (both) {
            // With claws the far arm strikes too, 0.04 after the near one.
            clip.RotateAt("arm_b", {{0, 0}, {wind * 0.8f, -40}, {hit + 0.04f, 90, 0, "out"}, {after + 0.04f, 70}, {d, 0}});
        } else {
            clip.RotateAt("arm_b", {{0, 0}, {wind, -30}, {hit, 20}, {d, 0}});
            // The weapon's bone is present in this branch, as it belongs to the melee hold. It
            // lags behind the arm in the wind-up and whips past it at the hit.
            clip.RotateAt("weapon", {{0, 0}, {wind, 25}, {hit, -20}, {after, -10}, {d, 0}});
        }
        clip.RotateAt("torso", {{0, 0}, {wind, 10}, {hit, -14, 0, "out"}, {after, -16}, {d, 0}});
        clip.RotateAt("head", {{0, 0}, {wind, 8}, {hit, -8}, {d, 0}});
        // The weight goes back in the wind-up and forward into the blow, and the legs below spread
        // to carry it.
        clip.MoveAt("hip", {{0, 0, 0}, {wind, -0.05f, -0.02f}, {hit, 0.09f, -0.04f, "out"}, {after, 0.1f, -0.05f}, {d, 0, 0}});
        clip.RotateAt("leg_f", {{0, 0}, {wind, -6}, {hit, 18}, {after, 20}, {d, 0}});
        clip.RotateAt("leg_b", {{0, 0}, {wind, 6}, {hit, -14}, {after, -16}, {d, 0}});
    }

    // a heavy shot: braced crouch, a trembling charge, a big kick
    void Charged(Clip& clip, float hit, float shake) {
        // The crouch is reached after 35 percent of the time to the hit; the rest of it is the
        // charge.
        const float d = clip.duration(), brace = hit * 0.35f;
        std::vector<K> arm = {{0, 0}, {brace, -6}};
        // Adds a trembling key every 0.08, its side picked by whether the list's length is odd:
        // with a shake of 3 it goes -9, -3, -9 and so on. Stopping 0.04 before the hit keeps the
        // keys in order of time. For a hit at 0.8 this gives six keys, from 0.34 to 0.74.
        for (float t = brace + 0.06f; t < hit - 0.04f; t += 0.08f) arm.push_back({t, -6.0f + ((arm.size() % 2) ? shake : -shake), 0, "linear"});
        // A gun kicks upward at the release, while an arm without one strikes downward and keeps
        // going a little.
        arm.push_back({hit, armed_ ? 26.0f : -60.0f, 0, "out"});
        arm.push_back({hit + (d - hit) * 0.4f, armed_ ? 10.0f : -70.0f});
        arm.push_back({d, 0});
        clip.RotateAt("arm_f", arm);
        clip.RotateAt("torso", {{0, 0}, {brace, -8}, {hit, 12, 0, "out"}, {d, 0}});
        // The key just before the hit holds the crouch, so the push backward comes as a jolt and
        // not as a slow drift.
        clip.MoveAt("hip", {{0, 0, 0}, {brace, 0, -0.06f}, {hit - 0.02f, 0.02f, -0.07f}, {hit, -0.1f, -0.03f, "out"}, {d, 0, 0}});
        clip.RotateAt("leg_f", {{0, 0}, {brace, 16}, {hit, 12}, {d, 0}});
        clip.RotateAt("leg_f2", {{0, 0}, {brace, -24}, {hit, -16}, {d, 0}});
        clip.RotateAt("leg_b", {{0, 0}, {brace, -14}, {hit, -18}, {d, 0}});
        clip.RotateAt("leg_b2", {{0, 0}, {brace, -20}, {hit, -14}, {d, 0}});
        clip.RotateAt("head", {{0, 0}, {brace, -6}, {hit, 10}, {d, 0}});
    }

    // a quick straight jab or snap shot
    void Jab(Clip& clip, float hit) {
        const float d = clip.duration();
        // An armed figure gets a small kick of the arm, an unarmed one thrusts it forward.
        clip.RotateAt("arm_f", {{0, 0}, {hit * 0.5f, -12}, {hit, armed_ ? 10.0f : 40.0f, 0, "out"}, {d, 0}});
        // In the claws pose the elbow is set at 38, so -45 leaves it at -7: the arm is almost
        // straight when the jab lands.
        clip.RotateAt("arm_f2", {{0, 0}, {hit * 0.5f, 20}, {hit, armed_ ? 0.0f : -45.0f, 0, "out"}, {d, 0}});
        clip.RotateAt("torso", {{0, 0}, {hit * 0.5f, 5}, {hit, -10, 0, "out"}, {d, 0}});
        clip.MoveAt("hip", {{0, 0, 0}, {hit * 0.5f, -0.03f, 0}, {hit, 0.07f, -0.02f, "out"}, {d, 0, 0}});
    }

    // an overhand throw with the far arm
    void Throw(Clip& clip, float hit) {
        const float d = clip.duration(), wind = hit * 0.7f;
        // The far arm does the throwing because the near hand may hold a weapon. Its
        // follow-through goes on past the hit, to 30 percent of the remaining time.
        clip.RotateAt("arm_b", {{0, 0}, {wind, -150}, {hit, 40, 0, "out"}, {hit + (d - hit) * 0.3f, 70}, {d, 0}});
        clip.RotateAt("arm_b2", {{0, 0}, {wind, 60}, {hit, -20}, {d, 0}});
        clip.RotateAt("torso", {{0, 0}, {wind, 14}, {hit, -14, 0, "out"}, {d, 0}});
        clip.RotateAt("head", {{0, 0}, {wind, 10}, {hit, -6}, {d, 0}});
        clip.MoveAt("hip", {{0, 0, 0}, {wind, -0.05f, -0.02f}, {hit, 0.06f, -0.02f}, {d, 0, 0}});
        clip.RotateAt("leg_f", {{0, 0}, {wind, -8}, {hit, 16}, {d, 0}});
        clip.RotateAt("leg_b", {{0, 0}, {wind, 8}, {hit, -10}, {d, 0}});
    }

    // a ground slam with both arms from overhead
    void Slam(Clip& clip, float hit) {
        const float d = clip.duration(), wind = hit * 0.75f;
        // Both arms get the same keys, so they rise and come down together.
        for (const char* arm : {"arm_f", "arm_b"}) {
            clip.RotateAt(arm, {{0, 0}, {wind, 150}, {hit, 10, 0, "out"}, {hit + (d - hit) * 0.4f, 0}, {d, 0}});
        }
        clip.RotateAt("torso", {{0, 0}, {wind, 14}, {hit, -26, 0, "out"}, {hit + (d - hit) * 0.5f, -20}, {d, 0}});
        // The hip rises with the arms and drops as they land. The knees bend in the same moment,
        // so the feet don't sink into the ground with it.
        clip.MoveAt("hip", {{0, 0, 0}, {wind, 0, 0.08f}, {hit, 0.05f, -0.14f, "out"}, {hit + (d - hit) * 0.5f, 0.05f, -0.12f}, {d, 0, 0}});
        clip.RotateAt("leg_f", {{0, 0}, {hit, 30}, {d, 0}});
        clip.RotateAt("leg_f2", {{0, 0}, {hit, -50}, {d, 0}});
        clip.RotateAt("leg_b", {{0, 0}, {hit, -10}, {d, 0}});
        clip.RotateAt("leg_b2", {{0, 0}, {hit, -40}, {d, 0}});
    }

    // a chest-out roar: crouch, rear up and shake, settle
    void Roar(Clip& clip) {
        // Takes no hit time; the keys are fractions of the clip's length, so it can be made longer
        // or shorter as a whole.
        const float d = clip.duration();
        clip.MoveAt("hip", {{0, 0, 0}, {d * 0.12f, 0, -0.06f}, {d * 0.25f, 0, 0.03f}, {d * 0.8f, 0, 0.02f}, {d, 0, 0}});
        clip.RotateAt("torso", {{0, 0}, {d * 0.12f, -10}, {d * 0.25f, 12, 0, "out"}, {d * 0.8f, 9}, {d, 0}});
        std::vector<K> head = {{0, 0}, {d * 0.12f, -10}, {d * 0.25f, 22, 0, "out"}};
        // While the body is reared up the head shakes between 16 and 24, a key every 0.07. The
        // list holds three keys at the start, so the first added is 16, a drop from the 22 before
        // it.
        for (float t = d * 0.3f; t < d * 0.8f; t += 0.07f) head.push_back({t, head.size() % 2 ? 16.0f : 24.0f, 0, "linear"});
        head.push_back({d, 0});
        clip.RotateAt("head", head);
        clip.RotateAt("arm_f", {{0, 0}, {d * 0.12f, -20}, {d * 0.25f, 40}, {d * 0.8f, 35}, {d, 0}});
        clip.RotateAt("arm_b", {{0, 0}, {d * 0.12f, -20}, {d * 0.25f, -50}, {d * 0.8f, -45}, {d, 0}});
    }

    // a crouch, a leap and a squashed landing
    void Leap(Clip& clip) {
        const float d = clip.duration();
        // The hip alone travels, up to 0.4 forward, and returns to 0 at the end. The root stays in
        // place, so the clip leaves the figure where it began.
        clip.MoveAt("hip", {{0, 0, 0}, {d * 0.2f, 0, -0.12f}, {d * 0.45f, 0.2f, 0.36f, "out"}, {d * 0.7f, 0.4f, -0.1f, "in"},
                          {d * 0.85f, 0.4f, -0.04f}, {d, 0, 0}});
        clip.RotateAt("leg_f", {{0, 0}, {d * 0.2f, 24}, {d * 0.45f, 50}, {d * 0.7f, 20}, {d, 0}});
        // The shins fold most at the top of the leap and are still bent at the landing, which lets
        // the body sink into it.
        clip.RotateAt("leg_f2", {{0, 0}, {d * 0.2f, -50}, {d * 0.45f, -80}, {d * 0.7f, -40}, {d, 0}});
        clip.RotateAt("leg_b", {{0, 0}, {d * 0.2f, 20}, {d * 0.45f, 30}, {d * 0.7f, 16}, {d, 0}});
        clip.RotateAt("leg_b2", {{0, 0}, {d * 0.2f, -50}, {d * 0.45f, -70}, {d * 0.7f, -40}, {d, 0}});
        clip.RotateAt("torso", {{0, 0}, {d * 0.2f, -14}, {d * 0.45f, 6}, {d * 0.7f, -16}, {d, 0}});
        clip.RotateAt("arm_b", {{0, 0}, {d * 0.2f, -40}, {d * 0.45f, 100}, {d * 0.7f, 30}, {d, 0}});
    }

    // turning on the spot: the body flips side to side, weapon out
    void Spin(Clip& clip) {
        const float d = clip.duration();
        std::vector<K> flip;
        // One flip about every quarter second but at least two: a clip of 1.5 makes 6. An even
        // count ends facing forward, an odd one flips back on the way to the last key.
        int turns = std::max(2, static_cast<int>(d / 0.25f));
        for (int i = 0; i <= turns; ++i) {
            // The flips fill the middle 80 percent of the clip, in equal steps: for 1.5 they fall
            // at 0.15, 0.35 and on to 1.35.
            float t = d * 0.1f + (d * 0.8f) * i / turns;
            flip.push_back({t, i % 2 ? -1.0f : 1.0f, 1.0f, nullptr});
        }
        // Keys at both ends, facing forward, give the arms time to go out and come back.
        flip.insert(flip.begin(), {0, 1, 1});
        flip.push_back({d, 1, 1});
        // A scale of -1 along x mirrors the picture. Set on the hip, it turns torso, head, arms
        // and legs at once.
        clip.ScaleAt("hip", flip);
        clip.RotateAt("arm_f", {{0, 0}, {d * 0.1f, 60}, {d * 0.9f, 60}, {d, 0}});
        clip.RotateAt("arm_b", {{0, 0}, {d * 0.1f, -60}, {d * 0.9f, -60}, {d, 0}});
        clip.RotateAt("torso", {{0, 0}, {d * 0.1f, -10}, {d * 0.9f, -10}, {d, 0}});
        Bob(clip, "hip", 0.02f, static_cast<float>(turns));
    }

    // head down and charge: the shoulder leads
    void Charge(Clip& clip) {
        const float d = clip.duration();
        // Leans back first, then throws the upper body forward by 40 percent of the clip and holds
        // it there until 85 percent, which is the charge itself.
        clip.RotateAt("torso", {{0, 0}, {d * 0.2f, 10}, {d * 0.4f, -24, 0, "out"}, {d * 0.85f, -22}, {d, 0}});
        clip.RotateAt("head", {{0, 0}, {d * 0.2f, 10}, {d * 0.4f, -10}, {d, 0}});
        clip.RotateAt("arm_f", {{0, 0}, {d * 0.2f, -20}, {d * 0.4f, -40}, {d * 0.85f, -36}, {d, 0}});
        clip.RotateAt("arm_b", {{0, 0}, {d * 0.4f, -50}, {d * 0.85f, -46}, {d, 0}});
        clip.MoveAt("hip", {{0, 0, 0}, {d * 0.2f, -0.06f, -0.03f}, {d * 0.4f, 0.12f, -0.06f}, {d * 0.85f, 0.14f, -0.06f}, {d, 0, 0}});
        // The legs change sides and back once within the charge, always opposite each other.
        clip.RotateAt("leg_f", {{0, 0}, {d * 0.4f, 30}, {d * 0.6f, -10}, {d * 0.85f, 30}, {d, 0}});
        clip.RotateAt("leg_b", {{0, 0}, {d * 0.4f, -30}, {d * 0.6f, 10}, {d * 0.85f, -30}, {d, 0}});
    }

    void Hurt(Clip& clip, float strength) {
        // `strength` scales the jolt: 1 tips the torso by 12 degrees, 1.7 by 20.4.
        const float d = clip.duration(), s = strength;
        clip.RotateAt("torso", {{0, 0}, {d * 0.2f, 12 * s, 0, "out"}, {d * 0.6f, -3 * s}, {d, 0}});
        // The head peaks a little after the torso and further out, so it seems to snap back with
        // the blow.
        clip.RotateAt("head", {{0, 0}, {d * 0.25f, 18 * s, 0, "out"}, {d * 0.65f, -4 * s}, {d, 0}});
        clip.MoveAt("hip", {{0, 0, 0}, {d * 0.2f, -0.06f * s, -0.02f * s, "out"}, {d, 0, 0}});
        clip.RotateAt("arm_f", {{0, 0}, {d * 0.2f, 14 * s}, {d * 0.6f, -4}, {d, 0}});
        clip.RotateAt("arm_b", {{0, 0}, {d * 0.2f, 24 * s}, {d, 0}});
        clip.RotateAt("leg_f2", {{0, 0}, {d * 0.2f, -12 * s}, {d, 0}});
        clip.RotateAt("leg_b2", {{0, 0}, {d * 0.2f, -16 * s}, {d, 0}});
    }

    // backward (0) or forward to the knees (1); it stays down
    void Die(Clip& clip, int variant) {
        const float d = clip.duration();
        // The root turns about a point on the ground, so a figure lying down has its middle line
        // at ground level. Lifting it by a little under half the torso's width, 0.234 by default
        // before scaling, lays it on the ground and not halfway into it.
        const float lie = body_.torsoW * 0.45f * rootScale_;  // the root moves in the unscaled space
        if (variant == 0) {
            // A positive turn tips it over backward. It goes past 90, springs back to 86 and comes
            // to rest at 90, and that last key is not 0, so the body stays lying.
            clip.RotateAt("bone_root", {{0, 0}, {d * 0.15f, -6}, {d * 0.55f, 80, 0, "in"}, {d * 0.66f, 94}, {d * 0.78f, 86}, {d, 90}});
            clip.MoveAt("bone_root", {{0, 0, 0}, {d * 0.15f, 0.03f, 0}, {d * 0.55f, -0.1f, lie * 0.7f}, {d * 0.66f, -0.12f, lie}, {d, -0.12f, lie}});
            clip.RotateAt("head", {{0, 0}, {d * 0.15f, 20}, {d * 0.66f, -10}, {d * 0.78f, 8}, {d, 4}});
            clip.RotateAt("arm_f", {{0, 0}, {d * 0.15f, 30}, {d * 0.66f, 70}, {d, 60}});
            clip.RotateAt("arm_b", {{0, 0}, {d * 0.15f, 30}, {d * 0.66f, 80}, {d, 70}});
            clip.RotateAt("leg_f", {{0, 0}, {d * 0.55f, 30}, {d * 0.66f, 40}, {d, 24}});
            clip.RotateAt("leg_f2", {{0, 0}, {d * 0.66f, -30}, {d, -10}});
        } else {
            // the knees give first, then it pitches forward onto its front
            clip.MoveAt("hip", {{0, 0, 0}, {d * 0.25f, 0.02f, -body_.legU * 0.5f}, {d * 0.5f, 0, -body_.legU * 0.3f}, {d, 0, -body_.legU * 0.3f}});
            // While the hip drops by half a thigh, the thighs swing forward and the shins fold
            // back about twice as far, which brings the knees to the ground.
            clip.RotateAt("leg_f", {{0, 0}, {d * 0.25f, 40}, {d * 0.6f, 10}, {d, 6}});
            clip.RotateAt("leg_f2", {{0, 0}, {d * 0.25f, -80}, {d * 0.6f, -20}, {d, -10}});
            clip.RotateAt("leg_b", {{0, 0}, {d * 0.25f, 30}, {d * 0.6f, -10}, {d, -14}});
            clip.RotateAt("leg_b2", {{0, 0}, {d * 0.25f, -70}, {d * 0.6f, -30}, {d, -20}});
            // The same fall mirrored: -90 lays it on its front. It starts only when the knees have
            // given way, at a quarter of the clip.
            clip.RotateAt("bone_root", {{0, 0}, {d * 0.25f, -10}, {d * 0.6f, -80, 0, "in"}, {d * 0.7f, -94}, {d * 0.8f, -86}, {d, -90}});
            clip.MoveAt("bone_root", {{0, 0, 0}, {d * 0.25f, 0.02f, 0}, {d * 0.6f, 0.1f, lie * 0.7f}, {d * 0.7f, 0.12f, lie}, {d, 0.12f, lie}});
            // The head and torso lift a little as the body hits, then sink to their resting
            // angles.
            clip.RotateAt("torso", {{0, 0}, {d * 0.25f, -16}, {d * 0.7f, 6}, {d, 0}});
            clip.RotateAt("head", {{0, 0}, {d * 0.25f, -20}, {d * 0.7f, 24}, {d, 14}});
            clip.RotateAt("arm_f", {{0, 0}, {d * 0.3f, -30}, {d * 0.7f, 60}, {d, 50}});
            clip.RotateAt("arm_b", {{0, 0}, {d * 0.3f, -20}, {d * 0.7f, 70}, {d, 60}});
        }
    }

    void Reload(Clip& clip) {
        const float d = clip.duration();
        if (armed_) {
            // The gun is lowered and held while the far hand goes down for the ammunition, then
            // shoves it in with a quick move at 60 percent.
            clip.RotateAt("arm_f", {{0, 0}, {d * 0.2f, -30}, {d * 0.8f, -28}, {d, 0}});
            clip.RotateAt("arm_b", {{0, 0}, {d * 0.2f, -60}, {d * 0.45f, -70}, {d * 0.6f, -10, 0, "out"}, {d * 0.7f, -22}, {d, 0}});
            clip.RotateAt("arm_b2", {{0, 0}, {d * 0.2f, 20}, {d * 0.6f, -30}, {d, 0}});
        } else {
            // Without a gun the near arm is held up and the far hand moves over it; the head looks
            // down in both cases.
            clip.RotateAt("arm_f", {{0, 0}, {d * 0.25f, 40}, {d * 0.75f, 36}, {d, 0}});
            clip.RotateAt("arm_b", {{0, 0}, {d * 0.3f, 30}, {d * 0.5f, 40}, {d * 0.7f, 30}, {d, 0}});
        }
        clip.RotateAt("head", {{0, 0}, {d * 0.2f, -14}, {d * 0.8f, -12}, {d, 0}});
        clip.RotateAt("torso", {{0, 0}, {d * 0.2f, -5}, {d * 0.6f, -7}, {d, 0}});
        clip.MoveAt("hip", {{0, 0, 0}, {d * 0.6f, 0, -0.03f}, {d, 0, 0}});
    }

    void Stun(Clip& clip) {
        // The last value is the angle the swaying is centred on, so the head hangs 8 forward and
        // the arms 20 back. No movement settles to the set-up pose, so the clip can loop for as
        // long as the stun lasts.
        Sway(clip, "head", 14.0f, 1.0f, 0.0f, -8.0f);
        Sway(clip, "torso", 7.0f, 1.0f, 0.25f, 4.0f);
        Bob(clip, "hip", 0.025f, 2.0f);
        Sway(clip, "arm_f", 8.0f, 1.0f, 0.5f, -20.0f);
        Sway(clip, "arm_b", 8.0f, 1.0f, 0.0f, -20.0f);
        // A single key holds the knees bent for the whole clip.
        clip.RotateAt("leg_f2", {{0, -10}});
        clip.RotateAt("leg_b2", {{0, -14}});
    }

    void Panic(Clip& clip) {
        // Stride moves the legs and the hip only, so the arms, head and torso are free for the
        // flailing below.
        Stride(clip, 34.0f, 60.0f);
        // Centred on 110, the arm waves overhead.
        Sway(clip, "arm_f", 30.0f, 2.0f, 0.0f, 110.0f);
        Sway(clip, "arm_b", 30.0f, 2.0f, 0.5f, 120.0f);
        Sway(clip, "head", 10.0f, 2.0f, 0.1f, 10.0f);
        Sway(clip, "torso", 5.0f, 2.0f, 0.0f, 6.0f);
    }

    // the far hand at the ear talking into a radio; a call to arms at the end
    void Radio(Clip& clip, float call, bool loop) {
        const float d = clip.duration();
        // The arm has to reach the same place whatever it held before, so the set-up angle is
        // taken off the wanted one. With a gun that is 30 - 46 = -16 here and 150 - 50 = 100 for
        // the forearm, with claws 14 and 116.
        clip.RotateAt("arm_b", {{0, 30 - PoseOf(hold_).bu}});
        clip.RotateAt("arm_b2", {{0, 150 - PoseOf(hold_).bl}});
        // Puts the radio in the hand from the first moment; Clips hides it in the other clips.
        clip.Show("radio", 0.0f, "radio");
        // Rounded to whole sways so that the clip ends where it starts: 2.0 long gives 4 for the
        // head and 2 for the torso. At least one is kept for very short clips.
        Sway(clip, "head", 4.0f, std::max(1.0f, std::round(d / 0.45f)), 0.0f, 8.0f);
        Sway(clip, "torso", 2.0f, std::max(1.0f, std::round(d / 1.2f)), 0.1f, 3.0f);
        if (!loop) {
            // The near arm waits until 0.3 before the call and is then flung up. `call` should be
            // at least 0.3, so that no key falls before the start; the min keeps the later key
            // inside the clip.
            clip.RotateAt("arm_f", {{0, 0}, {call - 0.3f, 0}, {call, 60, 0, "out"}, {std::min(d, call + 0.3f), 55}, {d, 0}});
        }
    }

    void Land(Clip& clip) {
        const float d = clip.duration();
        // Starts in the crouch and not in the set-up pose, because it takes over from a fall: it
        // sinks a little deeper, rises slightly too far and then stands.
        clip.MoveAt("hip", {{0, 0, -0.12f}, {d * 0.3f, 0, -0.16f}, {d * 0.7f, 0, 0.02f}, {d, 0, 0}});
        clip.RotateAt("leg_f", {{0, 30}, {d * 0.3f, 36}, {d, 0}});
        clip.RotateAt("leg_f2", {{0, -50}, {d * 0.3f, -60}, {d, 0}});
        clip.RotateAt("leg_b", {{0, 24}, {d * 0.3f, 30}, {d, 0}});
        clip.RotateAt("leg_b2", {{0, -50}, {d * 0.3f, -56}, {d, 0}});
        clip.RotateAt("torso", {{0, -12}, {d * 0.3f, -14}, {d, 0}});
        clip.RotateAt("arm_b", {{0, 40}, {d * 0.4f, 20}, {d, 0}});
    }

    void Spawn(Clip& clip) {
        const float d = clip.duration();
        SpawnPop(clip, "bone_root", d);
        // Starts bent forward and straightens past upright while the figure pops up, with the head
        // a moment later.
        clip.RotateAt("torso", {{0, -20}, {d * 0.45f, 8}, {d, 0}});
        clip.RotateAt("head", {{0, -20}, {d * 0.5f, 14}, {d, 0}});
    }

    void KnockBack(Clip& clip) {
        const float d = clip.duration();
        // The root is thrown back and stays at -0.66, so unlike the leap this clip ends away from
        // where it began; the turns below go back to 0.
        clip.MoveAt("bone_root", {{0, 0, 0}, {d * 0.3f, -0.4f, 0.16f, "out"}, {d * 0.55f, -0.6f, 0}, {d, -0.66f, 0}});
        clip.RotateAt("bone_root", {{0, 0}, {d * 0.3f, 16}, {d * 0.55f, 6}, {d, 0}});
        clip.RotateAt("torso", {{0, 0}, {d * 0.25f, 16}, {d * 0.7f, -6}, {d, 0}});
        clip.RotateAt("head", {{0, 0}, {d * 0.25f, 24}, {d, 0}});
        clip.RotateAt("arm_f", {{0, 0}, {d * 0.3f, 50}, {d, 0}});
        clip.RotateAt("arm_b", {{0, 0}, {d * 0.3f, 60}, {d, 0}});
        clip.RotateAt("leg_f", {{0, 0}, {d * 0.3f, 30}, {d * 0.6f, 10}, {d, 0}});
    }

    void Cheer(Clip& clip) {
        const float d = clip.duration();
        ArmPose pose = PoseOf(hold_);
        // The arms go up to fixed heights, so the set-up angle is subtracted: with claws the near
        // arm turns by 160 - 26 = 134, with a gun by 92, and both end at 160.
        clip.RotateAt("arm_f", {{0, 0}, {d * 0.2f, 160 - pose.fu}, {d * 0.5f, 150 - pose.fu}, {d * 0.8f, 160 - pose.fu}, {d, 0}});
        clip.RotateAt("arm_b", {{0, 0}, {d * 0.2f, 170 - pose.bu}, {d * 0.5f, 160 - pose.bu}, {d * 0.8f, 170 - pose.bu}, {d, 0}});
        // Two hops, the second lower, with the feet back down between them.
        clip.MoveAt("hip", {{0, 0, 0}, {d * 0.15f, 0, -0.06f}, {d * 0.3f, 0, 0.14f}, {d * 0.45f, 0, 0}, {d * 0.6f, 0, 0.1f},
                          {d * 0.75f, 0, 0}, {d, 0, 0}});
        clip.RotateAt("head", {{0, 0}, {d * 0.3f, 16}, {d * 0.7f, 12}, {d, 0}});
    }

    // a clip made by the motion the description names for it, else by `motion`
    void Make(const std::string& name, const char* motion, float length, float hit) {
        // The description can change the length and hit time of a clip, and under the clip's own
        // name also its motion; the arguments are the values used otherwise.
        Strike s = StrikeOf(look_, name, length, hit);
        Play(rig_.Animation(name, s.length), look_.Word(name, motion), s.hit);
    }

    void Play(Clip& clip, const std::string& motion, float hit) {
        // Picks the motion by its word. Roar, leap, spin and charge have their own timing and take
        // no hit time. Any other word, "attack" included, ends in Attack, which suits the weapon
        // held.
        if (motion == "charged") Charged(clip, hit, 3.0f);
        else if (motion == "jab") Jab(clip, hit);
        else if (motion == "throw") Throw(clip, hit);
        else if (motion == "slam") Slam(clip, hit);
        else if (motion == "roar") Roar(clip);
        else if (motion == "leap") Leap(clip);
        else if (motion == "spin") Spin(clip);
        else if (motion == "charge") Charge(clip);
        else if (motion == "barrage") Barrage(clip, hit);
        else Attack(clip, hit);
    }

    // blow after blow, the arms taking turns, from the first hit to near the end
    void Barrage(Clip& clip, float hit) {
        const float d = clip.duration(), beat = 0.2f;
        // The three lists share their wind-up, which ends at 70 percent of the time to the first
        // hit; the loop then adds one key per blow to each.
        std::vector<K> front = {{0, 0}, {hit * 0.7f, 110}}, back = {{0, 0}, {hit * 0.7f, -30}}, torso = {{0, 0}, {hit * 0.7f, 10}};
        int n = 0;
        // A blow every 0.2 until 0.15 before the end, which leaves time to return to rest. With a
        // length of 1.2 and the first hit at 0.4 there are four, at 0.4, 0.6, 0.8 and 1.0.
        for (float t = hit; t < d - 0.15f; t += beat, ++n) {
            bool f = n % 2 == 0;
            // Even blows belong to the near arm, odd ones to the far arm; the arm not striking is
            // drawn back for its turn.
            front.push_back({t, f ? -40.0f : 100.0f, 0, "out"});
            back.push_back({t, f ? 80.0f : -40.0f, 0, "out"});
            torso.push_back({t, f ? -14.0f : -4.0f});
        }
        front.push_back({d, 0});
        back.push_back({d, 0});
        torso.push_back({d, 0});
        clip.RotateAt("arm_f", front);
        clip.RotateAt("arm_b", back);
        clip.RotateAt("torso", torso);
        // One bob for every two blows, rounded to a whole number so the hip ends level: three for
        // a length of 1.2.
        Bob(clip, "hip", 0.03f, std::max(1.0f, std::round(d / (beat * 2.0f))), -0.25f);
    }

    void Clips() {
        // Chosen by whether there is a gun, and put on the plain attack clips here and in
        // BossClips.
        const char* attackEvent = AttackEvent(rig_, armed_);
        const float energy = look_.Size("energy", 1.0f);
        Idle(rig_.Animation("idle", look_.Length("idle", 1.6f)), energy);
        {
            Clip& walk = rig_.Animation("walk", look_.Length("walk", 0.9f));
            Stride(walk, 24.0f, 40.0f);
            ArmsSwing(walk, 20.0f);
            // "shamble" bends the walk further forward: without it the torso sways around -3, with
            // 10 around -13.
            Sway(walk, "torso", 2.0f, 2.0f, 0.0f, -3.0f - look_.Size("shamble", 0.0f));
            Sway(walk, "head", 2.0f, 2.0f, 0.5f);
        }
        {
            Clip& run = rig_.Animation("run", look_.Length("run", 0.55f));
            Stride(run, 40.0f, 75.0f);
            ArmsSwing(run, 36.0f);
            // A single key holds the forward lean for the whole run; the legs and upper arms are
            // moved by the two calls above.
            run.RotateAt("torso", {{0, -10}});
            run.RotateAt("arm_f2", {{0, 20}});
        }
        {
            Clip& aim = rig_.Animation("aim", look_.Length("aim", 1.0f));
            // A fixed stance with the legs apart, the knees bent and the hip slightly lower. Only
            // the near arm and the head move, so the aim looks alive but steady.
            aim.RotateAt("torso", {{0, -4}});
            aim.RotateAt("leg_f", {{0, 12}});
            aim.RotateAt("leg_b", {{0, -12}});
            aim.RotateAt("leg_f2", {{0, -10}});
            aim.RotateAt("leg_b2", {{0, -8}});
            aim.MoveAt("hip", {{0, 0, -0.025f}});
            Sway(aim, "arm_f", 1.5f, 1.0f);
            Sway(aim, "head", 2.0f, 1.0f, 0.25f);
        }
        // A shot is short and hits almost at once, a blow takes twice as long and hits at 0.25 to
        // leave time for the wind-up.
        Strike atk = StrikeOf(look_, "atk", armed_ ? 0.3f : 0.6f, armed_ ? 0.06f : 0.25f);
        Attack(rig_.Animation("atk", atk.length), atk.hit);
        // Asking for the same name again gives the clip just filled, so the event lands in it. It
        // uses the same hit time as the motion, which keeps the effect and the picture together.
        rig_.Animation("atk", atk.length).Event(attackEvent, atk.hit);
        // These are the defaults, and the description may name another motion for each. No event
        // is put on the clips made this way.
        Make("atk_1", armed_ ? "charged" : "jab", armed_ ? 0.7f : 0.35f, armed_ ? 0.3f : 0.15f);
        Make("atk_2", armed_ ? "charged" : "throw", 1.2f, 0.8f);
        Make("atk_3", "slam", 1.0f, 0.6f);
        Make("action_1", "roar", 1.2f, 0.4f);
        Make("action_2", "leap", 1.0f, 0.5f);
        Make("action_3", "spin", 1.5f, 0.5f);
        Make("action_4", "charge", 1.4f, 0.5f);
        Hurt(rig_.Animation("dmg01", 0.3f), 1.0f);
        // The same movement as dmg01, longer and 1.7 times as strong.
        Hurt(rig_.Animation("dmg02", 0.45f), 1.7f);
        Die(rig_.Animation("die01", look_.Length("die01", 1.0f)), 0);
        Die(rig_.Animation("die02", look_.Length("die02", 1.0f)), 1);
        Reload(rig_.Animation("reload", look_.Length("reload", 1.0f)));
        Strike thrown = StrikeOf(look_, "throw", 0.7f, 0.3f);
        Throw(rig_.Animation("throw", thrown.length), thrown.hit);
        // Marks the moment the far hand lets go, at the hit time Throw was given.
        rig_.Animation("throw", thrown.length).Event(kThrowEvent, thrown.hit);
        Stun(rig_.Animation("stun", 1.2f));
        Panic(rig_.Animation("fire_run_dmg", 0.5f));
        Strike radio = StrikeOf(look_, "radio", 2.0f, 1.7f);
        Radio(rig_.Animation("radio", radio.length), radio.hit, false);
        // The looping form leaves out the call at the end, so the hit time of 0 is not used.
        Radio(rig_.Animation("radio_loop", 1.2f), 0.0f, true);
        Land(rig_.Animation("fall_end", look_.Length("fall_end", 0.5f)));
        Spawn(rig_.Animation("spawn", 0.6f));
        KnockBack(rig_.Animation("knock_back", 0.6f));
        // Has to stand before the loop below, so that the boss's clips get the radio hidden too.
        if (look_.Word("boss") == "yes") BossClips(attackEvent, atk);
        // the radio is in the hand only while talking into it
        for (auto& [name, clip] : rig_.Animations()) {
            // True for names that don't begin with "radio", so "radio" and "radio_loop" keep it
            // visible. An empty picture name hides it from the start of the clip.
            if (name.rfind("radio", 0) != 0) clip.Show("radio", 0.0f, "");
        }
    }

    // the further clips of a boss on this body: more of the same attacks, a cheer, a hop aboard
    void BossClips(const char* attackEvent, const Strike& atk) {
        // The same attack under a second name, with the timing and the event of "atk".
        Attack(rig_.Animation("atk_r", atk.length), atk.hit);
        rig_.Animation("atk_r", atk.length).Event(attackEvent, atk.hit);
        for (int i = 4; i <= 10; ++i) {
            std::string name = "atk_" + std::to_string(i);
            Strike s = StrikeOf(look_, name, 1.0f, 0.5f);
            Clip& clip = rig_.Animation(name, s.length);
            static const char* const kCycle[] = {"charged", "slam", "throw", "attack"};
            // The number's remainder by 4 picks the default: atk_4 charged, atk_5 slam, atk_6
            // throw, atk_7 attack, then atk_8 charged again. The description can still name
            // another motion.
            Play(clip, look_.Word(name, kCycle[i % 4]), s.hit);
        }
        Cheer(rig_.Animation("victory", look_.Length("victory", 1.4f)));
        Leap(rig_.Animation("tankon", look_.Length("tankon", 1.0f)));
    }

    // Held by reference, so the description must outlive the rig. The constructor fills the
    // members in the order written here: hold_ is worked out from weapon_ and armed_ from hold_,
    // so they must keep this order.
    const Look& look_;
    Body body_;
    std::string weapon_;
    Hold hold_;
    bool armed_;
    // Set by Bones and read by Die; until then it is 1.
    float rootScale_ = 1.0f;
    PartRig rig_{look_.collection()};
};

}  // namespace

RIGS_KIND("biped", BuildKind<BipedRig>);

}  // namespace rigs
