#pragma once
// UIWindowIntroMain: the title of the intro scene. While the start-up steps run it shows
// the step's text; EndLoad turns it into the tap-to-start screen with the language button,
// and the tap (OnStartGame) plays the prologue once or loads the lobby behind its bar.

#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/UIWindow.h"

class LoadingUtil;

class UIWindowIntroMain final : public UIWindow {
public:
    // set on the template
    engine::Ref<engine::Image> Bg;
    engine::Ref<engine::Label> Version;
    engine::Ref<engine::Label> TabToStartText;
    engine::Ref<engine::Label> LoadText;
    engine::Ref<engine::Button> TouchBtn;
    engine::Ref<engine::Label> LanguageText;
    engine::Ref<engine::Button> LanguageBtn;
    engine::Ref<engine::RectTransform> TabToStart;
    engine::Ref<engine::RectTransform> Loading;
    engine::Ref<engine::Image> LoadingBar;
    engine::Ref<engine::Label> LoadingText;
    engine::Ref<LoadingUtil> LoadingUtil;

    // Sets the step text, then shows the window (a shown window only takes the text).
    void Show(const std::string& loadText);
    using UIWindow::Show;
    void SetLoadText(const std::string& loadText);
    // The start-up is over: tap to start and the language button appear, the tap works.
    void EndLoad();
    void OnShow() override;
    // The background fills the screen at any aspect: scaled up from the 16:9 picture.
    void UpdateBg();
    static void UpdateBg(engine::Image* bg);

    // buttons
    void OnLanguage();
    void OnStartGame();
    // the loader's fill, 0 to 1
    void SetLoading(float value);

    // Registers the window's template under "UI/Windows/UIWindowIntroMain".
    static void RegisterTemplate();
};
