/*
 * Offers a dead player a revival for gold or for an ad, or the end of the run. Both revivals end
 * in RevivalMainChar, which closes the window, brings the dialog layer back and hands over to
 * WorldMain; OnResult closes it too but leaves the layer hidden. The pending state of ad_ guards
 * all three button handlers, so no second choice can start while an ad's answer is awaited. Show
 * puts the buttons and the price colour in line with that state and the gold owned.
 */
#include "screens/UIWindowGameOver.h"

#include "core/STRING.h"
#include "data/SOUND_INFO.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "profile/USER.h"
#include "screens/RunArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowNotice.h"
#include "world/GameUtil.h"
#include "world/WorldMain.h"

namespace {

// The battle's banners and world bars stop with the game under this window; a death early in a
// stage would leave the start banner frozen half-way across it, so the layer hides while the
// window shows. A revival brings it back; the result ends the stage, whose next scene shows
// the layer again.
void ShowDialogs(bool show) {
    if (UIWindowManager::IsValid()) UIWindowManager::Inst()->SetEnabledDialog(show);
}

}  // namespace

void UIWindowGameOver::Show() {
    ShowDialogs(false);
    UIWindow::Show();
    SOUND_INFO::Play("UI_DEAD_BGM");
    // If the window is shown while an ad request is still pending, the buttons stay shut.
    EnableBtns(!IsAdPending());
    // The price turns red below 2,000 gold: 1,999 is red, 2,000 is white. The button stays usable
    // either way, and a press without enough gold brings the notice.
    if (GoldPrice) GoldPrice->SetColor(USER::Data().GetGold() < kRevivalGold ? FrontArt::kRed : engine::Color::white());
}

void UIWindowGameOver::OnRevivalGold() {
    if (IsAdPending()) return;
    // The gold is checked again at the press, and nothing is spent or closed when it falls short.
    // Exactly 2,000 is enough and leaves 0.
    if (USER::Data().GetGold() < kRevivalGold) {
        NOTICE::Show(STRING::Get("txt_not_enough_gold"));
        return;
    }
    USER::AddGold(-kRevivalGold, true);
    RevivalMainChar();
}

void UIWindowGameOver::OnRevivalAD() {
    if (IsAdPending()) return;
    // The buttons are shut before the request goes out, so that a failure answered at once can
    // open them again without being overruled here.
    EnableBtns(false);
    ad_.Ask(
        this, [this] { RevivalMainChar(); }, [this] { EnableBtns(true); });
}

void UIWindowGameOver::OnResult() {
    if (IsAdPending()) return;
    // The window closes even when no WorldMain exists; only the call for the result is skipped
    // then.
    Close();
    if (WorldMain::IsValid()) WorldMain::Inst()->GameResult(0.0f);
}

void UIWindowGameOver::RevivalMainChar() {
    // Shared end of both revivals. The gold is already paid or the ad already answered by now, so
    // nothing is checked here.
    Close();
    ShowDialogs(true);
    if (WorldMain::IsValid()) WorldMain::Inst()->RevivalMainChar();
}

void UIWindowGameOver::EnableBtns(bool enabled) {
    // Buttons not set on the template are skipped.
    for (engine::Button* button : {RevivalGoldBtn.get(), RevivalADBtn.get(), ResultBtn.get()}) {
        if (button) button->SetInteractable(enabled);
    }
}

namespace {

// a revival button: its caption over an icon and a line (the price, or the ad's promise)
engine::Label* Choice(engine::GameObject& panel, FrontArt::KeyedTexts& texts, engine::Button* button, const char* captionKey,
                      const char* icon, const char* lineKey) {
    (void)panel;
    // The button's own label gives way to the caption and line added below, which is why both
    // callers create their button with a null text key.
    UIBuilder::ButtonLabel(button)->gameObject()->SetActive(false);
    engine::GameObject& box = *button->gameObject();
    texts.Add(RunArt::Text(box, "Caption", {0.5f, 1.0f}, {260.0f, 44.0f}, {0.0f, -10.0f}, 30, engine::Color::white(),
                           engine::TextAnchor::MiddleCenter),
              captionKey);
    engine::RectTransform* picture = UIBuilder::Rect(box, "Icon", {0.5f, 0.0f}, {44.0f, 44.0f}, {-70.0f, 14.0f});
    UIBuilder::AddTableImage(picture, icon, engine::Color::white(), false)->SetRaycastTarget(false);
    engine::Label* line = RunArt::Text(box, "Line", {0.5f, 0.0f}, {150.0f, 44.0f}, {30.0f, 14.0f}, 28, engine::Color::white(),
                                       engine::TextAnchor::MiddleLeft);
    // Without a lineKey the line stays empty and unkeyed, and the caller writes it through the
    // returned label, as the gold price does.
    if (lineKey) texts.Add(line, lineKey);
    return line;
}

}  // namespace

void UIWindowGameOver::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowGameOver", [](engine::GameObject& root) {
        FrontArt::KeyedTexts* texts = nullptr;
        auto* window = RunArt::Popup<UIWindowGameOver>(root, 0.66f, texts);
        window->IsLockEsc = true;  // a death is answered by one of its buttons
        engine::RectTransform* bg = RunArt::Panel(root, *texts, {760.0f, 470.0f}, "txt_gameover_title");
        engine::GameObject& panel = *bg->gameObject();
        engine::RectTransform* sign = UIBuilder::Rect(panel, "Sign", {0.5f, 1.0f}, {200.0f, 100.0f}, {0.0f, -92.0f});
        UIBuilder::AddTableImage(sign, "ui_gameover_offair", engine::Color::white(), false)->SetRaycastTarget(false);
        texts->Add(RunArt::Text(panel, "Desc", {0.5f, 1.0f}, {660.0f, 52.0f}, {0.0f, -196.0f}, 26, RunArt::kText,
                                engine::TextAnchor::MiddleCenter),
                   "txt_gameover_desc");
        UIWindowGameOver* self = window;
        // The two revival buttons are 300 wide with offsets of -160 and 160, which leaves a gap of
        // 20 between them.
        window->RevivalGoldBtn = RunArt::Button(panel, *texts, "RevivalGoldBtn", {0.5f, 0.0f}, {300.0f, 110.0f}, {-160.0f, 100.0f},
                                                FrontArt::kGreen, nullptr, [self] { self->OnRevivalGold(); });
        window->GoldPrice = Choice(panel, *texts, window->RevivalGoldBtn.get(), "txt_revival_gold", "ICON_CURRENCY_GOLD", nullptr);
        // The price is written from the same constant that OnRevivalGold checks and spends, so the
        // shown and the paid amount cannot drift apart.
        window->GoldPrice->SetText(GameUtil::ConvertGroupNumber(kRevivalGold));
        window->RevivalADBtn = RunArt::Button(panel, *texts, "RevivalADBtn", {0.5f, 0.0f}, {300.0f, 110.0f}, {160.0f, 100.0f},
                                              FrontArt::kBlue, nullptr, [self] { self->OnRevivalAD(); });
        Choice(panel, *texts, window->RevivalADBtn.get(), "txt_revival_ad", "ICON_AD", "txt_free");
        window->ResultBtn = RunArt::Button(panel, *texts, "ResultBtn", {0.5f, 0.0f}, {300.0f, 64.0f}, {0.0f, 22.0f}, RunArt::kGray,
                                           "txt_gameover_result", [self] { self->OnResult(); });
        root.SetActive(false);
    });
}
