// The reward reveal: one reward at a time with Next counting what is left and Home on the
// last, close refused before that; a duplicate's mana dust refund; each completed collection
// shown once, on the reward that completed it; the skip; the buy-again button of a free row;
// and a chest bought in the shop, revealed and kept in the profile. The reveal at rest is kept
// as build/shop-reveal.png, shop-reveal-char.png and shop-reveal-epic.png.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/STRING.h"
#include "core/UtilLabel.h"
#include "core/eLanguage.h"
#include "data/SHOP_INFO.h"
#include "engine/net/Reachability.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"
#include "game/screens/ScreensFixture.h"
#include "profile/Server.h"
#include "profile/USER.h"
#include "profile/UserChar.h"
#include "screens/UIWindowLobbyMain.h"
#include "screens/UIWindowShop.h"
#include "screens/UIWindowShopConfirm.h"
#include "screens/UIWindowUnlockItem.h"
#include "support/WorldScene.h"
#include "ui/UIItemUnlockCollection.h"
#include "ui/UIMainChar.h"
#include "world/GameUtil.h"

namespace {

using screens_test::OnlineScreensFixture;

// Some tests hand their own rewards to the window through ShowRewards. The free row, the chest and
// the character go through the real purchase calls, so those also cover the way from a purchase to
// its reveal.
class RevealWindowTest : public OnlineScreensFixture {
protected:
    // A window that is found need not be on screen: ShowRewards fetches it this way before showing
    // it. Showing() is the question to ask for that.
    static UIWindowUnlockItem* Reveal() { return UIWindowManager::Find<UIWindowUnlockItem>(); }
    static bool Showing() { return UIWindowManager::IsShow<UIWindowUnlockItem>(); }
    // A null button counts as not shown, as does a null block in the overload below.
    static bool Shown(const engine::Ref<engine::Button>& button) { return button && button->gameObject()->activeSelf(); }
    static bool Shown(const engine::Ref<engine::RectTransform>& block) { return block && block->gameObject()->activeSelf(); }
    // the reveal at rest: its animation ran to the end, on real time
    static bool AtRest(UIWindowUnlockItem* reveal) {
        // Both conditions are needed: IsPlaying tells that the animation has ended, the alpha that
        // the group of buttons is fully visible.
        return RunUntil([reveal] { return !reveal->IsPlaying && reveal->GroupBtn->alpha() == 1.0f; });
    }
    // Returns null only when the window does not exist. If Create yields nothing, the window comes
    // back without having been shown. An empty shopID picks the form without a shop row, so
    // nothing can be bought again from that reveal.
    static UIWindowUnlockItem* ShowRewards(std::vector<UnlockData> rewards, std::string_view shopID = {}) {
        UIWindowUnlockItem* reveal = Reveal();
        if (!reveal) return nullptr;
        std::optional<UnlockOpenData> open =
            shopID.empty() ? UnlockOpenData::Create(std::move(rewards)) : UnlockOpenData::Create(shopID, std::move(rewards));
        if (open) reveal->Show(std::move(*open));
        return reveal;
    }
};

TEST_F(RevealWindowTest, FourRewardsCountDownOnNextThenHomeAndCloseWaitsForTheLast) {
    ASSERT_TRUE(EnterLobby());
    UIWindowUnlockItem::Cache();
    UIWindowUnlockItem* reveal = ShowRewards({UnlockData::CreateItem("10001", true), UnlockData::CreateItem("20001", true),
                                              UnlockData::CreateItem("21001", true), UnlockData::CreateGold(500)});
    ASSERT_NE(reveal, nullptr);
    ASSERT_TRUE(Showing());
    // Four rewards: the first on screen leaves 3, and each click on Next takes one off. The click
    // at "1" brings up the fourth, which is checked after the loop.
    for (const char* left : {"3", "2", "1"}) {
        SCOPED_TRACE(left);
        ASSERT_TRUE(AtRest(reveal));
        EXPECT_TRUE(Shown(reveal->NextBtn));
        EXPECT_FALSE(Shown(reveal->HomeBtn));
        EXPECT_EQ(reveal->ReaminNext->text(), left);
        // The refusal must also leave the reveal as it was, since the click on Next right after it
        // has to move on by exactly one reward.
        reveal->Close();
        EXPECT_TRUE(Showing()) << "closing is refused while rewards remain";
        reveal->NextBtn->Click();
    }
    ASSERT_TRUE(AtRest(reveal));
    EXPECT_EQ(reveal->ItemName->text(), "500 " + STRING::Get("txt_gold"));
    EXPECT_FALSE(Shown(reveal->NextBtn));
    EXPECT_TRUE(Shown(reveal->HomeBtn));
    EXPECT_FALSE(Shown(reveal->GoldBtn)) << "no shop row, nothing to buy again";
    reveal->HomeBtn->Click();
    EXPECT_FALSE(Showing());
}

TEST_F(RevealWindowTest, ADuplicateShowsItsRefundAndACollectionShowsOnceOnTheRewardThatCompletedIt) {
    ASSERT_TRUE(EnterLobby());
    // every member of two collections but one each
    for (const char* id : {"10003", "14003", "20011", "12002", "12003", "20013"}) USER::Inventory().AddItem(id);
    // The order counts: the inventory is prepared first, and the two items that complete a
    // collection are added only after Cache. Both completions are then expected to be shown as
    // new.
    UIWindowUnlockItem::Cache();
    // AddItem answers true for an item not owned before. 10003 is in the inventory already, so its
    // answer is false, and these answers go into the records as their new flag.
    const bool firstNew = USER::AddItem("20015", 1);
    const bool secondNew = USER::AddItem("21013", 1);
    const bool again = USER::AddItem("10003", 1);
    ASSERT_TRUE(firstNew && secondNew);
    ASSERT_FALSE(again);
    UIWindowUnlockItem* reveal = ShowRewards({UnlockData::CreateItem("20015", firstNew), UnlockData::CreateItem("21013", secondNew),
                                              UnlockData::CreateItem("10003", again), UnlockData::CreateItem("20015", false)});
    ASSERT_NE(reveal, nullptr);
    // What each record should show, in the order given to ShowRewards. A refund of 0 means the
    // dust block is hidden: the duplicate of 10003 shows 60 and the repeat of 20015 shows 150.
    struct Step {
        bool isNew;
        int refund;
        std::size_t collections;
    };
    // the last record repeats the first item: its collection is not shown twice
    const Step steps[] = {{true, 0, 1}, {true, 0, 1}, {false, 60, 0}, {false, 150, 0}};
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        // Brings the reward to rest at once, so the loop does not have to wait for four
        // animations.
        reveal->OnSkip();
        EXPECT_EQ(Shown(reveal->New), steps[i].isNew);
        EXPECT_EQ(Shown(reveal->ManaDust), steps[i].refund > 0);
        if (steps[i].refund > 0) EXPECT_EQ(reveal->ManaDustCount->text(), std::to_string(steps[i].refund));
        EXPECT_EQ(reveal->CollectionItems.size(), steps[i].collections);
        EXPECT_EQ(Shown(reveal->Collection), steps[i].collections > 0);
        // Not called after the last record: at i = 3 the test 4 < 4 fails, and the window is left
        // through OnHome instead.
        if (i + 1 < std::size(steps)) reveal->OnNext();
    }
    reveal->OnHome();
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(UIWindowUnlockItem::CachedCollections.empty()) << "closing forgets the collections shown";
}

