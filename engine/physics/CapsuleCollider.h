#pragma once
// CapsuleCollider: the upright pill of a battle character: `height` tall in all (caps
// included), `radius` wide on each side, centred at offset(). A character stands on its
// ground point with the offset (0, height / 2), so the capsule spans y 0 .. height.
// The radius follows the object's x scale and the height its y scale; a capsule at most two
// radii high is a circle.
// direction() lays the capsule along another local axis: 0 along x (a lying pill: the
// radius follows the y scale, the length the x scale), 1 along y (the default), 2 along the
// depth axis, which the plane sees end-on as a circle of the radius.

#include "engine/physics/Collider.h"

namespace engine {

class CapsuleCollider final : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float value);
    float height() const { return height_; }
    void SetHeight(float value);
    int direction() const { return direction_; }
    // 0 x, 1 y, 2 z; any other value is taken as y
    void SetDirection(int value);

protected:
    void BuildShape(ShapeBuilder& builder) const override;

private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
