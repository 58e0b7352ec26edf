/*
 * Runs a countdown and draws it as a bar. PlayGauge loads whole_ and remain_, OnUpdate drains
 * remain_, and ShowFill turns the two into a fill amount. A remain_ above 0 is what marks a gauge
 * as running.
 */
#include "ui/GaugeDialog.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "world/BaseObject.h"

float GaugeDialog::Fill() const {
    if (whole_ <= 0.0f) return 0.0f;
    const float left = remain_ / whole_;
    // With 1 second left of 4, a falling gauge shows 0.25 and a rising one 0.75.
    return rising_ ? 1.0f - left : left;
}

void GaugeDialog::Stop() {
    remain_ = 0.0f;
    SetActive(false);
}

void GaugeDialog::Bind(BaseObject* owner, const engine::Vector3& offset) {
    if (owner) SetDialog(owner->Trans, offset);
    Stop();
}

void GaugeDialog::PlayGauge(float time) {
    // Moves the gauge to its owner before it appears, so it does not show first at an old spot.
    UpdatePos();
    whole_ = std::max(time, 0.0f);
    remain_ = whole_;
    if (remain_ <= 0.0f) {
        // nothing to count down: over before it shows
        SetActive(false);
        OnEnd();
        return;
    }
    SetActive(true);
    ShowFill();
}

void GaugeDialog::OnUpdate() {
    BaseDialog::OnUpdate();
    // Keeps OnEnd to one call per play, as later frames stop here.
    if (remain_ <= 0.0f) return;
    remain_ = std::max(remain_ - engine::Time::deltaTime(), 0.0f);
    ShowFill();
    if (remain_ > 0.0f) return;
    // Hidden before OnEnd, so an override that plays the gauge again leaves it visible.
    SetActive(false);
    OnEnd();
}

void GaugeDialog::ShowFill() {
    if (Gage) Gage->SetFillAmount(Fill());
}

engine::Image* GaugeDialog::BuildBar(engine::GameObject& root, engine::Vector2 size, engine::Vector2 offset,
                                     const engine::Color& color) {
    // The frame is 6 larger each way and the track is inset by 3 per side, so a 96 by 10 bar gets
    // a 102 by 16 frame and a track of exactly 96 by 10.
    engine::RectTransform* frame = UIBuilder::Rect(root, "Frame", {0.5f, 0.5f}, size + engine::Vector2(6.0f, 6.0f), offset);
    UIBuilder::AddImage(frame, UIArt::Panel, engine::Color(0.106f, 0.122f, 0.18f, 0.92f), true)->SetRaycastTarget(false);
    engine::RectTransform* track = UIBuilder::Fill(*frame->gameObject(), "Track", 3.0f, 3.0f, 3.0f, 3.0f);
    UIBuilder::AddImage(track, UIArt::Square, engine::Color(0.173f, 0.2f, 0.314f, 1.0f), false)->SetRaycastTarget(false);
    engine::RectTransform* fill = UIBuilder::Fill(*track->gameObject(), "Gage");
    engine::Image* gage = UIBuilder::AddImage(fill, UIArt::Square, color, false);
    gage->SetRaycastTarget(false);
    gage->SetType(engine::Image::Type::Filled);
    gage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    gage->SetFillOrigin(0);
    gage->SetFillAmount(0.0f);
    return gage;
}
