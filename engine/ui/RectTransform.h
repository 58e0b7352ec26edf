#pragma once
// RectTransform: the layout rectangle of a UI object, beside its Transform.
//
// The rectangle is placed inside the parent's rectangle (the nearest ancestor with a
// RectTransform; an object without one uses a zero-sized parent): the anchors are
// fractions of the parent's rectangle, the size adds sizeDelta to the distance between
// the anchors, the pivot is the point of the rectangle (as fractions of its size) that
// sits at anchoredPosition from the anchors' reference point. Values are kept as set;
// rect() is computed on every read, so a parent's change shows at once.

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/object/Component.h"

namespace engine {

class RectTransform final : public Component {
public:
    // anchors, as fractions of the parent's rectangle
    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& value) { anchorMin_ = value; }
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& value) { anchorMax_ = value; }

    // placement and size
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& value) { pivot_ = value; }
    const Vector2& anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const Vector2& value) { anchoredPosition_ = value; }
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value) { sizeDelta_ = value; }

    // The rectangle relative to this object's pivot (x, y is its minimum corner).
    Rect rect() const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    // Sets the size along one axis while keeping the anchors (0 = horizontal, 1 = vertical).
    void SetSizeWithCurrentAnchors(int axis, float size);

    RectTransform* parentRect() const;

private:
    Vector2 ParentSize() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_;
    Vector2 sizeDelta_{100.0f, 100.0f};
};

}  // namespace engine
