// The shop: its tabs list the rows of their product type by display order, the chest tab
// first with its description; each card shows the one price or state block that fits its
// row, the network and the server time; a fault explains itself when pressed. Its look is
// kept as build/shop-tab-chest.png, shop-tab-package.png, shop-tab-skin.png and shop-tab-char.png.
// A store purchase waiting for its answer marks the store prices of the lobby's windows busy.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/STRING.h"
#include "data/SHOP_INFO.h"
#include "engine/net/Reachability.h"
#include "engine/render/Texture.h"
#include "game/screens/ScreensFixture.h"
#include "profile/Server.h"
#include "profile/USER.h"
#include "screens/UIWindowCharacter.h"
#include "screens/UIWindowCharacterSkin.h"
#include "screens/UIWindowLobbyMain.h"
#include "screens/UIWindowShop.h"
#include "screens/UIWindowShopConfirm.h"
#include "screens/UIWindowUnlockItem.h"
#include "ui/LayoutItemCharacterSkin.h"
#include "support/WorldScene.h"
#include "world/GameUtil.h"
#include "ui/UIWindowNotice.h"
#include "ui/UIWindowTooltip.h"

namespace {

using screens_test::OnlineScreensFixture;

// Fixture whose helpers reach the shop through the window manager and read its cards by product
// id. A test enters the lobby, sets the server flag and the network, opens the shop from the hub
// and compares what the cards show with an expected string.
class ShopWindowTest : public OnlineScreensFixture {
protected:
    // Changes only the Valid flag, never the time itself. Without a Server instance it does
    // nothing and reports nothing, so the tests call it after EnterLobby.
    static void SetServer(bool valid) {
        if (Server* server = Server::Inst()) server->Data.Valid = valid;
    }
    // Goes through the hub's own handler, so the way into the shop is tested as well. Null means
    // that the hub is missing or the shop did not show; callers assert on the result before using
    // it. The window stays with the manager, the pointer is only borrowed.
    static UIWindowShop* OpenFromHub() {
        if (auto* hub = UIWindowManager::Find<UIWindowLobbyMain>()) hub->OnShop();
        return UIWindowManager::IsShow<UIWindowShop>() ? UIWindowManager::Find<UIWindowShop>() : nullptr;
    }
    // Keeps the order of DataList, so comparing the result checks the sorting as well as which
    // rows are listed.
    static std::vector<std::string> Listed(const UIWindowShop& shop) {
        std::vector<std::string> ids;
        for (const ShopInfo* row : shop.DataList) ids.push_back(row->ProductID());
        return ids;
    }
    // Finds a card among those of the current tab only, so the row's tab has to be chosen first;
    // otherwise the result is null. Empty cells and cells without a row are passed over.
    static LayoutItemShop* CellOf(UIWindowShop& shop, const std::string& id) {
        for (const auto& cell : shop.LayoutItemList) {
            if (cell && cell->Data && cell->Data->ProductID() == id) return cell.get();
        }
        return nullptr;
    }
    // the names of the price and state blocks the card shows, joined by '+'
    static std::string Blocks(const LayoutItemShop& cell) {
        // Names are joined in the order of the table below, whichever block was switched on first.
        // Since the tests compare the whole string, a block left on by mistake fails too: gold and
        // cash together read "gold+cash", which matches neither "gold" nor "cash".
        std::string shown;
        for (const auto& [name, block] :
             {std::pair{"ad", cell.AD.get()}, {"adfinish", cell.ADFinish.get()}, {"gold", cell.Gold.get()}, {"mana", cell.Mana.get()},
              {"cash", cell.Cash.get()}, {"sale", cell.CashDiscount.get()}, {"soldout", cell.Buyed.get()},
              {"loading", cell.Loading.get()}, {"network", cell.FaultNetwork.get()}, {"server", cell.Fault.get()}}) {
            if (block->gameObject()->activeSelf()) shown += shown.empty() ? name : std::string("+") + name;
        }
        return shown;
    }
    // Runs two frames before the capture so that a tab chosen just before has been updated and
    // drawn.
    void Shot(const char* file) {
        Frames(2);
        engine::Texture2D frame(1, 1);
        testing_support::SaveShot(file, frame);
    }
};

// Tabs are switched through their toggles here, not by calling OnTab, so the link from toggle to
// list is covered as well.
TEST_F(ShopWindowTest, TheHubOpensTheChestTabFirstAndEachTabListsItsTypeByDisplayOrder) {
    ASSERT_TRUE(EnterLobby());
    SetServer(true);
    UIWindowShop* shop = OpenFromHub();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->CurType(), eProductType::Chest);
    EXPECT_TRUE(shop->Tabs[0]->isOn());
    EXPECT_EQ(Listed(*shop), (std::vector<std::string>{"1001", "1002", "1003", "1004", "1005"}));
    // One cell for each of the five rows listed; leftover or missing cells would change the count.
    EXPECT_EQ(shop->LayoutItemList.size(), 5u);
    EXPECT_EQ(shop->Desc->text(), STRING::Get("txt_shop_desc_chest"));
    // The fade runs over several frames, so the alpha is polled instead of read once.
    ASSERT_TRUE(RunUntil([shop] { return shop->GroupDesc->alpha() == 1.0f; })) << "the description fades in";
    // three free chests a day remain: the chest tab carries its badge, the card tab none
    EXPECT_TRUE(shop->NotificationChest->gameObject()->activeSelf());
    EXPECT_FALSE(shop->NotificationCard->gameObject()->activeSelf());
    Shot("shop-tab-chest.png");

