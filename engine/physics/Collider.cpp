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
    PhysicsWorld::Get().PlaceEntered(*this);
    const b2AABB& box = shape_->box;
    Bounds result;
    result.SetMinMax(Vector3(box.lowerBound.x, box.lowerBound.y, depth_), Vector3(box.upperBound.x, box.upperBound.y, depth_));
    return result;
}

bool Collider::OverlapPoint(const Vector2& worldPoint) const {
    if (!inWorld()) return false;
    PhysicsWorld::Get().PlaceEntered(*this);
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

// The shapes trade places only here, before the placing that follows every refresh: the
// spare's placement is never read.
void Collider::RefreshShape(const LinearMap2& map) {
    const bool fresh = shapeDirty_;
    if (!fresh) {
        if (shape_->builtFor && *shape_->builtFor == map) return;
        // the spare's pieces are what a build for a map of the same bits would give
        if (spare_ && spare_->builtFor && spare_->builtFor->SameBits(map)) {
            shape_.swap(spare_);
            return;
        }
        if (shape_->builtFor) {
            if (!spare_) spare_ = std::make_unique<ColliderShape>();
            shape_.swap(spare_);
        }
    } else if (spare_) {
        // built for a shape it no longer has
        spare_->builtFor.reset();
    }
    shape_->Clear();
    ShapeBuilder builder(map, *shape_);
    BuildShape(builder);
    shape_->Built();
    shape_->builtFor = map;
    shapeDirty_ = false;
    if (fresh) {
        // room in the spare for pieces like these, so that the first trade allocates nothing
        if (!spare_) spare_ = std::make_unique<ColliderShape>();
        spare_->circles.reserve(shape_->circles.size());
        spare_->polygons.reserve(shape_->polygons.size());
    }
}

}  // namespace engine
