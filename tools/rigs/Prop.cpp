// The battle objects and the training dummy: a sandbag barrier, a supply box, an explosive
// barrel, and a straw dummy on a sprung post that holds a gun in its gun slot.

#include <cmath>
#include <functional>
#include <string>

#include "Creature.h"
#include "RigKind.h"

namespace rigs {

namespace {

using K = Clip::Key;

using palette::kInk;
using palette::kWhite;

// a sprung wobble dying away after a knock: angles at times over `length`
std::vector<K> Wobble(float start, float length, float amplitude, int swings) {
    // The leading key at time 0 keeps the bone at rest at the clip's start even when `start` is
    // later.
    std::vector<K> keys = {{0, 0}};
    for (int i = 0; i < swings; ++i) {
        // The swings divide the length evenly, leaving the last interval for the return to rest.
        // Wobble(0, 0.35, -5, 3) gives -5 at 0.0875 s, 2.75 at 0.175 s and about -1.5 at 0.2625 s,
        // then 0 at 0.35 s: each swing is 0.55 of the one before, on the other side.
        float t = start + length * (i + 1) / (swings + 1);
        float a = amplitude * std::pow(0.55f, static_cast<float>(i)) * (i % 2 ? -1.0f : 1.0f);
        keys.push_back({t, a});
    }
    keys.push_back({start + length, 0});
    return keys;
}

// dropped in from above, a bounce and a settle
void DropIn(Clip& clip, const std::string& bone) {
    const float d = clip.duration();
    clip.MoveAt(bone, {{0, 0, 1.2f, "in"}, {d * 0.45f, 0, 0}, {d * 0.65f, 0, 0.12f, "out"}, {d * 0.85f, 0, 0, "in"}, {d, 0, 0}});
    // Shares its key times with the move above, so the squash falls on the landings. In a 0.6 s
    // clip the first landing is at 0.27 s, the top of the bounce at 0.39 s and the second, softer
    // landing at 0.51 s.
    clip.ScaleAt(bone, {{0, 0.9f, 1.1f}, {d * 0.45f, 1.15f, 0.85f}, {d * 0.65f, 0.96f, 1.04f}, {d * 0.85f, 1.06f, 0.94f}, {d, 1, 1}});
}

// Builds one rig from one Look: the constructor picks the kind and scale, and Build adds bones,
// then each skin's parts, then the clips, and finishes the rig. It keeps a reference to the Look,
// which must outlive it, and is meant for a single Build.
class PropRig {
public:
    explicit PropRig(const Look& look) : look_(look), kind_(look.Word("prop", "box")), s_(look.Size("scale", 1.0f)) {}

    // The dummy has its own skeleton and clips. The other kinds share two bones, "base" and "top",
    // so one set of clip names serves them all. A word that is neither dummy, box nor barrel is
    // built as the barrier.
    RigOutput Build() {
        if (kind_ == "dummy") return Dummy();
        RootBones(rig_, look_, false, 0.0f);
        rig_.Bone("base", "bone_root", 0.0f, 0.0f);
        // The box's lid turns on a hinge at the crate's left edge, not at its middle. ObjectParts
        // draws the lid 0.34 to the right of this bone to centre it over the crate again.
        rig_.Bone("top", "base", kind_ == "box" ? -0.34f * s_ : 0.0f, TopHeight());
        for (const std::string& skin : look_.Skins()) ObjectParts(skin);
        ObjectClips();
        return rig_.Finish();
    }

private:
    // Where the upper piece sits on the lower one: 0.5 and 0.74 are the drawn heights of crate and
    // barrel, and 0.36 is just above the sandbags, whose tops reach 0.35.
    float TopHeight() const { return (kind_ == "box" ? 0.5f : kind_ == "barrel" ? 0.74f : 0.36f) * s_; }

