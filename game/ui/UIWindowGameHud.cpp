/*
 * Builds the bar with the gold and mana amounts and the pause button, and copies both amounts from
 * the profile into its labels. Init publishes the window in the static Inst, and the static
 * UpdateHud writes through it, so a caller can ask for a refresh without holding the window. Show
 * refreshes as well, so amounts that changed while the bar was hidden are current when it appears.
 */
#include "ui/UIWindowGameHud.h"

#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "profile/USER.h"
#include "screens/FrontArt.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindowManager.h"
#include "world/GameUtil.h"

void UIWindowGameHud::Init() {
    UIWindow::Init();
    Inst = this;
}

void UIWindowGameHud::Show() {
    UIWindow::Show();
    UpdateHud();
}

void UIWindowGameHud::UpdateHud() {
    // Before Init has run, or once the window is destroyed, Inst reads as none and the refresh
    // does nothing.
    if (!Inst) return;
    const UserData& user = USER::Data();
    UIBuilder::SetText(Inst->Gold.get(), GameUtil::ConvertGroupNumber(user.GetGold()));
    UIBuilder::SetText(Inst->Mana.get(), GameUtil::ConvertGroupNumber(user.GetMana()));
}

void UIWindowGameHud::OnPause() { UIWindowManager::Show("UIWindowPause"); }

namespace {

// Builds one currency plate at the top right corner and returns its value label. The pivot is the
// plate's own top right corner, so x places its right edge: Mana at -96 with a width of 190
// reaches left to -286, and Gold at -300 ends 14 short of it.
engine::Label* Amount(engine::GameObject& root, const char* name, float x, const char* icon) {
    engine::RectTransform* plate = UIBuilder::Rect(root, name, {1.0f, 1.0f}, {190.0f, 48.0f}, {x, -16.0f});
    plate->SetPivot({1.0f, 1.0f});
    UIBuilder::AddImage(plate, UIArt::Panel, {0.06f, 0.07f, 0.12f, 0.7f}, true)->SetRaycastTarget(false);
    engine::RectTransform* picture = UIBuilder::Rect(*plate->gameObject(), "Icon", {0.0f, 0.5f}, {44.0f, 44.0f}, {20.0f, 0.0f});
    UIBuilder::AddTableImage(picture, icon, engine::Color::white(), false)->SetRaycastTarget(false);
    engine::RectTransform* text = UIBuilder::Fill(*plate->gameObject(), "Value", 46.0f, 2.0f, 14.0f, 2.0f);
    engine::Label* label = UIBuilder::AddLabel(text, 24, engine::Color::white(), engine::TextAnchor::MiddleRight);
    label->SetBestFit(true, 14, 24);
    return label;
}

}  // namespace

void UIWindowGameHud::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowGameHud", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        root.SetActive(false);
        auto* window = root.AddComponent<UIWindowGameHud>();
        window->Gold = Amount(root, "Gold", -300.0f, "ICON_CURRENCY_GOLD");
        window->Mana = Amount(root, "Mana", -96.0f, "ICON_CURRENCY_MANADUST");
        engine::Button* pause = UIBuilder::AddButton(root, "Pause", {1.0f, 1.0f}, {60.0f, 60.0f}, {-20.0f, -12.0f}, engine::Color::white());
        // The button shows only its sprite, so the label that comes with it is switched off.
        UIBuilder::ButtonLabel(pause)->gameObject()->SetActive(false);
        UIBuilder::ShowSprite(pause->GetComponent<engine::Image>(), "HUD_BUTTON_PAUSE", false);
        UIWindowGameHud* self = window;
        pause->SetOnClick([self] { self->OnPause(); });
    });
}
