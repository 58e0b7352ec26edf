/*
 * Passes its radius and offset on in local units; the builder applies the object's scale.
 */
#include "engine/physics/CircleCollider.h"

#include "engine/physics/ColliderShape.h"

namespace engine {

void CircleCollider::SetRadius(float value) {
    radius_ = value;
    MarkShapeChanged();
}

void CircleCollider::BuildShape(ShapeBuilder& builder) const { builder.Circle(offset(), radius_); }

}  // namespace engine
