/*
 * Fills a shop card from the row its window gives for an index, and turns a tap into a purchase or
 * an explanation. Init takes the row and runs the three updates; later refreshes repeat the price
 * and, where needed, the limit. The price blocks double as the card's state: UpdatePrice leaves at
 * most one of them active, UpdateWait reads them to place the busy mark, and OnBuy reads them to
 * decide what the tap means. After a server fault the window takes the cards through Loading to a
 * fresh price. The template builds these blocks hidden and in one place, so switching one on is
 * enough.
 */
#include "ui/LayoutItemShop.h"

#include "core/STRING.h"
#include "core/UtilPlatform.h"
#include "core/UtilResources.h"
#include "core/UtilStrings.h"
#include "data/SHOP_INFO.h"
#include "engine/base/Format.h"
#include "engine/base/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "profile/Server.h"
#include "profile/USER.h"
#include "screens/FrontArt.h"
#include "screens/UIWindowShop.h"
#include "ui/UIArt.h"
#include "ui/UIBuilder.h"
#include "ui/UIWaitMark.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowTooltip.h"
#include "world/GameUtil.h"

// A rate of 0.3 reads "30%"; 0.125 gives 12.5, which rounds to the even "12%".
std::string LayoutItemShop::SaleText(float rate) { return engine::Format("{0}%", engine::Mathf::RoundToInt(rate * 100.0f)); }

std::string LayoutItemShop::StorePrice(const ShopInfo& data) {
    // the store supplies no localised prices here: the price in gems, with separators
    return GameUtil::ConvertGroupNumber(data.PriceValue());
}

// Reads the block's own flag, not whether its parents are active, so the card's state can be asked
// even while the card itself is hidden. An absent block counts as not shown.
bool LayoutItemShop::Shows(const engine::Ref<engine::RectTransform>& block) const { return block && block->gameObject()->activeSelf(); }

void LayoutItemShop::Init(UIWindow* parentWin, engine::Transform* parent, int index) {
    BaseLayoutItem::Init(parentWin, parent, index);
    auto* window = dynamic_cast<UIWindowShop*>(parentWin);
    ShopWin = window;
    // Data stays null when the parent is not a shop window; the updates below each cope with that.
    Data = window ? window->GetData(index) : nullptr;
    if (!Btn) Btn = GetComponent<engine::Button>();
    UpdateInfo();
    UpdatePrice();
    UpdateLimitCount();
}

void LayoutItemShop::UpdateItem() {
    // Opens the button again after PlayLoading shut it; UpdatePrice then replaces the Loading
    // block with the current state.
    if (Btn) Btn->SetInteractable(true);
    UpdatePrice();
}

void LayoutItemShop::OnEnabled() {
    BaseLayoutItem::OnEnabled();
    // The card can be enabled before Init has given it a row, and then there is nothing to
    // refresh.
    if (!Data) return;
    UpdatePrice();
    UpdateLimitCount();
}

void LayoutItemShop::UpdateInfo() {
    if (!Data) return;
    UIBuilder::ShowSprite(ItemImg.get(), Util::ToLowerInvariant(Data->ProductIcon()), true);
    UIBuilder::SetText(Name.get(), STRING::Get(Data->ProductName()));
    UIBuilder::SetText(Desc.get(), STRING::Get(Data->ProductDescription()));
    // RecommendType holds one value, so at most one of the two ribbons shows; they share the same
    // corner of the card.
    Util::SetActive(Recommend_Best.get(), Data->RecommendType == eRecommendType::Best);
    Util::SetActive(Recommend_Popular.get(), Data->RecommendType == eRecommendType::Popular);
    // The button is there only for a product with an info text; OnInfo tests the same condition
    // again.
    if (InfoBtn) InfoBtn->gameObject()->SetActive(!Data->ProductInfo().empty());
    Util::SetActive(Discount.get(), Data->OnSale > 0.0f);
    // The label is written only for a sale; otherwise its old text stays, hidden along with the
    // badge.
    if (Data->OnSale > 0.0f) UIBuilder::SetText(DiscountValue.get(), SaleText(Data->OnSale));
}

