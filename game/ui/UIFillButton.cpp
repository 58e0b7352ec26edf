/*
 * Runs a button's cool-down: StartFill greys the graphics and sets the clock, Update fills the
 * image, and the end goes through ResetFill before the callback runs. Duration above 0 or
 * pendingZero_ marks a running fill, so ResetFill clears both.
 */
#include "ui/UIFillButton.h"

#include <algorithm>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

void UIFillButton::Awake() {
    if (!Btn) Btn = GetComponent<engine::Button>();
    ShowFill(ActiveFill);
}

void UIFillButton::StartFill(float duration, std::function<void()> callback) {
    Recolour(false);
    ShowFill(true);
    SetFill(0.0f);
    UpdateTime = 0.0f;
    Duration = duration;
    // A length of 0 or less, or NaN, gets a flag of its own, because Duration alone would read as
    // not filling.
    pendingZero_ = !(duration > 0.0f);
    Callback = std::move(callback);
}

void UIFillButton::Update() {
    if (!IsFilling()) return;
    if (pendingZero_) {
        pendingZero_ = false;
    } else {
        UpdateTime = std::min(UpdateTime + engine::Time::deltaTime(), Duration);
        // Half a second into a 2 s fill this is 0.25. Only lengths above 0 get here.
        SetFill(UpdateTime / Duration);
        if (UpdateTime < Duration) return;
    }
    ResetFill();
    // the action may start a new fill: take it first
    std::function<void()> done = std::move(Callback);
    // A moved-from function has no guaranteed state, so it is emptied explicitly.
    Callback = nullptr;
    if (done) done();
}

void UIFillButton::ResetFill() {
    Duration = 0.0f;
    pendingZero_ = false;
    Recolour(true);
    ShowFill(ActiveFill);
    SetFill(1.0f);
}

void UIFillButton::EnableBtn(bool enabled) {
    if (Btn) Btn->SetInteractable(enabled);
    ShowFill(ActiveFill && enabled);
    Recolour(enabled);
}

void UIFillButton::SetInteractable(bool flag) { Recolour(flag); }

void UIFillButton::SetFill(float value) {
    if (ImgFill) ImgFill->SetFillAmount(value);
}

void UIFillButton::Recolour(bool normal) {
    for (const TargetGraphic& g : TargetGraphics) {
        if (g.Target) g.Target->SetColor(normal ? g.NormalColor : g.DisableColor);
    }
}

void UIFillButton::ShowFill(bool shown) {
    // An image on the button's own object is never switched, since hiding it would hide the button
    // and stop Update.
    if (ImgFill && ImgFill->gameObject() != gameObject()) ImgFill->gameObject()->SetActive(shown);
}
