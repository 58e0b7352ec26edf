/*
 * Builds two picture cards and turns a click on either into a saved quality setting followed by a
 * scene load. Both buttons end in SelectSpec, which writes the choice to the profile before it
 * starts loading. The background is refreshed on each showing through the intro window's own
 * routine, so the two screens follow the same rule for their picture.
 */
#include "screens/UIWindowSpec.h"

#include "core/Loading.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "profile/USER.h"
#include "screens/FrontArt.h"
#include "screens/UIWindowIntroMain.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindowLoadingMain.h"

namespace {

// One choice: a card with its picture, its name and what it means.
engine::Button* AddChoice(engine::GameObject& root, FrontArt::KeyedTexts& texts, const char* name, float x, const char* picture,
                          const engine::Color& color, const char* title, const char* desc) {
    // Cards differ only in x, picture, band colour and texts. The title and desc arguments are
    // text keys handed to KeyedTexts, not finished text.
    engine::Button* card = UIBuilder::AddButton(root, name, {0.5f, 0.5f}, {400.0f, 380.0f}, {x, -40.0f}, FrontArt::kPanel);
    engine::GameObject& body = *card->gameObject();
    // The button comes with a label of its own, which would lie over the card's title and
    // description, so it is hidden.
    if (engine::Label* unused = UIBuilder::ButtonLabel(card)) unused->gameObject()->SetActive(false);
    engine::RectTransform* art = UIBuilder::Rect(body, "Picture", {0.5f, 1.0f}, {300.0f, 170.0f}, {0.0f, -24.0f});
    // The picture, like the band below, takes no pointer hits, which leaves them to the card's
    // button.
    UIBuilder::AddTableImage(art, picture, engine::Color::white(), false)->SetRaycastTarget(false);
    engine::RectTransform* band = UIBuilder::Rect(body, "Band", {0.5f, 0.0f}, {360.0f, 64.0f}, {0.0f, 100.0f});
    UIBuilder::AddImage(band, UIArt::Panel, color, true)->SetRaycastTarget(false);
    engine::RectTransform* titleRect = UIBuilder::Fill(*band->gameObject(), "Title", 10.0f, 4.0f, 10.0f, 4.0f);
    engine::Label* titleLabel = UIBuilder::AddLabel(titleRect, 34, engine::Color::white(), engine::TextAnchor::MiddleCenter);
    // Best fit lets a long translation shrink from 34 down to 18 to stay within the band.
    titleLabel->SetBestFit(true, 18, 34);
    engine::RectTransform* descRect = UIBuilder::Rect(body, "Desc", {0.5f, 0.0f}, {360.0f, 84.0f}, {0.0f, 12.0f});
    engine::Label* descLabel = UIBuilder::AddLabel(descRect, 22, engine::Color(0.86f, 0.89f, 0.96f, 1.0f),
                                                   engine::TextAnchor::MiddleCenter);
    descLabel->SetBestFit(true, 14, 22);
    texts.Add(titleLabel, title);
    texts.Add(descLabel, desc);
    return card;
}

}  // namespace

void UIWindowSpec::OnShow() {
    UIWindow::OnShow();
    UpdateBg();
}

void UIWindowSpec::UpdateBg() { UIWindowIntroMain::UpdateBg(Bg.get()); }

void UIWindowSpec::SelectSpec(eSpec spec) {
    // The option is held by reference, so both assignments change the profile itself. They must
    // come before SAVE, and SAVE before the loading starts, or the load could run with the old
    // choice still stored. ChooseSpec records that a choice was made, whichever quality was
    // picked.
    UserOption& option = USER::Option();
    option.Spec = spec;
    option.ChooseSpec = true;
    USER::SAVE(false);
    Loading<UIWindowLoadingMain>::NowLoading(eScene::Load);
}

void UIWindowSpec::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowSpec", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        auto* window = root.AddComponent<UIWindowSpec>();
        window->IsPopup = true;
        window->IsLockEsc = true;  // the choice must be made
        auto* texts = root.AddComponent<FrontArt::KeyedTexts>();

        engine::RectTransform* bg = UIBuilder::Rect(root, "Bg", {0.5f, 0.5f}, {1280.0f, 720.0f});
        window->Bg = UIBuilder::AddTableImage(bg, "intro_bg", engine::Color(0.55f, 0.58f, 0.7f, 1.0f), false);
        engine::RectTransform* title = UIBuilder::Rect(root, "Title", {0.5f, 1.0f}, {1000.0f, 70.0f}, {0.0f, -50.0f});
        engine::Label* titleLabel = UIBuilder::AddLabel(title, 44, FrontArt::kGold, engine::TextAnchor::MiddleCenter);
        titleLabel->SetBestFit(true, 24, 44);
        engine::RectTransform* sub = UIBuilder::Rect(root, "Desc", {0.5f, 1.0f}, {1000.0f, 44.0f}, {0.0f, -118.0f});
        engine::Label* subLabel = UIBuilder::AddLabel(sub, 26, engine::Color::white(), engine::TextAnchor::MiddleCenter);
        subLabel->SetBestFit(true, 16, 26);
        texts->Add(titleLabel, "txt_spec_title");
        texts->Add(subLabel, "txt_spec_desc");

        // With cards 400 wide centred at -230 and 230, the left one spans -430 to -30 and the
        // right one 30 to 430, leaving 60 between them.
        window->LowBtn = AddChoice(root, *texts, "LowBtn", -230.0f, "spec_low", FrontArt::kGreen, "txt_spec_low",
                                   "txt_spec_low_desc");
        window->HighBtn = AddChoice(root, *texts, "HighBtn", 230.0f, "spec_high", FrontArt::kBlue, "txt_spec_high",
                                    "txt_spec_high_desc");
        UIWindowSpec* self = window;
        // The handlers need the window pointer, because the buttons themselves do not know which
        // quality they stand for.
        window->LowBtn->SetOnClick([self] { self->OnLow(); });
        window->HighBtn->SetOnClick([self] { self->OnHight(); });
        root.SetActive(false);
    });
}
