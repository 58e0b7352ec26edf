/*
 * Scalar float and integer helpers for rounding, clamping, interpolation and wrapping angles.
 * Conversions to int go through one saturating cast, and the interpolators clamp their parameter
 * to 0..1 except the unclamped one. The periodic functions build on Repeat, which folds a value
 * into one period. No state is kept between calls.
 */
#include "engine/base/Mathf.h"

#include <algorithm>
#include <cfenv>
#include <climits>
#include <cmath>

namespace engine::Mathf {

namespace {

// Casting an out-of-range double to int is undefined, so large values stop at the int limits. NaN
// and both infinities give 0, not a limit.
int Saturate(double value) {
    if (!std::isfinite(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace

int detail::RoundToIntSaturated(double value) { return Saturate(std::nearbyint(value)); }
int FloorToInt(float value) { return Saturate(std::floor(static_cast<double>(value))); }
int CeilToInt(float value) { return Saturate(std::ceil(static_cast<double>(value))); }
// Under the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
float Round(float value) { return std::nearbyint(value); }
float Floor(float value) { return std::floor(value); }
float Ceil(float value) { return std::ceil(value); }

float Abs(float value) { return std::fabs(value); }
int Abs(int value) { return value < 0 ? -value : value; }
float Min(float a, float b) { return a < b ? a : b; }
float Max(float a, float b) { return a > b ? a : b; }
int Min(int a, int b) { return a < b ? a : b; }
int Max(int a, int b) { return a > b ? a : b; }

int Clamp(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 for values near 1000; the second
    // term is a floor for values near zero.
    float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
    return std::fabs(b - a) < tolerance;
}

float Sign(float value) { return value >= 0.0f ? 1.0f : -1.0f; }

float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }

float InverseLerp(float a, float b, float value) {
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float MoveTowards(float current, float target, float maxDelta) {
    // Landing on the target prevents overshoot: from 8 towards 10 by 3 gives 10. A negative
    // maxDelta moves away from the target.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Repeat(float t, float length) {
    // Floor makes negatives wrap upwards: -30 with length 360 gives 330. The clamp absorbs
    // rounding error at the ends.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

// Shortest signed turn, above -180 and up to 180: from 350 to 10 is 20, and from 10 to 350 is -20.
float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

// The result is not wrapped: halfway from 350 to 10 is 360.
float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float Sqrt(float value) { return std::sqrt(value); }
float Pow(float value, float power) { return std::pow(value, power); }
float Sin(float radians) { return std::sin(radians); }
float Cos(float radians) { return std::cos(radians); }
float Tan(float radians) { return std::tan(radians); }
float Asin(float value) { return std::asin(value); }
float Acos(float value) { return std::acos(value); }
float Atan(float value) { return std::atan(value); }
float Atan2(float y, float x) { return std::atan2(y, x); }
float Exp(float value) { return std::exp(value); }
float Log(float value) { return std::log(value); }
float Log10(float value) { return std::log10(value); }

}  // namespace engine::Mathf
