/*
 * Computes rectangles on demand from the nearest rectangle above, and converts between the
 * Transform's local position and the position measured from the anchors. That second position is
 * derived, so a change of shape or parent first notes it for this rectangle and those below, then
 * marks their cached rects dirty, then writes the noted positions back. The notes lie on one
 * shared stack, which each change trims back to the index where its own entries began.
 */
#include "engine/ui/RectTransform.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"

namespace engine {

void RectTransform::SaveBelow(const Transform* node, std::vector<Placement>& saved) {
    // Entries go in parent before child, and an object without a rectangle is still walked
    // through, so rectangles beneath it are noted too.
    for (int i = 0, count = node->childCount(); i < count; ++i) {
        Transform* child = node->GetChild(i);
        if (auto* rect = child->GetComponent<RectTransform>()) saved.push_back({rect, rect->anchoredPosition()});
        SaveBelow(child, saved);
    }
}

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
    const RectTransform* parentRectangle = parentRect();
    if (!rectDirty_ && parentRectangle == rectParent_) return rect_;
    const Vector2 parent = parentRectangle ? parentRectangle->rect().size() : Vector2::zero();
    // A parent 400 wide with anchors 0.25 and 0.75 and a sizeDelta of 20 gives 400 * 0.5 + 20 =
    // 220; with a pivot of 0.5 the rectangle then starts at x = -110.
    const Vector2 size{parent.x * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
                       parent.y * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
    rect_ = Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
    rectParent_ = parentRectangle;
    rectDirty_ = false;
    return rect_;
}

void RectTransform::MarkRectDirty() {
    // This holds because rect() reads the parent's rect before computing its own, so cleaning a
    // child has already cleaned the ones above.
    if (rectDirty_) return;
    rectDirty_ = true;
    MarkBelow(transform());
}

void RectTransform::MarkBelow(const Transform* node) {
    for (int i = 0, count = node->childCount(); i < count; ++i) {
        const Transform* child = node->GetChild(i);
        if (auto* rect = child->GetComponent<RectTransform>()) {
            rect->MarkRectDirty();
        } else {
            MarkBelow(child);
        }
    }
}

Vector2 RectTransform::AnchorReference() const {
    const Transform* parent = transform()->parent();
    const RectTransform* parentRectangle = parent ? parent->GetComponent<RectTransform>() : nullptr;
    if (!parentRectangle) return Vector2::zero();
    const Rect area = parentRectangle->rect();
    // In a parent 400 wide with a centred pivot, area.x is -200; anchors at 0 put the reference at
    // -200, so a local x of -150 reads as an anchored x of 50.
    return {area.x + area.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            area.y + area.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3& local = transform()->localPosition();
    const Vector2 reference = AnchorReference();
    return {local.x - reference.x, local.y - reference.y};
}

void RectTransform::SetAnchoredPosition(const Vector2& value) {
    const Vector2 reference = AnchorReference();
    Transform* t = transform();
    t->SetLocalPosition({reference.x + value.x, reference.y + value.y, t->localPosition().z});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Vector2 parent = ParentSize();
    Vector2 value = sizeDelta_;
    if (axis == 0) {
        // Solves the size formula of rect() for sizeDelta: a size of 300 in a parent 400 wide with
        // anchors 0 and 1 stores -100.
        value.x = size - parent.x * (anchorMax_.x - anchorMin_.x);
    } else {
        value.y = size - parent.y * (anchorMax_.y - anchorMin_.y);
    }
    ChangeShape(sizeDelta_, value);
}

std::vector<RectTransform::Placement>& RectTransform::SavedPlacements() {
    static std::vector<Placement> saved;  // reused: layouts reshape every frame
    return saved;
}

void RectTransform::SavePlacements(bool withSelf) {
    std::vector<Placement>& saved = SavedPlacements();
    if (withSelf) saved.push_back({this, anchoredPosition()});
    SaveBelow(transform(), saved);
}

void RectTransform::RestorePlacements(std::size_t from) {
    std::vector<Placement>& saved = SavedPlacements();
    for (std::size_t i = from; i < saved.size(); ++i) saved[i].rect->SetAnchoredPosition(saved[i].anchored);
    saved.resize(from);
}

void RectTransform::ChangeShape(Vector2& field, const Vector2& value) {
    if (field.x == value.x && field.y == value.y) return;
    const std::size_t from = SavedPlacements().size();
    SavePlacements(true);
    // field is one of this object's own members and must be written after the save, since
    // anchoredPosition() has to work from the old shape.
    field = value;
    MarkRectDirty();
    RestorePlacements(from);
}

void RectTransform::OnBeforeParentChange() {
    // The entries stay on the stack until OnParentChanged, which finds them by this index and
    // expects this rectangle's own entry first.
    moveSaved_ = SavedPlacements().size();
    SavePlacements(true);
}

void RectTransform::OnParentChanged(bool worldPositionStays) {
    MarkRectDirty();
    std::vector<Placement>& saved = SavedPlacements();
    // keeping the world position: the Transform has placed this one already
    if (worldPositionStays && moveSaved_ < saved.size() && saved[moveSaved_].rect == this) saved[moveSaved_].rect = nullptr;
    for (std::size_t i = moveSaved_; i < saved.size(); ++i) {
        if (saved[i].rect) saved[i].rect->SetAnchoredPosition(saved[i].anchored);
    }
    saved.resize(moveSaved_);
}

}  // namespace engine
