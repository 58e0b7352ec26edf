#pragma once
// UIWindowTooltip: a text box beside a control. The box takes the text's size plus a margin
// and sits on the asked edge of the target, pushed back inside the window (5 units from each
// side) when it would stick out.

#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIWindow.h"

enum class eTooltipEdge { Left = 0, Right, Top, Bottom };

class UIWindowTooltip final : public UIWindow {
public:
    // set on the template
    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::Label> Title;  // never written by the tooltip
    engine::Ref<engine::Label> Contents;

    using UIWindow::Show;
    void Show(const std::string& text, engine::RectTransform* target, eTooltipEdge edge);

    // Registers the window's template under "UI/Windows/UIWindowTooltip".
    static void RegisterTemplate();
};