TEST_F(RevealWindowTest, SkipShowsTheRewardAtRestAndDoesNothingOnceItRests) {
    ASSERT_TRUE(EnterLobby());
    UIWindowUnlockItem::Cache();
    // Two rewards, so that the first rests with Next showing and the second with Home.
    UIWindowUnlockItem* reveal = ShowRewards({UnlockData::CreateMana(300), UnlockData::CreateGold(200)});
    ASSERT_NE(reveal, nullptr);
    // Holds right after Show, with no frame in between: the animation counts as playing from the
    // start, which is what lets a skip work immediately.
    ASSERT_TRUE(reveal->IsPlaying);
    EXPECT_FALSE(reveal->ItemGrade->gameObject()->activeSelf()) << "the frame waits for its first step";
    reveal->OnSkip();
    EXPECT_FALSE(reveal->IsPlaying);
    EXPECT_TRUE(reveal->ItemGrade->gameObject()->activeSelf());
    // An exact comparison of floats, so the skip has to set the resting height itself and not
    // merely come near it.
    EXPECT_EQ(reveal->ItemGrade->GetComponent<engine::RectTransform>()->anchoredPosition().y, UIWindowUnlockItem::kRestY);
    EXPECT_TRUE(reveal->ManaImg->gameObject()->activeSelf());
    // For mana the resting size is met by the scale of the picture. For a character, in the avatar
    // test below, the same field is met by the size of its image.
    EXPECT_EQ(reveal->ManaImg->transform()->localScale().x, reveal->DfSize.x);
    EXPECT_EQ(reveal->ItemName->color().a, 1.0f);
    EXPECT_EQ(reveal->GroupBtn->alpha(), 1.0f);
    EXPECT_TRUE(Shown(reveal->NextBtn));
    // frames later the stopped animation does not move anything again
    Frames(30);
    EXPECT_EQ(reveal->ItemGrade->GetComponent<engine::RectTransform>()->anchoredPosition().y, UIWindowUnlockItem::kRestY);

    reveal->OnNext();
    ASSERT_TRUE(AtRest(reveal));
    // This is the last reward, so a skip that also moved on would close the window or change the
    // name checked below.
    reveal->OnSkip();
    EXPECT_TRUE(Shown(reveal->HomeBtn)) << "a skip at rest changes nothing";
    EXPECT_EQ(reveal->ItemName->text(), "200 " + STRING::Get("txt_gold"));
}

