/*
 * Computes directions, boxes and coordinates from plain values, and writes them to transforms and
 * meshes by reading a copy, changing it and setting it back. Angles are degrees throughout.
 * LookPitch is the base of both facing helpers, and GetRect supplies the source box for SetUVs.
 * Nothing is kept between calls.
 */
#include "core/ExtensionGeometry.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "engine/base/Mathf.h"

using engine::Vector2;
using engine::Vector3;

namespace Extension {

// A positive angle turns counterclockwise with y up: (1, 0) by 90 becomes (0, 1), give or take
// rounding.
Vector2 Rotate(const Vector2& v, float angle) {
    float r = angle * engine::Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Vector3 Rotate(const Vector3& v, float angle) {
    Vector2 turned = Rotate(Vector2(v.x, v.y), angle);
    return {turned.x, turned.y, v.z};
}

Vector3 NormalizeLR(const Vector3& v) {
    if (std::fabs(v.x) <= 0.00001f) return Vector3::zero();
    return {v.x > 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f};
}

float LookPitch(const Vector3& dir) {
    if (dir.sqrMagnitude() < 1e-10f) return 0.0f;
    // Rounding can push the quotient just past 1, where asin would give NaN, hence the clamp.
    // Straight up gives sine 1, pitch -90 and so 270; the direction (1, -1, 0) gives 45.
    float sine = std::clamp(dir.y / dir.magnitude(), -1.0f, 1.0f);
    float pitch = -std::asin(sine) * engine::Mathf::Rad2Deg;
    return pitch < 0.0f ? pitch + 360.0f : pitch;
}

void SetDir(engine::Transform* t, const Vector3& dir) {
    assert(t);
    t->SetLocalEulerAngles({0.0f, 0.0f, LookPitch(dir)});
}

void SetFlipLook(engine::Transform* t, const Vector3& dir) {
    assert(t);
    float p = LookPitch(dir);
    Vector3 scale = t->localScale();
    bool right = dir.x > 0.0f;
    // The absolute value drops the present sign, so repeated calls don't flip the sprite back and
    // forth. For (1, 1, 0) p is 315, so the x scale turns negative and the rotation is -315, the
    // same as 45. A vertical direction counts as left.
    scale.x = right ? -std::fabs(scale.x) : std::fabs(scale.x);
    t->SetLocalScale(scale);
    t->SetLocalEulerAngles({0.0f, 0.0f, right ? -p : p});
}

bool Include(const engine::Rect& r, const engine::Rect& target) {
    return target.xMin() >= r.xMin() && target.xMax() <= r.xMax() && target.yMin() >= r.yMin() &&
           target.yMax() <= r.yMax();
}

engine::Rect GetRect(std::span<const Vector2> points) {
    // The seeds suit coordinates from 0 to 1, where the first point already replaces both: a lone
    // (0.5, 0.5) gives a box of zero size there.
    float xMin = 1.0f, yMin = 1.0f, xMax = 0.0f, yMax = 0.0f;
    for (const Vector2& p : points) {
        xMin = std::min(xMin, p.x);
        yMin = std::min(yMin, p.y);
        xMax = std::max(xMax, p.x);
        yMax = std::max(yMax, p.y);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

engine::Rect GetRect(const engine::Mesh* mesh, int channel) {
    assert(mesh);
    return GetRect(mesh->uv(channel));
}

Vector3 Clamp(const Vector3& v, const Vector3& min, const Vector3& max) {
    // The low bound is tested first, so crossed bounds still have a defined result, which
    // std::clamp does not promise.
    auto one = [](float value, float lo, float hi) { return value < lo ? lo : (value > hi ? hi : value); };
    return {one(v.x, min.x, max.x), one(v.y, min.y, max.y), one(v.z, min.z, max.z)};
}

Vector3 To2D(const Vector3& v) { return {v.x, v.y, 0.0f}; }
Vector3 TranslateY(const Vector3& v, float y) { return {v.x, y, v.z}; }
Vector3 Add(const Vector3& v, float x, float y, float z) { return {v.x + x, v.y + y, v.z + z}; }
Vector3 Multiply(const Vector3& v, float x, float y, float z) { return {v.x * x, v.y * y, v.z * z}; }
bool Equals2D(const Vector3& v, const Vector2& target) { return v.x == target.x && v.y == target.y; }
bool Equals2D(const Vector3& v, const Vector3& target) { return v.x == target.x && v.y == target.y; }
bool Equals2D(const Vector3& v, const Vector3& target, float distance) { return (v - target).sqrMagnitude() < distance; }

void SetXPos(engine::Transform* t, float x) {
    assert(t);
    Vector3 p = t->position();
    p.x = x;
    t->SetPosition(p);
}

void SetYPos(engine::Transform* t, float y) {
    assert(t);
    Vector3 p = t->position();
    p.y = y;
    t->SetPosition(p);
}

void SetXLocalPos(engine::Transform* t, float x) {
    assert(t);
    Vector3 p = t->localPosition();
    p.x = x;
    t->SetLocalPosition(p);
}

void SetYLocalPos(engine::Transform* t, float y) {
    assert(t);
    Vector3 p = t->localPosition();
    p.y = y;
    t->SetLocalPosition(p);
}

void ReverseNormals(engine::Mesh* mesh) {
    assert(mesh);
    std::vector<Vector3> normals = mesh->normals();
    for (Vector3& n : normals) n = -n;
    mesh->SetNormals(std::move(normals));
    for (int sub = 0; sub < mesh->subMeshCount(); ++sub) {
        std::vector<int> triangles = mesh->GetTriangles(sub);
        // Winding decides which side is culled, so it has to turn together with the normals. The
        // bound on i + 2 leaves an incomplete last triple alone.
        for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) std::swap(triangles[i], triangles[i + 1]);
        mesh->SetTriangles(std::move(triangles), sub);
    }
}

void SetUVs(engine::Mesh* mesh, int channel, const engine::Rect& rect) {
    assert(mesh);
    engine::Rect from = GetRect(mesh, channel);
    std::vector<Vector2> uvs = mesh->uv(0);
    for (Vector2& uv : uvs) {
        // u and v are the point's fraction of the source box. With x 0.25 and width 0.5, a uv.x of
        // 0.5 gives u 0.5, which lands at 0.125 in a rect from 0 to 0.25. A flat source box gives
        // 0, the rect's near edge, instead of a division by zero.
        float u = from.width != 0.0f ? (uv.x - from.x) / from.width : 0.0f;
        float v = from.height != 0.0f ? (uv.y - from.y) / from.height : 0.0f;
        uv = {rect.x + rect.width * u, rect.y + rect.height * v};
    }
    mesh->SetUVs(0, std::move(uvs));
}

}  // namespace Extension
