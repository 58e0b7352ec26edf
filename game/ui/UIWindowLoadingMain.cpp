#include "ui/UIWindowLoadingMain.h"

#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RectTransform.h"

void UIWindowLoadingMain::Show() {
    SetFill(0.0f);
    UIWindowLoading::Show();
}

void UIWindowLoadingMain::SetFill(float value) {
    FillBar(Bar.get(), Label.get(), value);
}

void UIWindowLoadingMain::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowLoadingMain", [](engine::GameObject& root) {
        root.AddComponent<engine::RectTransform>();
        auto* window = root.AddComponent<UIWindowLoadingMain>();

        engine::GameObject* bar = engine::GameObject::Create("Bar");
        bar->transform()->SetParent(root.transform(), false);
        bar->AddComponent<engine::RectTransform>();
        window->Bar = bar->AddComponent<engine::Image>();

        engine::GameObject* label = engine::GameObject::Create("Label");
        label->transform()->SetParent(root.transform(), false);
        label->AddComponent<engine::RectTransform>();
        window->Label = label->AddComponent<engine::Label>();
    });
}
