#pragma once
// UIWindowWaiting: the busy overlay. It stays until CLOSE, takes every touch, and shows the
// busy mark (UIWaitMark), its loop restarted by every showing.

#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/UIWaitMark.h"
#include "ui/UIWindow.h"

class UIWindowWaiting final : public UIWindow {
public:
    // set on the template
    engine::Ref<engine::Label> Desc;
    engine::Ref<UIWaitMark> Mark;
    engine::Ref<engine::Image> Fill;  // the mark's

    void Show() override;
    void Show(const std::string& text);

    // empty text: no description
    static void SHOW(const std::string& text);
    static void CLOSE();
    static bool IsWaiting();

    // Registers the window's template under "UI/Windows/UIWindowWaiting".
    static void RegisterTemplate();
};
