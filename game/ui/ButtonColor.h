#pragma once
// ButtonColor: press colouring. When started it adds two entries to the event trigger of its
// object (added when missing): pointer down fades the target image to PressedColor, pointer
// up back to NormalColor, each over FadeDutation seconds of real time (it colours a press
// while the game is paused too).

#include "engine/base/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class EventTrigger;
class Image;
}  // namespace engine

class ButtonColor final : public engine::Behaviour {
public:
    // set on the template
    engine::Ref<engine::Image> TargetGraphic;
    engine::Color NormalColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color PressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    float FadeDutation = 0.1f;
    engine::Ref<engine::EventTrigger> Trigger;

protected:
    void Start() override;

private:
    void FadeTo(const engine::Color& color);
};
