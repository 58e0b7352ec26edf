/*
 * Implements the Vector2 operations that need square roots, angles or Mathf. Lengths come from
 * magnitude(), and the functions that divide by a length first handle one that is zero or nearly
 * so, so that zero vectors do not produce NaN.
 */
#include "engine/base/Vector2.h"

#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/base/Vector3.h"

namespace engine {

Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

float Vector2::magnitude() const { return std::sqrt(sqrMagnitude()); }

Vector2 Vector2::normalized() const {
    float length = magnitude();
    if (length > 1e-5f) return *this / length;
    return zero();
}

float Vector2::Distance(const Vector2& a, const Vector2& b) { return (a - b).magnitude(); }

float Vector2::Angle(const Vector2& from, const Vector2& to) {
    float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient just past 1, where acos returns NaN.
    float cosine = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(cosine) * Mathf::Rad2Deg;
}

float Vector2::SignedAngle(const Vector2& from, const Vector2& to) {
    // The sign of the cross product gives the turn: right to up is +90. Opposite vectors along an
    // axis have a cross product of 0 and give +180.
    float sign = (from.x * to.y - from.y * to.x) >= 0.0f ? 1.0f : -1.0f;
    return Angle(from, to) * sign;
}

Vector2 Vector2::Lerp(const Vector2& a, const Vector2& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Vector2 Vector2::LerpUnclamped(const Vector2& a, const Vector2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

Vector2 Vector2::MoveTowards(const Vector2& current, const Vector2& target, float maxDistance) {
    Vector2 delta = target - current;
    float distance = delta.magnitude();
    // Returning target here prevents overshoot, and the zero test avoids 0/0 when maxDistance is
    // negative. From (0, 0) towards (3, 4) with maxDistance 1 the result is (0.6, 0.8).
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}

Vector2 Vector2::Min(const Vector2& a, const Vector2& b) {
    return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
}

Vector2 Vector2::Max(const Vector2& a, const Vector2& b) {
    return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
}

Vector2 Vector2::ClampMagnitude(const Vector2& v, float maxLength) {
    if (v.sqrMagnitude() > maxLength * maxLength) return v.normalized() * maxLength;
    return v;
}

// Being a tolerance, this is not transitive: a == b and b == c do not imply a == c.
bool Vector2::operator==(const Vector2& o) const { return (*this - o).sqrMagnitude() < 1e-10f; }

}  // namespace engine