    void ObjectParts(const std::string& skin) {
        const std::string main = look_.Colour(skin, "main", Palette("brown"));
        const std::string shade = Shade(main, 0.66f), trim = look_.Colour(skin, "trim", Palette("steel_shade"));
        const std::string mark = look_.Colour(skin, "mark", Palette("gold"));
        const float s = s_;
        // Selects the skin that the Part calls below belong to, so it must come before them.
        rig_.Skin(skin);
        if (kind_ == "box") {
            // The sketch is larger than the 0.7 by 0.5 crate to leave a margin round the shape.
            // Sketch coordinates start from its centre, with y upwards.
            Sketch crate(0.8f * s, 0.6f * s);
            crate.Rect(0.0f, 0.0f, 0.7f * s, 0.5f * s, 0.04f, main);
            crate.Line({{-0.3f * s, -0.2f * s}, {0.3f * s, 0.2f * s}}, shade, 0.05f);
            // The same rectangle again without a fill, so that the crate's outline lies over the
            // ends of the diagonal brace.
            crate.Rect(0.0f, 0.0f, 0.7f * s, 0.5f * s, 0.04f, "none");
            for (float x : {-0.33f, 0.33f}) crate.Rect(x * s, 0.0f, 0.07f * s, 0.5f * s, 0.02f, trim);
            crate.Ellipse(0.0f, 0.0f, 0.09f * s, 0.09f * s, mark);
            crate.Flat().Polygon({{-0.03f * s, 0.0f}, {0.0f, 0.05f * s}, {0.03f * s, 0.0f}, {0.0f, -0.05f * s}}, kWhite);
            // Raised by half the crate's height, which puts its bottom edge on the bone; squashing
            // the base then presses it against the ground instead of shrinking it round its
            // middle.
            rig_.Part("base", "base", "base", crate, 0.0f, 0.25f * s);
            Sketch lid(0.84f * s, 0.22f * s);
            lid.Rect(0.0f, 0.0f, 0.76f * s, 0.13f * s, 0.04f, shade);
            lid.Rect(0.0f, -0.01f * s, 0.16f * s, 0.08f * s, 0.02f, mark);
            lid.Highlight(-0.14f * s, 0.03f * s, 0.3f * s, 0.03f * s);
            rig_.Part("top", "top", "top", lid, 0.34f * s, 0.04f * s);
        } else if (kind_ == "barrel") {
            Sketch body(0.6f * s, 0.84f * s);
            body.Rect(0.0f, 0.0f, 0.5f * s, 0.74f * s, 0.08f * s, main);
            // The hoops are 0.54 wide against the body's 0.5, so they stand out 0.02 on each side.
            for (float y : {-0.24f, 0.24f}) body.Rect(0.0f, y * s, 0.54f * s, 0.06f * s, 0.03f * s, trim);
            body.Polygon({{-0.12f * s, -0.1f * s}, {0.0f, 0.12f * s}, {0.12f * s, -0.1f * s}}, mark);
            // The bar and the dot under it form an exclamation mark on the triangle, so they must
            // be drawn after it.
            body.Flat().Rect(0.0f, 0.0f, 0.02f * s, 0.08f * s, 0.01f, kInk);
            body.Flat().Ellipse(0.0f, -0.06f * s, 0.012f * s, 0.012f * s, kInk);
            body.Highlight(-0.15f * s, 0.04f * s, 0.06f * s, 0.4f * s);
            rig_.Part("base", "base", "base", body, 0.0f, 0.37f * s);
            Sketch lid(0.58f * s, 0.16f * s);
            lid.Rect(0.0f, 0.0f, 0.5f * s, 0.07f * s, 0.03f * s, shade);
            lid.Rect(0.12f * s, 0.04f * s, 0.08f * s, 0.05f * s, 0.01f, trim);
            rig_.Part("top", "top", "top", lid, 0.0f, 0.0f);
        } else {  // barrier: a wall of sandbags under a steel plate with warning stripes
            Sketch wall(1.5f * s, 0.5f * s);
            for (int i = 0; i < 3; ++i) {
                // Bags at -0.46, 0 and 0.46, each reaching 0.25 to either side, so neighbours
                // overlap by 0.04 and leave no gap.
                float x = (-0.46f + 0.46f * i) * s;
                wall.Blob({{x - 0.24f * s, -0.16f * s}, {x - 0.25f * s, 0.12f * s}, {x, 0.17f * s}, {x + 0.25f * s, 0.12f * s},
                           {x + 0.24f * s, -0.16f * s}, {x, -0.2f * s}},
                          main);
                wall.Line({{x - 0.1f * s, 0.0f}, {x + 0.1f * s, 0.02f * s}}, shade, 0.02f);
            }
            rig_.Part("base", "base", "base", wall, 0.0f, 0.18f * s);
            Sketch plate(1.4f * s, 0.5f * s);
            plate.Rect(0.0f, 0.0f, 1.2f * s, 0.34f * s, 0.05f, trim);
            for (int i = 0; i < 5; ++i) {
                // Five slanted stripes from -0.44 to 0.44. Each leans 0.08 to the right, so the
                // last one's top corner ends at 0.6, exactly the plate's edge.
                float x = (-0.44f + 0.22f * i) * s;
                plate.Flat().Polygon({{x, -0.12f * s}, {x + 0.08f * s, -0.12f * s}, {x + 0.16f * s, 0.12f * s}, {x + 0.08f * s, 0.12f * s}},
                                     mark);
            }
            // Redraws the plate's outline over the stripes.
            plate.Rect(0.0f, 0.0f, 1.2f * s, 0.34f * s, 0.05f, "none");
            plate.Highlight(-0.3f * s, 0.12f * s, 0.4f * s, 0.04f * s);
            rig_.Part("top", "top", "top", plate, 0.0f, 0.16f * s);
        }
    }

