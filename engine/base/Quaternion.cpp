/*
 * Builds rotations from angles, axes and directions, reads Euler angles back from them, and
 * compares and blends them. Angles are degrees at the interface and radians inside. AngleAxis is
 * the common base: Euler multiplies three of its results, and FromToRotation finds an axis and
 * angle for it. Input without a usable direction or length gives the identity instead of a
 * division by zero. Because q and -q are the same rotation, comparing and blending look at the
 * sign of the dot product first.
 */
#include "engine/base/Quaternion.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "engine/base/Mathf.h"

namespace engine {

namespace {

float NormalizeDegrees(float degrees) {
    float result = std::fmod(degrees, 360.0f);
    if (result < 0.0f) result += 360.0f;
    // A tiny negative remainder plus 360 can round to exactly 360, which must become 0 to stay
    // below the upper bound; -90 simply gives 270.
    if (result >= 360.0f) result -= 360.0f;
    return result;
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // Compares bits, not values, so that -0 takes the general path, where its sine is -0 and can
    // change the zero signs of the result.
    if (std::bit_cast<std::uint32_t>(xDegrees) == 0 && std::bit_cast<std::uint32_t>(yDegrees) == 0) {
        // A turn about z alone (most of a 2D game's): the turns about x and y below are then
        // the identity with +0 parts, and the z turn is the one AngleAxis gives for the unit z
        // axis, without its normalization and its two other sines. The products with the
        // identity stay: they set the zero signs (and spread a NaN) as the general form does.
        const float half = zDegrees * Mathf::Deg2Rad * 0.5f;
        const float s = std::sin(half);
        const Quaternion qz{0.0f * s, 0.0f * s, s, std::cos(half)};
        return identity() * (identity() * qz);
    }
    Quaternion qx = AngleAxis(xDegrees, Vector3::right());
    Quaternion qy = AngleAxis(yDegrees, Vector3::up());
    Quaternion qz = AngleAxis(zDegrees, Vector3::forward());
    return qy * (qx * qz);
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    Vector3 unit = axis.normalized();
    if (unit.sqrMagnitude() == 0.0f) return identity();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = from.normalized();
    Vector3 b = to.normalized();
    if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
    // Rounding can push the dot product of two unit vectors just past 1, where acos would give
    // NaN.
    float cosine = Mathf::Clamp(Vector3::Dot(a, b), -1.0f, 1.0f);
    Vector3 axis = Vector3::Cross(a, b);
    // The cross product's length is the sine of the angle, so here the vectors are parallel or
    // opposite within about 1e-6 radians and give no reliable axis; the cosine's sign tells which.
    if (axis.sqrMagnitude() < 1e-12f) {
        if (cosine > 0.0f) return identity();
        // Turn half a circle about the axis perpendicular to a that is nearest to z.
        axis = Vector3::forward() - a * Vector3::Dot(a, Vector3::forward());
        // When a itself lies along z, nothing is left of z after the projection, so y takes its
        // place.
        if (axis.sqrMagnitude() < 1e-12f) axis = Vector3::up() - a * Vector3::Dot(a, Vector3::up());
        return AngleAxis(180.0f, axis);
    }
    return AngleAxis(std::acos(cosine) * Mathf::Rad2Deg, axis);
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0.0f) return identity();
    Vector3 r = Vector3::Cross(up, f).normalized();
    // Up is zero or parallel to the view direction, so it can't fix the roll; the shortest turn
    // from z is used instead.
    if (r.sqrMagnitude() == 0.0f) return FromToRotation(Vector3::forward(), f);
    Vector3 u = Vector3::Cross(f, r);
    // Columns of the rotation matrix are r, u, f.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch takes its root for a component of magnitude at least about 0.5, so s, four times
    // that component, is never a small divisor. Looking along +x with y up gives trace 1 and s =
    // 2.828, so y = 2 / 2.828 = 0.707 and w = 0.707.
    if (trace > 0.0f) {
        float s = std::sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Vector3 Quaternion::eulerAngles() const {
    // Rotation matrix entries of R = Ry * Rx * Rz.
    float m02 = 2.0f * (x * z + w * y);
    float m22 = 1.0f - 2.0f * (x * x + y * y);
    float m12 = 2.0f * (y * z - w * x);
    float m10 = 2.0f * (x * y + w * z);
    float m11 = 1.0f - 2.0f * (x * x + z * z);
    float m00 = 1.0f - 2.0f * (y * y + z * z);
    float m20 = 2.0f * (x * z - w * y);

    float sinX = Mathf::Clamp(-m12, -1.0f, 1.0f);
    float ex = std::asin(sinX);
    float ey;
    float ez;
    // Near x = 90 or -90 the y and z turns share one axis and m02, m22, m10 and m11 all approach
    // zero. The whole turn is then given to y: (90, 30, 10) reads back as about (90, 20, 0).
    if (std::fabs(sinX) < 0.9999999f) {
        ey = std::atan2(m02, m22);
        ez = std::atan2(m10, m11);
    } else {
        ey = std::atan2(-m20, m00);
        ez = 0.0f;
    }
    return {NormalizeDegrees(ex * Mathf::Rad2Deg), NormalizeDegrees(ey * Mathf::Rad2Deg),
            NormalizeDegrees(ez * Mathf::Rad2Deg)};
}

Quaternion Quaternion::normalized() const {
    float length = std::sqrt(x * x + y * y + z * z + w * w);
    if (length < 1e-12f) return identity();
    return {x / length, y / length, z / length, w / length};
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    float squared = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    // The limit is the square of the one in normalized(), since this length has no root taken.
    // Dividing by the squared length also inverts quaternions that are not of unit length.
    if (squared < 1e-24f) return identity();
    return {-q.x / squared, -q.y / squared, -q.z / squared, q.w / squared};
}

float Quaternion::Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    float dot = Mathf::Min(std::fabs(Dot(a, b)), 1.0f);
    // Rotations closer than about 0.16 degrees count as equal, which RotateTowards relies on to
    // finish exactly on its target.
    if (dot > 0.999999f) return 0.0f;
    return std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    Quaternion end = b;
    float cosine = Dot(a, b);
    // Negating one end keeps its rotation but makes the blend take the shorter way round.
    if (cosine < 0.0f) {
        end = {-b.x, -b.y, -b.z, -b.w};
        cosine = -cosine;
    }
    // Below about 3.6 degrees of rotation the sine used as divisor gets close to zero, so a
    // normalized straight blend stands in.
    if (cosine > 0.9995f) {
        return Quaternion{a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t, a.z + (end.z - a.z) * t,
                          a.w + (end.w - a.w) * t}
            .normalized();
    }
    float angle = std::acos(cosine);
    float sine = std::sin(angle);
    float wa = std::sin((1.0f - t) * angle) / sine;
    float wb = std::sin(t * angle) / sine;
    return {a.x * wa + end.x * wb, a.y * wa + end.y * wb, a.z * wa + end.z * wb, a.w * wa + end.w * wb};
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    // Picks the shorter way as Slerp does, but blends along the chord, so the turning speed varies
    // slightly with t.
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    return Quaternion{a.x + (sign * b.x - a.x) * t, a.y + (sign * b.y - a.y) * t,
                      a.z + (sign * b.z - a.z) * t, a.w + (sign * b.w - a.w) * t}
        .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f) return to;
    // With 90 degrees to go and a limit of 30, t is 1/3; a limit beyond the remaining angle stops
    // at the target.
    return Slerp(from, to, Mathf::Min(1.0f, maxDegrees / angle));
}

// Expects unit quaternions, since the dot product is compared with 1 without dividing by the
// lengths.
bool Quaternion::operator==(const Quaternion& o) const { return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f; }

}  // namespace engine
