#pragma once
// CircleCollider: a round trigger. Under a non-uniform scale the radius follows the larger
// axis scale, so the circle stays round.

#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float value);

protected:
    void BuildShape(ShapeBuilder& builder) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
