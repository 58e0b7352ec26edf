/*
 * Turns shapes given in rig units into SVG paths, and sways and bobs into sampled clip keys, then
 * collects both into one rig. A `Sketch` converts every coordinate through `X` and `Y` before its
 * `Svg` sees it, and `PartRig` hands the finished picture to the rig builder under the current
 * skin. Slots are declared on first use, so the order of `Part` and `EmptyPart` calls matters.
 * Clips and events are held back in `PartRig` and reach the builder in `Finish`.
 */
#include "RigKit.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace rigs {

namespace {

constexpr float kPi = 3.14159265f;

}  // namespace

// ---- Sketch --------------------------------------------------------------------------------

Sketch::Sketch(float width, float height)
    : width_(width), height_(height), svg_(width * kCreaturePixels, height * kCreaturePixels) {}

// Rig units have their origin at the centre and y up, SVG pixels start at the top left with y
// down. At 100 pixels a unit, in a 1 x 1 sketch, (0.2, 0.2) becomes (70, 30). The Svg's own size
// is used because it is rounded up to whole pixels, which keeps the origin in the middle of the
// real picture.
float Sketch::X(float x) const { return x * kCreaturePixels + svg_.width() * 0.5f; }
float Sketch::Y(float y) const { return svg_.height() * 0.5f - y * kCreaturePixels; }

Sketch& Sketch::Flat() {
    flat_ = true;
    return *this;
}

// Every filled shape ends here. `flat_` is cleared after one use, so `Flat` has to be called again
// before each shape that should go without an outline.
Sketch& Sketch::Shape(const std::string& d, const std::string& fill) {
    if (flat_) svg_.Patch(d, fill);
    else svg_.Path(d, fill);
    flat_ = false;
    return *this;
}

std::string Sketch::PathOf(const std::vector<Point>& points, bool closed) const {
    std::string d;
    for (const auto& [x, y] : points) d += (d.empty() ? "M" : " L") + Num(X(x)) + " " + Num(Y(y));
    return closed ? d + " Z" : d;
}

// Drawn as two half arcs, left to right and back, because an SVG arc whose start and end coincide
// draws nothing.
std::string Sketch::EllipsePath(float cx, float cy, float rx, float ry) const {
    std::string r = Num(rx * kCreaturePixels) + " " + Num(ry * kCreaturePixels);
    return "M" + Num(X(cx - rx)) + " " + Num(Y(cy)) + " A" + r + " 0 1 0 " + Num(X(cx + rx)) + " " + Num(Y(cy)) + " A" + r +
           " 0 1 0 " + Num(X(cx - rx)) + " " + Num(Y(cy)) + " Z";
}

std::string Sketch::RectPath(float cx, float cy, float w, float h, float radius) const {
    // A radius above half the shorter side would make the corner arcs overlap, so it is cut down:
    // 0.08 on a 0.3 x 0.1 rectangle becomes 0.05, which gives round ends.
    radius = std::min({radius, w * 0.5f, h * 0.5f});
    const float l = cx - w * 0.5f, r = cx + w * 0.5f, t = cy + h * 0.5f, b = cy - h * 0.5f;
    // The last flag sweeps clockwise on screen, matching the path below, which starts on the top
    // edge and runs right, down, left and up. Reversing either one alone would turn the corners
    // inwards.
    std::string arc = " A" + Num(radius * kCreaturePixels) + " " + Num(radius * kCreaturePixels) + " 0 0 1 ";
    return "M" + Num(X(l + radius)) + " " + Num(Y(t)) + " L" + Num(X(r - radius)) + " " + Num(Y(t)) + arc + Num(X(r)) + " " +
           Num(Y(t - radius)) + " L" + Num(X(r)) + " " + Num(Y(b + radius)) + arc + Num(X(r - radius)) + " " + Num(Y(b)) +
           " L" + Num(X(l + radius)) + " " + Num(Y(b)) + arc + Num(X(l)) + " " + Num(Y(b + radius)) + " L" + Num(X(l)) + " " +
           Num(Y(t - radius)) + arc + Num(X(l + radius)) + " " + Num(Y(t)) + " Z";
}

