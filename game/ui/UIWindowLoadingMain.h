#pragma once
// UIWindowLoadingMain: the loading window of the front end: a bar and a label with the
// progress in percent.

#include <functional>
#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/UIWindowLoading.h"

class LoadingUtil;

class UIWindowLoadingMain final : public UIWindowLoading {
public:
    // set on the template
    engine::Ref<engine::Image> Bar;
    engine::Ref<engine::Label> Label;
    engine::Ref<::LoadingUtil> LoadingUtil;

    // Starts from an empty bar.
    void Show() override;
    void SetFill(float value) override;
    // Shows the window when hidden and loads sceneName behind its bar (at least 1 s); once
    // the bar is full, runs callback (when given), then clears the windows and lets the
    // scene activate.
    void LoadSceneAsync(const std::string& sceneName, std::function<void()> callback = {});

    // Registers the window's template under "UI/Windows/UIWindowLoadingMain".
    static void RegisterTemplate();
};