TEST_F(RevealWindowTest, AFreeRowOffersItselfAgainUntilItsDailyLimit) {
    ASSERT_TRUE(EnterLobby());
    if (Server* server = Server::Inst()) server->Data.Valid = true;
    USER::Data().BuyedItems.emplace_back("3003", "");  // no adverts: a free row is granted at once
    const ShopInfo* free = SHOP_INFO::Get("1003");
    ASSERT_NE(free, nullptr);
    // Checked first because everything below counts on it: 1/3, 2/3, and no button after the
    // third. A changed table fails here with a plain reason.
    ASSERT_EQ(free->LimitedValue(), 3);
    GameUtil::BuyShop(free, nullptr);
    UIWindowUnlockItem* reveal = Reveal();
    ASSERT_TRUE(Showing());
    reveal->OnSkip();
    EXPECT_TRUE(Shown(reveal->HomeBtn));
    ASSERT_TRUE(Shown(reveal->FreeBtn));
    EXPECT_EQ(reveal->FreeCount->text(), STRING::Get("txt_free") + " 1/3");
    // The second grant is revealed in the same window, so the pointer stays good, but its
    // animation starts again and has to be skipped again.
    reveal->FreeBtn->Click();
    reveal->OnSkip();
    EXPECT_EQ(reveal->FreeCount->text(), STRING::Get("txt_free") + " 2/3");
    reveal->FreeBtn->Click();
    reveal->OnSkip();
    EXPECT_TRUE(Shown(reveal->HomeBtn));
    EXPECT_FALSE(Shown(reveal->FreeBtn)) << "the day's three are used";
    // One grant through BuyShop and two through the button make three.
    EXPECT_EQ(USER::GetShopLimit("1003")->Count, 3);
}

TEST_F(RevealWindowTest, AChestBoughtInTheShopIsRevealedAndKeptInTheProfile) {
    // Enough for exactly two chests at 1,500: the gold goes from 3000 to 1500 and then to 0, which
    // is why the buy-again button is there after the first and gone after the second.
    ASSERT_TRUE(EnterLobby([](UserData& user) { user.SetGold(3000); }));
    auto* hub = UIWindowManager::Find<UIWindowLobbyMain>();
    ASSERT_NE(hub, nullptr);
    hub->OnShop();
    auto* shop = UIWindowManager::Find<UIWindowShop>();
    ASSERT_TRUE(UIWindowManager::IsShow<UIWindowShop>());
    LayoutItemShop* chest = nullptr;
    for (const auto& cell : shop->LayoutItemList) {
        // Cells may be null or hold no row, so both are checked before the product is read.
        if (cell && cell->Data && cell->Data->ProductID() == "1001") chest = cell.get();
    }
    ASSERT_NE(chest, nullptr);
    // Counted before the purchase, because what the chest will hold is not known beforehand.
    const std::size_t owned = USER::Inventory().Items.size();
    chest->Btn->Click();
    auto* confirm = UIWindowManager::Find<UIWindowShopConfirm>();
    ASSERT_TRUE(confirm && confirm->IsAsking());
    EXPECT_EQ(confirm->PriceGold->text(), "1,500");
    confirm->OnOK();

    ASSERT_TRUE(Showing());
    UIWindowUnlockItem* reveal = Reveal();
    ASSERT_EQ(reveal->MyData.Items.size(), 1u);
    // Compares the pointers: the reveal must carry the very row that was clicked, which its
    // buy-again button then uses.
    ASSERT_EQ(reveal->MyData.ShopData, chest->Data);
    // A copy, as the second purchase puts new contents into MyData.
    const UnlockData drawn = reveal->MyData.Items.front();
    EXPECT_EQ(drawn.UnlockType(), eUnlockType::Item);
    EXPECT_TRUE(USER::Inventory().HasItem(drawn.ItemID));
    // The draw may be an item already owned. A new one raises the count by one, a duplicate leaves
    // it as it was, and both are right.
    EXPECT_EQ(USER::Inventory().Items.size(), owned + (drawn.IsNew ? 1u : 0u));
    EXPECT_EQ(USER::Data().GetGold(), 1500);
    ASSERT_TRUE(AtRest(reveal));
    EXPECT_TRUE(Shown(reveal->HomeBtn));
    ASSERT_TRUE(Shown(reveal->GoldBtn)) << "1,500 gold left buys it again";
    // The reveal writes the price without a separator, while the confirmation above writes 1,500.
    EXPECT_EQ(reveal->GoldPrice->text(), "1500");
    Frames(2);
    engine::Texture2D frame(1, 1);
    testing_support::SaveShot("shop-reveal.png", frame);

    // bought again from the reveal: the confirmation over it, then the new chest in its place
    reveal->GoldBtn->Click();
    ASSERT_TRUE(confirm->IsAsking());
    confirm->OnOK();
    ASSERT_TRUE(Showing());
    EXPECT_EQ(USER::Data().GetGold(), 0);
    // Still one record: the second chest replaces the first instead of being added to it.
    ASSERT_EQ(reveal->MyData.Items.size(), 1u);
    EXPECT_TRUE(USER::Inventory().HasItem(reveal->MyData.Items.front().ItemID));
    ASSERT_TRUE(AtRest(reveal));
    EXPECT_FALSE(Shown(reveal->GoldBtn)) << "no gold left for a third";
    reveal->HomeBtn->Click();
    EXPECT_FALSE(Showing());
    EXPECT_TRUE(UIWindowManager::IsShow<UIWindowShop>()) << "home goes back to the shop it came from";
}

