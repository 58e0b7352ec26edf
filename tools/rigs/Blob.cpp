// The round-bodied monsters (mushroom, cactus, ice spirit): one squashing body carrying the
// face, a top piece (cap, flower, crown of shards), and, as the description says, arms, feet
// and a floating hover.

#include <algorithm>
#include <cmath>

#include "Creature.h"
#include "RigKind.h"

namespace rigs {

namespace {

using K = Clip::Key;

using palette::kInk;
using palette::kWhite;

// Colours of one skin, settled once by ColoursOf and then read by the picture methods. Some fields
// matter to one body only: spots and topShade are read by the mushroom cap, accent by the mushroom
// stem.
struct Colours {
    std::string body, bodyShade, top, topShade, spots, eye, feet, accent;
};

// body and top must be settled before their shades, because a shade the description leaves out is
// worked out from the colour just found. A skin that sets only "body" therefore still gets a
// body_shade to match, at factor 0.78.
Colours ColoursOf(const Look& look, const std::string& skin) {
    Colours c;
    c.body = look.Colour(skin, "body", Palette("white"));
    c.bodyShade = look.Colour(skin, "body_shade", Shade(c.body, 0.78f));
    c.top = look.Colour(skin, "top", Palette("red"));
    c.topShade = look.Colour(skin, "top_shade", Shade(c.top, 0.75f));
    c.spots = look.Colour(skin, "spots", kWhite);
    c.eye = look.Colour(skin, "eye", kInk);
    c.feet = look.Colour(skin, "feet", Palette("brown_shade"));
    c.accent = look.Colour(skin, "accent", Palette("pink"));
    return c;
}

// a face looking ahead: two eyes, an angry brow, a mouth
void Face(Sketch& svg, float x, float y, float s, const Colours& c, bool fangs) {
    // The eyes sit at -0.16 and +0.1 of the size s, and each pupil lies a further 0.035 ahead of
    // its eye, so the face looks towards +x. Here y runs upwards: the brows are added to y and the
    // mouth is taken from it.
    for (float dx : {-0.16f, 0.1f}) {
        svg.Ellipse(x + dx * s, y, s * 0.09f, s * 0.11f, kWhite);
        svg.Flat().Ellipse(x + (dx + 0.035f) * s, y - s * 0.01f, s * 0.05f, s * 0.065f, c.eye);
        svg.Flat().Ellipse(x + (dx + 0.05f) * s, y + s * 0.025f, s * 0.018f, s * 0.018f, kWhite);
        // The brow drops from 0.16 to 0.1 of s towards the front, which makes the scowl. Its
        // thickness is a fixed 0.03 and does not grow with s as the offsets do.
        svg.Line({{x + (dx - 0.09f) * s, y + s * 0.16f}, {x + (dx + 0.09f) * s, y + s * 0.1f}}, kInk, 0.03f);
    }
    svg.Line({{x - 0.1f * s, y - 0.2f * s}, {x, y - 0.24f * s}, {x + 0.12f * s, y - 0.19f * s}}, kInk, 0.03f);
    // Drawn after the mouth, so the fang's top edge at 0.23 of s below the centre covers the line
    // it hangs from.
    if (fangs) svg.Polygon({{x - 0.02f * s, y - 0.23f * s}, {x + 0.01f * s, y - 0.31f * s}, {x + 0.04f * s, y - 0.23f * s}}, kWhite);
}

// Builds one rig from a Look in a single pass: the constructor settles the body kind and sizes,
// and Build lays the bones, hangs the pictures on them for each skin and then keys the clips. The
// flags arms_, feet_ and hover_ tie these stages together: a bone, its picture and its keys are
// made under the same flag, so a new limb needs the test in all three places.
class BlobRig {
public:
    // arms_, feet_ and hover_ are worked out from kind_, so kind_ has to stay declared before
    // them. A mushroom has feet and no arms, a cactus has both, and an ice spirit has arms, no
    // feet and a hover of 0.18.
    explicit BlobRig(const Look& look)
        : look_(look), kind_(look.Word("body", "mushroom")), armed_(look.Word("armed") == "yes"),
          arms_(kind_ != "mushroom"), feet_(kind_ != "ice"), hover_(kind_ == "ice" ? 0.18f : 0.0f) {
        // The scale goes into the width and height only. At scale 2 the default body becomes 1.24
        // by 1.6, while the hover and the small fixed offsets in the clips keep their size.
        float s = look.Size("scale", 1.0f);
        w_ = look.Size("width", 0.62f) * s;
        h_ = look.Size("height", 0.8f) * s;
    }