    // The enum value is used as the index into Tabs, so the toggles have to stand in the order of
    // eProductType. Chest is checked at index 0 above.
    shop->Tabs[static_cast<int>(eProductType::Package)]->SetIsOn(true);
    EXPECT_EQ(shop->CurType(), eProductType::Package);
    EXPECT_EQ(Listed(*shop), (std::vector<std::string>{"2001", "2002", "2003", "2004"}));
    EXPECT_EQ(shop->Desc->text(), STRING::Get("txt_shop_desc_item"));
    Shot("shop-tab-package.png");
    shop->Tabs[static_cast<int>(eProductType::Skin)]->SetIsOn(true);
    EXPECT_EQ(Listed(*shop), (std::vector<std::string>{"4002", "4003", "4005"}));
    Shot("shop-tab-skin.png");

    shop->Tabs[static_cast<int>(eProductType::Char)]->SetIsOn(true);
    EXPECT_EQ(Listed(*shop), (std::vector<std::string>{"5001"}));
    Shot("shop-tab-char.png");

    // the card tab has no description: it fades away
    shop->Tabs[static_cast<int>(eProductType::Card)]->SetIsOn(true);
    EXPECT_EQ(Listed(*shop), (std::vector<std::string>{"3001"}));
    EXPECT_TRUE(RunUntil([shop] { return shop->GroupDesc->alpha() == 0.0f; }));

    // shown again, the shop keeps its tab
    shop->Close();
    // The same pointer is expected, because the window is hidden and reused rather than built
    // again. That is how the chosen tab outlives a close.
    ASSERT_EQ(OpenFromHub(), shop);
    EXPECT_EQ(shop->CurType(), eProductType::Card);
    EXPECT_EQ(Listed(*shop), (std::vector<std::string>{"3001"}));
}

