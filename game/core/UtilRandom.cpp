/*
 * Turns draws of the engine's shared generator into chance rolls, index picks and positions, next
 * to draw-free counters, smoothing and curves. The weighted picks sum the weights, make one draw
 * below or up to that sum, then walk the weights until a running total passes the draw. Positions
 * on a circle or cone are a vector turned by one random angle and scaled. The state kept here is
 * the shuffle generator and its optional override.
 */
#include "core/UtilRandom.h"

#include <climits>
#include <cmath>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/runtime/Time.h"

namespace Util {

const engine::AnimationCurve Curve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
const engine::AnimationCurve UpCurve{{0.0f, 0.0f, 2.0f, 2.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
const engine::AnimationCurve UnderCurve{{0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 2.0f, 2.0f}};

bool Compare(int value, int min, int max) { return min <= value && value < max; }

bool Compare(float value, float min, float max) { return min <= value && value <= max; }

bool Rand(int rate, int max) { return engine::Random::Range(0, max) < rate; }

bool Rand(float rate, float max) { return rate >= engine::Random::Range(0.0f, max); }

int RandRange(int min, int max) {
    // max + 1 would wrap for INT_MAX: shift the range down by one instead.
    if (max == INT_MAX && min > INT_MIN) return engine::Random::Range(min - 1, max) + 1;
    if (max == INT_MAX) return engine::Random::Range(min, max);
    return engine::Random::Range(min, max + 1);
}

engine::Vector3 RandAngle(const engine::Vector3& axis, float min, float max) {
    const float a = engine::Random::Range(min, max) * engine::Mathf::Deg2Rad;
    const float c = std::cos(a);
    const float s = std::sin(a);
    // A plain rotation about z, counterclockwise for positive angles: up (0, 1) turned by 90
    // degrees becomes (-1, 0). z passes through untouched.
    return {axis.x * c - axis.y * s, axis.x * s + axis.y * c, axis.z};
}

engine::Vector3 RandCirclePos(float radius) { return RandAngle(engine::Vector3::up(), 0.0f, 360.0f) * radius; }

engine::Vector3 RandConePos(const engine::Vector2& dir, float angle, float length) {
    return RandAngle(engine::Vector3(dir.x, dir.y, 0.0f), -angle / 2.0f, angle / 2.0f) * length;
}

engine::Vector3 RandPos(const engine::Bounds& bounds) {
    const engine::Vector3& c = bounds.center;
    const engine::Vector3& e = bounds.extents;
    const float x = engine::Random::Range(c.x - e.x, c.x + e.x);
    const float y = engine::Random::Range(c.y - e.y, c.y + e.y);
    return {x, y, 0.0f};
}

engine::Vector3 RandPos(const engine::Vector2& min, const engine::Vector2& max) {
    const float x = engine::Random::Range(min.x, max.x);
    const float y = engine::Random::Range(min.y, max.y);
    return {x, y, 0.0f};
}

engine::Vector3 RandPos(float w, float h) {
    const float x = engine::Random::Range(-w / 2.0f, w / 2.0f);
    const float y = engine::Random::Range(-h / 2.0f, h / 2.0f);
    return {x, y, 0.0f};
}

int RandRate(std::span<const int> rateArray) {
    const auto length = static_cast<int>(rateArray.size());
    // 64 bits, so that large int weights can be added without overflow before the range test
    // below.
    std::int64_t sum = 0;
    for (const int w : rateArray) sum += w;
    if (sum < 1) return engine::Random::Range(0, length);
    if (sum > INT_MAX) {
        engine::Log::Once(engine::LogLevel::Warning, "Util::RandRate.sum",
                          "Util::RandRate: weights sum beyond the integer range (" + std::to_string(sum) + "); the draw is capped");
        // Range takes an int bound. With non-negative weights, an index whose share starts at or
        // beyond INT_MAX can no longer be drawn.
        sum = INT_MAX;
    }
    const int draw = engine::Random::Range(0, static_cast<int>(sum));
    std::int64_t running = 0;
    for (int i = 0; i < length; ++i) {
        running += rateArray[static_cast<std::size_t>(i)];
        // Strictly greater, so a zero weight is not picked: weights {2, 0, 3} give index 0 for
        // draws 0 and 1, and index 2 for draws 2 to 4.
        if (running > draw) return i;
    }
    return length;
}

int RandRate(std::span<const float> rateArray) {
    const auto length = static_cast<int>(rateArray.size());
    double wide = 0;
    for (const float w : rateArray) wide += w;
    const auto sum = static_cast<float>(wide);
    // Written as a negation so that a NaN sum also takes the uniform branch.
    if (!(sum > 0.0f)) return engine::Random::Range(0, length);
    const float draw = engine::Random::Range(0.0f, sum);
    float running = 0.0f;
    for (int i = 0; i < length; ++i) {
        running += rateArray[static_cast<std::size_t>(i)];
        // The draw can equal the sum, so reaching it must count: weights {1, 3} with a draw of 4
        // give index 1.
        if (running >= draw) return i;
    }
    return length;
}

int AddCount(int cur, int max, int add) {
    // Added in 64 bits so the sum cannot overflow. Reaching max restarts at 0 and drops the
    // excess: cur 8, add 5, max 10 gives 0, not 3.
    const std::int64_t next = static_cast<std::int64_t>(cur) + add;
    return next < max ? static_cast<int>(next) : 0;
}

float IncrementTowards(float n, float target, float a, float deltaTime) {
    if (n == target) return n;
    const float step = a * deltaTime;
    if (n < target) {
        const float next = n + step;
        return next >= target ? target : next;
    }
    const float next = n - step;
    return next <= target ? target : next;
}

float IncrementTowards(float n, float target, float a) { return IncrementTowards(n, target, a, engine::Time::deltaTime()); }

float IncrementSpeed(float n, float target, float a) { return IncrementTowards(n, target, a); }

std::int64_t Lerp(std::int64_t a, std::int64_t b, double t) {
    if (t >= 1.0) return b;
    const double scaled = std::nearbyint(t * 1'000'000.0);  // the default rounding: halves to even
    // Converting NaN or an out-of-range double to an integer is undefined, so such a t gives a.
    if (!std::isfinite(scaled) || std::fabs(scaled) > 9e18) return a;
    const auto n = static_cast<std::int64_t>(scaled);
    // n x (b - a) in 128 bits: both factors may be large.
    __extension__ using Wide = __int128;
    // b is widened before the subtraction, since b - a may itself exceed 64 bits. For a = 0, b =
    // 10, t = 0.25: 250,000 x 10 / 1,000,000 gives 2.
    const Wide product = static_cast<Wide>(n) * (static_cast<Wide>(b) - a);
    return static_cast<std::int64_t>(a + product / 1'000'000);
}

float MinuteToSecond(int m) { return static_cast<float>(static_cast<std::int64_t>(m) * 60); }

}  // namespace Util

namespace Extension {
namespace {

// Not owned: the source must outlive its time as the override.
engine::RandomSource* shuffleOverride_ = nullptr;

}  // namespace

engine::RandomSource* SetShuffleSource(engine::RandomSource* source) {
    engine::RandomSource* previous = shuffleOverride_;
    shuffleOverride_ = source;
    return previous;
}

engine::RandomSource& ShuffleSource() {
    // Initialised on the first call, even while an override is set.
    static engine::XorShiftRandom generator = engine::XorShiftRandom::FromEntropy();
    return shuffleOverride_ ? *shuffleOverride_ : generator;
}

}  // namespace Extension
