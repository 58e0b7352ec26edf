// The four-legged beasts (boar, sheep): a body on four two-part legs, a head with its snout or
// face, ears and a tail; the description picks the coat ("bristles", "wool") and the features.

#include <cmath>
#include <functional>

#include "Creature.h"
#include "RigKind.h"

namespace rigs {

namespace {

using K = Clip::Key;

using palette::kInk;
using palette::kWhite;

// Sizes in rig units, already multiplied by the description's `scale`. Shoulder() is the height of
// the body bone above the root: the default leg of 0.32 and height of 0.5 give 0.32 + 0.15 = 0.47.
// Build places the bone there and die01 lifts the carcass by it, so a change to the formula moves
// both.
struct Body {
    float length, height, leg, legW, head;
    float Shoulder() const { return leg + height * 0.3f; }
};

// A wool coat reads only coat, face, legs and hoof; the other five colours appear in the bristle
// drawings alone.
struct Colours {
    std::string coat, coatShade, belly, face, legs, hoof, eye, tusk, nose;
};

// The coat has to be resolved first, because the shade, belly, face and legs fall back to values
// made from it. A skin that names only `coat` therefore stays consistent, while hoof, eye, tusk
// and nose have fallbacks of their own.
Colours ColoursOf(const Look& look, const std::string& skin) {
    Colours c;
    c.coat = look.Colour(skin, "coat", Palette("brown"));
    c.coatShade = look.Colour(skin, "coat_shade", Shade(c.coat, 0.68f));
    c.belly = look.Colour(skin, "belly", Shade(c.coat, 1.25f));
    c.face = look.Colour(skin, "face", c.coat);
    c.legs = look.Colour(skin, "legs", c.coat);
    c.hoof = look.Colour(skin, "hoof", Palette("ink"));
    c.eye = look.Colour(skin, "eye", Palette("red"));
    c.tusk = look.Colour(skin, "tusk", kWhite);
    c.nose = look.Colour(skin, "nose", Palette("pink"));
    return c;
}

// a ring of bumps: wool, fur or a cloud
std::vector<Point> Puff(float rx, float ry, int bumps, float depth, float cx = 0.0f, float cy = 0.0f) {
    // The ring has two points per bump, alternating between the full radius and a dent of `depth`.
    // Four bumps with depth 0.2 give 8 points 45 degrees apart, at radius 1, 0.8, 1, 0.8 and so
    // on, starting at (cx + rx, cy).
    std::vector<Point> points;
    for (int i = 0; i < bumps * 2; ++i) {
        // Pi comes first so that the division is done in floating point; `i / bumps` by itself
        // would truncate to 0 or 1.
        float a = 3.14159265f * i / bumps, r = i % 2 ? 1.0f - depth : 1.0f;
        points.push_back({cx + std::cos(a) * rx * r, cy + std::sin(a) * ry * r});
    }
    return points;
}

// The outlines stay near half of L and H from the centre, and the larger canvas leaves room for
// the bristle tips and line widths. Any coat word other than "wool" falls through to the bristle
// drawing, here and in the other pictures.
Sketch BodyPicture(const std::string& coat, const Body& b, const Colours& c) {
    const float L = b.length, H = b.height;
    Sketch svg(L * 1.25f, H * 1.5f);
    if (coat == "wool") {
        svg.Blob(Puff(L * 0.5f, H * 0.5f, 9, 0.12f), c.coat);
        svg.Flat().Blob(Puff(L * 0.3f, H * 0.22f, 6, 0.15f, -L * 0.04f, H * 0.12f), Shade(c.coat, 1.05f));
        svg.Highlight(-L * 0.1f, H * 0.3f, L * 0.3f, H * 0.08f, 4.0f);
        return svg;
    }
    // bristles along the back, a heavy front
    std::vector<Point> mane;
    // Nine points run from -0.38 L to 0.38 L, and the even ones are raised by 0.14 H, which makes
    // five tips and four notches. The middle tip (i = 4) reaches 0.36 + 0.1 + 0.14 = 0.6 H, still
    // inside the canvas edge at 0.75 H.
    for (int i = 0; i <= 8; ++i) {
        float x = -L * 0.38f + L * 0.76f * i / 8.0f;
        float top = H * (0.36f + 0.1f * std::sin(3.14159f * i / 8.0f)) + (i % 2 ? 0.0f : H * 0.14f);
        mane.push_back({x, top});
    }
    // These two corners close the mane along a low line at 0.2 H. The coat blob is drawn
    // afterwards and covers that edge, so only the tips show above the back.
    mane.push_back({L * 0.38f, H * 0.2f});
    mane.push_back({-L * 0.38f, H * 0.2f});
    svg.Polygon(mane, c.coatShade);
    svg.Blob({{-L * 0.48f, H * 0.1f}, {-L * 0.3f, H * 0.42f}, {L * 0.2f, H * 0.5f}, {L * 0.5f, H * 0.2f}, {L * 0.44f, -H * 0.34f},
              {0.0f, -H * 0.46f}, {-L * 0.4f, -H * 0.32f}},
             c.coat);
    svg.Flat().Blob({{-L * 0.3f, -H * 0.2f}, {L * 0.3f, -H * 0.2f}, {L * 0.2f, -H * 0.4f}, {-L * 0.2f, -H * 0.38f}}, c.belly);
    svg.Highlight(-L * 0.05f, H * 0.3f, L * 0.3f, H * 0.08f, 4.0f);
    return svg;
}

// The beast faces +x, and every coordinate is a multiple of the head size, so `head` alone scales
// the picture. Later shapes cover earlier ones, which fixes the order: face, then snout and
// nostrils, then the tusk across them, then the eye and brow.
Sketch HeadPicture(const std::string& coat, const Body& b, const Colours& c) {
    const float s = b.head;
    Sketch svg(s * 1.6f, s * 1.4f);
    if (coat == "wool") {
        svg.Blob({{-s * 0.3f, s * 0.2f}, {s * 0.1f, s * 0.28f}, {s * 0.44f, s * 0.02f}, {s * 0.46f, -s * 0.2f}, {s * 0.2f, -s * 0.3f},
                  {-s * 0.26f, -s * 0.12f}},
                 c.face);
        svg.Blob(Puff(s * 0.26f, s * 0.16f, 5, 0.2f, -s * 0.1f, s * 0.28f), c.coat);
        svg.Ellipse(s * 0.14f, s * 0.04f, s * 0.08f, s * 0.09f, kWhite);
        svg.Flat().Ellipse(s * 0.17f, s * 0.04f, s * 0.04f, s * 0.05f, kInk);
        svg.Line({{s * 0.34f, -s * 0.16f}, {s * 0.42f, -s * 0.2f}}, Shade(c.face, 1.6f), 0.02f);
        return svg;
    }
    svg.Blob({{-s * 0.34f, s * 0.26f}, {s * 0.1f, s * 0.3f}, {s * 0.46f, s * 0.02f}, {s * 0.5f, -s * 0.16f}, {s * 0.2f, -s * 0.3f},
              {-s * 0.3f, -s * 0.24f}},
             c.face);
    svg.Ellipse(s * 0.5f, -s * 0.06f, s * 0.1f, s * 0.14f, c.nose);
    svg.Flat().Ellipse(s * 0.53f, -s * 0.02f, s * 0.02f, s * 0.03f, kInk);
    svg.Flat().Ellipse(s * 0.53f, -s * 0.11f, s * 0.02f, s * 0.03f, kInk);
    // a tusk curving up from the jaw past the snout
    svg.Blob({{s * 0.22f, -s * 0.3f}, {s * 0.36f, -s * 0.24f}, {s * 0.46f, -s * 0.04f}, {s * 0.5f, s * 0.2f}, {s * 0.38f, -s * 0.02f},
              {s * 0.24f, -s * 0.16f}},
             c.tusk);
    svg.Ellipse(s * 0.16f, s * 0.1f, s * 0.08f, s * 0.07f, c.eye);
    svg.Flat().Ellipse(s * 0.19f, s * 0.1f, s * 0.035f, s * 0.04f, kInk);
    svg.Line({{-s * 0.02f, s * 0.26f}, {s * 0.28f, s * 0.15f}}, kInk, 0.04f);
    svg.Highlight(-s * 0.1f, s * 0.18f, s * 0.2f, s * 0.05f, 6.0f);
    return svg;
}

// Both ears have their root close to the origin. The ear part has no offset from its bone, so this
// is the point the ear turns about when a clip flicks it.
Sketch EarPicture(const std::string& coat, const Body& b, const Colours& c) {
    const float s = b.head;
    Sketch svg(s * 0.5f, s * 0.5f);
    if (coat == "wool") svg.Blob({{0, s * 0.04f}, {-s * 0.2f, -s * 0.02f}, {-s * 0.16f, -s * 0.1f}, {0, -s * 0.06f}}, c.face);
    else svg.Polygon({{-s * 0.08f, -s * 0.06f}, {-s * 0.1f, s * 0.2f}, {s * 0.08f, -s * 0.02f}}, c.coatShade);
    return svg;
}

// The picture is one `width` longer than the bone segment, so half a width sticks out past each
// joint and the two halves of a leg overlap at the knee when it bends. With a segment of 0.16 and
// a width of 0.13 the shape is 0.29 long. `hoof` is used only for the lower half.
Sketch LegPicture(float length, float width, const std::string& fill, const std::string& hoof, bool lower) {
    Sketch svg(width + 0.06f, length + width + 0.06f);
    svg.Rect(0.0f, 0.0f, width, length + width, width * 0.45f, fill);
    if (lower) svg.Rect(0.0f, -length * 0.5f, width * 1.05f, width * 0.7f, width * 0.2f, hoof);
    return svg;
}

// The tail is drawn in fixed units and takes no Body, so the sizes in the description do not
// change it.
Sketch TailPicture(const std::string& coat, const Colours& c) {
    Sketch svg(0.24f, 0.24f);
    if (coat == "wool") {
        svg.Blob(Puff(0.07f, 0.06f, 4, 0.2f, -0.03f, 0.0f), c.coat);
    } else {
        // The same curl is stroked twice: wide in ink, then narrow in the coat colour. What
        // remains visible of the ink is an outline of (0.05 - 0.022) / 2 = 0.014 on each side.
        svg.Line({{0.0f, 0.0f}, {-0.06f, 0.04f}, {-0.08f, -0.02f}, {-0.04f, -0.03f}, {-0.06f, 0.06f}, {-0.1f, 0.08f}}, kInk, 0.05f);
        svg.Line({{0.0f, 0.0f}, {-0.06f, 0.04f}, {-0.08f, -0.02f}, {-0.04f, -0.03f}, {-0.06f, 0.06f}, {-0.1f, 0.08f}}, c.coat, 0.022f);
    }
    return svg;
}

// Build reads the letters at index 4 (f or b: front or back) and index 5 (f or n: far or near), so
// the names must keep this layout. The order also indexes the phase tables passed to Gait.
const char* const kLegs[] = {"leg_ff", "leg_bf", "leg_bn", "leg_fn"};  // far pair first, drawn behind

// Build does the work in a fixed order: bones, then the parts of each skin, then the clips that
// move those bones. The Look is held by reference and must outlive the rig.
class QuadrupedRig {
public:
    explicit QuadrupedRig(const Look& look) : look_(look), coat_(look.Word("coat", "bristles")) {
        float s = look.Size("scale", 1.0f);
        // The values follow the field order of Body, so reordering that struct would silently swap
        // sizes. With `scale` 2 the default length becomes 1.8 and the leg 0.64.
        body_ = {look.Size("length", 0.9f) * s, look.Size("height", 0.5f) * s, look.Size("leg", 0.32f) * s,
                 look.Size("limb", 0.13f) * s, look.Size("head", 0.44f) * s};
    }

