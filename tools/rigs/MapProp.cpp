// Animated ground items of the maps ("map_prop"): a flat base on the ground (a pool, a patch,
// a ring of logs) and three pieces over it that rise and fade (spores, bubbles, steam) or
// flicker in place (flames), in one looping "idle" clip. The map shows the rig at scale 2,
// so a rig unit is two world units; pictures are drawn at 200 pixels a rig unit to keep
// the world's 100 pixels a unit.
//
// The look is the skin named by the item (the map sets the skin to the item's id); the
// default skin shows the same:
//   skin default
//   skin <item> look=<spores|fire|acid|lava|vent> base=<rrggbb> piece=<rrggbb>
// Pictures are named <item>_base and <item>_piece.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "Clip.h"
#include "RigBuilder.h"
#include "RigKind.h"
#include "Svg.h"

namespace rigs {

namespace {

using namespace palette;

constexpr float kPixels = 200.0f;
constexpr float kLoop = 1.6f;
constexpr int kPieces = 3;
// the ground area of a damaging item is 1.2 x 0.6 world units
const Place kBase{0.0f, 0.0f, 0.66f, 0.34f};
const Place kPiece{0.0f, 0.0f, 0.17f, 0.17f};
const Place kFlame{0.0f, 0.12f, 0.16f, 0.28f};
constexpr float kPieceX[kPieces] = {-0.14f, 0.02f, 0.16f};

std::string N(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", v);
    return buffer;
}

void Base(Svg& svg, const std::string& look, const std::string& fill) {
    const float w = svg.width(), h = svg.height(), i = Svg::kInset;
    if (look == "fire") {
        svg.Ellipse(w / 2, h / 2, w / 2 - i, h / 2 - i, Shade(fill, 0.55f));
        for (int k = 0; k < 6; ++k) {  // a ring of stones round the logs
            const float a = static_cast<float>(k) * 1.047f;
            svg.Ellipse(w / 2 + std::cos(a) * w * 0.36f, h / 2 + std::sin(a) * h * 0.3f, 9.0f, 7.0f, kGray);
        }
        svg.Rect(w * 0.25f, h * 0.38f, w * 0.5f, h * 0.2f, 6.0f, kBrown).Rect(w * 0.3f, h * 0.5f, w * 0.44f, h * 0.18f, 6.0f, kBrownShade);
        return;
    }
    svg.Path("M" + N(i + 4) + " " + N(h / 2) + " Q" + N(w * 0.1f) + " " + N(i) + " " + N(w * 0.45f) + " " + N(i + 2) + " Q" +
                 N(w - i) + " " + N(h * 0.1f) + " " + N(w - i - 2) + " " + N(h * 0.55f) + " Q" + N(w * 0.85f) + " " + N(h - i) + " " +
                 N(w * 0.4f) + " " + N(h - i - 1) + " Q" + N(i) + " " + N(h * 0.9f) + " " + N(i + 4) + " " + N(h / 2) + " Z",
             fill);
    svg.Patch("M" + N(w * 0.25f) + " " + N(h * 0.45f) + " Q" + N(w * 0.5f) + " " + N(h * 0.2f) + " " + N(w * 0.75f) + " " +
                  N(h * 0.45f) + " Q" + N(w * 0.5f) + " " + N(h * 0.7f) + " " + N(w * 0.25f) + " " + N(h * 0.45f) + " Z",
              Shade(fill, look == "lava" ? 1.25f : 0.8f));
    if (look == "vent") {
        svg.Ellipse(w / 2, h / 2, w * 0.14f, h * 0.16f, kInk);
    } else if (look == "spores") {
        for (float x : {0.3f, 0.5f, 0.68f}) {
            svg.Rect(w * x - 3, h * 0.3f, 6.0f, h * 0.3f, 2.0f, kWhite).Ellipse(w * x, h * 0.3f, 10.0f, 6.0f, kMana);
        }
    }
    if (look != "spores") svg.Highlight(w * 0.2f, h * 0.3f, w * 0.16f, 5.0f);
}

void Piece(Svg& svg, const std::string& look, const std::string& fill) {
    const float w = svg.width(), h = svg.height(), i = Svg::kInset;
    if (look == "fire") {
        svg.Path("M" + N(w / 2) + " " + N(i) + " Q" + N(w - i) + " " + N(h * 0.55f) + " " + N(w * 0.8f) + " " + N(h * 0.8f) + " Q" +
                     N(w / 2) + " " + N(h - i) + " " + N(w * 0.2f) + " " + N(h * 0.8f) + " Q" + N(i) + " " + N(h * 0.55f) + " " +
                     N(w / 2) + " " + N(i) + " Z",
                 fill);
        svg.Patch("M" + N(w / 2) + " " + N(h * 0.4f) + " Q" + N(w * 0.7f) + " " + N(h * 0.7f) + " " + N(w / 2) + " " + N(h * 0.85f) +
                      " Q" + N(w * 0.3f) + " " + N(h * 0.7f) + " " + N(w / 2) + " " + N(h * 0.4f) + " Z",
                  kGold);
        return;
    }
    svg.Oval(fill).Highlight(w * 0.25f, h * 0.25f, w * 0.3f, h * 0.14f);
}

// piece k: rises from the base, grows and fades, a third of the loop after the one before it
void Rise(Clip& clip, int k, float height) {
    const std::string name = "piece" + std::to_string(k + 1);
    const float start = static_cast<float>(k) / kPieces * kLoop;
    std::vector<Clip::Key> move, size;
    std::vector<std::pair<float, std::string>> colour;
    auto at = [&](float time, float progress) {  // progress 0 at the base, 1 at the top
        char alpha[16];
        std::snprintf(alpha, sizeof alpha, "ffffff%02x", static_cast<int>(std::lround((1.0f - progress) * 255.0f)));
        move.push_back({time, 0.0f, height * progress});
        size.push_back({time, 0.6f + 0.5f * progress, 0.6f + 0.5f * progress});
        colour.push_back({time, alpha});
    };
    if (start > 0.0f) {
        const float before = 1.0f - start / kLoop;  // where the previous rise is when the loop starts
        at(0.0f, before);
        at(start - 0.001f, 1.0f);
        at(start, 0.0f);
        at(kLoop, before);
    } else {
        at(0.0f, 0.0f);
        at(kLoop, 1.0f);
    }
    clip.MoveAt(name, move, "linear").ScaleAt(name, size, "linear").Colour(name, colour, "linear");
}

// piece k: a flame that stretches and leans in place, out of step with its neighbours
void Flicker(Clip& clip, int k) {
    const std::string bone = "piece" + std::to_string(k + 1);
    const float s = 0.15f * static_cast<float>(k % 2 == 0 ? 1 : -1);
    clip.Scale(bone, {{1.0f, 1.0f}, {0.9f, 1.0f + s + 0.2f}, {1.05f, 0.85f}, {0.95f, 1.15f - s}, {1.0f, 1.0f}})
        .Rotate(bone, {0.0f, 6.0f * (k - 1.0f), -4.0f, 3.0f, 0.0f});
}

bool BuildProp(const Description& d, RigOutput& out, std::string& error) {
    std::string item;
    for (const std::string& skin : d.skinOrder) {
        if (skin != "default" && item.empty()) item = skin;
    }
    if (item.empty()) {
        error = "a map prop needs a skin named by its item";
        return false;
    }
    RigBuilder rig(d.collection, kPixels);
    rig.Bone("root", "", 0.0f, 0.0f, 0.1f);
    rig.Slot("base", "root", "base");
    for (int k = 0; k < kPieces; ++k) {
        const std::string name = "piece" + std::to_string(k + 1);
        rig.Bone(name, "root", kPieceX[k], k == 1 ? 0.02f : 0.0f, 0.05f).Slot(name, name, "piece");
    }
    const std::string look = d.Part(item, "look", "spores"), base = Hex(d.Part(item, "base", "5f8fd8")),
                      piece = Hex(d.Part(item, "piece", "f4f1e8"));
    const Place pieceAt = look == "fire" ? kFlame : kPiece;
    // the set-up look, and the same regions in the item's skin
    for (const std::string& owner : {std::string("default"), item}) {
        rig.Region(owner, "base", "base", kBase, item + "_base", [&](Svg& svg) { Base(svg, look, base); });
        for (int k = 0; k < kPieces; ++k) {
            rig.Region(owner, "piece" + std::to_string(k + 1), "piece", pieceAt, item + "_piece",
                       [&](Svg& svg) { Piece(svg, look, piece); });
        }
    }
    Clip idle(kLoop);
    for (int k = 0; k < kPieces; ++k) {
        if (look == "fire") Flicker(idle, k);
        else Rise(idle, k, look == "vent" ? 0.5f : 0.3f);
    }
    rig.Animation("idle", idle);
    out = rig.Finish();
    return true;
}

}  // namespace

RIGS_KIND("map_prop", BuildProp);

}  // namespace rigs