    // The order matters: bones are named by the bones, parts and clips that follow, so a parent
    // comes before its child and the whole skeleton before Parts and Clips.
    RigOutput Build() {
        RootBones(rig_, look_, armed_, 1.32f);
        // The body bone starts at the base of the body, 0.06 up when there are feet below it and
        // hover_ up for the ice spirit. Scaling this bone therefore squashes the body towards its
        // base and not towards its middle.
        rig_.Bone("body", "bone_root", 0.0f, hover_ + (feet_ ? 0.06f : 0.0f), 0.0f, h_);
        rig_.Bone("top", "body", 0.0f, h_ * 0.86f);
        if (feet_) {
            // The feet hang from bone_root and not from the body, so the body's squash, lean and
            // hop leave them on the ground.
            rig_.Bone("foot_b", "bone_root", -w_ * 0.2f, 0.05f);
            rig_.Bone("foot_f", "bone_root", w_ * 0.2f, 0.05f);
        }
        if (arms_) {
            rig_.Bone("arm_b", "body", -w_ * 0.46f, h_ * 0.5f, kind_ == "cactus" ? 40.0f : 0.0f);
            rig_.Bone("arm_f", "body", w_ * 0.46f, h_ * 0.44f, kind_ == "cactus" ? -40.0f : 0.0f);
        }
        if (armed_) {
            // cactus needles leave its mouth; the ice spirit casts from its front shard
            if (kind_ == "ice") rig_.Bone("bone_gun", "arm_f", 0.06f, 0.0f, 0.0f, 0.4f);
            else rig_.Bone("bone_gun", "body", w_ * 0.44f, h_ * 0.42f, 0.0f, 0.4f);
        }
        for (const std::string& skin : look_.Skins()) Parts(skin);
        Clips();
        return rig_.Finish();
    }

private:
    // Draws the body around the middle of the picture, from about -h/2 to h/2. Parts then lifts it
    // by half the height, so the drawn base lands on the start of the body bone.
    Sketch BodyPicture(const Colours& c) const {
        const float w = w_, h = h_;
        // The canvas is larger than the body to leave room around the edge: with a height of 0.8
        // it is 0.96 tall, 0.08 spare above and below.
        Sketch svg(w * 1.3f, h * 1.2f);
        // the picture's centre sits half a body up the bone
        if (kind_ == "cactus") {
            svg.Rect(0.0f, 0.0f, w * 0.86f, h, w * 0.4f, c.body);
            for (float x : {-0.2f, 0.0f, 0.2f}) svg.Line({{x * w, h * 0.36f}, {x * w, -h * 0.4f}}, c.bodyShade, 0.025f);
            // Seven needles alternate sides while stepping down from 0.3 to -0.3 of the height,
            // four on the right (even i) and three on the left. They start at 0.44 of the width,
            // just outside the body's edge at 0.43, and point outwards and a little up.
            for (int i = 0; i < 7; ++i) {
                float x = (i % 2 ? -0.44f : 0.44f) * w, y = (0.3f - 0.1f * i) * h;
                svg.Line({{x, y}, {x + (x > 0 ? 0.05f : -0.05f), y + 0.03f}}, kInk, 0.018f);
            }
            Face(svg, w * 0.14f, h * 0.1f, w, c, false);
            svg.Highlight(-w * 0.18f, h * 0.22f, w * 0.08f, h * 0.3f);
        } else if (kind_ == "ice") {
            svg.Polygon({{0.0f, h * 0.5f}, {w * 0.46f, h * 0.18f}, {w * 0.38f, -h * 0.34f}, {0.0f, -h * 0.5f}, {-w * 0.4f, -h * 0.3f},
                         {-w * 0.46f, h * 0.2f}},
                        c.body);
            // The two facets reuse corners of the outline above, such as (0, 0.5h) and (0.46w,
            // 0.18h). Move a corner there and it has to move here too, or the facet no longer
            // meets the edge.
            svg.Flat().Polygon({{0.0f, h * 0.5f}, {w * 0.46f, h * 0.18f}, {w * 0.1f, h * 0.06f}}, Shade(c.body, 1.3f));
            svg.Flat().Polygon({{-w * 0.4f, -h * 0.3f}, {0.0f, -h * 0.5f}, {w * 0.02f, -h * 0.2f}}, c.bodyShade);
            Face(svg, w * 0.12f, h * 0.0f, w, c, true);
            svg.Highlight(-w * 0.2f, h * 0.18f, w * 0.08f, h * 0.26f, -20.0f);
        } else {  // mushroom stem
            svg.Blob({{-w * 0.36f, h * 0.3f}, {w * 0.36f, h * 0.3f}, {w * 0.44f, -h * 0.2f}, {w * 0.3f, -h * 0.46f}, {-w * 0.3f, -h * 0.46f},
                      {-w * 0.44f, -h * 0.2f}},
                     c.body);
            Face(svg, w * 0.12f, -h * 0.04f, w, c, false);
            svg.Ellipse(w * 0.34f, -h * 0.14f, w * 0.06f, w * 0.04f, Shade(c.accent, 1.2f));
        }
        return svg;
    }

