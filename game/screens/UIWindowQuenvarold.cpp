/*
 * Builds a popup with four game cards and opens a game's store page by its id. A local table
 * describes the games; the template builder copies their store ids into the window and wires each
 * card to the handler at the same position. The table, the handler list and the id slots must
 * therefore keep one order.
 */
#include "screens/UIWindowQuenvarold.h"

#include <string>

#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "screens/FrontArt.h"
#include "screens/RunArt.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"

// The id goes into the address unchanged, so it has to be the bare package name. The market scheme
// is the one Android hands to its store app.
void UIWindowQuenvarold::Open(std::string_view id) {
    engine::Application::OpenURL(engine::Format("market://details?id={0}", std::string(id)));
}

namespace {

// The pointers refer to string literals, so they stay valid after the table itself is gone.
struct Game {
    const char* name;      // the game's title, the same in every language
    const char* taglineKey;
    engine::Color color;
    const char* android;
    const char* ios;
};

}  // namespace

void UIWindowQuenvarold::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowQuenvarold", [](engine::GameObject& root) {
        FrontArt::KeyedTexts* texts = nullptr;
        auto* window = RunArt::Popup<UIWindowQuenvarold>(root, 0.6f, texts);
        engine::RectTransform* bg = RunArt::Panel(root, *texts, {1080.0f, 480.0f}, "txt_other_games_title");
        engine::GameObject& panel = *bg->gameObject();
        UIWindowQuenvarold* self = window;
        RunArt::CloseButton(panel, *window);
        const Game games[4] = {
            {"Sky Courier", "txt_other_games_1", FrontArt::kBlue, "com.quenvarold.skycourier", "1609000001"},
            {"Dungeon Bakery", "txt_other_games_2", FrontArt::kRed, "com.quenvarold.dungeonbakery", "1609000002"},
            {"Tiny Tide", "txt_other_games_3", FrontArt::kGreen, "com.quenvarold.tinytide", "1609000003"},
            {"Rocket Garden", "txt_other_games_4", FrontArt::kMana, "com.quenvarold.rocketgarden", "1609000004"},
        };
        // The handlers take no argument, so the card's position selects a member function instead
        // of passing an index.
        void (UIWindowQuenvarold::*buttons[4])() = {&UIWindowQuenvarold::OnStoreButton1, &UIWindowQuenvarold::OnStoreButton2,
                                                    &UIWindowQuenvarold::OnStoreButton3, &UIWindowQuenvarold::OnStoreButton4};
        for (int i = 0; i < 4; ++i) {
            const Game& game = games[i];
            window->StoreAppId[i] = game.android;
            window->StoreAppIdIos[i] = game.ios;
            // Spreads the cards evenly around the centre: -390, -130, 130 and 390. With cards 236
            // wide, the step of 260 leaves a gap of 24.
            const float x = -390.0f + 260.0f * static_cast<float>(i);
            auto press = buttons[i];
            engine::Button* card = UIBuilder::AddButton(panel, "StoreButton", {0.5f, 0.5f}, {236.0f, 320.0f}, {x, -36.0f},
                                                        RunArt::kRow);
            if (engine::Label* unused = UIBuilder::ButtonLabel(card)) unused->gameObject()->SetActive(false);
            // The lambda holds copies of self and of the member pointer, since the array it came
            // from is local to the builder and gone when the card is pressed.
            card->SetOnClick([self, press] { (self->*press)(); });
            engine::GameObject& body = *card->gameObject();
            engine::RectTransform* icon = UIBuilder::Rect(body, "Icon", {0.5f, 1.0f}, {150.0f, 150.0f}, {0.0f, -22.0f});
            UIBuilder::AddImage(icon, UIArt::Panel, game.color, true)->SetRaycastTarget(false);
            // The icon is a coloured panel with the first letter of the name, "S" for "Sky
            // Courier". Just one char is taken, so a name must not be empty and has to begin with
            // a single-byte character.
            UIBuilder::SetText(RunArt::Text(*icon->gameObject(), "Letter", {0.5f, 0.5f}, {140.0f, 140.0f}, {}, 84,
                                            engine::Color::white(), engine::TextAnchor::MiddleCenter),
                               std::string(1, game.name[0]));
            UIBuilder::SetText(RunArt::Text(body, "Name", {0.5f, 0.0f}, {220.0f, 44.0f}, {0.0f, 96.0f}, 26, FrontArt::kGold,
                                            engine::TextAnchor::MiddleCenter),
                               game.name);
            // Unlike the name, the tagline is registered by key, so its text comes from the
            // language table.
            texts->Add(RunArt::Text(body, "Tagline", {0.5f, 0.0f}, {216.0f, 76.0f}, {0.0f, 14.0f}, 20, RunArt::kText,
                                    engine::TextAnchor::MiddleCenter),
                       game.taglineKey);
        }
        root.SetActive(false);
    });
}
