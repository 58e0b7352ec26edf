#pragma once
// UIWindowAbout: the credits picture over the whole screen. It fades in over a second of
// real time and ignores touches until then; a touch fades it out and closes it.

#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/UIWindow.h"

class UIWindowAbout final : public UIWindow {
public:
    static constexpr float kFadeIn = 1.0f;
    static constexpr float kFadeOut = 0.4f;

    // set on the template
    engine::Ref<engine::CanvasGroup> Group;
    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::Button> TouchBtn;

    void OnShow() override;
    void UpdateBg();
    void OnTouch();

    // Registers the window's template under "UI/Windows/UIWindowAbout".
    static void RegisterTemplate();

private:
    engine::Routine _EnableTouch();
    engine::Routine _PlayClose();
};
