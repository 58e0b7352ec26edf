#pragma once
// ScrollRect: a list dragged inside its viewport (the object it sits on, usually with a
// RectMask2D). A drag moves the content along the enabled axes; past the content's edges the
// drag meets growing resistance, and once released the content springs back inside in about
// elasticity seconds. Released inside, it keeps its velocity and slows down by
// decelerationRate per second (inertia). Real time drives it, so lists move while paused.
//
// The normalised position places the content along an axis by its scrollable range:
// horizontally 0 shows its left end and 1 its right end, vertically 0 its bottom and 1 its
// top; a content no larger than the viewport reads 0 and does not move. With a snap step,
// a list released and slowing down (inside its bounds, slower than kSnapSpeed) eases onto
// the whole number of steps from its start (left end, or top) nearest to where it would have
// stopped, so cells or pages come to rest aligned.

#include <algorithm>

#include "engine/base/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class ScrollRect final : public Behaviour, public IDragHandler {
public:
    RectTransform* content() const { return content_.get(); }
    void SetContent(RectTransform* content) { content_ = content; }
    bool horizontal() const { return horizontal_; }
    void SetHorizontal(bool value) { horizontal_ = value; }
    bool vertical() const { return vertical_; }
    void SetVertical(bool value) { vertical_ = value; }
    float elasticity() const { return elasticity_; }
    void SetElasticity(float seconds) { elasticity_ = seconds > 0.0f ? seconds : 0.01f; }
    bool inertia() const { return inertia_; }
    void SetInertia(bool value) { inertia_ = value; }
    float decelerationRate() const { return deceleration_; }
    void SetDecelerationRate(float value) { deceleration_ = value; }
    const Vector2& velocity() const { return velocity_; }
    bool dragging() const { return dragging_; }

    // How far the content must move to lie inside the viewport (zero when it does).
    Vector2 OutOfBounds() const;

    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
    // Ends the inertia and the spring back at once (a drag in progress goes on).
    void StopMovement() {
        velocity_ = Vector2::zero();
        snapping_[0] = snapping_[1] = false;
    }

    // the snap step in canvas units per axis (0: no snapping on that axis)
    const Vector2& snapStep() const { return snapStep_; }
    void SetSnapStep(const Vector2& step) { snapStep_ = {std::max(step.x, 0.0f), std::max(step.y, 0.0f)}; }
    static constexpr float kSnapSpeed = 60.0f;  // canvas units per second

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

protected:
    void LateUpdate() override;

private:
    float CanvasScale() const;
    // along an axis: how far the content's start lies before the view's start, and how far it can
    float Scrolled(int axis, float& range) const;
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    // how far the content lies from the list's start (left end, or top)
    float FromStart(int axis, float& range) const;
    // The move of the content onto the snap point it is easing to (zero without a snap step);
    // the first call of a rest picks the point nearest to where lead more travel would take it.
    float SnapMove(int axis, float lead);

    Ref<RectTransform> content_;
    bool horizontal_ = false;
    bool vertical_ = true;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float deceleration_ = 0.135f;
    Vector2 velocity_;
    bool dragging_ = false;
    Vector2 dragStart_;  // the content's position when the drag began
    Vector2 dragMoved_;  // the finger's travel since, in canvas units
    Vector2 snapStep_;
    bool snapping_[2] = {false, false};  // per axis: easing onto a snap point
    float snapTarget_[2] = {0.0f, 0.0f};  // that point, from the start
};

}  // namespace engine
