#pragma once
// UIWindowLoadingMain: the loading window of the front end: a bar and a label with the
// progress in percent.

#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/UIWindowLoading.h"

class UIWindowLoadingMain final : public UIWindowLoading {
public:
    // set on the template
    engine::Ref<engine::Image> Bar;
    engine::Ref<engine::Label> Label;

    // Starts from an empty bar.
    void Show() override;
    void SetFill(float value) override;

    // Registers the window's template under "UI/Windows/UIWindowLoadingMain".
    static void RegisterTemplate();
};
