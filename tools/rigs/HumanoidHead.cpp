// The player characters' head rig ("humanoid_head"): a rig of its own over the body rig, with
// the same chain from the root to the chest so that it plays the body's clips in step, and a
// face that blinks ("wink") and grimaces ("angry") on a track of its own.
//
// Slots from the back: the hair behind the head, then from "head_normal" on the front: the face
// (bare, or the one worn under a helmet), the ears, eyes, mouth, fringe and the helmet.
// Skin parts: skin, hair (rrggbb), style (short, spiky, long, bun, ponytail, mohawk, bald),
// beard (rrggbb or Empty). `image <name> style=<dome|cap|hood|horns|bear|band|crown>
// main=<rrggbb> trim=<rrggbb>` draws a helmet picture the game puts in "slot_helmet".

#include <string>

#include "HumanoidMotion.h"
#include "RigBuilder.h"
#include "RigKind.h"
#include "Svg.h"

namespace rigs {

namespace {

using namespace palette;

// Shared by the bare face and the face worn under a helmet, so the head stays put when the game
// changes one for the other.
const Place kFace{0.05f, 0.3f, 0.66f, 0.6f};
const Place kHairFront{0.02f, 0.5f, 0.74f, 0.34f};
const Place kHairBack{-0.12f, 0.2f, 0.6f, 0.8f};
const Place kEyes{0.24f, 0.34f, 0.2f, 0.24f};
const Place kMouth{0.26f, 0.14f, 0.16f, 0.1f};
// Both ears use this one place and the same picture; only their slots differ.
const Place kEar{-0.04f, 0.28f, 0.14f, 0.18f};
// Used for the rig's own helmet and for the canvas of each helmet image, so a picture put in
// "slot_helmet" sits where the default one does.
const Place kHelmet{0.02f, 0.5f, 0.8f, 0.44f};

// The colours have already been through Hex, except that beard may still be the literal word
// "Empty"; style is the raw word from the description.
struct HeadLook {
    std::string skin, hair, style, beard;
};

// "Empty" is a marker and not a colour, so it is kept back from Hex. A style that no drawing
// function knows is not refused: it gets the plain cap in front and the small ellipse behind.
HeadLook LookOf(const Description& d, const std::string& skin) {
    std::string beard = d.Part(skin, "beard", "Empty");
    return {Hex(d.Part(skin, "skin", "f2c09a")), Hex(d.Part(skin, "hair", "4a3222")), d.Part(skin, "style", "short"),
            beard == "Empty" ? beard : Hex(beard)};
}

// Paints from back to front: skin, beard, nose, then cheek. The beard has to come after the skin
// ellipse, which would cover it, and before the nose, which stays visible above it.
void Face(Svg& svg, const HeadLook& look) {
    const float w = svg.width(), h = svg.height();
    svg.Ellipse(w * 0.48f, h * 0.52f, w * 0.46f, h * 0.46f, look.skin);
    if (look.beard != "Empty") {
        // the beard fills the jaw from the ear round the chin to under the nose; the mouth
        // slot draws over it
        svg.Path("M" + Num(w * 0.1f) + " " + Num(h * 0.48f) + " Q" + Num(w * 0.1f) + " " + Num(h * 0.98f) + " " + Num(w * 0.52f) + " " +
                     Num(h * 0.97f) + " Q" + Num(w * 0.95f) + " " + Num(h * 0.95f) + " " + Num(w * 0.97f) + " " + Num(h * 0.64f) + " L" +
                     Num(w * 0.78f) + " " + Num(h * 0.62f) + " Q" + Num(w * 0.5f) + " " + Num(h * 0.7f) + " " + Num(w * 0.3f) + " " +
                     Num(h * 0.46f) + " Z",
                 look.beard);
    }
    // Placed from the right edge in fixed units, so the nose keeps its size and its gap to the
    // edge if kFace changes: with a half-width of 2.2 it ends 1.3 short of the edge.
    svg.Ellipse(w - 3.5f, h * 0.56f, 2.2f, 2.6f, Shade(look.skin, 0.9f));  // nose
    svg.Patch("M" + Num(w * 0.62f) + " " + Num(h * 0.66f) + " a2 1.4 0 1 0 0.1 0 Z", kPink, 0.5f);
}

void Ear(Svg& svg, const HeadLook& look) {
    svg.Oval(look.skin);
}

// Any mood other than "closed" or "angry" draws the open eye, so "open" is only a readable name
// for the default.
void Eyes(Svg& svg, const std::string& mood) {
    const float w = svg.width(), h = svg.height();
    // A shut eye is a single downward curve without brow or pupil, hence the early return.
    if (mood == "closed") {
        svg.Stroke("M" + Num(w * 0.25f) + " " + Num(h * 0.62f) + " Q" + Num(w * 0.5f) + " " + Num(h * 0.78f) + " " + Num(w * 0.78f) + " " +
                       Num(h * 0.62f),
                   2.0f);
        return;
    }
    svg.Rect(w * 0.34f, h * 0.42f, w * 0.32f, h * 0.42f, w * 0.16f, kInk);
    svg.Highlight(w * 0.44f, h * 0.48f, 1.6f, 1.6f);
    // y grows downward, so the angry brow drops towards the front of the face, from 0.12 to 0.34
    // of the height, while the calm one rises slightly, from 0.18 to 0.14.
    if (mood == "angry") svg.Line(w * 0.12f, h * 0.12f, w * 0.86f, h * 0.34f, 2.2f);
    else svg.Line(w * 0.24f, h * 0.18f, w * 0.76f, h * 0.14f, 1.6f);
}

void Mouth(Svg& svg, bool angry) {
    const float w = svg.width(), h = svg.height();
    // The angry mouth is a white block in place of the curve, not an addition to it.
    if (angry) {
        svg.Rect(w * 0.18f, h * 0.18f, w * 0.64f, h * 0.64f, 1.5f, kWhite);
        return;
    }
    svg.Stroke("M" + Num(w * 0.2f) + " " + Num(h * 0.45f) + " Q" + Num(w * 0.5f) + " " + Num(h * 0.75f) + " " + Num(w * 0.8f) + " " +
                   Num(h * 0.4f),
               2.0f);
}

// Every style draws something here, even "bald", which gets a shine on the scalp. That is why
// BuildHead can register this region for each skin without an empty case.
void HairFront(Svg& svg, const HeadLook& look) {
    const float w = svg.width(), h = svg.height(), i = Svg::kInset;
    const std::string& s = look.style;
    if (s == "bald") {
        svg.Patch("M" + Num(w * 0.3f) + " " + Num(h * 0.7f) + " a3 1.5 0 1 0 0.1 0 Z", kWhite, 0.45f);
        return;
    }
    if (s == "spiky" || s == "mohawk") {
        // A flat list of x, y pairs, starting at the lower left corner. The zigzag along the top
        // is added next, then the lower edge back towards the start.
        std::vector<float> xy = {i, h - i};
        int spikes = s == "mohawk" ? 3 : 5;
        float from = s == "mohawk" ? w * 0.3f : i, to = s == "mohawk" ? w * 0.75f : w - i;
        // Counts the steps between points, not the tips: even k is a tip at the top, odd k a notch
        // at 0.38 of the height. A mohawk's 3 steps run from 0.3w to 0.75w, giving points at 0.3,
        // 0.45, 0.6 and 0.75 of the width and tips at the first and third.
        for (int k = 0; k <= spikes; ++k) {
            float x = from + (to - from) * static_cast<float>(k) / static_cast<float>(spikes);
            xy.insert(xy.end(), {x, (k % 2) ? h * 0.38f : i});
        }
        // Runs down the right side and back under the brow, so that the hair has a lower edge of
        // its own instead of a straight line between the corners.
        xy.insert(xy.end(), {w - i, h * 0.8f, w * 0.75f, h * 0.65f, w * 0.3f, h * 0.72f});
        svg.Polygon(xy, look.hair);
        return;
    }
    // a cap of hair over the crown with a fringe over the brow
    svg.Path("M" + Num(i) + " " + Num(h - i) + " Q" + Num(i) + " " + Num(i) + " " + Num(w * 0.5f) + " " + Num(i) + " Q" + Num(w - i) + " " + Num(i) +
                 " " + Num(w - i) + " " + Num(h * 0.78f) + " L" + Num(w * 0.78f) + " " + Num(h * 0.62f) + " L" + Num(w * 0.64f) + " " +
                 Num(h * 0.82f) + " L" + Num(w * 0.5f) + " " + Num(h * 0.6f) + " Q" + Num(w * 0.2f) + " " + Num(h * 0.62f) + " " +
                 Num(w * 0.18f) + " " + Num(h - i) + " Z",
             look.hair);
    svg.Highlight(w * 0.36f, h * 0.14f, w * 0.3f, 2.5f);
}

// Only the part that shows behind the head. "short", "spiky", "mohawk" and unknown styles share
// the last branch; "bald" draws nothing, and BuildHead gives it an empty region instead of calling
// this.
void HairBack(Svg& svg, const HeadLook& look) {
    const float w = svg.width(), h = svg.height(), i = Svg::kInset;
    const std::string& s = look.style;
    if (s == "long") {
        svg.Path("M" + Num(w * 0.3f) + " " + Num(h * 0.12f) + " Q" + Num(i) + " " + Num(h * 0.2f) + " " + Num(i + 1.0f) + " " + Num(h * 0.9f) +
                     " Q" + Num(w * 0.35f) + " " + Num(h - i) + " " + Num(w * 0.75f) + " " + Num(h * 0.8f) + " L" + Num(w - i) + " " +
                     Num(h * 0.3f) + " Z",
                 look.hair);
    } else if (s == "ponytail") {
        svg.Path("M" + Num(w * 0.4f) + " " + Num(h * 0.25f) + " Q" + Num(i) + " " + Num(h * 0.3f) + " " + Num(w * 0.12f) + " " + Num(h * 0.85f) +
                     " Q" + Num(w * 0.3f) + " " + Num(h * 0.6f) + " " + Num(w * 0.6f) + " " + Num(h * 0.45f) + " Z",
                 look.hair);
    } else if (s == "bun") {
        // Both radii come from the width, so the bun stays round whatever the height of the
        // canvas.
        svg.Ellipse(w * 0.3f, h * 0.2f, w * 0.22f, w * 0.22f, look.hair);
    } else if (s != "bald") {
        svg.Ellipse(w * 0.55f, h * 0.42f, w * 0.4f, h * 0.2f, look.hair);
    }
}

// Takes raw colours and converts them itself, so callers must not pass them through Hex first. A
// style without a branch of its own falls through to the round shell, which makes "dome" the
// default.
void Helmet(Svg& svg, const std::string& style, const std::string& main, const std::string& trim) {
    const float w = svg.width(), h = svg.height(), i = Svg::kInset;
    const std::string m = Hex(main), t = Hex(trim);
    if (style == "cap") {
        svg.Path("M" + Num(w * 0.1f) + " " + Num(h * 0.8f) + " Q" + Num(w * 0.12f) + " " + Num(i) + " " + Num(w * 0.52f) + " " + Num(i + 1.0f) +
                     " Q" + Num(w * 0.86f) + " " + Num(i + 1.0f) + " " + Num(w * 0.86f) + " " + Num(h * 0.7f) + " Z",
                 m);
        // The peak starts at 0.6w and is 0.4w less the inset wide, so it ends exactly one inset
        // from the right edge.
        svg.Rect(w * 0.6f, h * 0.62f, w * 0.4f - i, h * 0.2f, h * 0.1f, t);
    } else if (style == "hood") {
        svg.Path("M" + Num(i) + " " + Num(h - i) + " Q" + Num(i) + " " + Num(i) + " " + Num(w * 0.5f) + " " + Num(i) + " Q" + Num(w - i) + " " + Num(i) +
                     " " + Num(w - i) + " " + Num(h * 0.7f) + " L" + Num(w * 0.8f) + " " + Num(h * 0.72f) + " Q" + Num(w * 0.4f) + " " +
                     Num(h * 0.5f) + " " + Num(w * 0.22f) + " " + Num(h - i) + " Z",
                 m);
        svg.Stroke("M" + Num(w * 0.3f) + " " + Num(h * 0.3f) + " Q" + Num(w * 0.6f) + " " + Num(h * 0.2f) + " " + Num(w * 0.8f) + " " +
                       Num(h * 0.5f),
                   2.0f, t);
    } else if (style == "band") {
        svg.Rect(w * 0.06f, h * 0.5f, w * 0.86f, h * 0.26f, h * 0.1f, m);
        svg.Ellipse(w * 0.72f, h * 0.5f, w * 0.1f, h * 0.18f, t);
        // Painted last, at half the radii of the trim ellipse, which leaves a ring of trim round
        // the gem.
        svg.Ellipse(w * 0.72f, h * 0.5f, w * 0.05f, h * 0.09f, kGem);
    } else if (style == "crown") {
        svg.Polygon({w * 0.16f, h - i, w * 0.16f, h * 0.3f, w * 0.3f, h * 0.55f, w * 0.42f, i, w * 0.55f, h * 0.55f, w * 0.7f, h * 0.2f,
                     w * 0.8f, h * 0.55f, w * 0.86f, h * 0.3f, w * 0.86f, h - i},
                    m);
        svg.Ellipse(w * 0.5f, h * 0.75f, 2.0f, 2.0f, t);
    } else {
        // dome, horns, bear: a round shell over the crown with a rim
        if (style == "horns") {
            // Horns and bear ears go down before the shell so that it hides their roots. The horns
            // are white whatever main and trim say; the ears take the main colour.
            svg.Path("M" + Num(w * 0.24f) + " " + Num(h * 0.4f) + " Q" + Num(i) + " " + Num(h * 0.3f) + " " + Num(w * 0.08f) + " " + Num(i) +
                         " Q" + Num(w * 0.2f) + " " + Num(h * 0.25f) + " " + Num(w * 0.34f) + " " + Num(h * 0.3f) + " Z",
                     kWhite);
            svg.Path("M" + Num(w * 0.72f) + " " + Num(h * 0.4f) + " Q" + Num(w - i) + " " + Num(h * 0.3f) + " " + Num(w * 0.92f) + " " + Num(i) +
                         " Q" + Num(w * 0.8f) + " " + Num(h * 0.25f) + " " + Num(w * 0.62f) + " " + Num(h * 0.3f) + " Z",
                     kWhite);
        } else if (style == "bear") {
            svg.Ellipse(w * 0.22f, h * 0.22f, w * 0.1f, h * 0.16f, m);
            svg.Ellipse(w * 0.7f, h * 0.18f, w * 0.1f, h * 0.16f, m);
        }
        svg.Path("M" + Num(w * 0.1f) + " " + Num(h * 0.84f) + " Q" + Num(w * 0.1f) + " " + Num(h * 0.12f) + " " + Num(w * 0.5f) + " " +
                     Num(h * 0.12f) + " Q" + Num(w * 0.9f) + " " + Num(h * 0.12f) + " " + Num(w * 0.9f) + " " + Num(h * 0.84f) + " Z",
                 m);
        // The rim follows the shell to cover its lower edge.
        svg.Rect(i, h * 0.72f, w - Svg::kOutline, h * 0.2f, h * 0.1f, t);
        svg.Highlight(w * 0.3f, h * 0.24f, w * 0.24f, 3.0f);
    }
}

// the face of every clip: eyes open, mouth at rest, closing or wincing where the clip asks
Clip WithFace(const std::string& name, Clip clip) {
    // For "wink" and "angry" the body's clip is thrown away and a short one with face keys alone
    // is returned. With no bone keys in it, the face can change over another clip without
    // disturbing the pose.
    if (name == "wink") {
        Clip blink(0.1f);
        blink.Show("eyes", 0.0f, "eyes_closed");
        return blink;
    }
    if (name == "angry") {
        Clip grimace(0.15f);
        grimace.Show("eyes", 0.0f, "eyes_angry").Show("mouth", 0.0f, "mouth_angry");
        return grimace;
    }
    // Gives every other clip a known face at its start. The branches below add their own keys at
    // time 0 after these and count on the later key winning, so these calls have to stay first.
    clip.Show("eyes", 0.0f, "eyes").Show("mouth", 0.0f, "mouth");
    if (name.find("_dmg0") != std::string::npos) {
        clip.Show("eyes", 0.0f, "eyes_angry").Show("mouth", 0.0f, "mouth_angry");
        // The wince lasts four fifths of the hit: a clip of 0.3 goes back to the resting face at
        // 0.24.
        clip.Show("eyes", clip.duration() * 0.8f, "eyes").Show("mouth", clip.duration() * 0.8f, "mouth");
    } else if (name.find("_die0") != std::string::npos) {
        // No key opens the eyes again, so a death of 0.8 shuts them at 0.4 and they stay shut.
        clip.Show("eyes", 0.0f, "eyes_angry").Show("eyes", clip.duration() * 0.5f, "eyes_closed");
    } else if (name == "stun" || name == "knock_back") {
        clip.Show("eyes", 0.0f, "eyes_closed").Show("mouth", 0.0f, "mouth_angry");
    }
    return clip;
}

// Bones and slots come first because the regions and clips name them, and Finish comes last to
// hand over the result. Nothing here reports a failure, so the error text is left alone.
bool BuildHead(const Description& d, RigOutput& out, std::string& /*error*/) {
    RigBuilder rig(d.collection);
    // Must run before the head bone is added, since that bone hangs from "body02", which is made
    // here.
    humanoid::ChainBones(rig);
    rig.Bone("head", "body02", 0.02f, 0.64f, 0.5f);
    // The helmet face, the ears and the helmet start with an empty picture name although regions
    // for them are registered below; they stay hidden until something shows them.
    rig.Slot("hair_back", "head", "hair_back")
        .Slot("head_normal", "head", "head")
        .Slot("slot_head_helmet", "head", "")
        .Slot("slot_ear_l", "head", "")
        .Slot("slot_ear_r", "head", "")
        .Slot("eyes", "head", "eyes")
        .Slot("mouth", "head", "mouth")
        .Slot("slot_hair_front", "head", "hair_front")
        .Slot("slot_helmet", "head", "");
    for (const std::string& skin : d.skinOrder) {
        const HeadLook look = LookOf(d, skin);
        // Wraps a drawing function with this skin's look. The look is held by reference and dies
        // at the end of the loop pass, so a painter made here must not be kept for later use.
        auto draw = [&](void (*part)(Svg&, const HeadLook&)) { return [&look, part](Svg& svg) { part(svg, look); }; };
        // The two faces share one picture name, as do the two ears, because each pair is drawn by
        // the same function with the same look.
        rig.Region(skin, "head_normal", "head", kFace, skin + "_head", draw(Face))
            .Region(skin, "slot_head_helmet", "head_helmet", kFace, skin + "_head", draw(Face))
            .Region(skin, "slot_ear_l", "ear_l", kEar, skin + "_ear", draw(Ear))
            .Region(skin, "slot_ear_r", "ear_r", kEar, skin + "_ear", draw(Ear));
        // A bald skin still defines "hair_back", as an empty region, so the slot's default name
        // exists in every skin.
        if (look.style == "bald") rig.EmptyRegion(skin, "hair_back", "hair_back");
        else rig.Region(skin, "hair_back", "hair_back", kHairBack, skin + "_hair_back", draw(HairBack));
        rig.Region(skin, "slot_hair_front", "hair_front", kHairFront, skin + "_hair_front", draw(HairFront));
    }
    // Eyes, mouth and the stock helmet do not depend on the look, so they are registered once
    // under "default" instead of once per skin.
    rig.Region("default", "eyes", "eyes", kEyes, "eyes", [](Svg& svg) { Eyes(svg, "open"); })
        .Region("default", "eyes", "eyes_closed", kEyes, "eyes_closed", [](Svg& svg) { Eyes(svg, "closed"); })
        .Region("default", "eyes", "eyes_angry", kEyes, "eyes_angry", [](Svg& svg) { Eyes(svg, "angry"); })
        .Region("default", "mouth", "mouth", kMouth, "mouth", [](Svg& svg) { Mouth(svg, false); })
        .Region("default", "mouth", "mouth_angry", kMouth, "mouth_angry", [](Svg& svg) { Mouth(svg, true); })
        .Region("default", "slot_helmet", "helmet", kHelmet, "helmet",
                [](Svg& svg) { Helmet(svg, "dome", "556b3a", "3d4d2a"); });
    // Each name in imageOrder must have an entry in images, because at() throws on a missing one.
    // Keys left out take the stock helmet's values, so an image without settings is the same olive
    // dome.
    for (const std::string& name : d.imageOrder) {
        const PartColours& parts = d.images.at(name);
        auto part = [&](const char* key, const char* fallback) {
            auto found = parts.find(key);
            return found == parts.end() ? std::string(fallback) : found->second;
        };
        Svg svg = rig.Canvas(kHelmet);
        Helmet(svg, part("style", "dome"), part("main", "556b3a"), part("trim", "3d4d2a"));
        rig.Image(name, svg);
    }
    for (const std::string& clip : humanoid::ClipNames()) {
        // The clips also carry keys for arms, legs and weapon slots, which this rig does not have.
        rig.AnimationOfThisRig(clip, WithFace(clip, humanoid::PlayerClip(clip)));
    }
    out = rig.Finish();
    return true;
}

}  // namespace

RIGS_KIND("humanoid_head", BuildHead);

}  // namespace rigs
