/*
 * Runs the title from its waiting state to the load of the lobby scene. OnShow puts up the state
 * for the start-up steps, with the tap blocked, and EndLoad turns it round, so EndLoad has to come
 * after the window is shown. From then on a tap enters OnStartGame, which either loads the lobby
 * or plays the opening first and is called again at its end. The load reports its progress back
 * through SetLoading.
 */
#include "screens/UIWindowIntroMain.h"

#include "core/LoadingUtil.h"
#include "core/STRING.h"
#include "core/UtilPlatform.h"
#include "core/UtilScreen.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "profile/USER.h"
#include "screens/FrontArt.h"
#include "screens/UIWindowOpening.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindowLoading.h"
#include "ui/UIWindowManager.h"

void UIWindowIntroMain::Show(const std::string& loadText) {
    // The text can go in before the window shows because OnShow switches the label on but leaves
    // its words alone.
    SetLoadText(loadText);
    Show();
}

void UIWindowIntroMain::SetLoadText(const std::string& loadText) {
    UIBuilder::SetText(LoadText.get(), loadText);
}

// Undoes the waiting state of OnShow piece by piece. Showing the window again afterwards would
// block the tap until the next EndLoad.
void UIWindowIntroMain::EndLoad() {
    Util::SetActive(TabToStart, true);
    Util::SetActive(LanguageBtn, true);
    Util::SetActive(LoadText, false);
    if (TouchBtn) TouchBtn->SetInteractable(true);
}

void UIWindowIntroMain::OnShow() {
    UIWindow::OnShow();
    Util::SetActive(TabToStart, false);
    Util::SetActive(LanguageBtn, false);
    Util::SetActive(LoadText, true);
    Util::SetActive(Loading, false);
    // The touch button covers the whole screen, so it has to stay dead while the start-up steps
    // run; otherwise any tap would start the game early.
    if (TouchBtn) TouchBtn->SetInteractable(false);
    UIBuilder::SetText(TabToStartText.get(), STRING::Get("txt_intro_touch_start"));
    UIBuilder::SetText(LanguageText.get(), USER::Option().CurLanguageString());
    UIBuilder::SetText(Version.get(), engine::Format("Version: {0}", engine::Application::Version()));
    UpdateBg();
}

void UIWindowIntroMain::UpdateBg() { UpdateBg(Bg.get()); }

void UIWindowIntroMain::UpdateBg(engine::Image* bg) {
    if (!bg) return;
    float w = 0.0f, h = 0.0f;
    Util::GetScreenSize(w, h);
    // A screen without a size would lead to a division by zero below, so the picture keeps the
    // scale it has.
    if (w <= 0.0f || h <= 0.0f) return;
    const float r = w / h;
    // The larger ratio is divided by the smaller, so the scale is never below 1 and the picture
    // only grows. With a 16:9 design, a 2400 x 1080 screen has r = 2.22 and gets 1.25, while a 4:3
    // screen has r = 1.33 and gets about 1.33.
    const float s = r > Util::DESIGN_ASPECT ? r / Util::DESIGN_ASPECT : Util::DESIGN_ASPECT / r;
    bg->transform()->SetLocalScale({s, s, s});
}

void UIWindowIntroMain::OnLanguage() { UIWindowManager::Show("UIWindowLanguage"); }

void UIWindowIntroMain::OnStartGame() {
    // The tap is switched off first, so a second one can't start another load or another opening.
    if (TouchBtn) TouchBtn->SetInteractable(false);
    Util::SetActive(TabToStart, false);
    Util::SetActive(LanguageBtn, false);
    if (USER::Data().Opening) {
        Util::SetActive(Loading, true);
        if (!LoadingUtil) return;
        // The load goes on after this method has returned, so its callbacks hold Refs and test
        // them before use.
        const engine::Ref<UIWindowIntroMain> self(this);
        const engine::Ref<::LoadingUtil> loader = LoadingUtil;
        LoadingUtil->LoadSceneAsync(
            "Lobby", 1.0f,
            [self](float value) {
                if (self) self->SetLoading(value);
            },
            [loader] {
                if (loader) loader->End();
            });
        return;
    }
    UIWindowOpening* opening = UIWindowManager::Find<UIWindowOpening>();
    if (!opening) return;
    const engine::Ref<UIWindowIntroMain> self(this);
    // The end of the opening comes back to this method. The profile's Opening flag has to be set
    // by then, since the second pass reaches the lobby only through that branch and would
    // otherwise show the opening again.
    opening->ShowOpening(true, [self] {
        if (self) self->OnStartGame();
    });
}

