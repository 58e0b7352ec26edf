/*
 * Turns finger travel into a content position and, between drags, moves the content each frame by
 * spring or inertia. OnDrag places the content and measures the velocity that LateUpdate takes
 * over after release. For each axis LateUpdate first brings the content back in bounds, then tries
 * a snap point, and otherwise lets the speed fade. Bounds and scroll offsets are measured from the
 * current transforms in this object's local space, while a chosen snap target is held between
 * frames until it is reached or movement is reset.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// the critically damped spring that eases a value to its target in about smoothTime
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    // decay approximates exp(-x) and stays between 0 and 1 for a positive dt, so a long frame does
    // not make the spring diverge.
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Both sides agree when the result has passed the target, from whichever side it came, so the
    // step ends exactly on it instead of swinging beyond.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        velocity = 0.0f;
    }
    return result;
}

// pulling past an edge moves the content less the further it is pulled
float Rubber(float overStretch, float viewSize) {
    if (viewSize <= 0.0f) return 0.0f;
    // The result levels off towards viewSize: a pull of 100 in a view of 550 gives (1 - 1 / 1.1) *
    // 550 = 50.
    return (1.0f - 1.0f / (std::fabs(overStretch) * 0.55f / viewSize + 1.0f)) * viewSize * (overStretch < 0.0f ? -1.0f : 1.0f);
}

}  // namespace

float ScrollRect::CanvasScale() const {
    const Canvas* canvas = GetComponentInParent<Canvas>();
    return canvas ? canvas->scaleFactor() : 1.0f;
}

Vector2 ScrollRect::OutOfBounds() const {
    RectTransform* content = content_.get();
    const auto* view = GetComponent<RectTransform>();
    if (!content || !view) return Vector2::zero();
    const Rect v = view->rect();
    const Rect c = content->rect();
    const Vector3 at = transform()->InverseTransformPoint(content->transform()->position());
    float offset[2] = {0.0f, 0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float viewMin = axis == 0 ? v.x : v.y, viewSize = axis == 0 ? v.width : v.height;
        float min = (axis == 0 ? at.x + c.x : at.y + c.y), size = axis == 0 ? c.width : c.height;
        // a content smaller than the view is kept at its pivot's side
        if (size < viewSize) {
            // With a view of 100, a size of 60 and a pivot of 1, min moves down by 40, so the
            // content's right or top edge is the one that must meet the view's.
            const float pivot = axis == 0 ? content->pivot().x : content->pivot().y;
            min -= (viewSize - size) * pivot;
            size = viewSize;
        }
        const float max = min + size;
        // A content from 20 to 320 in a view from 0 to 100 gives toMin = -20, a move back by 20.
        // The content counts as at least as large as the view here, so a gap can be open on one
        // side only.
        const float toMin = viewMin - min, toMax = viewMin + viewSize - max;
        if (toMin < -0.001f) {
            offset[axis] = toMin;
        } else if (toMax > 0.001f) {
            offset[axis] = toMax;
        }
    }
    return {horizontal_ ? offset[0] : 0.0f, vertical_ ? offset[1] : 0.0f};
}

float ScrollRect::Scrolled(int axis, float& range) const {
    range = 0.0f;
    RectTransform* content = content_.get();
    const auto* view = GetComponent<RectTransform>();
    if (!content || !view) return 0.0f;
    const Rect v = view->rect();
    const Rect c = content->rect();
    const Vector3 at = transform()->InverseTransformPoint(content->transform()->position());
    const float contentMin = axis == 0 ? at.x + c.x : at.y + c.y;
    range = axis == 0 ? c.width - v.width : c.height - v.height;
    return (axis == 0 ? v.x : v.y) - contentMin;
}

float ScrollRect::NormalizedPosition(int axis) const {
    float range = 0.0f;
    const float scrolled = Scrolled(axis, range);
    return range > 0.0f ? scrolled / range : 0.0f;
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    float range = 0.0f;
    const float scrolled = Scrolled(axis, range);
    if (!(range > 0.0f) || std::isnan(value)) return;
    // With a range of 200, 50 scrolled and a value of 0.5, the move is 50 - 100 = -50: shifting
    // the content left or down raises the amount scrolled.
    const float move = scrolled - std::clamp(value, 0.0f, 1.0f) * range;
    Vector2 position = content_->anchoredPosition();
    (axis == 0 ? position.x : position.y) += move;
    content_->SetAnchoredPosition(position);
    (axis == 0 ? velocity_.x : velocity_.y) = 0.0f;
    snapping_[axis] = false;
}

float ScrollRect::FromStart(int axis, float& range) const {
    const float scrolled = Scrolled(axis, range);
    return axis == 0 ? scrolled : range - scrolled;
}

float ScrollRect::SnapMove(int axis, float lead) {
    const float step = axis == 0 ? snapStep_.x : snapStep_.y;
    float range = 0.0f;
    const float fromStart = FromStart(axis, range);
    if (!(step > 0.0f) || !(range > 0.0f)) return 0.0f;
    // moving the content right (up) takes a horizontal list towards its start, a vertical one away
    const float sign = axis == 0 ? -1.0f : 1.0f;
    if (!snapping_[axis]) {
        // where the list would have come to rest, to the nearest step; the far end is a point too
        const float rest = fromStart + sign * lead;
        // With a step of 100 and a range of 250, a rest at 140 goes to 100, while one at 260
        // rounds to 300 and is clamped to 250.
        snapTarget_[axis] = std::clamp(std::round(rest / step) * step, 0.0f, range);
        snapping_[axis] = true;
    }
    return sign * (snapTarget_[axis] - fromStart);
}

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    velocity_ = Vector2::zero();
    snapping_[0] = snapping_[1] = false;
    dragStart_ = content_ ? content_->anchoredPosition() : Vector2::zero();
    dragMoved_ = Vector2::zero();
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    RectTransform* content = content_.get();
    if (!content) return;
    const float scale = CanvasScale();
    dragMoved_ += Vector2{horizontal_ ? event.delta.x / scale : 0.0f, vertical_ ? event.delta.y / scale : 0.0f};
    const Vector2 before = content->anchoredPosition();
    // Adding the whole travel to the start, not this frame's travel to the damped position, keeps
    // the resistance from compounding and lets the content retrace its way when the finger turns
    // back.
    const Vector2 raw = dragStart_ + dragMoved_;
    // The undamped position has to be set first, because OutOfBounds measures the content where it
    // now stands.
    content->SetAnchoredPosition(raw);
    // past an edge, the pull is damped by how far the finger went past it
    const Vector2 out = OutOfBounds();
    if (out.x != 0.0f || out.y != 0.0f) {
        const auto* view = GetComponent<RectTransform>();
        const Rect v = view ? view->rect() : Rect();
        // raw + out is the position at the edge; the damped part of the pull is then added beyond
        // it.
        content->SetAnchoredPosition({out.x != 0.0f ? raw.x + out.x + Rubber(-out.x, v.width) : raw.x,
                                      out.y != 0.0f ? raw.y + out.y + Rubber(-out.y, v.height) : raw.y});
    }
    const float dt = Time::unscaledDeltaTime();
    if (dt > 0.0f) velocity_ = (content->anchoredPosition() - before) / dt;
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::LateUpdate() {
    RectTransform* content = content_.get();
    const float dt = Time::unscaledDeltaTime();
    if (!content || dragging_ || dt <= 0.0f) return;
    const Vector2 out = OutOfBounds();
    Vector2 position = content->anchoredPosition();
    float* velocity[2] = {&velocity_.x, &velocity_.y};
    float* value[2] = {&position.x, &position.y};
    const float offset[2] = {out.x, out.y};
    for (int axis = 0; axis < 2; ++axis) {
        if (offset[axis] != 0.0f) {
            *value[axis] = SmoothDamp(*value[axis], *value[axis] + offset[axis], *velocity[axis], elasticity_, dt);
            if (std::fabs(*velocity[axis]) < 1.0f && std::fabs(offset[axis]) < 0.5f) *value[axis] += offset[axis];
            continue;
        }
        // slow enough: the spring takes over and brings the content onto a snap point
        const bool enabled = axis == 0 ? horizontal_ : vertical_;
        if (enabled && (snapping_[axis] || std::fabs(*velocity[axis]) < kSnapSpeed)) {
            // A speed v fading to the fraction d each second still travels v / -ln(d) in all: 50
            // at 0.135 gives about 25 units. The lead is 0 without inertia or with a rate not
            // strictly between 0 and 1, where that sum does not apply.
            const float lead = inertia_ && deceleration_ > 0.0f && deceleration_ < 1.0f
                                   ? *velocity[axis] / -std::log(deceleration_)
                                   : 0.0f;
            const float move = SnapMove(axis, lead);
            if (snapping_[axis] && std::fabs(move) > 0.01f) {
                *value[axis] = SmoothDamp(*value[axis], *value[axis] + move, *velocity[axis], elasticity_, dt);
                continue;
            }
            // Within 0.01 of the point, the remainder is covered in one step. Without a snap step
            // or a scrollable range the flag is still false, and the inertia below runs instead.
            if (snapping_[axis]) {
                *value[axis] += move;
                *velocity[axis] = 0.0f;
                snapping_[axis] = false;
                continue;
            }
        }
        // Raising the rate to dt makes the fade independent of the frame rate: at 0.135 a speed of
        // 100 falls to 13.5 after one second, however many frames that took.
        if (inertia_) {
            *velocity[axis] *= std::pow(deceleration_, dt);
            if (std::fabs(*velocity[axis]) < 1.0f) *velocity[axis] = 0.0f;
            *value[axis] += *velocity[axis] * dt;
        } else {
            *velocity[axis] = 0.0f;
        }
    }
    if (!(position == content->anchoredPosition())) content->SetAnchoredPosition(position);
}

}  // namespace engine