TEST_F(RevealWindowTest, ACharacterBoughtForGoldLandsAsALiveAvatarAndAnEpicItemInItsBurst) {
    ASSERT_TRUE(EnterLobby([](UserData& user) { user.SetGold(3000); }));
    GameUtil::BuyChar("2", nullptr);
    auto* confirm = UIWindowManager::Find<UIWindowShopConfirm>();
    ASSERT_TRUE(confirm && confirm->IsAsking());
    confirm->OnOK();
    ASSERT_TRUE(Showing());
    UIWindowUnlockItem* reveal = Reveal();
    ASSERT_TRUE(AtRest(reveal));
    ASSERT_NE(reveal->MainChar, nullptr);
    EXPECT_TRUE(reveal->MainChar->gameObject()->activeSelf());
    EXPECT_EQ(reveal->DfSize.x, UIWindowUnlockItem::kAvatarSize);
    EXPECT_EQ(Extension::GetSize(reveal->MainChar->Img.get()).x, UIWindowUnlockItem::kAvatarSize)
        << "the avatar lands at its resting size";
    EXPECT_TRUE(Shown(reveal->New)) << "a character is always new";
    EXPECT_FALSE(USER::GetChar("2")->Locked);
    Frames(2);
    engine::Texture2D frame(1, 1);
    testing_support::SaveShot("shop-reveal-char.png", frame);
    // The character's reveal is closed before the next one is shown in the same window.
    reveal->OnHome();

    // an epic item: its burst plays behind the frame
    UIWindowUnlockItem::Cache();
    // The item is granted while the argument is worked out, so the record gets the true answer on
    // whether it is new. The returned pointer is not needed, since reveal is the same window.
    ShowRewards({UnlockData::CreateItem("20011", USER::AddItem("20011", 1))});
    reveal->OnSkip();
    EXPECT_EQ(reveal->Eff, reveal->EffEpic);
    EXPECT_TRUE(reveal->EffEpic->gameObject()->activeSelf());
    EXPECT_FALSE(reveal->EffLegendary->gameObject()->activeSelf());
    Frames(2);
    testing_support::SaveShot("shop-reveal-epic.png", frame);
}

TEST_F(RevealWindowTest, AStorePricedRowInKoreanShowsTheTermsLineWhichOpensTheTermsPage) {
    auto* confirm = UIWindowManager::Find<UIWindowShopConfirm>();
    ASSERT_NE(confirm, nullptr);
    ShopInfo cash;
    cash.PriceType = ePriceType::Cash;
    std::vector<std::string> opened;
    const engine::Application::UrlLauncher before = engine::Application::SetUrlLauncher([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    const eLanguage language = USER::Option().Language;
    std::vector<bool> answers;
    const auto answer = [&](bool yes) { answers.push_back(yes); };

    USER::Option().Language = eLanguage::ENG;
    confirm->ShowShopMsg(cash, answer);
    EXPECT_FALSE(Shown(confirm->TermOfService)) << "only in Korean";
    // Closing without a choice counts as a no and adds the first false to answers.
    confirm->Close();

    USER::Option().Language = eLanguage::KOR;
    confirm->ShowShopMsg(cash, answer);
    ASSERT_TRUE(Shown(confirm->TermOfService));
    auto* terms = confirm->TermOfService->GetComponent<engine::Button>();
    ASSERT_NE(terms, nullptr);
    terms->Click();
    EXPECT_EQ(opened, (std::vector<std::string>{UIWindowShopConfirm::kTermsUrl}));
    EXPECT_TRUE(confirm->IsAsking()) << "reading the terms leaves the question open";
    confirm->Close();
    // Exactly two answers, one for each Close. The click on the terms must not have added one.
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));

    USER::Option().Language = language;
    engine::Application::SetUrlLauncher(before);
}

}  // namespace
