/*
 * Draws uniform integers, floats and points from a four-word xorshift state. The static Random
 * functions fetch their generator through Source() for every draw, which picks the override when
 * one is set and otherwise a built-in generator, created and seeded from entropy on first use.
 * InitState reseeds that built-in generator even while an override is active, so it does not
 * affect what the override returns.
 */
#include "engine/base/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>

namespace engine {

XorShiftRandom::XorShiftRandom(std::uint32_t seed) { Seed(seed); }

XorShiftRandom XorShiftRandom::FromEntropy() {
    std::random_device device;
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return XorShiftRandom(device() ^ static_cast<std::uint32_t>(now) ^ static_cast<std::uint32_t>(now >> 32));
}

void XorShiftRandom::Seed(std::uint32_t seed) {
    // Spread the seed over the four words with a linear congruential step. Xorshift needs a
    // state that is not all zero: two consecutive words of the step are never both zero.
    x_ = seed;
    y_ = x_ * 1812433253u + 1u;
    z_ = y_ * 1812433253u + 1u;
    w_ = z_ * 1812433253u + 1u;
}

std::uint32_t XorShiftRandom::NextBits() {
    const std::uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    // The state slides down one word and the new last word is also the output, so each call
    // advances the sequence by exactly one step.
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

int XorShiftRandom::Range(int min, int max) {
    // An empty range returns without a draw, so it leaves the generator's sequence where it was.
    if (min == max) return min;
    // Widened before subtracting: from the lowest to the highest int the span is 4294967295, which
    // overflows an int.
    const std::int64_t span = min < max ? static_cast<std::int64_t>(max) - min : static_cast<std::int64_t>(min) - max;
    // Scales the 32 bits to 0..span-1 by keeping the high half of the product: with span 10, a
    // draw of 0x80000000 gives 5.
    const auto offset = static_cast<std::int64_t>((static_cast<std::uint64_t>(NextBits()) * static_cast<std::uint64_t>(span)) >> 32);
    return static_cast<int>(min < max ? min + offset : min - offset);
}

float XorShiftRandom::Range(float min, float max) {
    // 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable and every step is exact.
    const float t = static_cast<float>(NextBits() >> 8) / 16777215.0f;
    if (t >= 1.0f) return max;
    // Rounding may carry r slightly past an end, hence the clamp, which sorts the ends because
    // they may come reversed.
    const float r = min + (max - min) * t;
    return std::clamp(r, std::min(min, max), std::max(min, max));
}

namespace {

XorShiftRandom& Builtin() {
    static XorShiftRandom generator = XorShiftRandom::FromEntropy();
    return generator;
}

RandomSource* override_ = nullptr;

}  // namespace

int Random::Range(int min, int max) { return Source().Range(min, max); }
float Random::Range(float min, float max) { return Source().Range(min, max); }
float Random::value() { return Source().Range(0.0f, 1.0f); }

Vector2 Random::insideUnitCircle() {
    constexpr float kTwoPi = 6.28318530717959f;
    // Separate statements fix the order of the draws, angle first, which a scripted source depends
    // on.
    const float angle = Source().Range(0.0f, kTwoPi);
    const float radius = std::sqrt(Source().Range(0.0f, 1.0f));
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

Vector3 Random::insideUnitSphere() {
    constexpr float kTwoPi = 6.28318530717959f;
    const float z = Source().Range(-1.0f, 1.0f);
    const float angle = Source().Range(0.0f, kTwoPi);
    const float radius = std::cbrt(Source().Range(0.0f, 1.0f));
    // The radius of the unit sphere's cross-section at height z: z = 0.6 gives 0.8.
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {radius * ring * std::cos(angle), radius * ring * std::sin(angle), radius * z};
}

void Random::InitState(std::uint32_t seed) { Builtin().Seed(seed); }

RandomSource* Random::SetSource(RandomSource* source) {
    RandomSource* previous = override_;
    override_ = source;
    return previous;
}

RandomSource& Random::Source() { return override_ ? *override_ : Builtin(); }

}  // namespace engine
