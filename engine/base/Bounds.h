/*
 * Keeps a box as centre and half size; containment and overlap tests derive the two corners first,
 * and growing to include a point rebuilds both fields from them.
 */
#pragma once
// An axis-aligned box given by its centre and extents (half sizes). Value type.

#include "engine/base/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    Bounds(const Vector3& centre, const Vector3& size) : center(centre), extents(size * 0.5f) {}

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }
    void SetSize(const Vector3& size) { extents = size * 0.5f; }
    void SetMinMax(const Vector3& minCorner, const Vector3& maxCorner) {
        // The extents must be set first because the centre is built from them: corners 1 and 5
        // give extents 2, then centre 3. A minimum above its maximum gives negative extents, and
        // Contains then rejects every point.
        extents = (maxCorner - minCorner) * 0.5f;
        center = minCorner + extents;
    }

    // Edges included.
    bool Contains(const Vector3& point) const {
        Vector3 lo = min();
        Vector3 hi = max();
        return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
               point.z <= hi.z;
    }
    bool Intersects(const Bounds& other) const {
        Vector3 lo = min(), hi = max(), olo = other.min(), ohi = other.max();
        // Boxes that merely touch count as intersecting.
        return lo.x <= ohi.x && hi.x >= olo.x && lo.y <= ohi.y && hi.y >= olo.y && lo.z <= ohi.z && hi.z >= olo.z;
    }
    void Encapsulate(const Vector3& point) { SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point)); }
    void Encapsulate(const Bounds& other) {
        Encapsulate(other.min());
        Encapsulate(other.max());
    }
    // The amount is added to the full size, so each face moves by half of it: Expand(2) turns size
    // 4 into 6.
    void Expand(float amount) { extents += Vector3(amount, amount, amount) * 0.5f; }

    bool operator==(const Bounds& o) const { return center == o.center && extents == o.extents; }
    bool operator!=(const Bounds& o) const { return !(*this == o); }
};

}  // namespace engine