Sketch& Sketch::Ellipse(float cx, float cy, float rx, float ry, const std::string& fill) {
    return Shape(EllipsePath(cx, cy, rx, ry), fill);
}

Sketch& Sketch::Rect(float cx, float cy, float w, float h, float radius, const std::string& fill) {
    return Shape(RectPath(cx, cy, w, h, radius), fill);
}

Sketch& Sketch::Polygon(const std::vector<Point>& points, const std::string& fill) { return Shape(PathOf(points, true), fill); }

Sketch& Sketch::Blob(const std::vector<Point>& points, const std::string& fill) {
    assert(points.size() >= 3);
    // Catmull-Rom through the points, written as cubic Beziers
    const std::size_t n = points.size();
    // Indices wrap round so that the curve closes. The previous point is asked for as i + n - 1,
    // since i - 1 would underflow at 0.
    auto at = [&](std::size_t i) { return points[i % n]; };
    std::string d = "M" + Num(X(points[0].first)) + " " + Num(Y(points[0].second));
    for (std::size_t i = 0; i < n; ++i) {
        Point p0 = at(i + n - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
        // The control points lie a sixth of the way along the chord between a point's two
        // neighbours, which makes the tangent the same on both sides of the point. With neighbours
        // (0, 0) and (0.6, 0) around (0.3, 0.3), the outgoing control point is (0.4, 0.3).
        float c1x = p1.first + (p2.first - p0.first) / 6.0f, c1y = p1.second + (p2.second - p0.second) / 6.0f;
        float c2x = p2.first - (p3.first - p1.first) / 6.0f, c2y = p2.second - (p3.second - p1.second) / 6.0f;
        d += " C" + Num(X(c1x)) + " " + Num(Y(c1y)) + " " + Num(X(c2x)) + " " + Num(Y(c2y)) + " " + Num(X(p2.first)) + " " +
             Num(Y(p2.second));
    }
    return Shape(d + " Z", fill);
}

Sketch& Sketch::Line(const std::vector<Point>& points, const std::string& colour, float width) {
    svg_.Stroke(PathOf(points, false), width * kCreaturePixels, colour);
    // A stroke has no outline to leave out, but it still uses up a pending `Flat`, so the flag
    // cannot leak into a later shape.
    flat_ = false;
    return *this;
}

Sketch& Sketch::Highlight(float cx, float cy, float w, float h, float) {
    svg_.Highlight(X(cx - w * 0.5f), Y(cy + h * 0.5f), w * kCreaturePixels, h * kCreaturePixels);
    flat_ = false;
    return *this;
}

// ---- looping keys --------------------------------------------------------------------------

namespace {

// eight samples a cycle, straight between: close to a sine, and the loop closes on itself
std::vector<Clip::Key> Wave(float duration, float amplitude, float cycles, float phase, float base) {
    // At least two steps, so that even a small fraction of a cycle has a key between its ends. One
    // cycle gives 8 steps and 9 keys, 12 cycles give 96 steps and 97 keys.
    const int samples = std::max(2, static_cast<int>(std::round(cycles * 8.0f)));
    std::vector<Clip::Key> keys;
    for (int i = 0; i <= samples; ++i) {
        float u = static_cast<float>(i) / static_cast<float>(samples);
        // `phase` is counted in cycles, so 0.25 starts at the peak. First and last key agree only
        // when `cycles` is a whole number; otherwise the loop jumps where it restarts.
        keys.push_back({u * duration, base + amplitude * std::sin(2.0f * kPi * (cycles * u + phase))});
    }
    return keys;
}

}  // namespace

void Sway(Clip& clip, const std::string& bone, float amplitude, float cycles, float phase, float base) {
    clip.RotateAt(bone, Wave(clip.duration(), amplitude, cycles, phase, base), "linear");
}

void Bob(Clip& clip, const std::string& bone, float amplitude, float cycles, float phase, bool alongX) {
    std::vector<Clip::Key> keys = Wave(clip.duration(), amplitude, cycles, phase, 0.0f);
    if (!alongX) {
        // `Wave` fills the first value of each key, which a move reads as x. Swapping puts the
        // wave into y and leaves x at 0.
        for (Clip::Key& key : keys) std::swap(key.a, key.b);
    }
    clip.MoveAt(bone, keys, "linear");
}

// ---- PartRig -------------------------------------------------------------------------------

void PartRig::Bone(const std::string& name, const std::string& parent, float x, float y, float rotation, float length,
                   float scale) {
    builder_.Bone(name, parent, x, y, length, rotation, scale);
}

void PartRig::Part(const std::string& slot, const std::string& bone, const std::string& attachment, const Sketch& picture,
                   float x, float y, float rotation, bool shown) {
    // The first call fixes the slot's bone; later skins must draw the same slot on the same bone,
    // or the assert fires.
    auto [known, fresh] = slotBones_.emplace(slot, bone);
    assert(known->second == bone);
    // Only the first call declares the slot, so its `shown` decides what the slot starts with; the
    // flag has no effect in later calls for that slot.
    if (fresh) builder_.Slot(slot, bone, shown ? attachment : "");
    // Skin "red" with attachment "hull" gives the image "red_hull", while the attachment keeps the
    // name "hull" in every skin. Slots that share an attachment name in one skin also share the
    // image name, so their pictures should be the same.
    std::string image = skin_ == "default" ? attachment : skin_ + "_" + attachment;
    builder_.Region(skin_, slot, attachment, Place{x, y, picture.width(), picture.height(), rotation}, image, picture.svg());
}

void PartRig::EmptyPart(const std::string& slot, const std::string& bone, const std::string& attachment) {
    auto [known, fresh] = slotBones_.emplace(slot, bone);
    assert(known->second == bone);
    if (fresh) builder_.Slot(slot, bone, attachment);
    builder_.EmptyRegion(skin_, slot, attachment);
}

Clip& PartRig::Animation(const std::string& name, float duration) {
    // A second call returns the existing clip so that more tracks can be added to it. The duration
    // must be exactly equal to the first one, and the reference stays valid while other clips are
    // added, since map nodes do not move.
    auto [it, added] = clips_.try_emplace(name, duration);
    assert(added || it->second.duration() == duration);
    return it->second;
}

void PartRig::Events(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (std::find(events_.begin(), events_.end(), name) == events_.end()) events_.push_back(name);
    }
}

