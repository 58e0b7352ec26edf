/*
 * Assembles the common parts of large windows from UIBuilder and FrontArt pieces. Frame comes
 * first, since the object it returns is the parent for the tabs, labels and buttons that follow.
 * Translated titles go through the window's KeyedTexts, while tab names are filled in separately
 * by NameCharTabs.
 */
#include "screens/LobbyWindowArt.h"

#include "core/STRING.h"
#include "data/CHAR_INFO.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindow.h"

namespace LobbyWindowArt {

engine::GameObject& Frame(engine::GameObject& root, UIWindow& window, FrontArt::KeyedTexts& texts, const char* titleKey) {
    UIBuilder::AddImage(UIBuilder::Fill(root, "Dim"), UIArt::Square, FrontArt::kShade, false);
    engine::RectTransform* main = UIBuilder::Rect(root, "Main", {0.5f, 0.5f}, {1220.0f, 680.0f});
    UIBuilder::AddImage(main, UIArt::Panel, FrontArt::kPanel, true);
    engine::GameObject& node = *main->gameObject();
    texts.Add(Text(node, "Title", {0.0f, 1.0f}, {420.0f, 56.0f}, {30.0f, -14.0f}, 38, FrontArt::kGold, engine::TextAnchor::MiddleLeft),
              titleKey);
    engine::Button* close = UIBuilder::AddButton(node, "BtnClose", {1.0f, 1.0f}, {64.0f, 64.0f}, {-14.0f, -12.0f}, FrontArt::kRed);
    UIBuilder::ButtonLabel(close)->SetText("X");
    window.CloseSound = UIWindow::kCloseSound;
    UIWindow* self = &window;
    // The handler holds a plain pointer to the window, so the button must not outlive it; here
    // both belong to the same window build.
    close->SetOnClick([self] { self->Close(); });
    return node;
}

engine::Label* Text(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size, engine::Vector2 offset,
                    int fontSize, const engine::Color& color, engine::TextAnchor alignment) {
    return UIBuilder::AddLabel(UIBuilder::Rect(parent, name, anchor, size, offset), fontSize, color, alignment);
}

engine::Toggle* Tab(engine::GameObject& parent, engine::ToggleGroup* group, const char* name, engine::Vector2 anchor,
                    engine::Vector2 size, engine::Vector2 offset) {
    engine::RectTransform* rect = UIBuilder::Rect(parent, name, anchor, size, offset);
    UIBuilder::AddImage(rect, UIArt::Panel, kTab, true);
    auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
    engine::RectTransform* check = UIBuilder::Fill(*rect->gameObject(), "Check", -4.0f, -4.0f, -4.0f, -4.0f);
    engine::Image* frame = UIBuilder::AddImage(check, UIArt::Panel, engine::Color(1.0f, 0.79f, 0.2f, 0.55f), true);
    // The frame covers the tab, so it is kept out of raycasts and presses reach the tab beneath.
    frame->SetRaycastTarget(false);
    toggle->SetCheckGraphic(frame);
    // Sharing one group makes the tabs exclusive: turning one on turns the others off.
    toggle->SetGroup(group);
    return toggle;
}

std::vector<engine::Ref<engine::Toggle>> CharTabs(engine::GameObject& panel, const std::function<void(engine::Toggle*)>& onTab,
                                                  std::vector<engine::Ref<engine::Image>>* locks) {
    std::vector<engine::Ref<engine::Toggle>> tabs;
    auto* group = panel.AddComponent<engine::ToggleGroup>();
    const std::vector<std::string> ids = CHAR_INFO::GetAllCharIDs();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // Tabs are 154 wide at a step of 164, which leaves 10 between them: the third starts at x
        // 30 + 328 = 358. The row doesn't wrap, so its length grows with the character table.
        engine::Toggle* tab = Tab(panel, group, "Tab", {0.0f, 1.0f}, {154.0f, 52.0f}, {30.0f + 164.0f * static_cast<float>(i), -80.0f});
        engine::Label* name = Text(*tab->gameObject(), "Name", {0.5f, 0.5f}, {144.0f, 44.0f}, {}, 24, engine::Color::white(),
                                   engine::TextAnchor::MiddleCenter);
        name->SetBestFit(true, 12, 24);
        if (locks) {
            engine::RectTransform* lock = UIBuilder::Rect(*tab->gameObject(), "Lock", {1.0f, 1.0f}, {30.0f, 30.0f}, {6.0f, 8.0f});
            engine::Image* image = UIBuilder::AddTableImage(lock, "ui_lock", engine::Color::white(), false);
            image->SetRaycastTarget(false);
            lock->gameObject()->SetActive(false);
            // Locks are added in tab order, so a lock and its tab share an index.
            locks->emplace_back(image);
        }
        // The callback is copied, since the reference may be gone by the time of a press. It also
        // fires for the tab being turned off and the new state isn't passed on, so onTab has to
        // read it from the toggle.
        tab->SetOnValueChanged([onTab, tab](bool) { onTab(tab); });
        tabs.emplace_back(tab);
    }
    return tabs;
}

void NameCharTabs(const std::vector<engine::Ref<engine::Toggle>>& tabs, const std::vector<std::string>& charIDs) {
    // Tabs and ids are paired by index, so charIDs must be in the order CharTabs used. The shorter
    // list ends the loop, and a tab without a row or label keeps its text.
    for (std::size_t i = 0; i < tabs.size() && i < charIDs.size(); ++i) {
        const CharInfo* row = CHAR_INFO::Get(charIDs[i]);
        engine::Label* name = tabs[i] ? tabs[i]->GetComponentInChildren<engine::Label>(true) : nullptr;
        if (row && name) UIBuilder::SetText(name, STRING::Get(row->Name()));
    }
}

// Both labels come back through the reference parameters for the caller to fill; nothing here sets
// the percentage.
engine::Button* SaleButton(engine::GameObject& parent, const char* name, engine::Label*& price, engine::Label*& discount) {
    engine::Button* button = FrontArt::AddPriceButton(parent, name, FrontArt::kGreen, "ICON_CURRENCY_GEM", price);
    engine::RectTransform* sale = UIBuilder::Rect(*button->gameObject(), "Sale", {1.0f, 1.0f}, {84.0f, 40.0f}, {16.0f, 16.0f});
    UIBuilder::AddImage(sale, UIArt::Panel, FrontArt::kRed, true)->SetRaycastTarget(false);
    discount = UIBuilder::AddLabel(UIBuilder::Fill(*sale->gameObject(), "DiscountValue", 4.0f, 2.0f, 4.0f, 2.0f), 24,
                                   engine::Color::white(), engine::TextAnchor::MiddleCenter);
    return button;
}

}  // namespace LobbyWindowArt
