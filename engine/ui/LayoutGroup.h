#pragma once
// LayoutGroup: places the active children of its object one after another. Horizontal runs
// left to right, Vertical top to bottom, Grid fills rows of cellSize cells left to right, top
// to bottom. Padding insets the area, spacing separates the children. With force expand on
// an axis the children share the area along it (Horizontal and Vertical); otherwise they keep
// their own size. Children are anchored at the group's top-left corner.
//
// Rebuild lays them out now; the group also rebuilds itself after Update when its children
// changed (count, order, activity or size). PreferredSize is the size that holds every active
// child with the padding and spacing (a ContentSizeFitter on the group's object keeps the
// rectangle at it, as a scroll view's content does).

#include <cstdint>

#include "engine/base/Vector2.h"
#include "engine/object/Behaviour.h"

namespace engine {

class LayoutGroup final : public Behaviour {
public:
    enum class Kind { Horizontal, Vertical, Grid };
    struct Padding {
        float left = 0.0f, right = 0.0f, top = 0.0f, bottom = 0.0f;
    };

    Kind kind() const { return kind_; }
    void SetKind(Kind value) { kind_ = value; }
    const Padding& padding() const { return padding_; }
    void SetPadding(const Padding& value) { padding_ = value; }
    // between children; the grid's x and y between cells
    const Vector2& spacing() const { return spacing_; }
    void SetSpacing(const Vector2& value) { spacing_ = value; }
    const Vector2& cellSize() const { return cellSize_; }
    void SetCellSize(const Vector2& value) { cellSize_ = value; }
    bool childForceExpandWidth() const { return expandWidth_; }
    bool childForceExpandHeight() const { return expandHeight_; }
    void SetChildForceExpand(bool width, bool height) {
        expandWidth_ = width;
        expandHeight_ = height;
    }

    void Rebuild();
    // Horizontal and Vertical: the children's sizes along the run plus the gaps, and the
    // largest across it; Grid: the rows the current width holds. Padding included; only the
    // padding for a group without active children.
    Vector2 PreferredSize() const;

protected:
    void LateUpdate() override;

private:
    std::uint64_t Signature() const;

    Kind kind_ = Kind::Vertical;
    Padding padding_;
    Vector2 spacing_;
    Vector2 cellSize_{100.0f, 100.0f};
    bool expandWidth_ = false;
    bool expandHeight_ = false;
    std::uint64_t built_ = 0;
};

}  // namespace engine
