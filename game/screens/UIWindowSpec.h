#pragma once
// UIWindowSpec: the quality choice of the first run. Either choice saves the option and
// restarts the game at "Load", which applies it.

#include "core/eSpec.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/UIWindow.h"

class UIWindowSpec final : public UIWindow {
public:
    // set on the template
    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::Button> LowBtn;
    engine::Ref<engine::Button> HighBtn;

    void OnShow() override;
    void UpdateBg();
    void SelectSpec(eSpec spec);
    void OnLow() { SelectSpec(eSpec::Low); }
    void OnHight() { SelectSpec(eSpec::High); }

    // Registers the window's template under "UI/Windows/UIWindowSpec".
    static void RegisterTemplate();
};