    RigOutput Build() {
        const Body& b = body_;
        // RootBones runs first because the body names `bone_root` as its parent. The scale it
        // returns is kept for die01, which has to move the root itself.
        rootScale_ = RootBones(rig_, look_, false, 0.0f);
        rig_.Bone("body", "bone_root", 0.0f, b.Shoulder());
        rig_.Bone("head", "body", b.length * 0.4f, b.height * 0.12f, 0.0f, b.head);
        rig_.Bone("ear", "head", -b.head * 0.1f, b.head * 0.24f);
        rig_.Bone("tail", "body", -b.length * 0.46f, b.height * 0.16f);
        // The hip hangs 0.2 of the height below the body bone, and the leg is split into two equal
        // halves. By default the hip is at 0.47 - 0.1 = 0.37 and the two bones reach 0.32 down,
        // ending 0.05 above the root; the rounded end of the lower picture fills that gap.
        const float front = b.length * 0.28f, back = -b.length * 0.3f, hip = -b.height * 0.2f, half = b.leg * 0.5f;
        for (const char* leg : kLegs) {
            std::string name = leg;
            bool isFront = name[4] == 'f';
            bool isFar = name[5] == 'f';
            // The far pair stands 0.05 further back, so it shows beside the near pair instead of
            // being hidden behind it.
            float x = (isFront ? front : back) + (isFar ? -0.05f : 0.0f);
            rig_.Bone(name, "body", x, hip, 0.0f, half);
            // The lower bone starts at the end of the upper one, so turning the upper bone carries
            // the whole leg and turning the lower bends only the knee.
            rig_.Bone(name + "2", name, 0.0f, -half, 0.0f, half);
        }
        for (const std::string& skin : look_.Skins()) Parts(skin);
        Clips();
        return rig_.Finish();
    }

private:
    // Runs once per skin on the shared bones, with the same part names each time, so a skin
    // changes the pictures and not the skeleton or the clips.
    void Parts(const std::string& skin) {
        const Body& b = body_;
        Colours c = ColoursOf(look_, skin);
        rig_.Skin(skin);
        const float half = b.leg * 0.5f;
        // Far legs get a different shade to set them apart from the near ones. The lower half is
        // 0.9 as wide as the upper (0.13 becomes 0.117), which tapers the leg.
        auto leg = [&](const std::string& name, bool far) {
            std::string fill = far ? Shade(c.legs, 0.75f) : c.legs;
            rig_.Part(name, name, name, LegPicture(half, b.legW, fill, c.hoof, false), 0.0f, -half * 0.5f);
            rig_.Part(name + "2", name + "2", name + "2", LegPicture(half, b.legW * 0.9f, fill, c.hoof, true), 0.0f,
                      -half * 0.5f);
        };
        // Parts are added from back to front: far legs, tail, body, near legs, head, ear. Moving a
        // call changes what covers what.
        leg("leg_ff", true);
        leg("leg_bf", true);
        rig_.Part("tail", "tail", "tail", TailPicture(coat_, c), -0.04f, 0.02f);
        rig_.Part("body", "body", "body", BodyPicture(coat_, b, c), 0.0f, 0.0f);
        leg("leg_bn", false);
        leg("leg_fn", false);
        // The picture is shifted forward of its bone, so the head turns about the neck rather than
        // about its own middle.
        rig_.Part("head", "head", "head", HeadPicture(coat_, b, c), b.head * 0.12f, 0.0f);
        rig_.Part("ear", "ear", "ear", EarPicture(coat_, b, c), 0.0f, 0.0f);
    }

