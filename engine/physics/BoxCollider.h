#pragma once
// BoxCollider: a rectangular trigger of size() centred at offset(), turned and scaled with
// its object.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
public:
    const Vector2& size() const { return size_; }
    void SetSize(const Vector2& value);

protected:
    void BuildShape(ShapeBuilder& builder) const override;

private:
    Vector2 size_{1.0f, 1.0f};
};

}  // namespace engine
