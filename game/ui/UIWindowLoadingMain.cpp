/*
 * Shows progress while a scene loads. LoadSceneAsync hands the loader, a component on the window's
 * own object, two functions: one feeds the progress into SetFill, the other runs the caller's
 * callback and then ends the load. RegisterTemplate builds the window and sets the references that
 * the methods use.
 */
#include "ui/UIWindowLoadingMain.h"

#include "core/LoadingUtil.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"
#include "screens/FrontArt.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"

void UIWindowLoadingMain::Show() {
    // Emptied before the window is shown, so that a reused window does not appear with the fill of
    // its last load.
    SetFill(0.0f);
    UIWindowLoading::Show();
}

void UIWindowLoadingMain::SetFill(float value) {
    FillBar(Bar.get(), Label.get(), value);
}

void UIWindowLoadingMain::LoadSceneAsync(const std::string& sceneName, std::function<void()> callback) {
    // Without a loader the call does nothing: the window is not shown and callback does not run.
    if (!LoadingUtil) return;
    // the load runs on the window's own object, which must be active for it
    if (!IsShow()) Show();
    const engine::Ref<UIWindowLoadingMain> self(this);
    // The field hides the class of the same name here, hence the :: before the type.
    const engine::Ref<::LoadingUtil> loader = LoadingUtil;
    LoadingUtil->LoadSceneAsync(
        sceneName, 1.0f,
        [self](float value) {
            if (self) self->SetFill(value);
        },
        [loader, callback = std::move(callback)] {
            if (callback) callback();
            // Tested only after callback has run, since callback may destroy the window and its
            // loader with it.
            if (loader) loader->End();
        });
}

void UIWindowLoadingMain::RegisterTemplate() {
    // the title's night scene and sign, with the loading bar where the title has its own
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowLoadingMain", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        auto* window = root.AddComponent<UIWindowLoadingMain>();
        window->LoadingUtil = root.AddComponent<::LoadingUtil>();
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
