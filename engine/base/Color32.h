#pragma once
// A colour as four bytes. From a Color each channel is clamped to 0..1, scaled by 255 and
// rounded to the nearest byte (ties to even).

#include <cstdint>

namespace engine {

struct Color;

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
        : r(red), g(green), b(blue), a(alpha) {}
    Color32(const Color& c);  // NOLINT: implicit, as the game mixes both freely

    static Color32 Lerp(const Color32& from, const Color32& to, float t);

    bool operator==(const Color32& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color32& o) const { return !(*this == o); }
};

}  // namespace engine