void LayoutItemShop::UpdatePrice() {
    // Everything is switched off first because the card is reused and its state may have changed
    // since the last call. Wait is not in this list: each way out of the method ends in
    // UpdateWait, which must come after the blocks are set because it reads them.
    for (const engine::Ref<engine::RectTransform>* block : {&AD, &ADFinish, &Gold, &Mana, &Cash, &CashDiscount, &Buyed, &Loading, &FaultNetwork, &Fault}) {
        Util::SetActive(block->get(), false);
    }
    if (!Data) return UpdateWait();
    // A used-up purchase limit is tested before the kind of price, so a sold-out product reads as
    // sold out even without network. This also covers an advert offer of the Limit type, which
    // shows Buyed here and does not get as far as ADFinish.
    if (Data->LimitedType == eLimitedType::Limit && SHOP_INFO::ConfirmLimit(Data)) {
        Util::SetActive(Buyed.get(), true);
        return UpdateWait();
    }
    switch (Data->PriceType) {
        case ePriceType::Gold:
            Util::SetActive(Gold.get(), true);
            UIBuilder::SetText(PriceGold.get(), GameUtil::ConvertGroupNumber(Data->PriceValue()));
            break;
        case ePriceType::Cash:
            // CheckNetwork has already shown the fault's block when it returns false, so no price
            // is added. Gold and mana prices have no such test and show offline too.
            if (!CheckNetwork()) break;
            // The sale only chooses the block. Both blocks print the same StorePrice, and OnSale
            // is not subtracted from it here.
            if (Data->OnSale > 0.0f) {
                Util::SetActive(CashDiscount.get(), true);
                UIBuilder::SetText(PriceCashDiscount.get(), StorePrice(*Data));
            } else {
                Util::SetActive(Cash.get(), true);
                UIBuilder::SetText(PriceCash.get(), StorePrice(*Data));
            }
            break;
        case ePriceType::AD:
            // The used-up offer is tested before the network, so the card can say so offline as
            // well.
            if (SHOP_INFO::ConfirmLimit(Data)) {
                Util::SetActive(ADFinish.get(), true);
            } else if (CheckNetwork()) {
                Util::SetActive(AD.get(), true);
            }
            break;
        case ePriceType::Mana:
            // mana dust buys as gold does, so its price shows as gold's does
            Util::SetActive(Mana.get(), true);
            UIBuilder::SetText(PriceMana.get(), GameUtil::ConvertGroupNumber(Data->PriceValue()));
            break;
    }
    UpdateWait();
}

void LayoutItemShop::UpdateWait() {
    bool price = false;
    // Only blocks that offer something count. On a sold-out, finished, loading or fault card the
    // mark stays off even while a purchase waits, and a tap on a fault card still gets its own
    // explanation.
    for (const engine::Ref<engine::RectTransform>* block : {&AD, &Gold, &Mana, &Cash, &CashDiscount}) price = price || Shows(*block);
    // The flag is read at the moment of the call, so a change of IsWaitShop appears on the card
    // only when UpdateWait runs again.
    Util::SetActive(Wait.get(), GameUtil::IsWaitShop && price);
}

bool LayoutItemShop::CheckNetwork() {
    // The network comes first, so an offline card reports the network and not the server. The
    // method only switches a fault block on; it relies on UpdatePrice having hidden them all
    // before.
    if (!Util::IsNetworkAble(false)) {
        Util::SetActive(FaultNetwork.get(), true);
        return false;
    }
    if (!SERVER::Valid()) {
        Util::SetActive(Fault.get(), true);
        return false;
    }
    return true;
}

void LayoutItemShop::UpdateLimitCount() {
    // Hidden first, so a row without a limit, or a daily one without a record, ends up with no
    // counter.
    Util::SetActive(LimitCount.get(), false);
    if (!Data) return;
    switch (Data->LimitedType) {
        case eLimitedType::Limit:
            Util::SetActive(LimitCount.get(), true);
            // Counts bought pieces against the limit: 2 bought of 5 reads "2/5".
            UIBuilder::SetText(LimitCountText.get(),
                               engine::Format("{0}/{1}", USER::BuyedShopItemCount(Data->ProductID()), Data->LimitedValue()));
            break;
        case eLimitedType::Daily:
            if (UserShopLimit* limit = USER::GetShopLimit(Data->ProductID())) {
                // Must come before Count is read, so that the number shown is the one that holds
                // after the time update.
                limit->UpdateTime();
                Util::SetActive(LimitCount.get(), true);
                UIBuilder::SetText(LimitCountText.get(), engine::Format("{0}/{1}", limit->Count, Data->LimitedValue()));
            }
            break;
        case eLimitedType::None: break;
    }
}

