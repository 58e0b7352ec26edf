#pragma once
// Uniform random draws. The engine's shared generator (`Random`) and any separate generator
// object a game keeps (a shuffle generator, say) are reached through `RandomSource`, so a test
// can put a scripted source in their place and count and check every draw.
// Main thread only: neither the shared generator nor its override is locked.

#include <cstdint>

#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace engine {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    // An integer r with min <= r < max; min itself when max == min. When max < min the
    // range is mirrored: max < r <= min (the excluded end stays excluded).
    virtual int Range(int min, int max) = 0;
    // A float r with min <= r <= max, both ends reachable; the ends may come in either order.
    virtual float Range(float min, float max) = 0;
};

// The built-in generator: xorshift128 with 32-bit output. The same seed gives the same draws
// on every machine.
class XorShiftRandom final : public RandomSource {
public:
    explicit XorShiftRandom(std::uint32_t seed);
    // Seeded from the system's entropy source and the clock.
    static XorShiftRandom FromEntropy();

    void Seed(std::uint32_t seed);
    std::uint32_t NextBits();

    int Range(int min, int max) override;
    float Range(float min, float max) override;

private:
    std::uint32_t x_ = 0;
    std::uint32_t y_ = 0;
    std::uint32_t z_ = 0;
    std::uint32_t w_ = 0;
};

// The engine's shared generator. It starts seeded from entropy, so runs differ unless a
// seed is set with InitState.
class Random {
public:
    // See RandomSource::Range for the bounds.
    static int Range(int min, int max);
    static float Range(float min, float max);
    // A float in [0, 1], both ends included: one float draw over [0, 1].
    static float value();
    // A point of the unit disc, edge included, uniform over its area: an angle drawn over
    // [0, 2 pi], then a radius fraction over [0, 1] (its square root is the distance).
    static Vector2 insideUnitCircle();
    // A point of the unit ball, surface included, uniform over its volume: z drawn over
    // [-1, 1], an angle over [0, 2 pi], then a radius fraction over [0, 1] (cube root).
    static Vector3 insideUnitSphere();

    static void InitState(std::uint32_t seed);

    // Every draw goes through `source` until it is replaced; nullptr restores the built-in
    // generator (keeping its state). Returns the previous override, nullptr when none was set.
    // The caller keeps ownership and must restore the previous one before `source` dies.
    static RandomSource* SetSource(RandomSource* source);
    static RandomSource& Source();
};

}  // namespace engine