RigOutput PartRig::Finish() {
    builder_.Events(events_);
    // Clips go out in name order, not in the order they were made.
    for (const auto& [name, clip] : clips_) builder_.Animation(name, clip);
    return builder_.Finish();
}

// ---- colours -------------------------------------------------------------------------------

std::string Palette(const std::string& name) {
    using namespace palette;
    static const std::map<std::string, std::string> colours = {
        {"ink", kInk},       {"white", kWhite},           {"gold", kGold},   {"gold_shade", kGoldShade},
        {"mana", kMana},     {"mana_shade", kManaShade},  {"gem", kGem},     {"gem_shade", kGemShade},
        {"red", kRed},       {"red_shade", kRedShade},    {"green", kGreen}, {"green_shade", kGreenShade},
        {"blue", kBlue},     {"blue_shade", kBlueShade},  {"gray", kGray},   {"gray_shade", kGrayShade},
        {"orange", kOrange}, {"orange_shade", kOrangeShade}, {"brown", kBrown}, {"brown_shade", kBrownShade},
        {"steel", kSteel},   {"steel_shade", kSteelShade}, {"pink", kPink},  {"pink_shade", kPinkShade},
        {"skin", kSkin},     {"panel", "#2c3350"},        {"panel_shade", "#3a4366"},
    };
    auto found = colours.find(name);
    return found == colours.end() ? std::string() : found->second;
}

}  // namespace rigs
