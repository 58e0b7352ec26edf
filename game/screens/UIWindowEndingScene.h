#pragma once
// UIWindowEndingScene: the full-screen picture after the last stage is cleared. It fades in
// over a second with the ending music and takes a touch only after that second; the touch
// fades it out and closes it, and the stage flow then goes on to the result. Its fades and
// waits run on real time, so they play under the popup's pause.

#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "ui/UIWindow.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

class UIWindowEndingScene final : public UIWindow {
public:
    static constexpr float kDesignAspect = 16.0f / 9.0f;
    static constexpr float kFadeIn = 1.0f;
    static constexpr float kFadeOut = 0.4f;

    // set on the template
    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::Button> TouchBtn;

    // Registers the window's template under "UI/Windows/UIWindowEndingScene".
    static void RegisterTemplate();
    // the uniform scale that makes a 16:9 picture cover a screen of that aspect
    static float CoverScale(float aspect);

    void OnShow() override;
    void OnTouch();

private:
    engine::Routine _EnableTouch();
    engine::Routine _Close();
};
