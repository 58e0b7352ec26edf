#include "core/UtilGeometry.h"

#include <algorithm>
#include <cmath>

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