    // Sized from the width alone, so a taller body keeps the same flower, crown or cap.
    Sketch TopPicture(const Colours& c) const {
        const float w = w_;
        if (kind_ == "cactus") {
            Sketch svg(w * 0.7f, w * 0.5f);
            // Petal angles are measured from straight up, hence sine for x and cosine for y: 0 is
            // the top petal, 180 the bottom one, and 50 lands at about 0.092w across and 0.064w
            // up. The gold centre comes last to cover the place where they meet.
            for (float a : {-50.0f, 0.0f, 50.0f, 180.0f}) {
                float r = a * 3.14159f / 180.0f;
                svg.Ellipse(std::sin(r) * w * 0.12f, std::cos(r) * w * 0.1f, w * 0.1f, w * 0.1f, c.top);
            }
            svg.Ellipse(0.0f, 0.02f, w * 0.06f, w * 0.06f, Palette("gold"));
            return svg;
        }
        if (kind_ == "ice") {
            Sketch svg(w * 1.0f, w * 0.8f);
            svg.Polygon({{-w * 0.3f, -w * 0.08f}, {-w * 0.3f, w * 0.16f}, {-w * 0.18f, -w * 0.08f}}, c.top);
            svg.Polygon({{-w * 0.14f, -w * 0.1f}, {0.0f, w * 0.32f}, {w * 0.14f, -w * 0.1f}}, c.top);
            svg.Polygon({{w * 0.18f, -w * 0.08f}, {w * 0.3f, w * 0.18f}, {w * 0.34f, -w * 0.08f}}, c.top);
            svg.Highlight(-w * 0.02f, w * 0.04f, w * 0.04f, w * 0.2f);
            return svg;
        }
        // mushroom cap: a wide dome with spots, overhanging the stem
        const float cw = w * 1.5f, ch = w * 0.8f;
        Sketch svg(cw * 1.1f, ch * 1.2f);
        svg.Blob({{-cw * 0.5f, -ch * 0.2f}, {-cw * 0.36f, ch * 0.26f}, {0.0f, ch * 0.46f}, {cw * 0.36f, ch * 0.26f}, {cw * 0.5f, -ch * 0.2f},
                  {0.0f, -ch * 0.3f}},
                 c.top);
        // The darker underside stays inside the dome's outline, so it reads as the cap's rim seen
        // from below.
        svg.Flat().Blob({{-cw * 0.44f, -ch * 0.2f}, {0.0f, -ch * 0.1f}, {cw * 0.44f, -ch * 0.2f}, {0.0f, -ch * 0.28f}}, c.topShade);
        svg.Ellipse(-cw * 0.18f, ch * 0.16f, cw * 0.09f, ch * 0.11f, c.spots);
        svg.Ellipse(cw * 0.16f, ch * 0.22f, cw * 0.07f, ch * 0.08f, c.spots);
        svg.Ellipse(cw * 0.34f, -ch * 0.02f, cw * 0.06f, ch * 0.08f, c.spots);
        svg.Ellipse(-cw * 0.38f, -ch * 0.04f, cw * 0.05f, ch * 0.07f, c.spots);
        svg.Highlight(-cw * 0.04f, ch * 0.34f, cw * 0.26f, ch * 0.07f);
        return svg;
    }

