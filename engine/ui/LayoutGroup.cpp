/*
 * Places the active children of a group in a row, a column or a grid inside its padding.
 * LateUpdate compares a hash of the current sizes and children with the one stored by the last
 * Rebuild and lays out again only when they differ. Rebuild moves and sizes the children through
 * Place, while PreferredSize measures the same arrangement without changing anything. Both visit
 * children through ForEachChild, so they agree on which ones count.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Skips children that are switched off themselves or have no RectTransform. The child count is
// read once, so visit must not add or remove children.
template <class F>
void ForEachChild(const Transform& node, F&& visit) {
    for (int i = 0, count = node.childCount(); i < count; ++i) {
        Transform* child = node.GetChild(i);
        if (!child->gameObject()->activeSelf()) continue;
        if (auto* rect = child->GetComponent<RectTransform>()) visit(*rect);
    }
}

// a child placed by its top-left corner, in the group's top-left frame (y down)
void Place(RectTransform& child, float x, float y, Vector2 size) {
    // Both anchors sit on the parent's top-left corner, which makes the size delta the child's
    // full size.
    child.SetAnchorMin({0.0f, 1.0f});
    child.SetAnchorMax({0.0f, 1.0f});
    child.SetSizeDelta(size);
    const Vector2 pivot = child.pivot();
    // The position is that of the pivot, with y up: a 100 by 40 child at 10, 20 with a centred
    // pivot goes to 60, -40.
    child.SetAnchoredPosition({x + size.x * pivot.x, -y - size.y * (1.0f - pivot.y)});
}

}  // namespace

void LayoutGroup::Rebuild() {
    const auto* self = GetComponent<RectTransform>();
    if (!self) return;
    const Rect area = self->rect();
    const float width = area.width - padding_.left - padding_.right;
    const float height = area.height - padding_.top - padding_.bottom;
    int count = 0;
    ForEachChild(*transform(), [&count](RectTransform&) { ++count; });
    if (count == 0) return;
    if (kind_ == Kind::Grid) {
        // The added spacing makes up for the last column having no gap after it: width 320, cells
        // of 100 and spacing 10 give 330 / 110 = 3. The minimum of 1 keeps the division by columns
        // below valid.
        const int columns = std::max(1, static_cast<int>(std::floor((width + spacing_.x) / (cellSize_.x + spacing_.x))));
        int i = 0;
        ForEachChild(*transform(), [&](RectTransform& child) {
            const int column = i % columns, row = i / columns;
            Place(child, padding_.left + static_cast<float>(column) * (cellSize_.x + spacing_.x),
                  padding_.top + static_cast<float>(row) * (cellSize_.y + spacing_.y), cellSize_);
            ++i;
        });
    } else {
        const bool across = kind_ == Kind::Horizontal;
        const float gap = across ? spacing_.x : spacing_.y;
        // Three children in 320 with gaps of 10 get (320 - 20) / 3 = 100 each; used only when the
        // main axis expands.
        const float share = ((across ? width : height) - gap * static_cast<float>(count - 1)) / static_cast<float>(count);
        float cursor = across ? padding_.left : padding_.top;
        ForEachChild(*transform(), [&](RectTransform& child) {
            // An axis that does not expand keeps the child's current size.
            Vector2 size = child.rect().size();
            if (across) {
                if (expandWidth_) size.x = share;
                if (expandHeight_) size.y = height;
                Place(child, cursor, padding_.top, size);
                cursor += size.x + gap;
            } else {
                if (expandHeight_) size.y = share;
                if (expandWidth_) size.x = width;
                Place(child, padding_.left, cursor, size);
                cursor += size.y + gap;
            }
        });
    }
    // Taken after placing, because Place changes the size deltas that go into the hash; an earlier
    // value could differ at the next LateUpdate and cause a needless rebuild.
    built_ = Signature();
}

Vector2 LayoutGroup::PreferredSize() const {
    const auto* self = GetComponent<RectTransform>();
    Vector2 size{padding_.left + padding_.right, padding_.top + padding_.bottom};
    int count = 0;
    ForEachChild(*transform(), [&count](RectTransform&) { ++count; });
    if (count == 0) return size;
    if (kind_ == Kind::Grid) {
        const float width = (self ? self->rect().width : 0.0f) - padding_.left - padding_.right;
        // Limited to count, so two children in room for five measure two columns. The early return
        // above ensures count is at least 1, which clamp needs.
        const int columns = std::clamp(static_cast<int>(std::floor((width + spacing_.x) / (cellSize_.x + spacing_.x))), 1, count);
        // Rounds up: 7 children in 3 columns take 9 / 3 = 3 rows.
        const int rows = (count + columns - 1) / columns;
        size.x += static_cast<float>(columns) * cellSize_.x + static_cast<float>(columns - 1) * spacing_.x;
        size.y += static_cast<float>(rows) * cellSize_.y + static_cast<float>(rows - 1) * spacing_.y;
        return size;
    }
    const bool across = kind_ == Kind::Horizontal;
    float run = across ? spacing_.x * static_cast<float>(count - 1) : spacing_.y * static_cast<float>(count - 1);
    float thick = 0.0f;
    ForEachChild(*transform(), [&](RectTransform& child) {
        const Vector2 own = child.rect().size();
        run += across ? own.x : own.y;
        // Sizes add up along the main axis, but across it the largest child decides.
        thick = std::max(thick, across ? own.y : own.x);
    });
    (across ? size.x : size.y) += run;
    (across ? size.y : size.x) += thick;
    return size;
}

// Each step depends on the hash so far, so reordering children changes the result as well.
// Positions are left out: moving a child alone does not trigger a rebuild.
std::uint64_t LayoutGroup::Signature() const {
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](std::uint64_t v) { hash = (hash ^ v) * 1099511628211ull; };
    if (const auto* self = GetComponent<RectTransform>()) {
        mix(std::bit_cast<std::uint32_t>(self->rect().width));
        mix(std::bit_cast<std::uint32_t>(self->rect().height));
    }
    ForEachChild(*transform(), [&mix](RectTransform& child) {
        mix(reinterpret_cast<std::uintptr_t>(&child));
        mix(std::bit_cast<std::uint32_t>(child.sizeDelta().x));
        mix(std::bit_cast<std::uint32_t>(child.sizeDelta().y));
    });
    return hash;
}

void LayoutGroup::LateUpdate() {
    if (Signature() != built_) Rebuild();
}

}  // namespace engine
