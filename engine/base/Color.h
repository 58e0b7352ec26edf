/*
 * Gives colour arithmetic in which alpha is treated like the other channels and no result is
 * clamped, so sums may pass 1 and differences may fall below 0.
 */
#pragma once
// A colour as four floats, nominally 0..1 (values outside are kept; Color32 clamps).

namespace engine {

// A declaration is enough for the converting constructor's reference parameter, and it avoids an
// include cycle with Color32, which names Color in the same way.
struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    Color(const Color32& c);  // NOLINT: implicit, as the game mixes both freely

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    // These are 235/255 and 4/255, so this yellow differs from {1, 1, 0} by far more than the
    // comparison tolerance.
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }

    static Color Lerp(const Color& from, const Color& to, float t);
    static Color LerpUnclamped(const Color& from, const Color& to, float t);

    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Alpha is scaled too: opaque red times 0.5 has alpha 0.5.
    Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    // Within 1e-5 per channel on the whole, as vectors compare.
    bool operator==(const Color& o) const;
    // Built on ==, so differences inside the tolerance don't count.
    bool operator!=(const Color& o) const { return !(*this == o); }
};

}  // namespace engine