    // The far arm is filled with bodyShade to set it behind the body. A mushroom never gets here,
    // because Parts asks for arms only when arms_ is set.
    Sketch ArmPicture(const Colours& c, bool far) const {
        const float w = w_;
        std::string fill = far ? c.bodyShade : c.body;
        if (kind_ == "ice") {
            Sketch svg(w * 0.36f, w * 0.46f);
            svg.Polygon({{0.0f, w * 0.18f}, {w * 0.12f, 0.0f}, {0.0f, -w * 0.18f}, {-w * 0.1f, 0.0f}}, fill);
            svg.Flat().Polygon({{0.0f, w * 0.18f}, {w * 0.12f, 0.0f}, {0.0f, 0.0f}}, Shade(fill, 1.3f));
            return svg;
        }
        // a cactus arm: out from the body, then up
        Sketch svg(w * 0.5f, w * 0.6f);
        svg.Rect(w * 0.04f, -w * 0.06f, w * 0.22f, w * 0.13f, w * 0.06f, fill);
        // The upright piece overlaps the level one, which forms the elbow. Its right edge is at
        // 0.1w + 0.065w = 0.165w, and the needle below starts just past it at 0.17w.
        svg.Rect(w * 0.1f, w * 0.06f, w * 0.13f, w * 0.34f, w * 0.065f, fill);
        svg.Line({{w * 0.17f, w * 0.16f}, {w * 0.21f, w * 0.19f}}, kInk, 0.018f);
        return svg;
    }

    Sketch FootPicture(const Colours& c, bool far) const {
        // Only the foot's width follows the body; its height stays fixed, in keeping with the
        // fixed 0.06 the body is raised to make room for it.
        Sketch svg(w_ * 0.4f, 0.16f);
        svg.Ellipse(0.02f, 0.0f, w_ * 0.14f, 0.05f, far ? Shade(c.feet, 0.8f) : c.feet);
        return svg;
    }

    // Adds the pictures of one skin from back to front: far foot and arm, body, near foot, top,
    // near arm. Keep that order when adding a part, so the far limbs stay behind the body and the
    // cap covers the top of the stem.
    void Parts(const std::string& skin) {
        Colours c = ColoursOf(look_, skin);
        rig_.Skin(skin);
        if (feet_) rig_.Part("foot_b", "foot_b", "foot_b", FootPicture(c, true), 0.0f, 0.0f);
        if (arms_) rig_.Part("arm_b", "arm_b", "arm_b", ArmPicture(c, true), kind_ == "ice" ? -0.1f : -0.06f, 0.0f);
        rig_.Part("body", "body", "body", BodyPicture(c), 0.0f, h_ * 0.5f);
        if (feet_) rig_.Part("foot_f", "foot_f", "foot_f", FootPicture(c, false), 0.0f, 0.0f);
        rig_.Part("top", "top", "top", TopPicture(c), 0.0f, kind_ == "mushroom" ? w_ * 0.1f : w_ * 0.12f);
        if (arms_) rig_.Part("arm_f", "arm_f", "arm_f", ArmPicture(c, false), kind_ == "ice" ? 0.1f : 0.06f, 0.0f);
        // its shots leave from its own body: the gun slot the game switches on shows nothing
        if (armed_) rig_.EmptyPart("slot_gun", "bone_gun", "gun");
    }

    // squash and stretch of the body from the floor: x and y factors over time
    void Squash(Clip& clip, const std::vector<K>& keys) { clip.ScaleAt("body", keys); }

