#include "ui/UIWindowWaiting.h"

#include "core/FontManager.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindowManager.h"

void UIWindowWaiting::Show() {
    if (Desc) Desc->SetText(std::string());
    UIWindow::Show();
    loop_ = 0.0f;
    if (Fill) Fill->SetFillAmount(0.0f);
}

void UIWindowWaiting::Show(const std::string& text) {
    Show();
    if (!Desc) return;
    Desc->SetFont(FontManager::CurFont());
    Desc->SetText(text);
    Desc->gameObject()->SetActive(true);
}

void UIWindowWaiting::Update() {
    loop_ += engine::Time::unscaledDeltaTime();
    if (loop_ >= kRise + kHold) loop_ = 0.0f;
    if (Fill) Fill->SetFillAmount(loop_ < kRise ? loop_ / kRise : 1.0f);
}

void UIWindowWaiting::SHOW(const std::string& text) {
    UIWindowWaiting* waiting = UIWindowManager::Find<UIWindowWaiting>();
    if (!waiting) return;
    if (text.empty()) {
        waiting->Show();
    } else {
        waiting->Show(text);
    }
}

void UIWindowWaiting::CLOSE() { UIWindowManager::Close<UIWindowWaiting>(); }

bool UIWindowWaiting::IsWaiting() { return UIWindowManager::IsShow<UIWindowWaiting>(); }

void UIWindowWaiting::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowWaiting", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        UIBuilder::AddImage(rect, UIArt::Square, engine::Color(0.0f, 0.0f, 0.0f, 0.55f), false);
        auto* window = root.AddComponent<UIWindowWaiting>();
        window->IsStatic = true;  // over everything until closed
        window->SortingOrder = UIWindow::kOverlayOrder;
        engine::RectTransform* ring = UIBuilder::Rect(root, "Ring", {0.5f, 0.5f}, {96.0f, 96.0f}, {0.0f, 30.0f});
        UIBuilder::AddImage(ring, UIArt::Panel, engine::Color(1.0f, 1.0f, 1.0f, 0.15f), false);
        engine::RectTransform* fill = UIBuilder::Rect(*ring->gameObject(), "Fill", {0.5f, 0.5f}, {96.0f, 96.0f});
        window->Fill = UIBuilder::AddImage(fill, UIArt::Panel, engine::Color(0.9f, 0.22f, 0.26f, 1.0f), false);
        window->Fill->SetType(engine::Image::Type::Filled);
        window->Fill->SetFillMethod(engine::Image::FillMethod::Radial360);
        engine::RectTransform* desc = UIBuilder::Rect(root, "Desc", {0.5f, 0.5f}, {900.0f, 50.0f}, {0.0f, -50.0f});
        window->Desc = UIBuilder::AddLabel(desc, 28, engine::Color(0.92f, 0.94f, 1.0f, 1.0f), engine::TextAnchor::MiddleCenter);
        root.SetActive(false);
    });
}
