/*
 * Builds an SVG picture as text: each drawing call appends one element to `body_`, and `Text`
 * wraps the result in the root element. Elements paint in call order, so later shapes cover
 * earlier ones. Colours pass through `Hex` and coordinates through `Num`, except in path data,
 * which callers supply ready-made. The current outline width is written into each shape as it is
 * drawn.
 */
#include "Svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace rigs {

namespace {


}  // namespace

// Two decimals with trailing zeros cut: 12.50 becomes "12.5" and 3.00 becomes "3". The point stops
// the loop, so the zeros of 100 survive. Small negatives that round to "-0" come out as "0".
std::string Num(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", value);
    std::string text = buffer;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text == "-0" ? "0" : text;
}

std::string Hex(const std::string& colour) {
    if (colour.empty() || colour == "none") return colour;
    // Anything after the six digits is dropped, so "ff8a2acc" gives "#ff8a2a".
    return colour[0] == '#' ? colour.substr(0, 7) : "#" + colour.substr(0, 6);
}

std::string Shade(const std::string& colour, float factor) {
    std::string hex = Hex(colour);
    // An empty colour, "none" or one with too few digits has no channels to scale and is returned
    // as it is.
    if (hex.size() != 7) return hex;
    unsigned long rgb = std::strtoul(hex.c_str() + 1, nullptr, 16);
    auto channel = [&](int shift) {
        return static_cast<int>(std::lround(static_cast<float>((rgb >> shift) & 0xff) * factor));
    };
    // Seven characters and the terminator just fit, because the clamps hold each channel to two
    // digits. "#2f9a45" at 0.7 gives 33, 108 and 48, which is "#216c30".
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", std::clamp(channel(16), 0, 255), std::clamp(channel(8), 0, 255),
                  std::clamp(channel(0), 0, 255));
    return buffer;
}

std::string Svg::Outlined(const std::string& fill) const {
    return " fill=\"" + (fill == "none" ? fill : Hex(fill)) + "\" stroke=\"" + palette::kInk + "\" stroke-width=\"" +
           Num(outline_) + "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
}

// Shapes already drawn keep their old width. `inset` follows the new one, so call this before
// `Box`, `Oval` or `Capsule`.
Svg& Svg::SetOutline(float width) {
    outline_ = width;
    return *this;
}

Svg::Svg(float width, float height) : width_(std::ceil(width)), height_(std::ceil(height)) {}

Svg& Svg::Rect(float x, float y, float w, float h, float radius, const std::string& fill) {
    body_ += "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) + "\" rx=\"" +
             Num(radius) + "\"" + Outlined(fill) + "/>";
    return *this;
}

Svg& Svg::Ellipse(float cx, float cy, float rx, float ry, const std::string& fill) {
    body_ += "<ellipse cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" rx=\"" + Num(rx) + "\" ry=\"" + Num(ry) + "\"" +
             Outlined(fill) + "/>";
    return *this;
}

Svg& Svg::Polygon(const std::vector<float>& xy, const std::string& fill) {
    std::string points;
    // Reads x, y pairs; an odd value at the end is ignored, and an empty list gives no points.
    for (std::size_t i = 0; i + 1 < xy.size(); i += 2) points += (i ? " " : "") + Num(xy[i]) + "," + Num(xy[i + 1]);
    body_ += "<polygon points=\"" + points + "\"" + Outlined(fill) + "/>";
    return *this;
}

Svg& Svg::Path(const std::string& d, const std::string& fill) {
    body_ += "<path d=\"" + d + "\"" + Outlined(fill) + "/>";
    return *this;
}

Svg& Svg::Line(float x1, float y1, float x2, float y2, float width) {
    return Stroke("M" + Num(x1) + " " + Num(y1) + " L" + Num(x2) + " " + Num(y2), width);
}

Svg& Svg::Stroke(const std::string& d, float width, const std::string& colour) {
    body_ += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + Hex(colour) + "\" stroke-width=\"" + Num(width) +
             "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
    return *this;
}

Svg& Svg::Patch(const std::string& d, const std::string& fill, float opacity) {
    body_ += "<path d=\"" + d + "\" fill=\"" + Hex(fill) + "\"" +
             (opacity < 1.0f ? " fill-opacity=\"" + Num(opacity) + "\"" : std::string()) + "/>";
    return *this;
}

Svg& Svg::Highlight(float x, float y, float w, float h) {
    // Half the shorter side, so the ends are fully round.
    float r = std::min(w, h) / 2.0f;
    body_ += "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" + Num(h) + "\" rx=\"" +
             Num(r) + "\" fill=\"#ffffff\" fill-opacity=\"0.45\"/>";
    return *this;
}

// The stroke straddles the edge, so the box moves in by half an outline on each side: a 40 x 20
// picture with outline 3 gets a 37 x 17 box at (1.5, 1.5).
Svg& Svg::Box(const std::string& fill, float radius) {
    return Rect(inset(), inset(), width_ - outline_, height_ - outline_, radius, fill);
}

Svg& Svg::Oval(const std::string& fill) {
    return Ellipse(width_ / 2.0f, height_ / 2.0f, width_ / 2.0f - inset(), height_ / 2.0f - inset(), fill);
}

// As `Box`, with half the shorter inset side as the radius: 8.5 for a 40 x 20 picture with outline
// 3.
Svg& Svg::Capsule(const std::string& fill) {
    return Rect(inset(), inset(), width_ - outline_, height_ - outline_, (std::min(width_, height_) - outline_) / 2.0f, fill);
}

std::string Svg::Text() const {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + Num(width_) + "\" height=\"" + Num(height_) +
           "\" viewBox=\"0 0 " + Num(width_) + " " + Num(height_) + "\">" + body_ + "</svg>\n";
}

}  // namespace rigs