    void ObjectClips() {
        {
            // Animation hands back the rig's own clip, and keys added through the reference go
            // straight into the rig. Idle clips end in the pose they start with, so that they loop
            // without a jump.
            Clip& idle = rig_.Animation("idle", 2.0f);
            if (kind_ == "box") {
                // the lid rattles now and then: something inside wants out
                idle.RotateAt("top", {{0, 0}, {1.2f, 0}, {1.3f, 6}, {1.4f, 0}, {1.5f, 4}, {1.6f, 0}, {2.0f, 0}});
                idle.ScaleAt("base", {{0, 1, 1}, {0.6f, 1.03f, 0.97f}, {1.25f, 1, 1}, {1.35f, 1.04f, 0.96f}, {1.5f, 1, 1},
                                      {2.0f, 1, 1}});
            } else if (kind_ == "barrel") {
                // it sloshes: a slow rock on its rim
                Sway(idle, "base", 2.0f, 1.0f);
                // The lid makes two swings to the barrel's one and is offset from it, so it seems
                // to rattle loosely. Whole numbers of cycles keep the loop closed.
                Sway(idle, "top", 3.0f, 2.0f, 0.2f);
            } else {
                // the plate rattles on the sandbags
                Sway(idle, "top", 1.5f, 2.0f);
                idle.ScaleAt("base", {{0, 1, 1}, {1.0f, 1.01f, 0.99f}, {2.0f, 1, 1}});
            }
        }
        {
            Clip& hit = rig_.Animation("dmg01", 0.35f);
            hit.ScaleAt("base", {{0, 1, 1}, {0.06f, 1.08f, 0.9f, "out"}, {0.18f, 0.96f, 1.04f}, {0.35f, 1, 1}});
            // "top" is a child of "base", so their angles add up: the first swing is -5 for the
            // base and 8 for the lid, which leaves the lid tilted 3 degrees the other way.
            hit.RotateAt("base", Wobble(0.0f, 0.35f, -5.0f, 3));
            hit.RotateAt("top", Wobble(0.0f, 0.35f, 8.0f, 3));
        }
        {
            Clip& die = rig_.Animation("die01", 0.8f);
            if (kind_ == "box") {
                // bursts open: the lid flies back on its hinge, the crate squats
                die.RotateAt("top", {{0, 0}, {0.12f, -6}, {0.3f, 120, 0, "out"}, {0.45f, 100}, {0.8f, 110}});
                die.ScaleAt("base", {{0, 1, 1}, {0.12f, 1.1f, 0.9f}, {0.3f, 0.94f, 1.08f}, {0.5f, 1.02f, 0.98f}, {0.8f, 1, 1}});
            } else if (kind_ == "barrel") {
                // swells, then blows its lid and keels over
                die.ScaleAt("base", {{0, 1, 1}, {0.25f, 1.18f, 1.12f, "in"}, {0.3f, 0.9f, 0.85f}, {0.8f, 0.92f, 0.86f}});
                // These offsets are relative to "base", so the barrel's own fall from 0.3 s
                // onwards also carries the lid.
                die.MoveAt("top", {{0, 0, 0}, {0.25f, 0, 0.04f}, {0.5f, 0.3f, 0.8f, "out"}, {0.8f, 0.6f, -0.4f, "in"}});
                die.RotateAt("top", {{0, 0}, {0.25f, 0}, {0.8f, -300}});
                die.RotateAt("base", {{0, 0}, {0.3f, 0}, {0.6f, -86, 0, "in"}, {0.7f, -92}, {0.8f, -90}});
                // The barrel turns about the middle of its bottom. Lying on its side it would sink
                // by half its width, so the bone rises by 0.25, half of the 0.5 body at scale 1.
                die.MoveAt("base", {{0, 0, 0}, {0.3f, 0, 0}, {0.6f, 0.1f, 0.25f}, {0.8f, 0.1f, 0.25f}});
            } else {
                // the plate topples back off the sandbags, which slump
                die.RotateAt("top", {{0, 0}, {0.15f, -8}, {0.55f, 80, 0, "in"}, {0.65f, 74}, {0.8f, 78}});
                die.MoveAt("top", {{0, 0, 0}, {0.55f, -0.3f, -0.2f}, {0.8f, -0.32f, -0.22f}});
                // Ends flattened rather than at 1, since the wreck keeps the clip's last pose.
                die.ScaleAt("base", {{0, 1, 1}, {0.3f, 1.1f, 0.8f}, {0.8f, 1.14f, 0.7f}});
            }
        }
        // Dropping the root moves base and top together.
        DropIn(rig_.Animation("spawn", 0.6f), "bone_root");
    }

