#pragma once
// UIWindowNotice: the toast. Show(text) resets it, shows it and plays it: the alpha rises in
// 0.1 s while the box drifts up 30 units over 1 s, holds 0.5 s, fades out in 0.3 s and the
// window closes; all on real time, so toasts run while the game is paused. A new toast during
// a running one restarts it with the new text. Hiding the window stops its tweens.

#include <string>

#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/UIWindow.h"

class UIWindowNotice final : public UIWindow {
public:
    // set on the template
    engine::Ref<engine::CanvasGroup> Group;
    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::Label> Note;

    engine::Tween TweenerAlpha;
    engine::Tween TweenerMove;

    using UIWindow::Show;
    void Show(const std::string& text);
    void ResetText();
    void OnDisabled() override;

    // Registers the window's template under "UI/Windows/UIWindowNotice".
    static void RegisterTemplate();

private:
    void Play(const std::string& text);
};

// The toast from anywhere.
class NOTICE {
public:
    static void Show(const std::string& text);
    static bool IsShow();
};
