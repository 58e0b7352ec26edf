/*
 * Stores a polygon's points as given and hands them to the shape builder, adding the offset to a
 * copy, so points() keeps returning what was set.
 */
#include "engine/physics/PolygonCollider.h"

#include <utility>

#include "engine/physics/ColliderShape.h"

namespace engine {

void PolygonCollider::SetPoints(std::vector<Vector2> points) {
    points_ = std::move(points);
    MarkShapeChanged();
}

void PolygonCollider::BuildShape(ShapeBuilder& builder) const {
    if (offset() == Vector2::zero()) {
        builder.Polygon(points_);
        return;
    }
    std::vector<Vector2> shifted = points_;
    for (Vector2& p : shifted) p += offset();
    builder.Polygon(shifted);
}

}  // namespace engine
