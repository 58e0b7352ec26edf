/*
 * Puts a dimming overlay with a busy ring and an optional line of text over the screen. SHOW finds
 * the window and picks one of the two Show overloads; the one with text runs the plain one first
 * and then adds its line. CLOSE and IsWaiting go through UIWindowManager.
 */
#include "ui/UIWindowWaiting.h"

#include "core/FontManager.h"
#include "engine/resources/Resources.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindowManager.h"

void UIWindowWaiting::Show() {
    // Clears the line of the last showing, so a call without text does not bring it back.
    if (Desc) Desc->SetText(std::string());
    UIWindow::Show();
    if (Mark) Mark->Restart();
}

void UIWindowWaiting::Show(const std::string& text) {
    // Has to run before the text is set, as it empties Desc.
    Show();
    if (!Desc) return;
    Desc->SetFont(FontManager::CurFont());
    Desc->SetText(text);
    Desc->gameObject()->SetActive(true);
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
        // The image lies on the stretched root, so it dims the whole window area; the ring and the
        // text are children and draw over it.
        UIBuilder::AddImage(rect, UIArt::Square, engine::Color(0.0f, 0.0f, 0.0f, 0.55f), false);
        auto* window = root.AddComponent<UIWindowWaiting>();
        window->IsStatic = true;  // over everything until closed
        window->SortingOrder = UIWindow::kOverlayOrder;
        window->Mark = UIWaitMark::AddRing(root, 96.0f, {0.0f, 30.0f});
        window->Fill = window->Mark->Fill;
        engine::RectTransform* desc = UIBuilder::Rect(root, "Desc", {0.5f, 0.5f}, {900.0f, 50.0f}, {0.0f, -50.0f});
        window->Desc = UIBuilder::AddLabel(desc, 28, engine::Color(0.92f, 0.94f, 1.0f, 1.0f), engine::TextAnchor::MiddleCenter);
        root.SetActive(false);
    });
}