// Runs every case on one open shop: reset the profile, apply limit, network and server, then
// refresh the card and read its blocks. No case may depend on what the one before it left behind.
TEST_F(ShopWindowTest, EachCardShowsTheBlockOfItsPriceKindNetworkServerAndLimit) {
    ASSERT_TRUE(EnterLobby());
    SetServer(true);
    UIWindowShop* shop = OpenFromHub();
    ASSERT_NE(shop, nullptr);
    // SoldOut means that the row's limit has been reached, whether it counts for good or for one
    // day.
    enum class Limit { Open, SoldOut };
    // The tab must be the one that lists the row, or CellOf finds no card. The last field is the
    // exact string Blocks has to return.
    struct Case {
        const char* row;
        eProductType tab;
        bool network;
        bool server;
        Limit limit;
        const char* blocks;
    };
    // The table fixes which state wins. 1005 needs both network and server, so losing either one
    // replaces "cash" with that fault. A reached limit outranks both: 1003 with neither network
    // nor server still reads "adfinish", and 2001 reads "soldout". For gold rows the link does not
    // matter, and a daily limit does not hide the price either.
    const Case cases[] = {
        {"1001", eProductType::Chest, true, true, Limit::Open, "gold"},
        {"1001", eProductType::Chest, false, false, Limit::Open, "gold"},  // gold needs neither
        {"1004", eProductType::Chest, false, true, Limit::Open, "mana"},
        {"1005", eProductType::Chest, true, true, Limit::Open, "cash"},
        {"1005", eProductType::Chest, false, true, Limit::Open, "network"},
        {"1005", eProductType::Chest, true, false, Limit::Open, "server"},
        {"1003", eProductType::Chest, true, true, Limit::Open, "ad"},
        {"1003", eProductType::Chest, false, true, Limit::Open, "network"},
        {"1003", eProductType::Chest, true, false, Limit::Open, "server"},
        {"1003", eProductType::Chest, false, false, Limit::SoldOut, "adfinish"},  // used up today, whatever the link
        {"2001", eProductType::Package, true, true, Limit::Open, "sale"},
        {"2001", eProductType::Package, true, true, Limit::SoldOut, "soldout"},
        {"2001", eProductType::Package, false, false, Limit::SoldOut, "soldout"},
        {"2002", eProductType::Package, true, true, Limit::SoldOut, "gold"},  // a daily row used up keeps its price
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " network " + std::to_string(c.network) + " server " + std::to_string(c.server));
        // All cases share one profile. Without clearing both records, purchases of an earlier case
        // would count towards the limit of a later one, such as 2001 appearing twice as sold out.
        USER::Data().BuyedItems.clear();
        USER::Data().ShopLimits.clear();
        const ShopInfo* row = SHOP_INFO::Get(c.row);
        ASSERT_NE(row, nullptr);
        if (c.limit == Limit::SoldOut) {
            // Uses up the limit one purchase at a time, in the record that fits its type: a limit
            // of 3 becomes three BuyedItems entries or three daily counts. A row without a limit
            // gets neither and stays open.
            for (int i = 0; i < row->LimitedValue(); ++i) {
                if (row->LimitedType == eLimitedType::Limit) USER::Data().BuyedItems.emplace_back(row->ProductID(), "");
                if (row->LimitedType == eLimitedType::Daily) USER::CountUpShopLimit(row->ProductID(), eLimitedType::Daily, row->LimitedValue());
            }
        }
        // Set explicitly for both outcomes, so the override of the case before never carries over.
        engine::Reachability::SetOverride(c.network ? engine::NetworkReachability::CarrierData : engine::NetworkReachability::NotReachable);
        SetServer(c.server);
        // The tab changes only when the case needs another one. The card is looked up afterwards
        // because the cells then carry other rows.
        if (shop->CurType() != c.tab) shop->OnTab(c.tab);
        LayoutItemShop* cell = CellOf(*shop, c.row);
        ASSERT_NE(cell, nullptr);
        // Profile, network and server were changed directly above, so the card is told to read
        // them again before it is checked.
        cell->UpdatePrice();
        cell->UpdateLimitCount();
        EXPECT_EQ(Blocks(*cell), c.blocks);
        // The text reads used over allowed, so a row with a limit of 3 shows "3/3" once it is sold
        // out.
        if (row->LimitedType != eLimitedType::None && c.limit == Limit::SoldOut) {
            EXPECT_EQ(cell->LimitCountText->text(), std::to_string(row->LimitedValue()) + "/" + std::to_string(row->LimitedValue()));
        }
    }
}

// The three fractions are exact in binary, so the first two are true ties: 12.5 goes down to 12
// and 37.5 goes up to 38. Rounding halves up would give 13% for the first, and cutting off the
// fraction would give 37% for the second.
TEST_F(ShopWindowTest, TheSaleReadsAsRoundedPercentHalvesToTheEvenOne) {
    EXPECT_EQ(LayoutItemShop::SaleText(0.125f), "12%");
    EXPECT_EQ(LayoutItemShop::SaleText(0.375f), "38%");
    EXPECT_EQ(LayoutItemShop::SaleText(0.5f), "50%");

    ASSERT_TRUE(EnterLobby());
    SetServer(true);
    UIWindowShop* shop = OpenFromHub();
    ASSERT_NE(shop, nullptr);
    LayoutItemShop* onSale = CellOf(*shop, "1002");
    ASSERT_NE(onSale, nullptr);
    EXPECT_TRUE(onSale->Discount->gameObject()->activeSelf());
    EXPECT_EQ(onSale->DiscountValue->text(), "9%");
    EXPECT_TRUE(onSale->Recommend_Best->gameObject()->activeSelf());
    // The plain chest is the counterpart: its discount mark has to be hidden, not merely empty.
    EXPECT_FALSE(CellOf(*shop, "1001")->Discount->gameObject()->activeSelf());
    EXPECT_TRUE(CellOf(*shop, "1004")->InfoBtn->gameObject()->activeSelf()) << "the elite chest tells its guarantee";
    EXPECT_FALSE(CellOf(*shop, "1001")->InfoBtn->gameObject()->activeSelf());
    // Only a row with the info button leads here; the click has to open the tooltip with the text
    // of the elite chest.
    CellOf(*shop, "1004")->InfoBtn->Click();
    ASSERT_TRUE(UIWindowManager::IsShow<UIWindowTooltip>());
    EXPECT_EQ(UIWindowManager::Find<UIWindowTooltip>()->Contents->text(), STRING::Get("TXT_SHOP_INFO_ELITE"));
}