    // one stride of all four legs; `phases` in cycles per leg, as kLegs
    void Gait(Clip& clip, float swing, const float phases[4], float cycles = 1.0f) {
        // The knee runs a quarter cycle apart from the hip, and its offset equals its swing with
        // the sign reversed, so it bends one way only. For the walk's swing of 22 that is 15.4
        // around -15.4, from -30.8 to 0 degrees.
        for (int i = 0; i < 4; ++i) {
            std::string leg = kLegs[i];
            Sway(clip, leg, swing, cycles, phases[i]);
            Sway(clip, leg + "2", swing * 0.7f, cycles, phases[i] + 0.25f, -swing * 0.7f);
        }
    }

    // Angles are in degrees, and a positive one lifts the nose or swings a leg forward. Sway is
    // given whole numbers of cycles here, so a swaying bone ends a clip where it began and the
    // clip can repeat without a jump. Only `atk` raises the attack event and only `throw` the
    // throw event.
    void Clips() {
        const Body& b = body_;
        const char* attack = AttackEvent(rig_, false);
        {
            if (coat_ == "wool") {
                // grazing: the head dips to the grass, chews, and comes up to look round
                Clip& idle = rig_.Animation("idle", 2.4f);
                idle.ScaleAt("body", {{0, 1, 1}, {1.2f, 1.02f, 1.04f}, {2.4f, 1, 1}});
                idle.RotateAt("head", {{0, 0}, {0.4f, -50}, {0.6f, -46}, {0.8f, -50}, {1.0f, -46}, {1.2f, -50}, {1.6f, 0},
                                       {2.0f, 6}, {2.4f, 0}});
                idle.MoveAt("head", {{0, 0, 0}, {0.4f, 0.02f, -0.12f}, {1.2f, 0.02f, -0.12f}, {1.6f, 0, 0}, {2.4f, 0, 0}});
                idle.RotateAt("leg_fn", {{0, 0}, {0.4f, 8}, {1.2f, 8}, {1.6f, 0}, {2.4f, 0}});
                Sway(idle, "tail", 20.0f, 3.0f);
                // The ear flicks at 1.7 to 1.9 seconds, after the head has come back up at 1.6.
                idle.RotateAt("ear", {{0, 0}, {1.7f, 0}, {1.8f, 25}, {1.9f, 0}, {2.4f, 0}});
            } else {
                Clip& idle = rig_.Animation("idle", 1.6f);
                idle.ScaleAt("body", {{0, 1, 1}, {0.8f, 1.02f, 1.04f}, {1.6f, 1, 1}});
                Sway(idle, "head", 4.0f, 1.0f, 0.2f);
                Sway(idle, "tail", 20.0f, 2.0f);
                idle.RotateAt("ear", {{0, 0}, {1.1f, 0}, {1.2f, 25}, {1.3f, 0}, {1.6f, 0}});
            }
        }
        // In kLegs order this pairs the far front leg with the near back one, and the near front
        // with the far back: diagonal legs move together, half a cycle from the other pair. Two
        // pairs land per stride, which is why the body bobs twice.
        const float walk[4] = {0.5f, 0.0f, 0.5f, 0.0f};
        {
            Clip& clip = rig_.Animation("walk", look_.Length("walk", 0.8f));
            Gait(clip, 22.0f, walk);
            Bob(clip, "body", 0.02f, 2.0f);
            Sway(clip, "head", 4.0f, 2.0f, 0.1f);
            Sway(clip, "tail", 15.0f, 1.0f);
        }
        // Here the front legs move almost together (0.06 and 0) and the back legs half a cycle
        // later (0.56 and 0.5), so the body bobs once per stride.
        const float gallop[4] = {0.06f, 0.56f, 0.5f, 0.0f};
        auto gallopClip = [&](const char* name, float length, float swing, float tail = 30.0f) {
            Clip& clip = rig_.Animation(name, length);
            Gait(clip, swing, gallop);
            Sway(clip, "body", 6.0f, 1.0f, 0.1f);
            Bob(clip, "body", 0.05f, 1.0f, 0.0f);
            Sway(clip, "head", 8.0f, 1.0f, 0.4f, -6.0f);
            // A tail swing above 30 is also raised by 30, so a swing of 60 runs from -30 to 90 and
            // streams upward, while the default stays between -30 and 30.
            Sway(clip, "tail", tail, 2.0f, 0.0f, tail > 30.0f ? 30.0f : 0.0f);
            return std::ref(clip);
        };
        gallopClip("run", look_.Length("run", 0.45f), 38.0f);
        {
            Clip& aim = rig_.Animation("aim", 1.0f);
            // A single key holds the pose for the whole clip, so the head and body stay lowered
            // while the near front leg paws.
            aim.RotateAt("head", {{0, -14}});
            aim.RotateAt("body", {{0, -4}});
            aim.RotateAt("leg_fn", {{0, 0}, {0.3f, 30}, {0.5f, -20}, {0.7f, 30}, {1.0f, 0}});
            aim.RotateAt("leg_fn2", {{0, 0}, {0.3f, -40}, {0.5f, 0}, {0.7f, -40}, {1.0f, 0}});
            Sway(aim, "tail", 25.0f, 2.0f);
        }
        // the gore: rear back, lunge with the head low, toss it up, settle
        auto gore = [&](const std::string& name, float length, float hit) {
            Clip& clip = rig_.Animation(name, length);
            // The wind-up ends at 70% of the time to the hit, and the toss comes 35% of the way
            // from the hit to the end. With the default 0.7 and 0.3 the keys fall at 0.21, 0.3 and
            // 0.44. `hit` must lie between 0 and `length` to keep them in order.
            const float wind = hit * 0.7f, after = hit + (length - hit) * 0.35f;
            clip.RotateAt("body", {{0, 0}, {wind, 12}, {hit, -8, 0, "out"}, {after, -4}, {length, 0}});
            clip.MoveAt("body", {{0, 0, 0}, {wind, -0.1f, 0.02f}, {hit, 0.2f, -0.03f, "out"}, {after, 0.16f, 0}, {length, 0, 0}});
            clip.RotateAt("head", {{0, 0}, {wind, 16}, {hit, -28, 0, "out"}, {after, 24}, {length, 0}});
            clip.RotateAt("leg_fn", {{0, 0}, {wind, 30}, {hit, -10}, {length, 0}});
            clip.RotateAt("leg_ff", {{0, 0}, {wind, 26}, {hit, -14}, {length, 0}});
            clip.RotateAt("leg_bn", {{0, 0}, {wind, 10}, {hit, -30}, {length, 0}});
            clip.RotateAt("leg_bf", {{0, 0}, {wind, 8}, {hit, -26}, {length, 0}});
            Sway(clip, "tail", 30.0f, 2.0f);
            // std::ref keeps this a handle on the rig's own clip. A plain `return clip` would
            // deduce a value type and return a copy, and the event added by the `atk` call would
            // be lost.
            return std::ref(clip);
        };
        Strike atk = StrikeOf(look_, "atk", 0.7f, 0.3f);
        gore("atk", atk.length, atk.hit).get().Event(attack, atk.hit);
        Strike atk1 = StrikeOf(look_, "atk_1", 0.4f, 0.18f);
        gore("atk_1", atk1.length, atk1.hit);
        {  // a buck: the hind legs kick out behind
            Strike s = StrikeOf(look_, "atk_2", 0.8f, 0.4f);
            Clip& clip = rig_.Animation("atk_2", s.length);
            const float wind = s.hit * 0.7f, d = s.length;
            // The recovery key sits at 80% of the length, so the hit has to come before it: by
            // default 0.4 against 0.64.
            clip.RotateAt("body", {{0, 0}, {wind, 6}, {s.hit, -22, 0, "out"}, {d * 0.8f, -6}, {d, 0}});
            // The head hangs from the body, so its 20 degrees nearly cancel the body's -22 and the
            // face stays level during the kick.
            clip.RotateAt("head", {{0, 0}, {s.hit, 20}, {d, 0}});
            clip.RotateAt("leg_bn", {{0, 0}, {wind, 20}, {s.hit, -70, 0, "out"}, {d, 0}});
            clip.RotateAt("leg_bf", {{0, 0}, {wind, 18}, {s.hit, -64, 0, "out"}, {d, 0}});
            clip.RotateAt("leg_fn2", {{0, 0}, {s.hit, -20}, {d, 0}});
        }
        {  // a stomp: rear up on the hind legs and come down hard
            Strike s = StrikeOf(look_, "atk_3", 1.0f, 0.6f);
            Clip& clip = rig_.Animation("atk_3", s.length);
            Rear(clip, s.hit);
        }
        {  // the charge: paw the ground twice with a snort, then rush head low
            Clip& clip = rig_.Animation("action_1", look_.Length("action_1", 1.667f));
            // Keys are fractions of the duration, so the clip stretches as a whole. At the default
            // 1.667 seconds the pawing lasts until about 0.92 and the rush runs from about 1.08 to
            // 1.5, with the near legs swinging against the far ones.
            const float d = clip.duration();
            clip.RotateAt("head", {{0, 0}, {d * 0.1f, -18}, {d * 0.55f, -16}, {d * 0.65f, -26}, {d * 0.9f, -24}, {d, 0}});
            clip.RotateAt("leg_fn", {{0, 0}, {d * 0.15f, 30}, {d * 0.25f, -25}, {d * 0.35f, 30}, {d * 0.45f, -25}, {d * 0.55f, 0},
                                   {d * 0.65f, 30}, {d * 0.78f, -30}, {d * 0.9f, 30}, {d, 0}});
            clip.RotateAt("leg_ff", {{0, 0}, {d * 0.65f, -30}, {d * 0.78f, 30}, {d * 0.9f, -30}, {d, 0}});
            clip.RotateAt("leg_bn", {{0, 0}, {d * 0.65f, 30}, {d * 0.78f, -30}, {d * 0.9f, 30}, {d, 0}});
            clip.RotateAt("leg_bf", {{0, 0}, {d * 0.65f, -30}, {d * 0.78f, 30}, {d * 0.9f, -30}, {d, 0}});
            clip.RotateAt("body", {{0, 0}, {d * 0.1f, 4}, {d * 0.55f, 4}, {d * 0.65f, -8}, {d * 0.9f, -8}, {d, 0}});
            clip.MoveAt("body", {{0, 0, 0}, {d * 0.1f, -0.06f, -0.03f}, {d * 0.55f, -0.08f, -0.03f}, {d * 0.65f, 0.16f, -0.02f},
                               {d * 0.9f, 0.2f, 0}, {d, 0, 0}});
            Sway(clip, "tail", 35.0f, 4.0f);
        }
        Rear(rig_.Animation("action_2", look_.Length("action_2", 1.0f)), 0.6f);
        // This is one gallop cycle spread over 1.2 seconds by default, with a wider swing than the
        // run, so it reads as a single long bound.
        gallopClip("action_3", look_.Length("action_3", 1.2f), 46.0f);
        gore("action_4", look_.Length("action_4", 1.2f), 0.5f);
        Hurt(rig_.Animation("dmg01", 0.3f), 1.0f);
        Hurt(rig_.Animation("dmg02", 0.45f), 1.7f);
        {  // keels over onto its back, legs in the air
            Clip& clip = rig_.Animation("die01", 1.0f);
            clip.RotateAt("bone_root", {{0, 0}, {0.15f, -6}, {0.55f, 150, 0, "in"}, {0.68f, 184}, {0.8f, 176}, {1.0f, 180}});
            // A half turn about the root would leave the body as far below the ground as it stood
            // above, so the root is lifted by that height plus half the body. By default this is
            // 0.47 + 0.25 = 0.72, which rests the body's centre 0.25 above the ground.
            const float up = rootScale_;  // the root moves in the unscaled space
            clip.MoveAt("bone_root", {{0, 0, 0}, {0.55f, -0.1f, b.Shoulder() * 1.2f * up}, {0.68f, -0.14f, (b.Shoulder() + b.height * 0.55f) * up},
                                    {1.0f, -0.14f, (b.Shoulder() + b.height * 0.5f) * up}});
            for (const char* leg : kLegs) clip.RotateAt(leg, {{0, 0}, {0.68f, 20}, {0.8f, -10}, {1.0f, 6}});
            clip.RotateAt("head", {{0, 0}, {0.68f, -20}, {1.0f, -14}});
        }
        {  // the legs give way and it slumps flat
            Clip& clip = rig_.Animation("die02", 1.0f);
            // The body drops 0.9 of the leg length, rebounds to 0.82 and settles at 0.85. The legs
            // splay to almost flat in the same time, front ones forward and back ones behind, so
            // that they do not push through the ground as the hips come down.
            clip.MoveAt("body", {{0, 0, 0}, {0.2f, 0, 0.04f}, {0.6f, 0, -b.leg * 0.9f, "in"}, {0.7f, 0, -b.leg * 0.82f},
                               {1.0f, 0, -b.leg * 0.85f}});
            clip.RotateAt("leg_fn", {{0, 0}, {0.6f, 80}, {1.0f, 84}});
            clip.RotateAt("leg_ff", {{0, 0}, {0.6f, 76}, {1.0f, 80}});
            clip.RotateAt("leg_bn", {{0, 0}, {0.6f, -80}, {1.0f, -84}});
            clip.RotateAt("leg_bf", {{0, 0}, {0.6f, -76}, {1.0f, -80}});
            clip.RotateAt("head", {{0, 0}, {0.3f, 14}, {0.7f, -30}, {0.8f, -24}, {1.0f, -28}});
            clip.RotateAt("tail", {{0, 0}, {0.7f, -60}, {1.0f, -60}});
        }
        {  // a shake from nose to tail
            Clip& clip = rig_.Animation("reload", 1.0f);
            // The parts shake at the same rate but at different phases. A cycle lasts 0.25
            // seconds, so the tail's 0.4 puts it 0.1 seconds apart from the body, and the shake
            // appears to travel.
            Sway(clip, "body", 5.0f, 4.0f);
            Sway(clip, "head", 14.0f, 4.0f, 0.2f);
            Sway(clip, "tail", 40.0f, 4.0f, 0.4f);
            Sway(clip, "ear", 30.0f, 4.0f, 0.3f);
        }
        {  // a toss of the head
            Strike s = StrikeOf(look_, "throw", 0.6f, 0.3f);
            Clip& clip = rig_.Animation("throw", s.length);
            clip.RotateAt("head", {{0, 0}, {s.hit * 0.7f, -30}, {s.hit, 36, 0, "out"}, {s.length, 0}});
            clip.RotateAt("body", {{0, 0}, {s.hit * 0.7f, -5}, {s.hit, 6}, {s.length, 0}});
            // The event falls on the key where the head is at its highest, so the throw and the
            // toss coincide.
            clip.Event(kThrowEvent, s.hit);
        }
        {
            Clip& clip = rig_.Animation("stun", 1.2f);
            Sway(clip, "head", 16.0f, 1.0f, 0.0f, -10.0f);
            Sway(clip, "body", 5.0f, 1.0f, 0.25f);
            clip.MoveAt("body", {{0, 0, -0.04f}});
            clip.RotateAt("tail", {{0, -40}});
        }
        gallopClip("fire_run_dmg", 0.4f, 44.0f, 60.0f);
        {  // ears up, listening
            Clip& radio = rig_.Animation("radio", look_.Length("radio", 2.0f));
            Sway(radio, "head", 8.0f, 2.0f, 0.0f, 10.0f);
            // The last key is taken from the clip's real length, which the description can change.
            // The ear ends at 30 degrees, the angle `radio_loop` holds, so going from one to the
            // other does not make it jump.
            radio.RotateAt("ear", {{0, 0}, {0.2f, 30}, {radio.duration(), 30}});
            Clip& loop = rig_.Animation("radio_loop", 1.2f);
            Sway(loop, "head", 6.0f, 2.0f, 0.0f, 10.0f);
            loop.RotateAt("ear", {{0, 30}});
        }
        {
            Clip& clip = rig_.Animation("fall_end", 0.5f);
            // The clip opens already squashed, as it follows a fall: the body sinks a little more,
            // springs slightly past its rest height and shape, then settles.
            clip.MoveAt("body", {{0, 0, -0.1f}, {0.15f, 0, -0.14f}, {0.35f, 0, 0.02f}, {0.5f, 0, 0}});
            clip.ScaleAt("body", {{0, 1.1f, 0.88f}, {0.15f, 1.12f, 0.86f}, {0.35f, 0.97f, 1.03f}, {0.5f, 1, 1}});
            for (const char* leg : kLegs) clip.RotateAt(std::string(leg) + "2", {{0, -30}, {0.15f, -34}, {0.5f, 0}});
        }
        {
            Clip& clip = rig_.Animation("spawn", 0.6f);
            SpawnPop(clip, "bone_root", 0.6f);
            clip.RotateAt("head", {{0, -20}, {0.3f, 16}, {0.6f, 0}});
        }
        {
            Clip& clip = rig_.Animation("knock_back", 0.6f);
            // The keys are on the root, so the whole beast slides, and it ends 0.66 behind its
            // start instead of returning.
            clip.MoveAt("bone_root", {{0, 0, 0}, {0.2f, -0.4f, 0.16f, "out"}, {0.35f, -0.6f, 0}, {0.6f, -0.66f, 0}});
            clip.RotateAt("bone_root", {{0, 0}, {0.2f, 14}, {0.35f, 4}, {0.6f, 0}});
            clip.RotateAt("head", {{0, 0}, {0.2f, 20}, {0.6f, 0}});
        }
    }

