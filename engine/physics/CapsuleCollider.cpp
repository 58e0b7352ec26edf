#include "engine/physics/CapsuleCollider.h"

#include "engine/physics/ColliderShape.h"

namespace engine {

void CapsuleCollider::SetRadius(float value) {
    radius_ = value;
    MarkShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
    height_ = value;
    MarkShapeChanged();
}

void CapsuleCollider::BuildShape(ShapeBuilder& builder) const { builder.VerticalCapsule(offset(), radius_, height_); }

}  // namespace engine
