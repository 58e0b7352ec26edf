#pragma once
// LayoutItemShop: a card of the shop window's list: the product's picture, name and
// description, its recommendation and sale badges, its purchase limit, and one price or state
// block: gold, mana dust, store price (with or without sale), a free offer by advert, the advert offer
// used up for today, sold out, loading, no network, or no server time. The card's button buys
// the product through the shop's buying rule; a fault block explains itself instead. While a
// store purchase waits for its answer the price carries the busy mark and the card refuses to
// sell.

#include <string>

#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/BaseLayoutItem.h"

class ShopInfo;
class UIWindowShop;

class LayoutItemShop final : public BaseLayoutItem {
public:
    static constexpr float kWidth = 300.0f;
    static constexpr float kHeight = 430.0f;

    // set on the template (all may be absent)
    engine::Ref<engine::Image> ItemImg;
    engine::Ref<engine::Label> Name, Desc;
    engine::Ref<engine::RectTransform> Recommend_Best, Recommend_Popular, Discount;
    engine::Ref<engine::Label> DiscountValue;
    engine::Ref<engine::RectTransform> LimitCount;
    engine::Ref<engine::Label> LimitCountText;
    engine::Ref<engine::RectTransform> AD, ADFinish, Gold, Mana, Cash, CashDiscount, Buyed, Loading, FaultNetwork, Fault;
    engine::Ref<engine::RectTransform> Wait;  // the busy mark over a price
    engine::Ref<engine::Label> PriceGold, PriceMana, PriceCash, PriceCashDiscount;
    engine::Ref<engine::Button> InfoBtn;
    engine::Ref<engine::Button> Btn;  // the cell's own button when not set

    const ShopInfo* Data = nullptr;
    engine::Ref<UIWindowShop> ShopWin;

    void Init(UIWindow* parentWin, engine::Transform* parent, int index) override;
    // the button interactable again, the price refreshed
    void UpdateItem() override;

    void UpdateInfo();
    void UpdatePrice();
    void UpdateLimitCount();
    // the busy mark over a shown price while a purchase waits (GameUtil::IsWaitShop)
    void UpdateWait();
    // true with network and a server time; otherwise shows the fault's block
    bool CheckNetwork();
    // while the server fault shows: the loading block in its place, the button shut
    void PlayLoading();
    void OnBuy();
    void OnInfo();

    // "{0}%" of the sale rate, rounded to the nearest integer (halves to the even one)
    static std::string SaleText(float rate);
    // the store's price of a store-priced row
    static std::string StorePrice(const ShopInfo& data);

    // the pool template "LayoutItemShop"
    static void RegisterTemplate();

protected:
    // a card shown again (a popup over the shop closed) shows fresh prices and limits
    void OnEnabled() override;

private:
    bool Shows(const engine::Ref<engine::RectTransform>& block) const;
};