    // Two hops fill the clip. With a length of 0.8 the body is up at 0.2 and 0.6 and down at 0,
    // 0.4 and 0.8. It is widest and flattest on landing, and stretched a quarter of the way into
    // each hop. A positive lean tips the body forward, since negative angles turn it towards +x.
    void Hop(Clip& clip, float height, float lean, float topSway = 5.0f) {
        const float d = clip.duration(), half = d * 0.5f;
        std::vector<K> lift, squash;
        for (int i = 0; i < 2; ++i) {
            float t0 = half * i;
            lift.push_back({t0, 0, 0, "out"});
            lift.push_back({t0 + half * 0.5f, 0, height, "in"});
            squash.push_back({t0, 1.12f, 0.88f});
            squash.push_back({t0 + half * 0.25f, 0.94f, 1.08f});
            squash.push_back({t0 + half * 0.75f, 1.0f, 1.0f});
        }
        // The closing keys repeat the values at time 0, so the clip can loop without a jump.
        lift.push_back({d, 0, 0});
        squash.push_back({d, 1.12f, 0.88f});
        // A hovering body never touches the floor, so it gets a gentler bob of half the height and
        // no landing squash.
        if (hover_ > 0.0f) {
            Bob(clip, "body", height * 0.5f, 2.0f);
            Sway(clip, "body", 4.0f, 1.0f, 0.0f, -lean);
        } else {
            clip.MoveAt("body", lift);
            Squash(clip, squash);
            Sway(clip, "body", 4.0f, 1.0f, 0.0f, -lean);
        }
        if (feet_) {
            // The feet run half a cycle apart, so one is up while the other is down. The arms
            // below are offset by half a cycle in the same way.
            Bob(clip, "foot_f", 0.08f, 1.0f, 0.0f, true);
            Bob(clip, "foot_b", 0.08f, 1.0f, 0.5f, true);
        }
        if (arms_) {
            Sway(clip, "arm_f", 14.0f, 1.0f, 0.25f);
            Sway(clip, "arm_b", 14.0f, 1.0f, 0.75f);
        }
        Sway(clip, "top", topSway, 2.0f, 0.3f);
    }

    // a shot or a butt: wind up (stretch back), release at `hit` (squash forward), settle
    void Burst(Clip& clip, float hit, float strength) {
        // The wind-up peaks at 70% of the time to the hit, and the settling key comes 35% of the
        // way from the hit to the end. For a length of 0.6 and a hit at 0.3 that is 0.21 and
        // 0.405. The hit must lie between 0 and the length to keep the keys in time order.
        const float d = clip.duration(), wind = hit * 0.7f, after = hit + (d - hit) * 0.35f, s = strength;
        Squash(clip, {{0, 1, 1}, {wind, 1.0f - 0.08f * s, 1.0f + 0.1f * s}, {hit, 1.0f + 0.12f * s, 1.0f - 0.1f * s, "out"},
                      {after, 0.97f, 1.03f}, {d, 1, 1}});
        bool butt = !armed_;
        // Without a gun the body itself is the blow: it swings from 10 degrees back to 18 forward
        // and lunges 0.14 ahead. With one it stays tilted back and drifts 0.04 backwards, as a
        // recoil. Strength scales the wind-up and the hit but not the settling keys.
        clip.RotateAt("body", {{0, 0}, {wind, 10 * s}, {hit, (butt ? -18.0f : 6.0f) * s, 0, "out"}, {after, butt ? -6.0f : 2.0f}, {d, 0}});
        clip.MoveAt("body", {{0, 0, 0}, {wind, -0.05f * s, 0}, {hit, (butt ? 0.14f : -0.04f) * s, 0, "out"}, {d, 0, 0}});
        clip.RotateAt("top", {{0, 0}, {wind, 6}, {hit, -12}, {after, 5}, {d, 0}});
        if (arms_) {
            clip.RotateAt("arm_f", {{0, 0}, {wind, -30}, {hit, 40, 0, "out"}, {d, 0}});
            clip.RotateAt("arm_b", {{0, 0}, {wind, 30}, {hit, -20}, {d, 0}});
        }
    }

    // spinning on the spot (the body turns side to side)
    void Whirl(Clip& clip, float hit) {
        const float d = clip.duration();
        std::vector<K> flip = {{0, 1, 1}};
        // About one flip per 0.2 seconds, and at least two, so that even a short clip visibly
        // turns away and back.
        int turns = std::max(2, static_cast<int>(d / 0.2f));
        for (int i = 1; i <= turns; ++i) {
            // Spreads the flips evenly up to 80% of the clip, counted from 15% of it or from the
            // hit if that is sooner. For 0.8 seconds with the hit at 0.4 the count starts at 0.12,
            // and the four flips fall at 0.25, 0.38, 0.51 and 0.64. An odd count ends mirrored,
            // and the closing key turns the body back.
            float t = std::min(hit, d * 0.15f) + (d * 0.8f - std::min(hit, d * 0.15f)) * i / turns;
            flip.push_back({t, i % 2 ? -1.0f : 1.0f, 1.0f});
        }
        flip.push_back({d, 1, 1});
        clip.ScaleAt("body", flip);
        clip.RotateAt("body", {{0, 0}, {d * 0.1f, -14}, {d * 0.85f, -14}, {d, 0}});
        Bob(clip, "top", 0.03f, static_cast<float>(turns));
    }

