#pragma once
// Single-precision scalar helpers shared by engine and game. Rounding to a whole number
// goes through RoundToInt (ties to even, as the phone engines round); every float-to-int
// conversion here is guarded against infinities and not-a-number, which give 0.

#include <bit>
#include <cstdint>
#include <limits>
#include <type_traits>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = __builtin_inff();
inline constexpr float NegativeInfinity = -__builtin_inff();
// The smallest positive subnormal float, as the phone engines define it.
inline constexpr float Epsilon = 1.401298e-45f;

namespace detail {
// RoundToInt where the conversion below does not apply: saturated, 0 for non-finite values
int RoundToIntSaturated(double value);
}  // namespace detail

// rounding: ties to even; non-finite values give 0, values outside int range saturate
// Inline: every shot's sorting order rounds twice a physics step.
inline int RoundToInt(float value) {
#if defined(__SSE2__)
    // The conversion rounds in the current mode, as nearbyint does (ties to even by default),
    // without the library call. Outside int's range and for a NaN it gives INT_MIN, which the
    // saturated form then decides (-2^31 itself among them).
    const int rounded = _mm_cvtss_si32(_mm_set_ss(value));
    if (rounded != std::numeric_limits<int>::min()) return rounded;
#endif
    return detail::RoundToIntSaturated(static_cast<double>(value));
}
int FloorToInt(float value);
int CeilToInt(float value);
float Round(float value);
float Floor(float value);
float Ceil(float value);

// comparisons and ranges
// The same float to the bit: +0 and -0 differ, a NaN equals its own bits. For caches that
// must give back exactly what a fresh computation would.
inline bool SameBits(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
float Abs(float value);
int Abs(int value);
float Min(float a, float b);
float Max(float a, float b);
int Min(int a, int b);
int Max(int a, int b);
inline float Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}
int Clamp(int value, int min, int max);
float Clamp01(float value);
// Equal within a relative tolerance (1e-6 of the larger magnitude, at least 8 epsilons).
bool Approximately(float a, float b);
// 1 for zero and positive values, -1 for negative ones.
float Sign(float value);
// Whole-number sums that stop at the ends of their type instead of overflowing: a counter
// that has reached the end stays there.
template <typename T>
constexpr T AddClamped(T a, T b) {
    static_assert(std::is_integral_v<T> && std::is_signed_v<T>);
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

// interpolation
float Lerp(float a, float b, float t);
float LerpUnclamped(float a, float b, float t);
float InverseLerp(float a, float b, float value);
float MoveTowards(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
float Repeat(float t, float length);
float PingPong(float t, float length);
float DeltaAngle(float current, float target);
float LerpAngle(float a, float b, float t);

// functions
float Sqrt(float value);
float Pow(float value, float power);
float Sin(float radians);
float Cos(float radians);
float Tan(float radians);
float Asin(float value);
float Acos(float value);
float Atan(float value);
float Atan2(float y, float x);
float Exp(float value);
float Log(float value);
float Log10(float value);

}  // namespace Mathf

}  // namespace engine
