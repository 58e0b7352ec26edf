#pragma once
// UIWindowWaiting: the busy overlay. It stays until CLOSE, takes every touch, and loops its
// fill: 0 to 1 over 2 s of real time, full for 0.5 s, again from 0.

#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/UIWindow.h"

class UIWindowWaiting final : public UIWindow {
public:
    static constexpr float kRise = 2.0f;
    static constexpr float kHold = 0.5f;

    // set on the template
    engine::Ref<engine::Label> Desc;
    engine::Ref<engine::Image> Fill;

    void Show() override;
    void Show(const std::string& text);

    // empty text: no description
    static void SHOW(const std::string& text);
    static void CLOSE();
    static bool IsWaiting();

    // Registers the window's template under "UI/Windows/UIWindowWaiting".
    static void RegisterTemplate();

protected:
    void Update() override;

private:
    float loop_ = 0.0f;  // real seconds into the current fill loop
};
