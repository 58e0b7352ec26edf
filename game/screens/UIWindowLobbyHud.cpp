/*
 * Shows the player's gold and mana at the top right of the lobby and opens the options. Init
 * publishes the window through the static Inst, which lets UpdateHud be called from anywhere
 * without a window at hand. The amounts are read from the profile at each refresh and no copy is
 * kept here.
 */
#include "screens/UIWindowLobbyHud.h"

#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "profile/USER.h"
#include "screens/FrontArt.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindowManager.h"
#include "world/GameUtil.h"

void UIWindowLobbyHud::Init() {
    UIWindow::Init();
    Inst = this;
}

void UIWindowLobbyHud::Show() {
    UIWindow::Show();
    // The amounts may have changed while the bar was hidden, so each showing reads them afresh.
    UpdateHud();
}

void UIWindowLobbyHud::UpdateHud() {
    // A call before Init has run does nothing; the next Show fills the labels anyway.
    if (!Inst) return;
    const UserData& user = USER::Data();
    UIBuilder::SetText(Inst->Gold.get(), GameUtil::ConvertGroupNumber(user.GetGold()));
    UIBuilder::SetText(Inst->Mana.get(), GameUtil::ConvertGroupNumber(user.GetMana()));
}

void UIWindowLobbyHud::OnOption() { UIWindowManager::Show("UIWindowOption"); }

namespace {

// One currency: its picture on a dark plate, the amount beside it.
engine::Label* AddCurrency(engine::GameObject& root, const char* name, float x, const char* icon) {
    engine::RectTransform* plate = UIBuilder::Rect(root, name, {1.0f, 1.0f}, {230.0f, 56.0f}, {x, -20.0f});
    UIBuilder::AddImage(plate, UIArt::Panel, FrontArt::kShade, true)->SetRaycastTarget(false);
    engine::RectTransform* picture = UIBuilder::Rect(*plate->gameObject(), "Icon", {0.0f, 0.5f}, {56.0f, 56.0f}, {-8.0f, 0.0f});
    UIBuilder::AddTableImage(picture, icon, engine::Color::white(), false)->SetRaycastTarget(false);
    // The left inset equals the icon's width of 56, which keeps the digits off the picture. A long
    // amount shrinks from size 30 down to 16 to stay inside.
    engine::RectTransform* text = UIBuilder::Fill(*plate->gameObject(), "Value", 56.0f, 4.0f, 16.0f, 4.0f);
    engine::Label* label = UIBuilder::AddLabel(text, 30, engine::Color::white(), engine::TextAnchor::MiddleRight);
    label->SetBestFit(true, 16, 30);
    return label;
}

}  // namespace

void UIWindowLobbyHud::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowLobbyHud", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        auto* window = root.AddComponent<UIWindowLobbyHud>();
        // The plates are 230 wide and placed 250 apart, which leaves a gap of 20 between gold and
        // mana.
        window->Gold = AddCurrency(root, "Gold", -360.0f, "ICON_CURRENCY_GOLD");
        window->Mana = AddCurrency(root, "Mana", -110.0f, "ICON_CURRENCY_MANADUST");
        engine::Button* option = UIBuilder::AddButton(root, "Option", {1.0f, 1.0f}, {64.0f, 64.0f}, {-20.0f, -16.0f}, FrontArt::kPanel);
        engine::Label* gear = UIBuilder::ButtonLabel(option);
        // The button comes with a text label; it is hidden because the picture below takes its
        // place.
        gear->gameObject()->SetActive(false);
        engine::RectTransform* icon = UIBuilder::Fill(*option->gameObject(), "Icon", 8.0f, 8.0f, 8.0f, 8.0f);
        // The picture lets the tap through to the button it covers.
        UIBuilder::AddTableImage(icon, "lobby_option", engine::Color::white(), false)->SetRaycastTarget(false);
        UIWindowLobbyHud* self = window;
        option->SetOnClick([self] { self->OnOption(); });
        root.SetActive(false);
    });
}
