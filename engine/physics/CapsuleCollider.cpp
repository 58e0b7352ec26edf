/*
 * Keeps the capsule's size and direction and hands them to the builder; each setter marks the
 * shape changed, so a collider already in the world is refreshed before the setter returns.
 */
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

void CapsuleCollider::SetDirection(int value) {
    direction_ = value == 0 || value == 2 ? value : 1;
    MarkShapeChanged();
}

void CapsuleCollider::BuildShape(ShapeBuilder& builder) const {
    switch (direction_) {
        case 0: builder.HorizontalCapsule(offset(), radius_, height_); break;
        // Seen end-on the length does not show, so height_ plays no part.
        case 2: builder.Circle(offset(), radius_); break;
        default: builder.VerticalCapsule(offset(), radius_, height_); break;
    }
}

}  // namespace engine
