#pragma once
// CapsuleCollider: the upright pill of a battle character: `height` tall in all (caps
// included), `radius` wide on each side, centred at offset(). A character stands on its
// ground point with the offset (0, height / 2), so the capsule spans y 0 .. height.
// The radius follows the object's x scale and the height its y scale; a capsule at most two
// radii high is a circle.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    void SetHeight(float value);

protected:
    void BuildShape(ShapeBuilder& builder) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
};

}  // namespace engine
