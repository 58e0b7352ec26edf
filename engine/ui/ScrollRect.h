#pragma once
// ScrollRect: a list dragged inside its viewport (the object it sits on, usually with a
// RectMask2D). A drag moves the content along the enabled axes; past the content's edges the
// drag meets growing resistance, and once released the content springs back inside in about
// elasticity seconds. Released inside, it keeps its velocity and slows down by
// decelerationRate per second (inertia). Real time drives it, so lists move while paused.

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

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

protected:
    void LateUpdate() override;

private:
    float CanvasScale() const;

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
};

}  // namespace engine