    // up on the hind legs, the fore legs pawing, then down hard at `hit`
    void Rear(Clip& clip, float hit) {
        // The top of the rear is at 60% of the time to the hit: a hit at 0.6 puts it at 0.36. The
        // front legs swap angles between 0.216 and 0.36 to paw the air, and the "in" easing makes
        // the drop speed up into the hit.
        const float d = clip.duration(), up = hit * 0.6f;
        clip.RotateAt("body", {{0, 0}, {up, 30}, {hit, -6, 0, "in"}, {hit + (d - hit) * 0.3f, 2}, {d, 0}});
        clip.MoveAt("body", {{0, 0, 0}, {up, -0.1f, 0.1f}, {hit, 0.04f, -0.04f, "in"}, {d, 0, 0}});
        clip.RotateAt("leg_fn", {{0, 0}, {up * 0.6f, 50}, {up, 20}, {hit, 0}, {d, 0}});
        clip.RotateAt("leg_ff", {{0, 0}, {up * 0.6f, 20}, {up, 50}, {hit, 0}, {d, 0}});
        clip.RotateAt("leg_bn", {{0, 0}, {up, -30}, {hit, 0}, {d, 0}});
        clip.RotateAt("leg_bf", {{0, 0}, {up, -30}, {hit, 0}, {d, 0}});
        clip.RotateAt("head", {{0, 0}, {up, 18}, {hit, -16}, {d, 0}});
    }

    // `s` scales the recoil of the body and head but not the tail. The stronger clip passes 1.7,
    // so the body tips 8 * 1.7 = 13.6 degrees.
    void Hurt(Clip& clip, float s) {
        const float d = clip.duration();
        clip.RotateAt("body", {{0, 0}, {d * 0.2f, 8 * s, 0, "out"}, {d * 0.6f, -2 * s}, {d, 0}});
        clip.MoveAt("body", {{0, 0, 0}, {d * 0.2f, -0.06f * s, 0.01f, "out"}, {d, 0, 0}});
        clip.RotateAt("head", {{0, 0}, {d * 0.25f, 18 * s, 0, "out"}, {d * 0.65f, -4 * s}, {d, 0}});
        clip.RotateAt("tail", {{0, 0}, {d * 0.2f, 40}, {d, 0}});
    }

    // rig_ is initialised from look_, so look_ must stay declared above it.
    const Look& look_;
    std::string coat_;
    Body body_{};
    float rootScale_ = 1.0f;
    PartRig rig_{look_.collection()};
};

}  // namespace

RIGS_KIND("quadruped", BuildKind<QuadrupedRig>);

}  // namespace rigs
