/*
 * Keeps a box's size, marking the shape changed even when an equal size is set, and passes size
 * and offset to the builder.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/physics/ColliderShape.h"

namespace engine {

void BoxCollider::SetSize(const Vector2& value) {
    size_ = value;
    MarkShapeChanged();
}

void BoxCollider::BuildShape(ShapeBuilder& builder) const { builder.Box(offset(), size_); }

}  // namespace engine