    // ---- the training dummy -------------------------------------------------------------

    RigOutput Dummy() {
        const float s = s_;
        RootBones(rig_, look_, true, 1.32f);
        rig_.Bone("post", "bone_root", 0.0f, 0.1f * s, 0.0f, 0.6f * s);
        // Body, head and arms all hang from "post", so rocking the post alone moves the whole
        // figure while the stand, fixed to the root, stays put.
        rig_.Bone("body", "post", 0.0f, 0.5f * s);
        rig_.Bone("head", "body", 0.02f * s, 0.56f * s);
        rig_.Bone("arm_b", "body", -0.2f * s, 0.46f * s, 30.0f);
        rig_.Bone("arm_f", "body", 0.2f * s, 0.46f * s, 80.0f, 0.36f * s);
        // The front arm hangs down and is raised by 80 degrees. The gun's -90 brings the total to
        // -10, so the barrel points along the arm: forward and slightly down.
        rig_.Bone("bone_gun", "arm_f", 0.0f, -0.36f * s, -90.0f, 0.4f);
        for (const std::string& skin : look_.Skins()) DummyParts(skin);
        DummyClips();
        return rig_.Finish();
    }

    // Parts are added from the back to the front: stand, post, back arm, body, head, gun, and last
    // the front arm over the gun it holds. Keep this order when adding a part.
    void DummyParts(const std::string& skin) {
        const float s = s_;
        const std::string sack = look_.Colour(skin, "main", "#d9b46a"), wood = look_.Colour(skin, "wood", Palette("brown"));
        const std::string target = look_.Colour(skin, "mark", Palette("red")), gun = look_.Colour(skin, "gun", Palette("panel"));
        const std::string shade = Shade(sack, 0.7f);
        rig_.Skin(skin);
        {
            Sketch stand(0.6f * s, 0.24f * s);
            stand.Rect(0.0f, -0.02f * s, 0.5f * s, 0.1f * s, 0.04f, Shade(wood, 0.7f));
            rig_.Part("stand", "bone_root", "stand", stand, 0.0f, 0.05f * s);
            Sketch post(0.16f * s, 0.7f * s);
            post.Rect(0.0f, 0.0f, 0.08f * s, 0.6f * s, 0.03f, wood);
            // Centred half its height above the bone, so the post rocks about its foot.
            rig_.Part("post", "post", "post", post, 0.0f, 0.3f * s);
        }
        {
            Sketch arm(0.18f * s, 0.46f * s);
            arm.Rect(0.0f, 0.0f, 0.1f * s, 0.36f * s, 0.05f * s, shade);
            rig_.Part("arm_b", "arm_b", "arm_b", arm, 0.0f, -0.16f * s);
        }
        {
            Sketch body(0.6f * s, 0.72f * s);
            body.Blob({{-0.22f * s, 0.28f * s}, {0.22f * s, 0.28f * s}, {0.26f * s, -0.1f * s}, {0.18f * s, -0.3f * s}, {-0.18f * s, -0.3f * s},
                       {-0.26f * s, -0.1f * s}},
                      sack);
            // The target's rings go from the largest to the smallest, since each one covers the
            // middle of the one before.
            body.Ellipse(0.04f * s, 0.0f, 0.15f * s, 0.15f * s, kWhite);
            body.Ellipse(0.04f * s, 0.0f, 0.1f * s, 0.1f * s, target);
            body.Ellipse(0.04f * s, 0.0f, 0.045f * s, 0.045f * s, kWhite);
            body.Line({{-0.24f * s, -0.2f * s}, {0.24f * s, -0.2f * s}}, Shade(wood, 0.8f), 0.03f);
            rig_.Part("body", "body", "body", body, 0.0f, 0.26f * s);
        }
        {
            Sketch head(0.46f * s, 0.46f * s);
            head.Ellipse(0.0f, 0.0f, 0.17f * s, 0.16f * s, sack);
            for (float x : {-0.02f, 0.08f}) {
                // Two crossed strokes make each eye an X. The eyes, at -0.02 and 0.08, lie right
                // of the head's centre, so the dummy faces right.
                head.Line({{(x - 0.025f) * s, 0.045f * s}, {(x + 0.025f) * s, -0.005f * s}}, kInk, 0.02f);
                head.Line({{(x - 0.025f) * s, -0.005f * s}, {(x + 0.025f) * s, 0.045f * s}}, kInk, 0.02f);
            }
            head.Line({{-0.02f * s, -0.08f * s}, {0.03f * s, -0.06f * s}, {0.08f * s, -0.08f * s}}, kInk, 0.018f);
            head.Line({{-0.16f * s, 0.02f * s}, {-0.12f * s, 0.06f * s}}, shade, 0.02f);
            head.Highlight(-0.06f * s, 0.09f * s, 0.1f * s, 0.03f * s, 10.0f);
            rig_.Part("head", "head", "head", head, 0.0f, 0.1f * s);
        }
        {
            // The gun is drawn without `s`, so it keeps its size whatever the dummy's scale; only
            // the bone that holds it moves with the arm.
            Sketch g(0.6f, 0.26f);
            g.Rect(0.16f, 0.02f, 0.34f, 0.1f, 0.03f, gun);
            g.Rect(0.34f, 0.03f, 0.14f, 0.04f, 0.01f, Palette("gray_shade"));
            g.Rect(0.02f, -0.05f, 0.07f, 0.12f, 0.02f, Shade(gun, 0.8f));
            rig_.Part("slot_gun", "bone_gun", "gun", g, 0.0f, 0.0f);
            Sketch arm(0.18f * s, 0.5f * s);
            // Reaches from 0.02 above the shoulder to 0.38 below it, just past the gun bone at
            // 0.36, so the hand end covers the grip.
            arm.Rect(0.0f, 0.0f, 0.1f * s, 0.4f * s, 0.05f * s, sack);
            arm.Line({{-0.05f * s, -0.1f * s}, {0.05f * s, -0.1f * s}}, Shade(wood, 0.8f), 0.02f);
            rig_.Part("arm_f", "arm_f", "arm_f", arm, 0.0f, -0.18f * s);
        }
    }