// Takes one store card through its states in order: network fault, server fault, loading and back
// to its price. The same card pointer is used throughout, so refreshing must not replace the
// cells.
TEST_F(ShopWindowTest, AFaultExplainsItselfAndTheServerFaultLoadsAgain) {
    ASSERT_TRUE(EnterLobby());
    SetServer(true);
    // Set before the shop opens, so the card has the fault from its first update and no refresh is
    // needed.
    engine::Reachability::SetOverride(engine::NetworkReachability::NotReachable);
    UIWindowShop* shop = OpenFromHub();
    ASSERT_NE(shop, nullptr);
    LayoutItemShop* cash = CellOf(*shop, "1005");
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(Blocks(*cash), "network");
    // Remembered so that the press can be shown to end at the notice without touching the purse.
    const int gold = USER::Data().GetGold();
    cash->Btn->Click();
    ASSERT_TRUE(NOTICE::IsShow());
    EXPECT_EQ(UIWindowManager::Find<UIWindowNotice>()->Note->text(), STRING::Get("txt_warning_network"));
    EXPECT_EQ(USER::Data().GetGold(), gold);

    // no server time: pressing puts every faulty card into loading and asks again
    engine::Reachability::SetOverride(engine::NetworkReachability::LocalArea);
    // The network is back by now, which leaves the server as the only fault. UpdateItemAll then
    // makes the cards show it.
    SetServer(false);
    shop->UpdateItemAll();
    ASSERT_EQ(Blocks(*cash), "server");
    ASSERT_EQ(Blocks(*CellOf(*shop, "1003")), "server");
    // One card is pressed, yet 1003 must change as well, so the handler has to reach beyond its
    // own cell. The notice text is replaced by the one for loading.
    cash->OnBuy();
    EXPECT_EQ(UIWindowManager::Find<UIWindowNotice>()->Note->text(), STRING::Get("txt_load_serverdata"));
    EXPECT_EQ(Blocks(*cash), "loading");
    EXPECT_EQ(Blocks(*CellOf(*shop, "1003")), "loading");
    // The button stays locked while loading and is released by the refresh below.
    EXPECT_FALSE(cash->Btn->interactable());
    EXPECT_EQ(Blocks(*CellOf(*shop, "1001")), "gold") << "a gold card is not touched";
    // the cards come back when the window refreshes them
    SetServer(true);
    // The flag is set by hand in place of an answer; this call makes the cards read it and leave
    // the loading state.
    shop->UpdateItemAll();
    EXPECT_EQ(Blocks(*cash), "cash");
    EXPECT_TRUE(cash->Btn->interactable());
}