void LayoutItemShop::PlayLoading() {
    // Only a card with the server fault changes; cards with a price, a network fault or a sold-out
    // mark keep their block and their button.
    if (!Shows(Fault)) return;
    Util::SetActive(Fault.get(), false);
    Util::SetActive(Loading.get(), true);
    if (Btn) Btn->SetInteractable(false);
}

void LayoutItemShop::OnBuy() {
    if (!Data) return;
    // The active blocks decide what the tap does, so it matches what the player sees. The waiting
    // purchase is tested first, because its mark lies over a price that would otherwise be bought.
    if (Shows(Wait)) {
        GameUtil::ShowNotice(STRING::Get("txt_awaiting_purchase"));
        return;
    }
    if (Shows(FaultNetwork)) {
        GameUtil::ShowNotice(STRING::Get("txt_warning_network"));
        return;
    }
    if (Shows(Fault)) {
        GameUtil::ShowNotice(STRING::Get("txt_load_serverdata"));
        // A copy of the reference goes into the callback, so the answer depends on the window and
        // not on this card, which may be gone or show another row by then.
        const engine::Ref<UIWindowShop> window = ShopWin;
        // The loading blocks go up before the request starts, so that an answer arriving at once
        // still refreshes the cards after them and not before.
        if (window) window->PlayLoading();
        if (Server* server = Server::Inst()) {
            server->LoadData([window](bool) {
                // The result is ignored on purpose: the cards have to leave Loading after a
                // failure too. A card refreshed while the server is still not valid goes back to
                // its Fault block.
                if (window) window->UpdateItemAll();
            });
        }
        return;
    }
    // The answer may come after the card is gone, so the callback holds a Ref and tests it.
    const engine::Ref<LayoutItemShop> self(this);
    GameUtil::BuyShop(Data, [self](bool bought) {
        if (!bought || !self) return;
        // Both updates read the card's present Data, so they are right even if the card was given
        // another product in the meantime.
        self->UpdatePrice();
        self->UpdateLimitCount();
    });
}

void LayoutItemShop::OnInfo() {
    if (!Data || Data->ProductInfo().empty()) return;
    auto* tooltip = UIWindowManager::Find<UIWindowTooltip>();
    // The tooltip is placed by the product's picture; without a picture it is handed a null rect.
    engine::RectTransform* picture = ItemImg ? ItemImg->GetComponent<engine::RectTransform>() : nullptr;
    if (tooltip) tooltip->Show(STRING::Get(Data->ProductInfo()), picture, eTooltipEdge::Bottom);
}

// ---- template

