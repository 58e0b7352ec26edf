/*
 * Fills one reusable window with a question, keeps the caller's callback in answer_ and runs it
 * when the player decides. A stored callback is what marks the window as busy, so both Show
 * methods test it before touching what is displayed. OK goes to Reply directly, while other ways
 * of closing reach it through Close. Reply and Close call each other, and the order in which
 * answer_ is emptied keeps that from looping.
 */
#include "screens/UIWindowShopConfirm.h"

#include "core/STRING.h"
#include "core/UtilLabel.h"
#include "core/UtilResources.h"
#include "core/eLanguage.h"
#include "data/CHAR_INFO.h"
#include "engine/base/Format.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/ui/Button.h"
#include "profile/USER.h"
#include "screens/FrontArt.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIMainChar.h"
#include "world/GameUtil.h"

// Only the address of the row is kept, so the row must outlive the use of ShopData(). Setting
// shop_ and clearing charID_ together lets a reader tell a shop question from a character
// question; ShowCharMsg does the reverse.
void UIWindowShopConfirm::ShowShopMsg(const ShopInfo& data, Answer answer) {
    if (IsAsking()) {
        if (answer) answer(false);
        return;
    }
    shop_ = &data;
    charID_.clear();
    answer_ = std::move(answer);
    // A row that sells a character shows its avatar; for other rows the character id is not valid
    // and the icon is used.
    ShowPicture(data.CharID(), data.ProductIcon());
    UIBuilder::SetText(Msg.get(), engine::Format(STRING::Get("txt_buy_shopitem"), STRING::Get(data.ProductName())));
    // All price rows are hidden first, because the window may still show the currency of the
    // previous question. At most one is then switched on, and an ad-priced row shows none.
    ShowPrice(nullptr, nullptr, {});
    switch (data.PriceType) {
        case ePriceType::Gold: ShowPrice(Gold.get(), PriceGold.get(), GameUtil::ConvertGroupNumber(data.PriceValue())); break;
        case ePriceType::Mana: ShowPrice(Mana.get(), PriceMana.get(), GameUtil::ConvertGroupNumber(data.PriceValue())); break;
        case ePriceType::Cash: ShowPrice(Cash.get(), PriceCash.get(), GameUtil::ConvertGroupNumber(data.PriceValue())); break;
        case ePriceType::AD: break;
    }
    Util::SetActive(TermOfService.get(), data.PriceType == ePriceType::Cash && USER::Option().Language == eLanguage::KOR);
    Show();
    RebuildLayoutGroups();
}

void UIWindowShopConfirm::ShowCharMsg(const std::string& charID, Answer answer) {
    if (IsAsking()) {
        if (answer) answer(false);
        return;
    }
    shop_ = nullptr;
    charID_ = charID;
    answer_ = std::move(answer);
    const CharInfo* row = CHAR_INFO::Get(charID);
    ShowPicture(charID, {});
    // An id without a character row still asks the question, with an empty name and no price.
    UIBuilder::SetText(Msg.get(), engine::Format(STRING::Get("txt_buy_shopitem"), row ? STRING::Get(row->Name()) : std::string()));
    ShowPrice(nullptr, nullptr, {});
    // Unlock cost types other than gold and mana leave every price row hidden.
    if (row && row->UnlockCostType == eUnlockCostType::Gold) ShowPrice(Gold.get(), PriceGold.get(), GameUtil::ConvertGroupNumber(row->UnlockCostValue()));
    if (row && row->UnlockCostType == eUnlockCostType::Mana) ShowPrice(Mana.get(), PriceMana.get(), GameUtil::ConvertGroupNumber(row->UnlockCostValue()));
    Util::SetActive(TermOfService.get(), false);
    Show();
}

void UIWindowShopConfirm::ShowPicture(const std::string& charID, const std::string& icon) {
    const bool isChar = CHAR_INFO::Valid(charID);
    Util::SetActive(AvatarNode.get(), isChar);
    Util::SetActive(ItemImg.get(), !isChar);
    if (isChar) {
        // The avatar is created for the first character shown and then reused; later questions
        // only give it another id.
        if (!MainChar && AvatarNode) MainChar = UIMainChar::Create(AvatarNode->transform(), kAvatarSize, kAvatarSize);
        if (MainChar) MainChar->Set(charID, kAvatarCamScale);
    } else {
        UIBuilder::ShowSprite(ItemImg.get(), icon, true);
    }
}

void UIWindowShopConfirm::ShowPrice(engine::RectTransform* row, engine::Label* price, const std::string& text) {
    // A null row means hide all three; otherwise the given row is shown with its amount and the
    // others are left as they are.
    if (!row) {
        for (engine::RectTransform* each : {Gold.get(), Mana.get(), Cash.get()}) Util::SetActive(each, false);
        return;
    }
    Util::SetActive(row, true);
    UIBuilder::SetText(price, text);
}

void UIWindowShopConfirm::OnOK() { Reply(true); }

void UIWindowShopConfirm::OnTermOfService() { engine::Application::OpenURL(kTermsUrl); }

void UIWindowShopConfirm::Close() {
    // While a question waits, closing becomes the answer no. Reply empties answer_ and calls Close
    // again, and this second pass falls through to the real close.
    if (IsAsking()) {
        Reply(false);
        return;
    }
    UIWindow::Close();
}