    // one cast after another from the shards, the arms taking turns
    void Casts(Clip& clip, float hit, float beat) {
        const float d = clip.duration();
        std::vector<K> front = {{0, 0}}, back = {{0, 0}}, body = {{0, 0}};
        int n = 0;
        // Stops 0.1 seconds short of the end to leave time to return to rest. For a length of 1, a
        // hit at 0.2 and a beat of 0.25, casts fall at 0.2, 0.45 and 0.7. The beat is the loop's
        // step, so it must be above zero.
        for (float t = hit; t < d - 0.1f; t += beat, ++n) {
            bool f = n % 2 == 0;
            // The front arm draws back 0.4 of a beat before its own cast. The first hit must come
            // later than that, over 0.1 seconds for a beat of 0.25, or this key would not follow
            // the one at time 0.
            front.push_back({t - beat * 0.4f, f ? -20.0f : 10.0f});
            front.push_back({t, f ? 50.0f : 0.0f, 0, "out"});
            back.push_back({t, f ? 0.0f : 50.0f, 0, "out"});
            body.push_back({t, f ? -6.0f : 4.0f});
        }
        front.push_back({d, 0});
        back.push_back({d, 0});
        body.push_back({d, 0});
        if (arms_) {
            clip.RotateAt("arm_f", front);
            clip.RotateAt("arm_b", back);
        }
        clip.RotateAt("body", body);
    }

    // swelling up and bursting out: needles, spores or frost
    void Puff(Clip& clip) {
        const float d = clip.duration();
        // Swells within the first 8% of the clip, holds until 30%, then drops below normal size at
        // 45% as the contents are let go. The timing depends on the length alone, so the hit time
        // is not passed in.
        Squash(clip, {{0, 1, 1}, {d * 0.08f, 1.25f, 1.2f, "out"}, {d * 0.3f, 1.18f, 1.16f}, {d * 0.45f, 0.9f, 0.92f}, {d, 1, 1}});
        clip.RotateAt("top", {{0, 0}, {d * 0.08f, 12}, {d * 0.2f, -10}, {d * 0.32f, 6}, {d, 0}});
        if (arms_) {
            clip.RotateAt("arm_f", {{0, 0}, {d * 0.08f, 40}, {d * 0.45f, 30}, {d, 0}});
            clip.RotateAt("arm_b", {{0, 0}, {d * 0.08f, -40}, {d * 0.45f, -30}, {d, 0}});
        }
    }

    // The strength s scales the recoil at 20% of the clip; the rebound after it stays the same.
    // dmg01 uses 1 and dmg02 uses 1.7, so the heavier hit tips the body 17 degrees instead of 10.
    void Hurt(Clip& clip, float s) {
        const float d = clip.duration();
        Squash(clip, {{0, 1, 1}, {d * 0.2f, 1.0f + 0.1f * s, 1.0f - 0.1f * s, "out"}, {d * 0.55f, 0.97f, 1.03f}, {d, 1, 1}});
        clip.RotateAt("body", {{0, 0}, {d * 0.2f, 10 * s, 0, "out"}, {d * 0.6f, -3}, {d, 0}});
        clip.MoveAt("body", {{0, 0, 0}, {d * 0.2f, -0.05f * s, 0, "out"}, {d, 0, 0}});
        clip.RotateAt("top", {{0, 0}, {d * 0.3f, 14 * s}, {d * 0.7f, -5}, {d, 0}});
    }

