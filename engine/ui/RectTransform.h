#pragma once
// RectTransform: the layout rectangle of a UI object, beside its Transform.
//
// One position: the rectangle keeps no position of its own. anchoredPosition is the
// Transform's local position (x, y) measured from the anchors' reference point, so moving
// the Transform (a tween, SetPosition) moves the rectangle and the other way round; z stays
// the Transform's.
//
// The rectangle is placed inside the parent's rectangle (the nearest ancestor with a
// RectTransform; an object without one uses a zero-sized parent): the anchors are
// fractions of the parent's rectangle, the size adds sizeDelta to the distance between
// the anchors, the pivot is the point of the rectangle (as fractions of its size) that
// sits at anchoredPosition from the anchors' reference point (the point of the parent's
// rectangle between the anchors at the pivot's fractions). The reference point applies when
// the direct parent has the rectangle; under a parent without one, anchoredPosition is the
// local position itself. rect() is kept from its last computation until anchors, pivot or
// size of this rectangle or of one above it change, or the nearest rectangle above changes
// (a new parent); a parent's change still shows at the next read.
//
// Callers may rely on:
// - Changing anchors, pivot or size keeps the anchoredPosition of this rectangle and of every
//   rectangle below it (children anchored to a growing parent's corner follow the corner).
// - SetParent(p, false) keeps the anchoredPosition; SetParent(p, true) keeps the world
//   position. Rectangles below keep their anchoredPosition either way.

#include <cstddef>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/object/Component.h"

namespace engine {

class Transform;

class RectTransform final : public Component {
public:
    // anchors, as fractions of the parent's rectangle
    const Vector2& anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& value) { ChangeShape(anchorMin_, value); }
    const Vector2& anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& value) { ChangeShape(anchorMax_, value); }

    // placement and size
    const Vector2& pivot() const { return pivot_; }
    void SetPivot(const Vector2& value) { ChangeShape(pivot_, value); }
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);
    const Vector2& sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value) { ChangeShape(sizeDelta_, value); }

    // The rectangle relative to this object's pivot (x, y is its minimum corner).
    Rect rect() const;
    float width() const { return rect().width; }
    float height() const { return rect().height; }
    // Sets the size along one axis while keeping the anchors (0 = horizontal, 1 = vertical).
    void SetSizeWithCurrentAnchors(int axis, float size);

    RectTransform* parentRect() const;

private:
    struct Placement {
        RectTransform* rect;
        Vector2 anchored;
    };

    void OnBeforeParentChange() override;
    void OnParentChanged(bool worldPositionStays) override;

    Vector2 ParentSize() const;
    // The anchors' reference point in the direct parent's local space (zero without a rectangle there).
    Vector2 AnchorReference() const;
    void ChangeShape(Vector2& field, const Vector2& value);
    // This rectangle and every one below it compute their rect again on the next read.
    void MarkRectDirty();
    static void MarkBelow(const Transform* node);
    // Notes the anchoredPosition of this rectangle (when asked) and of every one below it.
    void SavePlacements(bool withSelf);
    void RestorePlacements(std::size_t from);
    static void SaveBelow(const Transform* node, std::vector<Placement>& saved);
    static std::vector<Placement>& SavedPlacements();

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.0f, 100.0f};
    std::size_t moveSaved_ = 0;  // where the placements saved before a change of parent start

    // the last computed rect, and the parent rectangle it was computed under; a rectangle
    // below a dirty one is always dirty too, so marking stops at the first dirty one
    mutable Rect rect_;
    mutable const RectTransform* rectParent_ = nullptr;
    mutable bool rectDirty_ = true;
};

}  // namespace engine
