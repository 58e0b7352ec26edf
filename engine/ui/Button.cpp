/*
 * Turns pointer events into pressed and hovered flags, derives one State from them and shows it as
 * a tint and a scale. The handlers set their flag and call Refresh, which is the one place that
 * touches the visuals. Click makes its own check, so it behaves the same from an event or a direct
 * call.
 */
#include "engine/ui/Button.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Graphic.h"

namespace engine {

bool Button::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

bool Button::Click() {
    // Without an action the click counts as not run, and the sound is skipped too.
    if (!IsInteractable() || !onClick_) return false;
    if (clickSound_) clickSound_(*this);
    // A copy: the action may destroy this button (and with it onClick_) while it runs.
    const Action action = onClick_;
    action();
    return true;
}

void Button::SetInteractable(bool value) {
    interactable_ = value;
    Refresh();
}

Graphic* Button::targetGraphic() const {
    if (Graphic* set = target_.get()) return set;
    return GetComponent<Graphic>();
}

void Button::SetColors(const Colors& value) {
    colors_ = value;
    Refresh();
}

Button::State Button::state() const {
    // The order is the priority: a button locked while held shows Disabled, and a pressed one does
    // not show Highlighted.
    if (!interactable_ || !CanvasGroup::AllowsInteraction(gameObject())) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

Color Button::TintNow() const {
    switch (state()) {
        case State::Highlighted: return colors_.highlighted;
        case State::Pressed: return colors_.pressed;
        case State::Disabled: return colors_.disabled;
        case State::Normal: break;
    }
    return colors_.normal;
}

void Button::OnPointerDown(const PointerEventData&) {
    pressed_ = true;
    Refresh();
}

void Button::OnPointerUp(const PointerEventData&) {
    pressed_ = false;
    Refresh();
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

void Button::OnPointerEnter(const PointerEventData&) {
    hovered_ = true;
    Refresh();
}

void Button::OnPointerExit(const PointerEventData&) {
    hovered_ = false;
    Refresh();
}

void Button::OnEnable() { Refresh(); }

void Button::OnDisable() {
    // Pointer events skip disabled components, so an up or exit may not arrive later to clear
    // these.
    pressed_ = hovered_ = false;
    Refresh();
}

void Button::Update() {
    // A canvas group above can change without telling the button, so the state is compared each
    // frame.
    if (state() != shown_) Refresh();
}

void Button::Refresh() {
    shown_ = state();
    if (Graphic* graphic = targetGraphic()) graphic->canvasRenderer()->SetColor(TintNow());
    Transform* t = transform();
    const bool scale = shown_ == State::Pressed && pressedScale_ != 1.0f;
    if (scale && !scaled_) {
        // The rest scale is stored once per press. Without scaled_, repeated refreshes would
        // compound: 1, 0.95, 0.9025.
        restScale_ = t->localScale();
        t->SetLocalScale(restScale_ * pressedScale_);
        scaled_ = true;
    } else if (!scale && scaled_) {
        t->SetLocalScale(restScale_);
        scaled_ = false;
    }
}

}  // namespace engine
