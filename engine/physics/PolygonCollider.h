#pragma once
// PolygonCollider: a trigger bounded by a simple polygon (convex or not, either winding),
// its points in the object's local space, shifted by offset(). Fewer than three distinct
// points, or points without area, make a collider that touches nothing.

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class PolygonCollider final : public Collider {
public:
    const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::vector<Vector2> points);

protected:
    void BuildShape(ShapeBuilder& builder) const override;

private:
    std::vector<Vector2> points_;
};

}  // namespace engine
