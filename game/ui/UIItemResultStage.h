#pragma once
// UIItemResultStage: one stage's marker on the result screen: yellow for a cleared stage,
// blue otherwise; the last stage reached pops in from five times its size and then lights
// its ring. Both run on real time, so they play while the game is paused.

#include "engine/base/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

class UIItemResultStage final : public engine::Behaviour {
public:
    static constexpr float kPopScale = 5.0f;
    static constexpr float kPopDuration = 0.3f;

    // set on the template
    engine::Ref<engine::RectTransform> MyRect;
    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::Image> Focus;  // the ring

    void Set(bool clear);
    // With last: brought to the front, popped in, then the ring fades in over duration
    // seconds. Without: nothing.
    void SetLast(bool last, float duration);

    // A marker `name` of 56 x 56 under parent, placed as UIBuilder::Rect places it.
    static UIItemResultStage* Create(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 offset);
};