void UIWindowShopConfirm::Reply(bool yes) {
    // The callback is moved to a local and answer_ is reset explicitly, since a moved-from
    // std::function has no guaranteed state. This must happen before Close, which would otherwise
    // see a waiting question and call Reply(false) without end. The callback runs last, so it may
    // open the next question from inside: IsAsking() is already false and the new question is
    // accepted.
    Answer answer = std::move(answer_);
    answer_ = nullptr;
    Close();
    if (answer) answer(yes);
}

// ---- template

namespace {

// a price row: the currency's picture before the amount
engine::RectTransform* PriceRow(engine::GameObject& box, const char* name, const char* icon, const engine::Color& color,
                                engine::Ref<engine::Label>& price) {
    // The three currencies share this one position, which works because they are not shown
    // together. The amount label is handed back through price, and the row starts hidden until
    // ShowPrice turns it on.
    engine::RectTransform* row = UIBuilder::Rect(box, name, {0.5f, 0.0f}, {300.0f, 56.0f}, {0.0f, 120.0f});
    UIBuilder::AddImage(row, UIArt::Panel, engine::Color(0.09f, 0.1f, 0.16f, 0.9f), true);
    UIBuilder::AddTableImage(UIBuilder::Rect(*row->gameObject(), "Icon", {0.0f, 0.5f}, {44.0f, 44.0f}, {14.0f, 0.0f}), icon,
                             engine::Color::white(), false);
    price = UIBuilder::AddLabel(UIBuilder::Rect(*row->gameObject(), "Price", {1.0f, 0.5f}, {220.0f, 50.0f}, {-16.0f, 0.0f}), 32, color,
                                engine::TextAnchor::MiddleRight);
    row->gameObject()->SetActive(false);
    return row;
}

}  // namespace

void UIWindowShopConfirm::RegisterTemplate() {
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowShopConfirm", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        auto* window = root.AddComponent<UIWindowShopConfirm>();
        window->IsPopup = true;
        auto* texts = root.AddComponent<FrontArt::KeyedTexts>();
        UIWindowShopConfirm* self = window;
        UIBuilder::AddImage(UIBuilder::Fill(root, "Dim"), UIArt::Square, FrontArt::kShade, false);
        engine::RectTransform* panel = UIBuilder::Rect(root, "Box", {0.5f, 0.5f}, {620.0f, 460.0f});
        UIBuilder::AddImage(panel, UIArt::Panel, FrontArt::kPanel, true);
        engine::GameObject& box = *panel->gameObject();

        // centred: the avatar sits on its rectangle's pivot
        window->AvatarNode = UIBuilder::Rect(box, "AvatarNode", {0.5f, 1.0f}, {kAvatarSize, kAvatarSize}, {0.0f, -100.0f});
        window->AvatarNode->SetPivot({0.5f, 0.5f});
        window->ItemImg = UIBuilder::AddImage(UIBuilder::Rect(box, "ItemImg", {0.5f, 1.0f}, {180.0f, 180.0f}, {0.0f, -24.0f}),
                                              UIArt::Square, engine::Color::white(), false);
        // Product pictures of other proportions are fitted into the square without being
        // stretched.
        window->ItemImg->SetPreserveAspect(true);
        window->Msg = UIBuilder::AddLabel(UIBuilder::Rect(box, "Msg", {0.5f, 0.0f}, {560.0f, 70.0f}, {0.0f, 186.0f}), 30,
                                          engine::Color::white(), engine::TextAnchor::MiddleCenter);
        window->Msg->SetBestFit(true, 16, 30);
        window->Gold = PriceRow(box, "Gold", "ICON_CURRENCY_GOLD", FrontArt::kGold, window->PriceGold);
        window->Mana = PriceRow(box, "Mana", "ICON_CURRENCY_MANADUST", FrontArt::kMana, window->PriceMana);
        window->Cash = PriceRow(box, "Cash", "ICON_CURRENCY_GEM", FrontArt::kGreen, window->PriceCash);
        window->TermOfService = UIBuilder::Rect(box, "TermOfService", {0.5f, 0.0f}, {560.0f, 26.0f}, {0.0f, 96.0f});
        texts->Add(UIBuilder::AddLabel(window->TermOfService.get(), 18, engine::Color(0.7f, 0.74f, 0.82f, 1.0f),
                                       engine::TextAnchor::MiddleCenter),
                   "txt_terms_of_service");
        window->TermOfService->gameObject()->AddComponent<engine::Button>()->SetOnClick([self] { self->OnTermOfService(); });
        window->TermOfService->gameObject()->SetActive(false);
        // OK and cancel are 260 wide and centred at -145 and 145, so their inner edges lie at -15
        // and 15, a gap of 30.
        engine::Button* ok = UIBuilder::AddButton(box, "OKBtn", {0.5f, 0.0f}, {260.0f, 72.0f}, {-145.0f, 20.0f}, FrontArt::kGreen);
        texts->Add(UIBuilder::ButtonLabel(ok), "txt_msg_btn_ok");
        ok->SetOnClick([self] { self->OnOK(); });
        engine::Button* cancel = UIBuilder::AddButton(box, "CancelBtn", {0.5f, 0.0f}, {260.0f, 72.0f}, {145.0f, 20.0f}, FrontArt::kRed);
        texts->Add(UIBuilder::ButtonLabel(cancel), "txt_msg_btn_cancel");
        // Cancel uses Close rather than Reply(false), so that it shares one path with the other
        // ways of closing.
        cancel->SetOnClick([self] { self->Close(); });
        root.SetActive(false);
    });
}
