#pragma once
// A scripted player for whole-game runs: it plays only through the input layer, tapping UI
// rectangles at their centre on screen and world points through the main camera, and waits
// for what it expects by frames of the virtual clock (never by the wall clock).

#include <functional>
#include <string>

#include "core/UtilScreen.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Headless.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

// The screen point (pixels from the bottom-left) under the centre of a UI rectangle.
inline engine::Vector2 ScreenCentre(const engine::RectTransform* rect) {
    const auto* canvas = rect->GetComponentInParent<engine::Canvas>();
    if (!canvas) return {};
    const engine::Rect local = rect->rect();
    const engine::Vector3 world =
        rect->transform()->TransformPoint({local.x + local.width * 0.5f, local.y + local.height * 0.5f, 0.0f});
    const engine::Vector3 p = canvas->transform()->InverseTransformPoint(world);
    const engine::Rect root = canvas->GetComponent<engine::RectTransform>()->rect();
    return {(p.x - root.x) / root.width * static_cast<float>(engine::Screen::width()),
            (p.y - root.y) / root.height * static_cast<float>(engine::Screen::height())};
}

// A tap on the rectangle's centre; the tap lands two frames later.
inline void TapUI(const engine::Component* target) {
    if (!target) return;
    if (const auto* rect = target->gameObject()->GetComponent<engine::RectTransform>()) {
        engine::Input::PostTap(ScreenCentre(rect));
    }
    engine::Headless::StepFrames(3);
}

inline void TapWorld(const engine::Vector3& world) {
    const engine::Vector3 screen = Util::WorldToScreenPoint(world);
    engine::Input::PostTap({screen.x, screen.y});
    engine::Headless::StepFrames(3);
}

// Frames until the condition holds, at most maxFrames; whether it held.
inline bool WaitFor(const std::function<bool()>& condition, int maxFrames) {
    return engine::Headless::RunUntil(condition, maxFrames);
}

}  // namespace testing_support
