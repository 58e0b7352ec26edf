#include "core/UtilGeometry.h"

#include <algorithm>
#include <cmath>

#include "core/RecentByBits.h"
#include "engine/base/Mathf.h"
#include "engine/base/Quaternion.h"

using engine::Vector2;
using engine::Vector3;

namespace Util {

float GetAngle(const Vector3& a, const Vector3& b) {
    Vector3 euler = engine::Quaternion::FromToRotation(a, b).eulerAngles();
    float value = euler.y > 0.0f ? euler.y : euler.z;
    return value > 180.0f ? value - 360.0f : value;
}

namespace {

float TurnOf(float angle, float maxDegrees) {
    const float sign = angle > 0.0f ? 1.0f : angle < 0.0f ? -1.0f : 0.0f;
    return sign * std::min(maxDegrees, std::abs(angle));
}

// eulerAngles' wrap of each angle into [0, 360)
float WrapDegrees(float degrees) {
    float result = std::fmod(degrees, 360.0f);
    if (result < 0.0f) result += 360.0f;
    if (result >= 360.0f) result -= 360.0f;
    return result;
}

// How much wider than the limit the rotation's angle must be for the turn to be the limit:
// between 1 and 179 degrees GetAngle's later steps move that angle by less than 1e-4 degrees.
constexpr float kSureWider = 0.01f;

// The cosines between which the angle TurnToward reads from a cosine, acos(cosine) x Rad2Deg,
// is surely at least max(1, maxDegrees + kSureWider) and at most 179 degrees: the bounds of
// that range pulled in by 1e-3 degrees, far more than the float acos and product can stray
// (below 1e-5 degrees there). None for a range that is empty or not a number.
struct SureCosines {
    double wider = -2.0;  // at most this: surely wide enough
    double within = 2.0;  // at least this: surely 179 degrees or less
};

SureCosines SureCosinesOf(float maxDegrees) {
    constexpr double kMargin = 1e-3;
    constexpr double kRadians = 3.14159265358979323846 / 180.0;
    const double from = std::max(1.0, static_cast<double>(maxDegrees + kSureWider)) + kMargin;
    const double to = 179.0 - kMargin;
    if (!(from <= to)) return {};
    return {std::cos(from * kRadians), std::cos(to * kRadians)};
}

}  // namespace

// GetAngle for x-y vectors, step by step. FromToRotation works on u and v, the unit vectors;
// their cross product is (±0, ±0, cz), so the rotation is (±0, ±0, z, w) about z (or none)
// and its Euler angles are (±0, ±0, ez): GetAngle is ez wrapped into (-180, 180]. Each value
// kept below is computed from the same operands in the same order as there; what is left out
// is a sum with a zero, a product with a zero, or the x and y angles (±0 whatever the inputs).
float TurnToward(const Vector3& a, const Vector3& b, float maxDegrees) {
    if (a.z != 0.0f || b.z != 0.0f) return TurnOf(GetAngle(a, b), maxDegrees);
    const Vector3 u = a.normalized();
    const Vector3 v = b.normalized();
    if (u.sqrMagnitude() == 0.0f || v.sqrMagnitude() == 0.0f) return TurnOf(GetAngle(a, b), maxDegrees);
    const float cosine = engine::Mathf::Clamp(Vector3::Dot(u, v), -1.0f, 1.0f);
    // no rotation, or one by acos(1) = 0: every Euler angle is a zero (of either sign)
    if (cosine == 1.0f) return TurnOf(0.0f, maxDegrees);
    const float cz = u.x * v.y - u.y * v.x;
    const float axis = std::sqrt(cz * cz);
    // the half turn, a rotation about an axis too short to normalize, and NaNs: as GetAngle
    if (!(cz * cz >= 1e-12f) || !(axis > 1e-5f) || !(cosine >= -1.0f)) return TurnOf(GetAngle(a, b), maxDegrees);
    // The angle's sign is cz's (w and the sine of the half angle are above 0 here), and when
    // it is surely wider than maxDegrees the turn is maxDegrees with that sign (as TurnOf
    // gives it). A homing shot far off its course turns so on every step: its cosine alone
    // shows the angle wide enough, without the acos, for the few limits seen lately.
    static RecentByBits<float, SureCosines, 2> sure;
    const SureCosines* bounds = sure.Find(maxDegrees);
    if (bounds == nullptr) bounds = &sure.Add(maxDegrees, SureCosinesOf(maxDegrees));
    const double c = static_cast<double>(cosine);
    if (c <= bounds->wider && c >= bounds->within) return cz > 0.0f ? maxDegrees : -maxDegrees;
    const float degrees = std::acos(cosine) * engine::Mathf::Rad2Deg;
    if (degrees >= 1.0f && degrees <= 179.0f && degrees >= maxDegrees + kSureWider) {
        return TurnOf(cz > 0.0f ? degrees : -degrees, maxDegrees);
    }
    const float half = degrees * engine::Mathf::Deg2Rad * 0.5f;
    const float z = cz / axis * std::sin(half);
    const float w = std::cos(half);
    const float ez = std::atan2(2.0f * (w * z), 1.0f - 2.0f * (z * z));
    const float value = WrapDegrees(ez * engine::Mathf::Rad2Deg);
    return TurnOf(value > 180.0f ? value - 360.0f : value, maxDegrees);
}

// Euler(0, 0, +0) is (+0, +0, +0, 1), and q * v adds v products of its zero parts: zeros,
// which leave every finite part that is not -0 as it is.
Vector3 TurnZ(const Vector3& v, float degrees) {
    auto keeps = [](float part) { return std::isfinite(part) && !(part == 0.0f && std::signbit(part)); };
    const bool kept = engine::Mathf::SameBits(degrees, 0.0f) && keeps(v.x) && keeps(v.y) && keeps(v.z);
    if (kept) return v;
    // A homing shot turns by its row's limit one way or the other on most of its steps: the
    // rotations of the last few angles are kept.
    static RecentByBits<float, engine::Quaternion, 4> turns;
    const engine::Quaternion* turn = turns.Find(degrees);
    return (turn ? *turn : turns.Add(degrees, engine::Quaternion::Euler(0.0f, 0.0f, degrees))) * v;
}

float ContAngle(const Vector3& fwd, const Vector3& targetDir) {
    float angle = Vector3::Angle(fwd, targetDir);
    if (Vector3::Dot(Vector3::Cross(fwd, targetDir), Vector3::up()) < 0.0f) angle = 360.0f - angle;
    return angle > 359.9999f ? angle - 360.0f : angle;
}

float AngleDir(const Vector3& fwd, const Vector3& targetDir, const Vector3& up) {
    float direction = Vector3::Dot(Vector3::Cross(fwd, targetDir), up);
    if (direction > 0.0f) return 1.0f;
    if (direction < 0.0f) return -1.0f;
    return 0.0f;
}

bool Flip(engine::GameObject* go) {
    if (!go) return false;
    engine::Transform* t = go->transform();
    Vector3 scale = t->localScale();
    bool facedLeft = scale.x > 0.0f;
    scale.x = -scale.x;
    t->SetLocalScale(scale);
    return facedLeft;
}

Vector3 BezierCurve(const Vector3& p0, const Vector3& p1, float t) {
    float u = 1.0f - t;
    return p0 * u + p1 * t;
}

Vector3 BezierCurve(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
    float u = 1.0f - t;
    return (p0 * u + p1 * t) * u + (p1 * u + p2 * t) * t;
}

Vector3 BezierCurve(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

bool IsInArc(const Vector3& start, const Vector3& target, const Vector3& forward, float radius, float angle) {
    float distance = Vector3::Distance(start, target);
    if (!(distance < radius)) return false;
    Vector3 direction = distance <= 0.00001f ? Vector3::zero() : (target - start) / distance;
    return Vector3::Dot(forward, direction) > std::cos(2.0f * angle * engine::Mathf::Deg2Rad);
}

bool IsInRect(const engine::Rect& rect, const Vector2& point) {
    return rect.x <= point.x && point.x <= rect.x + rect.width && rect.y <= point.y && point.y <= rect.y + rect.height;
}

bool IsInBounds(const std::vector<engine::Bounds>* boxes, const Vector3& point) {
    if (!boxes) return false;
    return std::any_of(boxes->begin(), boxes->end(), [&](const engine::Bounds& b) { return b.Contains(point); });
}

Vector3 AdjustPos(const Vector3& pos, const engine::Rect& area, bool is2D) {
    float xMin = area.xMin(), xMax = area.xMax(), yMin = area.yMin(), yMax = area.yMax();
    if (xMin <= pos.x && pos.x < xMax && yMin <= pos.y && pos.y < yMax) return pos;
    return {std::clamp(pos.x, xMin, xMax), std::clamp(pos.y, yMin, yMax), is2D ? 0.0f : pos.z};
}

std::array<Vector2, 4> GenerateBoxPoints(const Vector2& min, const Vector3& max) {
    return {Vector2(min.x, min.y), Vector2(max.x, min.y), Vector2(max.x, max.y), Vector2(min.x, max.y)};
}

bool PointIsValid(const Vector2&) { return true; }

Vector2 GetCloserEdgePoint(const Vector2&) { return Vector2::zero(); }

Vector2 _2D(const Vector3& v) { return {v.x, v.y}; }
Vector3 _3D(const Vector2& v) { return {v.x, v.y, 0.0f}; }
Vector3 SetZeroZ(const Vector3& v) { return {v.x, v.y, 0.0f}; }

void SetPos(engine::Transform* t, const Vector3& pos, bool isWorld) {
    if (!t) return;
    if (isWorld) {
        t->SetPosition(pos);
    } else {
        t->SetLocalPosition(pos);
    }
}

namespace {

template <class Change>
void ChangeWorld(engine::GameObject* go, Change change) {
    if (!go) return;
    Vector3 p = go->transform()->position();
    change(p);
    go->transform()->SetPosition(p);
}

template <class Change>
void ChangeLocal(engine::GameObject* go, Change change) {
    if (!go) return;
    Vector3 p = go->transform()->localPosition();
    change(p);
    go->transform()->SetLocalPosition(p);
}

template <class Change>
void ChangeScale(engine::GameObject* go, Change change) {
    if (!go) return;
    Vector3 s = go->transform()->localScale();
    change(s);
    go->transform()->SetLocalScale(s);
}

}  // namespace

void SetXPos(engine::GameObject* go, float x) { ChangeWorld(go, [x](Vector3& p) { p.x = x; }); }
void SetYWorldPos(engine::GameObject* go, float y) { ChangeWorld(go, [y](Vector3& p) { p.y = y; }); }
void SetXLocalPos(engine::GameObject* go, float x) { ChangeLocal(go, [x](Vector3& p) { p.x = x; }); }
void SetYLocalPos(engine::GameObject* go, float y) { ChangeLocal(go, [y](Vector3& p) { p.y = y; }); }
void SetZLocalPos(engine::GameObject* go, float z) { ChangeLocal(go, [z](Vector3& p) { p.z = z; }); }
void SetXLocalScale(engine::GameObject* go, float x) { ChangeScale(go, [x](Vector3& s) { s.x = x; }); }
void SetYLocalScale(engine::GameObject* go, float y) { ChangeScale(go, [y](Vector3& s) { s.y = y; }); }
void AddXPos(engine::GameObject* go, float x) { ChangeLocal(go, [x](Vector3& p) { p.x += x; }); }

void AddYPos(engine::Transform* t, float y, bool local) {
    if (!t) return;
    if (local) {
        ChangeLocal(t->gameObject(), [y](Vector3& p) { p.y += y; });
    } else {
        ChangeWorld(t->gameObject(), [y](Vector3& p) { p.y += y; });
    }
}

float ConvertWP(float pos) { return pos * 0.01f; }
Vector3 ConvertWP(const Vector3& pos) { return pos * 0.01f; }
float LengthToPos(float length) { return length * 0.1f; }
float PosToLength(float x) { return x * 10.0f; }
float FeetToPos(float feet) { return feet * 0.1f - 100.0f; }
float PosToFeet(float y) { return y * 10.0f + 1000.0f; }
float GetDeltaX(float length, float /*fps: the step is per 30 frames whatever the rate*/) { return length * 0.01f / 30.0f; }
float CalcPlayTimeByLength(float length, float lengthPerSec) { return length / (lengthPerSec * 0.01f); }

}  // namespace Util
