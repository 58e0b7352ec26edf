#include "engine/physics/Collider.h"

#include "engine/physics/ColliderShape.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() { PhysicsWorld::Get().Forget(this); }

void Collider::SetOffset(const Vector2& value) {
    offset_ = value;
    MarkShapeChanged();
}

Bounds Collider::bounds() const {
    if (!inWorld()) return Bounds();
    const b2AABB& box = shape_->box;
    Bounds result;
    result.SetMinMax(Vector3(box.lowerBound.x, box.lowerBound.y, depth_), Vector3(box.upperBound.x, box.upperBound.y, depth_));
    return result;
}

bool Collider::OverlapPoint(const Vector2& worldPoint) const {
    if (!inWorld()) return false;
    bool inside = false;
    const b2Vec2 p(worldPoint.x, worldPoint.y);
    shape_->ForEachPiece([&](const b2Shape& piece) {
        if (!inside && piece.TestPoint(shape_->xf, p)) inside = true;
    });
    return inside;
}

void Collider::MarkShapeChanged() {
    shapeDirty_ = true;
    placed_ = false;
    if (inWorld()) PhysicsWorld::Get().Refresh(this);
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }

void Collider::OnDisable() { PhysicsWorld::Get().Remove(this); }

void Collider::RefreshShape(const LinearMap2& map) {
    if (!shapeDirty_ && builtFor_ && *builtFor_ == map) return;
    shape_->Clear();
    ShapeBuilder builder(map, *shape_);
    BuildShape(builder);
    shape_->Built();
    if (builtFor_) {
        *builtFor_ = map;
    } else {
        builtFor_ = std::make_unique<LinearMap2>(map);
    }
    shapeDirty_ = false;
}

}  // namespace engine
