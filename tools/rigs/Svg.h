#pragma once
// Drawing of rig part pictures in the house style (content/art/README.md): flat fills, a bold
// ink outline with round joins on every shape, at most one white highlight. Coordinates are
// pixels at 1x from the top-left of the picture; a shape drawn flush with the picture's edge
// loses half its outline, so shapes keep `Svg::kInset` clear of it.

#include <string>
#include <vector>

namespace rigs {

namespace palette {
inline constexpr const char* kInk = "#1b1f2e";
inline constexpr const char* kWhite = "#f4f1e8";
inline constexpr const char* kGold = "#ffc933";
inline constexpr const char* kGoldShade = "#d8901c";
inline constexpr const char* kMana = "#9b5cff";
inline constexpr const char* kManaShade = "#6a35c9";
inline constexpr const char* kGem = "#3fd6ff";
inline constexpr const char* kGemShade = "#1b8fd1";
inline constexpr const char* kRed = "#ef4b4b";
inline constexpr const char* kRedShade = "#b52a35";
inline constexpr const char* kGreen = "#5fd35a";
inline constexpr const char* kGreenShade = "#2f9a45";
inline constexpr const char* kBlue = "#3f8cff";
inline constexpr const char* kBlueShade = "#2a5fc9";
inline constexpr const char* kGray = "#9aa3b5";
inline constexpr const char* kGrayShade = "#5d6678";
inline constexpr const char* kOrange = "#ff8a2a";
inline constexpr const char* kOrangeShade = "#c85a14";
inline constexpr const char* kBrown = "#a86a3c";
inline constexpr const char* kBrownShade = "#6e4425";
inline constexpr const char* kSteel = "#c9d2e0";
inline constexpr const char* kSteelShade = "#7d889c";
inline constexpr const char* kPink = "#ff6fb1";
inline constexpr const char* kPinkShade = "#c23c7e";
inline constexpr const char* kSkin = "#f2c09a";
}  // namespace palette

// a coordinate for SVG text
std::string Num(float value);
// "#rrggbb" for "rrggbb" or "#rrggbb"; a darker shade of it (factor 0..1 of each channel)
std::string Hex(const std::string& colour);
std::string Shade(const std::string& colour, float factor = 0.72f);

class Svg {
public:
    static constexpr float kOutline = 3.0f;
    static constexpr float kInset = kOutline / 2.0f;

    // a picture of width x height pixels at 1x (rounded up to whole pixels)
    Svg(float width, float height);

    float width() const { return width_; }
    float height() const { return height_; }
    // the outline of the shapes drawn next: small pictures (a gun a few pixels high) keep
    // their fills visible with a thinner one
    Svg& SetOutline(float width);
    float inset() const { return outline_ / 2.0f; }

    // outlined shapes; fill "none" draws only the outline
    Svg& Rect(float x, float y, float w, float h, float radius, const std::string& fill);
    Svg& Ellipse(float cx, float cy, float rx, float ry, const std::string& fill);
    Svg& Polygon(const std::vector<float>& xy, const std::string& fill);
    Svg& Path(const std::string& d, const std::string& fill);
    // an ink stroke (details: seams, mouths, brows)
    Svg& Line(float x1, float y1, float x2, float y2, float width = kOutline);
    Svg& Stroke(const std::string& d, float width = kOutline, const std::string& colour = palette::kInk);
    // unoutlined fills: shade patches inside a shape, and the one 45% white highlight
    Svg& Patch(const std::string& d, const std::string& fill, float opacity = 1.0f);
    Svg& Highlight(float x, float y, float w, float h);

    // the whole picture inset by the outline: a rounded box, an oval, a capsule along y
    Svg& Box(const std::string& fill, float radius = 4.0f);
    Svg& Oval(const std::string& fill);
    Svg& Capsule(const std::string& fill);

    std::string Text() const;

private:
    std::string Outlined(const std::string& fill) const;

    float width_, height_;
    float outline_ = kOutline;
    std::string body_;
};

}  // namespace rigs
