/*
 * Turns float colours into bytes and blends byte colours channel by channel, with a clamped factor
 * so that results stay in byte range.
 */
#include "engine/base/Color32.h"

#include "engine/base/Color.h"
#include "engine/base/Mathf.h"

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f));
}

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, float t) {
    // The difference is taken as int, so it may be negative: 200 to 100 at 0.25 gives 175.
    return static_cast<std::uint8_t>(Mathf::RoundToInt(from + (to - from) * t));
}

}  // namespace

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32 Color32::Lerp(const Color32& from, const Color32& to, float t) {
    t = Mathf::Clamp01(t);
    return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

}  // namespace engine