namespace {

const engine::Color kCard{0.13f, 0.15f, 0.24f, 1.0f};
const engine::Color kInk{0.06f, 0.07f, 0.12f, 0.92f};

// A centred text that shrinks to fit its box, from fontSize down to 12.
engine::Label* CardText(engine::GameObject& parent, const char* name, engine::Vector2 anchor, engine::Vector2 size,
                        engine::Vector2 offset, int fontSize, const engine::Color& color) {
    engine::Label* label = UIBuilder::AddLabel(UIBuilder::Rect(parent, name, anchor, size, offset), fontSize, color,
                                               engine::TextAnchor::MiddleCenter);
    label->SetBestFit(true, 12, fontSize);
    return label;
}

// a block along the card's bottom: a plate, an optional picture and a label
engine::RectTransform* Block(engine::GameObject& card, const char* name, const engine::Color& color, const char* icon,
                             engine::Label** text) {
    // Every block gets the same place and size, which is why UpdatePrice may leave only one of
    // them active.
    engine::RectTransform* block = UIBuilder::Rect(card, name, {0.5f, 0.0f}, {264.0f, 58.0f}, {0.0f, 16.0f});
    // The plate does not take taps, so they are left to the card's own button.
    UIBuilder::AddImage(block, UIArt::Panel, color, true)->SetRaycastTarget(false);
    engine::GameObject& node = *block->gameObject();
    float left = 8.0f;
    if (icon) {
        UIBuilder::AddTableImage(UIBuilder::Rect(node, "Icon", {0.0f, 0.5f}, {42.0f, 42.0f}, {14.0f, 0.0f}), icon,
                                 engine::Color::white(), false)
            ->SetRaycastTarget(false);
        // The icon ends at 14 + 42 = 56, so the text starts at 62, 6 further on. Without an icon
        // it starts at 8 and has nearly the whole width.
        left = 62.0f;
    }
    engine::Label* label = UIBuilder::AddLabel(UIBuilder::Fill(node, "Text", left, 4.0f, 8.0f, 4.0f), 30, engine::Color::white(),
                                               engine::TextAnchor::MiddleCenter);
    label->SetBestFit(true, 14, 30);
    if (text) *text = label;
    // Starts hidden; UpdatePrice, CheckNetwork or PlayLoading switches it on.
    node.SetActive(false);
    return block;
}

// a block whose label reads a fixed text
engine::RectTransform* KeyedBlock(engine::GameObject& card, FrontArt::KeyedTexts& texts, const char* name, const engine::Color& color,
                                  const char* icon, const char* key) {
    // Block fills this in, and the label is then registered under its key, so the updates above
    // need not write its text.
    engine::Label* label = nullptr;
    engine::RectTransform* block = Block(card, name, color, icon, &label);
    texts.Add(label, key);
    return block;
}

engine::RectTransform* Ribbon(engine::GameObject& card, FrontArt::KeyedTexts& texts, const char* name, const engine::Color& color,
                              const char* key) {
    // The offset pushes the ribbon 8 to the left of and 10 above the card's top left corner.
    engine::RectTransform* ribbon = UIBuilder::Rect(card, name, {0.0f, 1.0f}, {132.0f, 36.0f}, {-8.0f, 10.0f});
    UIBuilder::AddImage(ribbon, UIArt::Panel, color, true)->SetRaycastTarget(false);
    engine::Label* label = UIBuilder::AddLabel(UIBuilder::Fill(*ribbon->gameObject(), "Text", 6.0f, 2.0f, 6.0f, 2.0f), 22,
                                               engine::Color::white(), engine::TextAnchor::MiddleCenter);
    label->SetBestFit(true, 12, 22);
    texts.Add(label, key);
    ribbon->gameObject()->SetActive(false);
    return ribbon;
}

}  // namespace