void UIWindowIntroMain::SetLoading(float value) { UIWindowLoading::FillBar(LoadingBar.get(), LoadingText.get(), value); }

void UIWindowIntroMain::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowIntroMain", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        auto* window = root.AddComponent<UIWindowIntroMain>();
        window->LoadingUtil = root.AddComponent<::LoadingUtil>();

        engine::RectTransform* bg = UIBuilder::Rect(root, "Bg", {0.5f, 0.5f}, {1280.0f, 720.0f});
        window->Bg = UIBuilder::AddTableImage(bg, "intro_bg", engine::Color::white(), false);
        engine::RectTransform* logo = UIBuilder::Rect(root, "Logo", {0.5f, 1.0f}, {620.0f, 250.0f}, {0.0f, -40.0f});
        UIBuilder::AddTableImage(logo, "intro_logo", engine::Color::white(), false)->SetRaycastTarget(false);

        // the whole title is the start button, under the language button
        engine::RectTransform* touch = UIBuilder::Fill(root, "TouchBtn");
        // The image is fully transparent; it is there to give the button an area that takes the
        // tap.
        UIBuilder::AddImage(touch, UIArt::Square, engine::Color(0.0f, 0.0f, 0.0f, 0.0f), false);
        window->TouchBtn = touch->gameObject()->AddComponent<engine::Button>();
        window->TouchBtn->SetPressedScale(1.0f);

        engine::RectTransform* tab = UIBuilder::Rect(root, "TabToStart", {0.5f, 0.0f}, {900.0f, 70.0f}, {0.0f, 120.0f});
        // Not a raycast target, so a tap on the prompt reaches the touch button behind it.
        UIBuilder::AddImage(tab, UIArt::Panel, FrontArt::kShade, true)->SetRaycastTarget(false);
        window->TabToStart = tab;
        engine::RectTransform* tabText = UIBuilder::Fill(*tab->gameObject(), "TabToStartText", 20.0f, 4.0f, 20.0f, 4.0f);
        window->TabToStartText = UIBuilder::AddLabel(tabText, 40, FrontArt::kGold, engine::TextAnchor::MiddleCenter);
        window->TabToStartText->SetBestFit(true, 20, 40);

        // Lies almost on the same spot as TabToStart. That works because OnShow and EndLoad show
        // one and hide the other.
        engine::RectTransform* load = UIBuilder::Rect(root, "LoadText", {0.5f, 0.0f}, {900.0f, 60.0f}, {0.0f, 125.0f});
        window->LoadText = UIBuilder::AddLabel(load, 32, engine::Color::white(), engine::TextAnchor::MiddleCenter);

        window->LanguageBtn = UIBuilder::AddButton(root, "LanguageBtn", {1.0f, 1.0f}, {260.0f, 64.0f}, {-24.0f, -24.0f},
                                                   FrontArt::kPanel);
        window->LanguageText = UIBuilder::ButtonLabel(window->LanguageBtn.get());

        engine::RectTransform* version = UIBuilder::Rect(root, "Version", {1.0f, 0.0f}, {400.0f, 36.0f}, {-20.0f, 12.0f});
        window->Version = UIBuilder::AddLabel(version, 22, engine::Color(1.0f, 1.0f, 1.0f, 0.8f), engine::TextAnchor::MiddleRight);

        FrontArt::LoadingBar bar = FrontArt::AddLoadingBar(root, {0.0f, 60.0f});
        window->Loading = bar.Group;
        window->LoadingBar = bar.Fill;
        window->LoadingText = bar.Text;

        UIWindowIntroMain* self = window;
        window->TouchBtn->SetOnClick([self] { self->OnStartGame(); });
        window->LanguageBtn->SetOnClick([self] { self->OnLanguage(); });
        root.SetActive(false);
    });
}
