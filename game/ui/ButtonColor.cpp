/*
 * Registers a press and a release handler once at start, both of which recolour the image through
 * FadeTo.
 */
#include "ui/ButtonColor.h"

#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"

void ButtonColor::Start() {
    if (!Trigger) Trigger = GetComponent<engine::EventTrigger>();
    if (!Trigger) Trigger = gameObject()->AddComponent<engine::EventTrigger>();
    Trigger->Add(engine::EventTriggerType::PointerDown, [this](const engine::PointerEventData&) { FadeTo(PressedColor); });
    Trigger->Add(engine::EventTriggerType::PointerUp, [this](const engine::PointerEventData&) { FadeTo(NormalColor); });
}

void ButtonColor::FadeTo(const engine::Color& color) {
    engine::Image* image = TargetGraphic.get();
    if (!image) return;
    // Ends the fade still in progress, so a quick tap does not leave the press and release fades
    // both writing the image's colour.
    engine::Tween::Kill(image);
    engine::Tweens::Color(image, color, FadeDutation).SetUpdate(true);
}
