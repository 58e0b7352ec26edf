#include "ui/UIWindowLoadingMain.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "screens/FrontArt.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"

void UIWindowLoadingMain::Show() {
    SetFill(0.0f);
    UIWindowLoading::Show();
}

void UIWindowLoadingMain::SetFill(float value) {
    FillBar(Bar.get(), Label.get(), value);
}

void UIWindowLoadingMain::RegisterTemplate() {
    // the title's night scene and sign, with the loading bar where the title has its own
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowLoadingMain", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        auto* window = root.AddComponent<UIWindowLoadingMain>();
        UIBuilder::AddImage(UIBuilder::Fill(root, "Shade"), UIArt::Square, engine::Color(0.06f, 0.07f, 0.12f, 1.0f), false);
        engine::RectTransform* bg = UIBuilder::Rect(root, "Bg", {0.5f, 0.5f}, {1280.0f, 720.0f});
        UIBuilder::AddTableImage(bg, "intro_bg", engine::Color::white(), false);
        engine::RectTransform* logo = UIBuilder::Rect(root, "Logo", {0.5f, 1.0f}, {620.0f, 250.0f}, {0.0f, -40.0f});
        UIBuilder::AddTableImage(logo, "intro_logo", engine::Color::white(), false);
        FrontArt::LoadingBar bar = FrontArt::AddLoadingBar(root, {0.0f, 60.0f});
        bar.Group->gameObject()->SetActive(true);
        window->Bar = bar.Fill;
        window->Label = bar.Text;
    });
}
