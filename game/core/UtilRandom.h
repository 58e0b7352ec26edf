#pragma once
// Chance rolls, weighted and uniform picks, shuffles, counters and range tests.
//
// Every draw goes through the engine's shared generator (engine::Random), except Shuffle,
// which has a generator of its own. Each operation makes exactly the draws stated here, in
// this order, and no others; rules elsewhere depend on it (tests script the draws).
// Integer draws are over [a, b) (b == a gives a); float draws over [a, b], both ends.

#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/AnimationCurve.h"
#include "engine/base/Bounds.h"
#include "engine/base/Random.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace Util {

// ranges
// min <= value < max: half-open, for indexes and integer bands
bool Compare(int value, int min, int max);
// min <= value <= max: closed; NaN gives false
bool Compare(float value, float min, float max);

// chance rolls
// True when the integer draw over [0, max) is below rate: rate <= 0 never passes, rate >= max always.
bool Rand(int rate, int max);
// True when rate >= the float draw over [0, max]: rate 0 passes only on a draw of exactly 0.
bool Rand(float rate, float max);
// The integer draw over [min, max + 1): both bounds included.
int RandRange(int min, int max);

// random positions (z is 0 unless the input has one)
// axis turned about the z axis by an angle drawn over [min, max] degrees
engine::Vector3 RandAngle(const engine::Vector3& axis, float min, float max);
// A point on the circle of that radius (never inside it): up turned over [0, 360], times radius.
engine::Vector3 RandCirclePos(float radius);
// (dir, 0) turned over [-angle / 2, angle / 2], times length; dir is not normalised.
engine::Vector3 RandConePos(const engine::Vector2& dir, float angle, float length);
// x drawn over the box's x span, then y over its y span.
engine::Vector3 RandPos(const engine::Bounds& bounds);
engine::Vector3 RandPos(const engine::Vector2& min, const engine::Vector2& max);
// x over [-w / 2, w / 2], then y over [-h / 2, h / 2].
engine::Vector3 RandPos(float w, float h);

// weighted picks
// An index in [0, length] with probability weight / sum; the walk keeps the first index whose
// running sum exceeds an integer draw over [0, sum). A sum below 1 (zero or negative weights,
// no weights) gives a uniform index by the draw over [0, length) instead, 0 for no weights.
// length itself means no index was chosen (only negative weights can cause it).
int RandRate(std::span<const int> rateArray);
// As above over floats: the sum is taken in double and narrowed; a sum not above 0 (or NaN)
// gives the uniform index; else the first index whose float running sum reaches a float
// draw over [0, sum], so a draw of exactly 0 picks index 0 even with weight 0.
int RandRate(std::span<const float> rateArray);

// The element at the index the weights give, or the type's default when that index is
// outside the list.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> RandRate(const List& list, std::span<const int> rateArray);
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> RandRate(const List& list, std::span<const float> rateArray);

// uniform picks
// The element at the integer draw over [0, size); an empty array gives the type's default
// without drawing.
template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> Rand(const List& array);
template <class T, class... More>
T RandParams(const T& first, const More&... more);
// Removes elements at random (each at the draw over [0, current size)) until at most count
// remain (none for count <= 0); the others keep their order. Returns the same list.
template <class T>
std::vector<T>& Rand(std::vector<T>& list, int count);

// shared curves over [0, 1]
// the smooth step 3t^2 - 2t^3 (keys (0, 0) and (1, 1), slopes 0)
extern const engine::AnimationCurve Curve;
// the ease-out 2t - t^2 (slopes 2 at (0, 0), 0 at (1, 1))
extern const engine::AnimationCurve UpCurve;
// the ease-in t^2 (slopes 0 at (0, 0), 2 at (1, 1))
extern const engine::AnimationCurve UnderCurve;

