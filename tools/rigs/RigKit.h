#pragma once
// What the creature and prop builders share on top of the rig builder: part pictures sketched
// in rig units around their centre, looping sways and bobs as clip keys, and a rig whose slots
// follow the order its parts are first drawn in, one skin at a time.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Clip.h"
#include "RigBuilder.h"
#include "Svg.h"

namespace rigs {

using Point = std::pair<float, float>;

// A part picture sketched in rig units around the picture's centre, y up, onto an Svg at
// `kCreaturePixels` a unit. Every filled shape gets the ink outline unless `Flat` comes first.
class Sketch {
public:
    Sketch(float width, float height);

    Sketch& Ellipse(float cx, float cy, float rx, float ry, const std::string& fill);
    Sketch& Rect(float cx, float cy, float w, float h, float radius, const std::string& fill);
    Sketch& Polygon(const std::vector<Point>& points, const std::string& fill);
    // a smooth closed outline through the points
    Sketch& Blob(const std::vector<Point>& points, const std::string& fill);
    // an open stroke with round caps, `width` in rig units
    Sketch& Line(const std::vector<Point>& points, const std::string& colour, float width);
    // the one 45% white highlight (the angle is ignored: highlights stay upright)
    Sketch& Highlight(float cx, float cy, float w, float h, float angle = 0.0f);
    // the next shape is a fill without outline
    Sketch& Flat();

    float width() const { return width_; }
    float height() const { return height_; }
    const Svg& svg() const { return svg_; }

private:
    float X(float x) const;
    float Y(float y) const;
    std::string PathOf(const std::vector<Point>& points, bool closed) const;
    std::string EllipsePath(float cx, float cy, float rx, float ry) const;
    std::string RectPath(float cx, float cy, float w, float h, float radius) const;
    Sketch& Shape(const std::string& d, const std::string& fill);

    float width_, height_;
    bool flat_ = false;
    Svg svg_;
};

// Monster parts are drawn at twice the screen's pixels: their eyes, teeth and claws are a few
// pixels across and keep their outline when the packer halves them.
inline constexpr float kCreaturePixels = 100.0f;

// a looping sway of a bone: base + amplitude * sin over `cycles` whole cycles of the clip
void Sway(Clip& clip, const std::string& bone, float amplitude, float cycles = 1.0f, float phase = 0.0f, float base = 0.0f);
// a looping bob of a bone's position along y (along x when `alongX`)
void Bob(Clip& clip, const std::string& bone, float amplitude, float cycles = 2.0f, float phase = 0.0f, bool alongX = false);

// A rig of parts: slots are declared as parts are first drawn (so the first skin drawn sets
// the draw order); each skin's pictures are named after the attachment, with the skin's name
// in front for any skin but "default".
class PartRig {
public:
    explicit PartRig(const std::string& collection) : builder_(collection, kCreaturePixels) {}

    void Bone(const std::string& name, const std::string& parent, float x, float y, float rotation = 0.0f,
              float length = 0.0f, float scale = 1.0f);
    void Skin(const std::string& name) { skin_ = name; }
    // a region on a slot of that bone, centred at (x, y) in the bone's space, sized as its sketch;
    // a part not `shown` is only in the skin (its clips show it)
    void Part(const std::string& slot, const std::string& bone, const std::string& attachment, const Sketch& picture,
              float x, float y, float rotation = 0.0f, bool shown = true);
    // an attachment of the slot that shows nothing (a slot the game switches on by name)
    void EmptyPart(const std::string& slot, const std::string& bone, const std::string& attachment);
    // the clip of that name, made on first asking
    Clip& Animation(const std::string& name, float duration);
    // every clip made so far
    std::map<std::string, Clip>& Animations() { return clips_; }
    void Events(const std::vector<std::string>& names);

    RigOutput Finish();

private:
    RigBuilder builder_;
    std::string skin_ = "default";
    std::map<std::string, std::string> slotBones_;
    std::vector<std::string> events_;
    std::map<std::string, Clip> clips_;
};

// The palette of the art style by name ("ink", "gold", "red_shade", ...); empty when unknown.
std::string Palette(const std::string& name);

}  // namespace rigs