// Follows the waiting flag in GameUtil through each window with store prices. The shop and the
// skin window are tested with a real question in the confirm window, the character window and the
// hub by setting the flag directly.
TEST_F(ShopWindowTest, AStorePurchaseMarksTheStorePricesBusyUntilAnsweredAndNoCardSellsMeanwhile) {
    // The purse is filled so that a refused gold card points to the pending purchase and not to a
    // lack of gold.
    ASSERT_TRUE(EnterLobby([](UserData& user) { user.SetGold(50000); }));
    SetServer(true);
    UIWindowShop* shop = OpenFromHub();
    ASSERT_NE(shop, nullptr);
    LayoutItemShop* store = CellOf(*shop, "1005");
    LayoutItemShop* gold = CellOf(*shop, "1001");
    ASSERT_TRUE(store && gold);
    ASSERT_EQ(Blocks(*store), "cash");
    auto* confirm = UIWindowManager::Find<UIWindowShopConfirm>();
    // A missing mark counts as not busy, so it is the checks for true that prove the mark exists.
    auto busy = [](const engine::RectTransform* wait) { return wait && wait->gameObject()->activeSelf(); };
    EXPECT_FALSE(busy(store->Wait.get()));

    // asked: every price of the shop carries the mark, and a card pressed meanwhile only says so
    store->Btn->Click();
    ASSERT_TRUE(confirm->IsAsking());
    EXPECT_TRUE(GameUtil::IsWaitShop);
    EXPECT_TRUE(busy(store->Wait.get()));
    EXPECT_TRUE(busy(gold->Wait.get()));
    const int goldBefore = USER::Data().GetGold();
    // Calls the handler itself, so the refusal has to come from OnBuy and not from a locked
    // button. The first question must survive it.
    gold->OnBuy();
    ASSERT_TRUE(NOTICE::IsShow());
    EXPECT_EQ(UIWindowManager::Find<UIWindowNotice>()->Note->text(), STRING::Get("txt_awaiting_purchase"));
    EXPECT_TRUE(confirm->IsAsking()) << "still the first question";
    EXPECT_EQ(USER::Data().GetGold(), goldBefore);

    // granted: the reveal covers the shop, which clears its marks when it shows again
    confirm->OnOK();
    EXPECT_FALSE(GameUtil::IsWaitShop);
    auto* reveal = UIWindowManager::Find<UIWindowUnlockItem>();
    ASSERT_TRUE(reveal && reveal->IsShow());
    UIWindowManager::Close<UIWindowUnlockItem>();
    // The shop comes back only after the reveal has closed, so its return is awaited before the
    // marks are read.
    ASSERT_TRUE(RunUntil([shop] { return shop->IsShow(); }));
    EXPECT_FALSE(busy(store->Wait.get()));
    EXPECT_FALSE(busy(gold->Wait.get()));
    gold->OnBuy();
    EXPECT_TRUE(confirm->IsAsking()) << "a card sells again";
    // Withdraws the second question, so nothing is pending when the skin window is tested.
    confirm->Close();
    shop->Close();

    // the skin window's store button: marked while asked, cleared by the answer no
    auto* skins = UIWindowManager::Find<UIWindowCharacterSkin>();
    skins->Show(std::string("1"));
    ASSERT_TRUE(skins->IsShow());
    LayoutItemCharacterSkin* polar = nullptr;
    // The cell is found by its item id, so its place in the list may change without breaking the
    // test.
    for (const auto& cell : skins->LayoutItemList) {
        if (cell && cell->ItemData && cell->ItemData->ItemID() == "40005") polar = cell.get();
    }
    ASSERT_NE(polar, nullptr);
    skins->OnSelectItem(polar);
    ASSERT_TRUE(skins->BuyBtn->gameObject()->activeSelf());
    EXPECT_FALSE(busy(skins->BuyWait.get()));
    skins->BuyBtn->Click();
    ASSERT_TRUE(confirm->IsAsking());
    EXPECT_TRUE(busy(skins->BuyWait.get()));
    // Closing the confirm window counts as the answer no: the flag must drop at once, with the
    // skin window still showing and its mark gone.
    confirm->Close();
    EXPECT_FALSE(GameUtil::IsWaitShop);
    ASSERT_TRUE(skins->IsShow());
    EXPECT_FALSE(busy(skins->BuyWait.get()));
    skins->Close();

    // the character window and the hub, shown when a purchase starts and ends
    auto* character = UIWindowManager::Show<UIWindowCharacter>();
    ASSERT_TRUE(character && character->IsShow());
    UIWindowLobbyMain* hub = UIWindowManager::Find<UIWindowLobbyMain>();
    // Both marks, for the plain and the reduced price, have to follow the flag together, whichever
    // price is on show.
    GameUtil::SetWaitShop(true);
    EXPECT_TRUE(busy(character->BuyWait.get()) && busy(character->BuyDiscountWait.get()));
    GameUtil::SetWaitShop(false);
    EXPECT_FALSE(busy(character->BuyWait.get()) || busy(character->BuyDiscountWait.get()));
    character->Close();
    // The hub has to be showing again before the flag is raised, since this part tests the marks
    // of a visible window.
    ASSERT_TRUE(RunUntil([hub] { return hub->IsShow(); }));
    GameUtil::SetWaitShop(true);
    EXPECT_TRUE(busy(hub->BuyWait.get()) && busy(hub->BuyDiscountWait.get()));
    GameUtil::SetWaitShop(false);
    // Joined with "or", so one mark left on is enough to fail.
    EXPECT_FALSE(busy(hub->BuyWait.get()) || busy(hub->BuyDiscountWait.get()));
}

}  // namespace