    void Clips() {
        const char* attack = AttackEvent(rig_, armed_);
        {
            Clip& idle = rig_.Animation("idle", 1.6f);
            Squash(idle, {{0, 1, 1}, {0.8f, 0.97f, 1.04f}, {1.6f, 1, 1}});
            Sway(idle, "top", 3.0f, 1.0f, 0.2f);
            if (hover_ > 0.0f) Bob(idle, "body", 0.04f, 1.0f);
            if (arms_) {
                Sway(idle, "arm_f", 6.0f, 1.0f, 0.3f);
                Sway(idle, "arm_b", 6.0f, 1.0f, 0.1f);
                if (hover_ > 0.0f) Bob(idle, "arm_f", 0.03f, 1.0f, 0.4f);
            }
        }
        Hop(rig_.Animation("walk", look_.Length("walk", 0.8f)), 0.06f, 3.0f);
        Hop(rig_.Animation("run", look_.Length("run", 0.5f)), 0.12f, 10.0f);
        {
            Clip& aim = rig_.Animation("aim", 1.0f);
            Squash(aim, {{0, 1.04f, 0.96f}, {0.5f, 1.02f, 0.98f}, {1.0f, 1.04f, 0.96f}});
            // A single key holds the forward tilt for the whole clip.
            aim.RotateAt("body", {{0, -5}});
            Sway(aim, "top", 3.0f, 1.0f);
        }
        Strike atk = StrikeOf(look_, "atk", armed_ ? 0.5f : 0.6f, armed_ ? 0.2f : 0.3f);
        Burst(rig_.Animation("atk", atk.length), atk.hit, 1.0f);
        // Burst has filled the clip by now; asking for it by name again is how the event is added.
        // It is set at the same hit time that Burst releases on.
        rig_.Animation("atk", atk.length).Event(attack, atk.hit);
        auto made = [&](const std::string& name, const char* motion, float length, float hit) {
            Strike s = StrikeOf(look_, name, length, hit);
            Clip& clip = rig_.Animation(name, s.length);
            // The description may swap the motion of a clip by giving a word under the clip's
            // name; otherwise the motion passed in is used. A word not listed below gives an
            // ordinary Burst.
            std::string m = look_.Word(name, motion);
            if (m == "whirl") Whirl(clip, s.hit);
            else if (m == "casts") Casts(clip, s.hit, look_.Size("beat", 0.25f));
            else if (m == "puff") Puff(clip);
            else if (m == "hop") Hop(clip, 0.2f, 6.0f);
            else Burst(clip, s.hit, m == "big" ? 1.8f : 1.0f);
        };
        made("atk_1", "whirl", 0.8f, 0.4f);
        made("atk_2", "big", 1.2f, 0.8f);
        made("atk_3", "whirl", 1.0f, 0.666f);
        made("action_1", "puff", 0.8f, 0.1f);
        made("action_2", "hop", 0.8f, 0.4f);
        made("action_3", "whirl", 1.2f, 0.4f);
        made("action_4", "big", 1.2f, 0.6f);
        Hurt(rig_.Animation("dmg01", 0.3f), 1.0f);
        Hurt(rig_.Animation("dmg02", 0.45f), 1.7f);
        {  // wilts: the body sinks flat and the top slides off
            Clip& clip = rig_.Animation("die01", 1.0f);
            Squash(clip, {{0, 1, 1}, {0.15f, 0.9f, 1.1f}, {0.7f, 1.4f, 0.3f, "in"}, {0.8f, 1.45f, 0.26f}, {1.0f, 1.42f, 0.28f}});
            // Lowers the body by its hover in step with the flattening, so the ice spirit ends on
            // the floor. For the others hover_ is zero and the body stays put. The last keys do
            // not return to rest, so the body stays down.
            clip.MoveAt("body", {{0, 0, 0}, {0.7f, 0, -hover_}, {1.0f, 0, -hover_}});
            clip.RotateAt("top", {{0, 0}, {0.15f, 10}, {0.7f, -50}, {1.0f, -60}});
            clip.MoveAt("top", {{0, 0, 0}, {0.7f, w_ * 0.3f, -0.05f}, {1.0f, w_ * 0.34f, -0.08f}});
            if (arms_) {
                clip.RotateAt("arm_f", {{0, 0}, {0.7f, -60}, {1.0f, -70}});
                clip.RotateAt("arm_b", {{0, 0}, {0.7f, 60}, {1.0f, 70}});
            }
        }
        {  // topples forward
            Clip& clip = rig_.Animation("die02", 1.0f);
            clip.RotateAt("body", {{0, 0}, {0.2f, 8}, {0.6f, -86, 0, "in"}, {0.72f, -94}, {0.85f, -88}, {1.0f, -90}});
            // Turning about its base would leave half the body's width under the floor, so the
            // bone rises as it falls. A cactus 0.62 wide ends at 0.06 + 0.21 = 0.27, which is
            // about half its drawn width. The hover is taken off because the ice spirit already
            // starts that much higher.
            clip.MoveAt("body", {{0, 0, 0}, {0.6f, 0.05f, w_ * 0.3f - hover_}, {1.0f, 0.05f, w_ * 0.34f - hover_}});
            clip.RotateAt("top", {{0, 0}, {0.72f, 14}, {1.0f, 6}});
        }
        {  // a shake to settle its needles, spores or shards
            Clip& clip = rig_.Animation("reload", 1.0f);
            Squash(clip, {{0, 1, 1}, {0.2f, 1.06f, 0.95f}, {0.35f, 0.95f, 1.06f}, {0.5f, 1.06f, 0.95f}, {0.65f, 0.95f, 1.06f}, {1.0f, 1, 1}});
            Sway(clip, "top", 10.0f, 3.0f);
        }
        Strike thrown = StrikeOf(look_, "throw", 0.6f, 0.3f);
        Burst(rig_.Animation("throw", thrown.length), thrown.hit, 1.2f);
        rig_.Animation("throw", thrown.length).Event(kThrowEvent, thrown.hit);
        {
            Clip& clip = rig_.Animation("stun", 1.2f);
            Sway(clip, "body", 9.0f, 1.0f);
            Sway(clip, "top", 14.0f, 2.0f, 0.2f);
            Squash(clip, {{0, 1.04f, 0.94f}});
        }
        {
            Clip& clip = rig_.Animation("fire_run_dmg", 0.4f);
            // The same hop as running, with the top swaying 18 instead of the default 5 to look
            // frantic.
            Hop(clip, 0.14f, 6.0f, 18.0f);
        }
        {
            Clip& radio = rig_.Animation("radio", look_.Length("radio", 2.0f));
            Sway(radio, "body", 4.0f, 3.0f);
            Sway(radio, "top", 4.0f, 3.0f, 0.3f);
            Clip& loop = rig_.Animation("radio_loop", 1.2f);
            Sway(loop, "body", 4.0f, 2.0f);
            Sway(loop, "top", 4.0f, 2.0f, 0.3f);
        }
        {
            Clip& clip = rig_.Animation("fall_end", 0.5f);
            // Starts already squashed, as at the moment of landing, then sinks a little further
            // before springing back.
            Squash(clip, {{0, 1.2f, 0.8f}, {0.12f, 1.25f, 0.76f}, {0.3f, 0.94f, 1.08f}, {0.5f, 1, 1}});
        }
        {
            Clip& clip = rig_.Animation("spawn", 0.6f);
            Squash(clip, {{0, 0.6f, 0.05f, "out"}, {0.3f, 0.9f, 1.2f}, {0.45f, 1.1f, 0.9f}, {0.6f, 1, 1}});
            clip.RotateAt("top", {{0, 30}, {0.35f, -10}, {0.6f, 0}});
        }
        {
            Clip& clip = rig_.Animation("knock_back", 0.6f);
            // Moves bone_root and not the body, so the feet are thrown back too. The rig touches
            // down at 0.35, where the squash below peaks, and the clip ends displaced by -0.66
            // without coming back.
            clip.MoveAt("bone_root", {{0, 0, 0}, {0.2f, -0.4f, 0.14f, "out"}, {0.35f, -0.6f, 0}, {0.6f, -0.66f, 0}});
            clip.RotateAt("body", {{0, 0}, {0.2f, 16}, {0.45f, -4}, {0.6f, 0}});
            Squash(clip, {{0, 1, 1}, {0.35f, 1.15f, 0.85f}, {0.6f, 1, 1}});
        }
    }

    // Held by reference, so the Look must outlive the rig. It has to stay the first member,
    // because kind_ and rig_ are initialised from it.
    const Look& look_;
    std::string kind_;
    bool armed_, arms_, feet_;
    float hover_, w_ = 0.0f, h_ = 0.0f;
    PartRig rig_{look_.collection()};
};

}  // namespace

RIGS_KIND("blob", BuildKind<BlobRig>);

}  // namespace rigs