    void DummyClips() {
        // The event name that marks the moment of the hit; it is put on the "atk" clip below.
        const char* attack = AttackEvent(rig_, true);
        // Makes a clip in which the post rocks and the head and back arm swing wider and offset
        // from it. It returns std::ref because a lambda with a deduced return type would otherwise
        // return a copy of the clip, and later keys would be lost.
        auto wobbly = [&](const std::string& name, float length, float amplitude, float cycles) {
            Clip& clip = rig_.Animation(name, length);
            Sway(clip, "post", amplitude, cycles);
            Sway(clip, "head", amplitude * 1.5f, cycles, 0.2f);
            Sway(clip, "arm_b", amplitude * 2.0f, cycles, 0.3f);
            return std::ref(clip);
        };
        for (const char* calm : {"idle", "aim", "radio_loop"}) wobbly(calm, 2.0f, 2.0f, 1.0f);
        for (const char* moving : {"walk", "run", "fire_run_dmg"}) {
            Clip& clip = wobbly(moving, 0.6f, 6.0f, 2.0f);
            // Two bobs over the same two sways, so the hops keep time with the rocking.
            Bob(clip, "post", 0.04f, 2.0f);
        }
        // A recoil that peaks at `hit` and settles in the time left. `hit` must lie between 0 and
        // `length`, or the keys fall out of order.
        auto shot = [&](const std::string& name, float length, float hit, float strength) {
            Clip& clip = rig_.Animation(name, length);
            clip.RotateAt("arm_f", {{0, 0}, {hit, 14 * strength, 0, "out"}, {hit + (length - hit) * 0.4f, 3}, {length, 0}});
            // For atk_1 (length 0.6, hit 0.2, strength 1.6) the post leans 8 degrees at 0.2 s,
            // rebounds to -4.8 at 0.32 s, passes 1 at 0.44 s and rests at 0.6 s.
            clip.RotateAt("post", {{0, 0}, {hit, 5 * strength, 0, "out"}, {hit + (length - hit) * 0.3f, -3 * strength}, {hit + (length - hit) * 0.6f, 1}, {length, 0}});
            clip.RotateAt("head", {{0, 0}, {hit, 8 * strength}, {length, 0}});
            return std::ref(clip);
        };
        // The description can time this attack; 0.3 s and a hit at 0.06 s are the fallbacks. The
        // recoil and the event both use atk.hit, so they stay together.
        Strike atk = StrikeOf(look_, "atk", 0.3f, 0.06f);
        shot("atk", atk.length, atk.hit, 1.0f).get().Event(attack, atk.hit);
        shot("atk_1", 0.6f, 0.2f, 1.6f);
        shot("atk_2", 1.0f, 0.6f, 2.0f);
        shot("atk_3", 0.8f, 0.3f, 1.3f);
        for (const char* spin : {"action_1", "action_2", "action_3", "action_4", "stun", "radio", "reload"}) {
            Clip& clip = wobbly(spin, 1.2f, 10.0f, 2.0f);
            // wobbly leaves the front arm alone because most clips need the gun steady; here it
            // swings too.
            Sway(clip, "arm_f", 12.0f, 2.0f, 0.1f);
        }
        auto knocked = [&](const std::string& name, float length, float amplitude) {
            Clip& clip = rig_.Animation(name, length);
            clip.RotateAt("post", Wobble(0.0f, length, amplitude, 4));
            // The head starts 0.04 s late, and its length is shortened by the same 0.04 s so that
            // both wobbles end with the clip.
            clip.RotateAt("head", Wobble(0.04f, length - 0.04f, amplitude * 1.6f, 4));
            return std::ref(clip);
        };
        knocked("dmg01", 0.45f, 14.0f);
        knocked("dmg02", 0.7f, 24.0f);
        knocked("knock_back", 0.6f, 30.0f);
        // A negative amplitude makes the first swing go the other way from the hits above.
        knocked("fall_end", 0.5f, -12.0f);
        {  // snaps at the stand and falls back, head lolling
            Clip& clip = rig_.Animation("die01", 1.0f);
            // Overshoots to 92 and springs back to 86 before resting at 90. The last keys are not
            // zero, so the dummy stays down.
            clip.RotateAt("post", {{0, 0}, {0.15f, -8}, {0.6f, 84, 0, "in"}, {0.7f, 92}, {0.8f, 86}, {1.0f, 90}});
            clip.RotateAt("head", {{0, 0}, {0.7f, -20}, {1.0f, -12}});
            clip.RotateAt("arm_f", {{0, 0}, {0.7f, 40}, {1.0f, 30}});
        }
        {  // sags forward off the post
            Clip& clip = rig_.Animation("die02", 1.0f);
            // Turns the body and not the post, so the post is left standing while the head and
            // arms go down with the body.
            clip.RotateAt("body", {{0, 0}, {0.2f, 6}, {0.7f, -80, 0, "in"}, {0.8f, -74}, {1.0f, -78}});
            clip.RotateAt("head", {{0, 0}, {0.7f, -30}, {1.0f, -26}});
            clip.RotateAt("arm_f", {{0, 0}, {0.7f, -70}, {1.0f, -70}});
        }
        {
            Strike s = StrikeOf(look_, "throw", 0.6f, 0.3f);
            // The returned std::ref converts to a plain reference, so the event lands on the rig's
            // own clip, at the moment the arm swings highest.
            Clip& clip = shot("throw", s.length, s.hit, 1.2f);
            clip.Event(kThrowEvent, s.hit);
        }
        DropIn(rig_.Animation("spawn", 0.6f), "bone_root");
    }

    // Declared before the other members because their initial values are read from it, and members
    // are initialised in the order of declaration.
    const Look& look_;
    std::string kind_;
    float s_;
    PartRig rig_{look_.collection()};
};

}  // namespace

// Uses the shared BuildKind, which relies on PropRig having a constructor from a Look and a Build
// method.
RIGS_KIND("prop", BuildKind<PropRig>);

}  // namespace rigs
