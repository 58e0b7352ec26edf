#include "engine/ui/RectTransform.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {

RectTransform* RectTransform::parentRect() const {
    for (Transform* node = transform()->parent(); node; node = node->parent()) {
        if (auto* rect = node->GetComponent<RectTransform>()) return rect;
    }
    return nullptr;
}

Vector2 RectTransform::ParentSize() const {
    const RectTransform* parent = parentRect();
    return parent ? parent->rect().size() : Vector2::zero();
}

Rect RectTransform::rect() const {
    const Vector2 parent = ParentSize();
    const Vector2 size{parent.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                       parent.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Vector2 parent = ParentSize();
    if (axis == 0) {
        sizeDelta_.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
    } else {
        sizeDelta_.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
    }
}

}  // namespace engine