// counters and smoothing
// cur + add when that is below max, else 0.
int AddCount(int cur, int max, int add);
// n moved towards target by a x the frame's scaled delta time, stopping at target.
float IncrementTowards(float n, float target, float a);
float IncrementSpeed(float n, float target, float a);
// The same with the time step given.
float IncrementTowards(float n, float target, float a, float deltaTime);
// b when t >= 1; else a + N x (b - a) / 1,000,000 with N = t x 1,000,000 rounded half to
// even and the division truncating toward zero. t is not guarded below 0.
std::int64_t Lerp(std::int64_t a, std::int64_t b, double t);
float MinuteToSecond(int m);

}  // namespace Util

namespace Extension {

// The generator only Shuffle uses: seeded from entropy on first use. nullptr restores it.
// Returns the previous override. The caller keeps ownership.
engine::RandomSource* SetShuffleSource(engine::RandomSource* source);
engine::RandomSource& ShuffleSource();

template <class List>
std::vector<int> GetIndexes(const List& list);
// The indexes 0..size-1 without ignoreIndex (when >= 0), then a uniform pick over them;
// 0 when none remains.
template <class List>
int GetRandIndex(const List& list, int ignoreIndex);
// For k = size down to 2: swaps the element at k - 1 with the one at a draw over [0, k)
// of the shuffle generator. Fewer than two elements: no draw.
template <class T>
void Shuffle(std::vector<T>& list);

namespace clamp_detail {
// The comparable order of the value: floating-point NaN compares below every number, as
// the platform's comparison has it, so no NaN slips through a clamp as "in range".
template <class T>
bool Below(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isnan(a)) return !std::isnan(b);
    }
    return a < b;
}
}  // namespace clamp_detail

// min when val is below min, else val when it is not above max, else max.
template <class T>
T Clamp(const T& val, const T& min, const T& max) {
    if (clamp_detail::Below(val, min)) return min;
    if (!clamp_detail::Below(max, val)) return val;
    return max;
}

}  // namespace Extension

// ---- templates ----

namespace Util {

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> RandRate(const List& list, std::span<const int> rateArray) {
    const int index = RandRate(rateArray);
    if (index < 0 || index >= static_cast<int>(std::ranges::size(list))) return {};
    return std::ranges::begin(list)[index];
}

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> RandRate(const List& list, std::span<const float> rateArray) {
    const int index = RandRate(rateArray);
    if (index < 0 || index >= static_cast<int>(std::ranges::size(list))) return {};
    return std::ranges::begin(list)[index];
}

template <std::ranges::random_access_range List>
std::ranges::range_value_t<List> Rand(const List& array) {
    const auto size = static_cast<int>(std::ranges::size(array));
    if (size == 0) return {};
    return std::ranges::begin(array)[engine::Random::Range(0, size)];
}

template <class T, class... More>
T RandParams(const T& first, const More&... more) {
    const std::array<T, 1 + sizeof...(More)> values{first, static_cast<T>(more)...};
    return Rand(values);
}

template <class T>
std::vector<T>& Rand(std::vector<T>& list, int count) {
    const std::size_t keep = count > 0 ? static_cast<std::size_t>(count) : 0;
    while (list.size() > keep) {
        const int index = engine::Random::Range(0, static_cast<int>(list.size()));
        list.erase(list.begin() + index);
    }
    return list;
}

}  // namespace Util

namespace Extension {

template <class List>
std::vector<int> GetIndexes(const List& list) {
    std::vector<int> indexes(std::size(list));
    for (std::size_t i = 0; i < indexes.size(); ++i) indexes[i] = static_cast<int>(i);
    return indexes;
}

template <class List>
int GetRandIndex(const List& list, int ignoreIndex) {
    std::vector<int> indexes = GetIndexes(list);
    if (ignoreIndex >= 0 && ignoreIndex < static_cast<int>(indexes.size())) indexes.erase(indexes.begin() + ignoreIndex);
    return Util::Rand(indexes);
}

template <class T>
void Shuffle(std::vector<T>& list) {
    engine::RandomSource& rng = ShuffleSource();
    for (int k = static_cast<int>(list.size()); k >= 2; --k) {
        const int j = rng.Range(0, k);
        using std::swap;
        swap(list[static_cast<std::size_t>(j)], list[static_cast<std::size_t>(k - 1)]);
    }
}

}  // namespace Extension