void LayoutItemShop::RegisterTemplate() {
    engine::Resources::RegisterTemplate("LayoutItemShop", [](engine::GameObject& root) {
        auto* rect = root.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta({kWidth, kHeight});
        UIBuilder::AddImage(rect, UIArt::Panel, kCard, true);
        auto* cell = root.AddComponent<LayoutItemShop>();
        // Made before the ribbons and blocks because they register their fixed texts with it.
        auto* texts = root.AddComponent<FrontArt::KeyedTexts>();
        cell->Btn = root.AddComponent<engine::Button>();
        cell->Btn->SetOnClick([cell] { cell->OnBuy(); });

        // under the badges that hang over the card's top corners
        cell->Name = CardText(root, "Name", {0.5f, 1.0f}, {272.0f, 44.0f}, {0.0f, -22.0f}, 30, FrontArt::kGold);
        // the picture stands on a lit well, drawn at twice its size
        engine::RectTransform* well = UIBuilder::Rect(root, "Well", {0.5f, 1.0f}, {260.0f, 186.0f}, {0.0f, -62.0f});
        UIBuilder::AddImage(well, UIArt::Panel, kInk, true)->SetRaycastTarget(false);
        engine::RectTransform* holder = UIBuilder::Rect(*well->gameObject(), "ItemNode", {0.5f, 0.5f}, {96.0f, 96.0f});
        // 96 times 1.8 is 172.8, which still fits the well's height of 186.
        holder->transform()->SetLocalScale({1.8f, 1.8f, 1.0f});
        cell->ItemImg = UIBuilder::AddImage(UIBuilder::Rect(*holder->gameObject(), "ItemImg", {0.5f, 0.5f}, {96.0f, 96.0f}),
                                            UIArt::Square, engine::Color::white(), false);
        cell->ItemImg->SetRaycastTarget(false);
        cell->Desc = CardText(root, "Desc", {0.5f, 1.0f}, {268.0f, 62.0f}, {0.0f, -252.0f}, 21, engine::Color(0.82f, 0.85f, 0.93f, 1.0f));
        cell->Desc->SetWrap(true);

        cell->Recommend_Best = Ribbon(root, *texts, "Recommend_Best", FrontArt::kRed, "txt_shop_best");
        cell->Recommend_Popular = Ribbon(root, *texts, "Recommend_Popular", FrontArt::kBlue, "txt_shop_popular");
        // Sits in the corner opposite the ribbons, so a product can show a recommendation and a
        // sale together.
        cell->Discount = UIBuilder::Rect(root, "Discount", {1.0f, 1.0f}, {84.0f, 40.0f}, {10.0f, 10.0f});
        UIBuilder::AddImage(cell->Discount.get(), UIArt::Panel, FrontArt::kRed, true)->SetRaycastTarget(false);
        cell->DiscountValue = UIBuilder::AddLabel(UIBuilder::Fill(*cell->Discount->gameObject(), "DiscountValue", 4.0f, 2.0f, 4.0f, 2.0f),
                                                  26, engine::Color::white(), engine::TextAnchor::MiddleCenter);
        cell->Discount->gameObject()->SetActive(false);

        // The price blocks reach up to 16 + 58 = 74, so the counter at 80 stays clear of them.
        cell->LimitCount = UIBuilder::Rect(root, "LimitCount", {0.5f, 0.0f}, {150.0f, 28.0f}, {0.0f, 80.0f});
        UIBuilder::AddImage(cell->LimitCount.get(), UIArt::Panel, kInk, true)->SetRaycastTarget(false);
        cell->LimitCountText = UIBuilder::AddLabel(UIBuilder::Fill(*cell->LimitCount->gameObject(), "LimitCountText", 4.0f, 1.0f, 4.0f, 1.0f),
                                                   22, engine::Color(0.96f, 0.95f, 0.91f, 1.0f), engine::TextAnchor::MiddleCenter);
        cell->LimitCount->gameObject()->SetActive(false);

        cell->InfoBtn = UIBuilder::AddButton(root, "InfoBtn", {1.0f, 1.0f}, {44.0f, 44.0f}, {-26.0f, -76.0f}, FrontArt::kBlue);
        UIBuilder::ButtonLabel(cell->InfoBtn.get())->SetText("?");
        cell->InfoBtn->SetOnClick([cell] { cell->OnInfo(); });
        cell->InfoBtn->gameObject()->SetActive(false);

        const engine::Color gold(0.85f, 0.56f, 0.11f, 1.0f);
        // One variable serves all four priced blocks: each Block call overwrites it, so it has to
        // be stored in its Price field before the next call.
        engine::Label* label = nullptr;
        cell->Gold = Block(root, "Gold", gold, "ICON_CURRENCY_GOLD", &label);
        cell->PriceGold = label;
        cell->Mana = Block(root, "Mana", engine::Color(0.42f, 0.21f, 0.79f, 1.0f), "ICON_CURRENCY_MANADUST", &label);
        cell->PriceMana = label;
        cell->Cash = Block(root, "Cash", FrontArt::kGreen, "ICON_CURRENCY_GEM", &label);
        cell->PriceCash = label;
        cell->CashDiscount = Block(root, "CashDiscount", FrontArt::kGreen, "ICON_CURRENCY_GEM", &label);
        cell->PriceCashDiscount = label;
        // The blocks from here on carry fixed texts, so the card keeps no label for them.
        cell->AD = KeyedBlock(root, *texts, "AD", FrontArt::kBlue, "ICON_AD", "txt_free");
        const engine::Color grey(0.36f, 0.4f, 0.47f, 1.0f);
        cell->ADFinish = KeyedBlock(root, *texts, "ADFinish", grey, nullptr, "txt_shop_ad_finish");
        cell->Buyed = KeyedBlock(root, *texts, "Buyed", grey, nullptr, "txt_shop_sold_out");
        cell->Loading = KeyedBlock(root, *texts, "Loading", grey, nullptr, "txt_intro_loading");
        cell->FaultNetwork = KeyedBlock(root, *texts, "FaultNetwork", FrontArt::kRed, nullptr, "txt_shop_fault_network");
        cell->Fault = KeyedBlock(root, *texts, "Fault", FrontArt::kRed, nullptr, "txt_shop_fault_server");
        // over the price blocks' place
        engine::RectTransform* waitArea = UIBuilder::Rect(root, "WaitArea", {0.5f, 0.0f}, {264.0f, 58.0f}, {0.0f, 16.0f});
        // The area repeats the place and size used in Block; if one changes, the other has to
        // follow.
        cell->Wait = UIWaitMark::AddCover(*waitArea->gameObject());
    });
}
