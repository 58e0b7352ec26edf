/*
 * Converts bytes to floats, blends colours and compares them with a tolerance; Lerp clamps its
 * factor and hands over to LerpUnclamped.
 */
#include "engine/base/Color.h"

#include "engine/base/Color32.h"
#include "engine/base/Mathf.h"

namespace engine {

Color::Color(const Color32& c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color Color::Lerp(const Color& from, const Color& to, float t) { return LerpUnclamped(from, to, Mathf::Clamp01(t)); }

Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

bool Color::operator==(const Color& o) const {
    float dr = r - o.r, dg = g - o.g, db = b - o.b, da = a - o.a;
    // The summed squares are held against 1e-5 squared, which saves a root; a NaN channel makes a
    // colour unequal even to itself.
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

}  // namespace engine
