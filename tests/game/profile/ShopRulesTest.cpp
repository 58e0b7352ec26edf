// The shop's rules: pity counters, daily and lifetime limits on the server's day, buying by
// price kind, and the queue of rows booked outside the lobby granted exactly once.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include "core/UtilTime.h"
#include "data/SHOP_INFO.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Settings.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/MainThread.h"
#include "engine/services/CloudStore.h"
#include "engine/services/LocalAds.h"
#include "engine/services/Services.h"
#include "profile/AdMobManager.h"
#include "profile/FirebaseManager.h"
#include "support/CloudServerProcess.h"
#include "support/TempFolder.h"
#include "engine/ui/RectTransform.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "game/profile/ProfileFixture.h"
#include "profile/Server.h"
#include "profile/USER.h"
#include "profile/UnlockOpenData.h"
#include "screens/UIWindowShopConfirm.h"
#include "core/STRING.h"
#include "engine/ui/Label.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowMessage.h"
#include "world/GameUtil.h"

namespace {

using profile_test::Row;

// ShopInfo: id 0, type 1, name 3, limited type 9, limit 10, price type 12, price 13, gacha 15,
// count 16, gold 17, mana 18, value 19, character 20, Item1ID 21, Item1Num 22.
std::string Shop(const std::string& id, const std::string& priceType, int price, std::map<int, std::string> more = {}) {
    // Only the cells that nearly every row needs are filled here. The name in column 3 is built
    // from the id, so the row "empty" is called "shop_empty", which the message test later looks
    // up as a string key.
    std::map<int, std::string> cells = {{0, id}, {1, "Chest"}, {3, "shop_" + id}, {9, "None"},
                                        {12, priceType}, {13, std::to_string(price)}};
    // These values are written last and so replace the defaults: the row "daily" passes {9,
    // "Daily"} and overwrites the "None" set above.
    for (auto& [column, value] : more) cells[column] = value;
    return Row(41, cells);
}

// Gives each test a small shop, a signed-out player profile and a server clock it can move. Buying
// goes through Buy, which collects the answers, while AnswerConfirmation plays the player's part
// in the confirmation window. A test picks its scene itself with EnterLobby or SceneOutsideLobby,
// because rows are granted at once in the lobby and queued elsewhere.
class ShopRulesTest : public profile_test::ProfileTest {
protected:
    // The tables go in before User::Inst(), so the profile is made with the test's rows in place.
    // The clock is set last to a fixed date, which keeps the daily limit independent of the day
    // the tests run on.
    void SetUp() override {
        ProfileTest::SetUp();
        profile_test::TableRows rows;
        // Each row isolates one rule. "gold" grants one item and no gold, so the balance after
        // buying shows the price alone; "chest" and "chest10" differ only in their draw count;
        // "empty" has no reward at all; "broken" mixes a price, three draws and a gold reward.
        rows.shops = Shop("gold", "Gold", 100, {{17, "0"}, {21, "20001"}, {22, "1"}}) +
                     Shop("chest", "Gold", 0, {{15, "2"}, {16, "1"}}) +
                     Shop("chest10", "Gold", 0, {{15, "2"}, {16, "10"}}) +
                     Shop("cash", "Cash", 5, {{17, "300"}}) + Shop("ad", "AD", 0, {{18, "40"}}) +
                     Shop("mana", "Mana", 10, {{17, "1"}}) +
                     Shop("daily", "Gold", 0, {{9, "Daily"}, {10, "3"}, {17, "5"}}) +
                     Shop("once", "Gold", 0, {{9, "Limit"}, {10, "1"}, {17, "5"}}) +
                     Shop("empty", "Gold", 0) + Shop("3003", "Cash", 1) +
                     Shop("broken", "Gold", 50, {{15, "2"}, {16, "3"}, {17, "9"}});
        // Every chest id, the second cell, has a single row here, so the chest that is picked
        // decides the item. That removes chance from the tests: "2" gives 10001, "11" gives 20001
        // and "12" gives 50002.
        rows.gachas = "1|2|normal|10001|100|1\n2|11|epic|20001|100|1\n3|12|legendary|50002|100|1\n";
        brokenGachas = rows;
        brokenGachas.gachas = "1|2|normal|99999|100|1\n";
        UseTables(rows);
        User::Inst();
        ServerAt(Util::DateTimeToMs(engine::DateTime(2026, 12, 26, 12, 0, 0, 0, engine::DateTimeKind::Utc)));
    }

    // The server clock at this moment (UTC ms), as a loaded reply leaves it.
    static void ServerAt(std::int64_t ms) {
        // The time is stored together with the unscaled time at which it was set, since a server
        // time means nothing without the moment it belongs to. Calling this again moves the
        // server's day without touching the device's clock.
        Server* server = Server::Inst();
        server->Data.Valid = true;
        server->Data.ServerTime = ms;
        server->StartTime = engine::Time::unscaledTime();
    }

    // The scene is empty, as only its name matters to the shop. One frame is run after the load
    // request so that the change has been carried out before the test buys anything.
    static void EnterLobby() {
        engine::SceneManager::RegisterScene("Lobby", [] {});
        engine::SceneManager::LoadScene("Lobby");
        Frames(1);
    }

    // Any scene other than the lobby would do. Here OnPurchaser puts a row into RestoreDatas
    // instead of granting it.
    static void SceneOutsideLobby() {
        engine::SceneManager::RegisterScene("World", [] {});
        engine::SceneManager::LoadScene("World");
        Frames(1);
    }

    // A confirmation window that answers every question as told.
    void UseConfirmation(std::optional<bool> answer) {
        // Nothing is answered yet: the answer is only stored, and the window stays open until the
        // test calls AnswerConfirmation. A failed ASSERT here leaves this helper only, and the
        // test itself runs on.
        UIWindowManager::RegisterTemplate();
        engine::Resources::RegisterTemplate("UI/Windows/UIWindowShopConfirm", [](engine::GameObject& root) {
            root.AddComponent<engine::RectTransform>();
            root.AddComponent<UIWindowShopConfirm>()->IsPopup = true;
        });
        confirmAnswer = answer;
        ASSERT_TRUE(UIWindowManager::Inst());
    }
    // UseConfirmation must have run first, since the stored answer is read without a check. OnOK
    // stands for yes; closing the window stands for no and must still produce an answer for the
    // buyer.
    void AnswerConfirmation() {
        UIWindowShopConfirm* confirm = UIWindowManager::Find<UIWindowShopConfirm>();
        ASSERT_TRUE(confirm);
        if (*confirmAnswer) confirm->OnOK(); else confirm->Close();
    }

    // Returns the answers received by the time whileWaiting has finished. A list is used rather
    // than one bool so that no answer, one answer and a doubled answer all look different. The
    // callback shares ownership of the list, so an answer that comes after the return still writes
    // to live memory, though the caller no longer sees it.
    static std::vector<bool> Buy(const char* id, const std::function<void()>& whileWaiting = {}) {
        auto answers = std::make_shared<std::vector<bool>>();
        GameUtil::BuyShop(SHOP_INFO::Get(id), [answers](bool ok) { answers->push_back(ok); });
        if (whileWaiting) whileWaiting();
        return *answers;
    }

    // Kept as a member so that a test can change the answer between two buys without registering
    // the windows again.
    std::optional<bool> confirmAnswer;
    profile_test::TableRows brokenGachas;  // the pity chest draws an item no row has
};

// Each draw takes one off a counter, and a counter that runs out picks the better chest and is
// armed again above 10000, which marks it as past its first threshold. From 7, the seventh draw
// fires and sets 10020; twenty draws later it has come down to 10000 and fires again. Of the 27
// draws, 25 leave the epic counter unfired, so the legendary one falls from 60 to 35.
TEST_F(ShopRulesTest, TheEpicCounterFiresOnItsThresholdThenEveryTwentyDrawsAndTheLegendaryOneOnlyBetween) {
    const ShopInfo& chest = *SHOP_INFO::Get("chest");
    USER::Data().Val1 = 7;
    USER::Data().Val2 = 60;
    std::vector<std::string> drawn;
    for (int i = 0; i < 27; ++i) drawn.push_back(SHOP_INFO::GetGachaID(chest));
    EXPECT_EQ(drawn[6], "11");
    EXPECT_EQ(std::count(drawn.begin(), drawn.begin() + 6, "2"), 6);
    EXPECT_EQ(drawn[26], "11") << "twenty draws after the first pity draw";
    EXPECT_EQ(std::count(drawn.begin() + 7, drawn.begin() + 26, "2"), 19);
    EXPECT_EQ(USER::Data().Val1, 10020);
    EXPECT_EQ(USER::Data().Val2, 60 - 25) << "the legendary counter skips the draws where the epic one fired";

    // The epic counter is far from firing here, so the legendary one is reached: it goes from 1 to
    // 0, gives chest "12" and is armed again at 10000 + 200.
    USER::Data().Val1 = 50;
    USER::Data().Val2 = 1;
    EXPECT_EQ(SHOP_INFO::GetGachaID(chest), "12");
    EXPECT_EQ(USER::Data().Val2, 10200);
    EXPECT_EQ(SHOP_INFO::GetGachaID(*SHOP_INFO::Get("gold")), "") << "rows of other chests draw as they are";
}

TEST_F(ShopRulesTest, ALuckyDrawReArmsItsCounterOnlyPastTheFirstThreshold) {
    struct Case {
        int val1, val2;
        const char* item;
        int wantVal1, wantVal2;
    };
    // A value above 10000 belongs to a counter past its first threshold. So 10005 is set back to
    // 10020 by an Epic item, while a plain 5 stays 5 and the first pity draw still comes when it
    // was due. The two counters are checked in every case, to show that one kind of luck leaves
    // the other alone.
    const Case cases[] = {
        {10005, 10100, "20001", 10020, 10100},  // an Epic past the first threshold
        {5, 10100, "20001", 5, 10100},          // an Epic on the first threshold changes nothing
        {10005, 10100, "50002", 10005, 10200},  // a Legendary re-arms only its own counter
        {10005, 70, "50002", 10005, 70},
        {10005, 10100, "10001", 10005, 10100},  // a Normal item is no luck
    };
    for (const Case& c : cases) {
        USER::Data().Val1 = c.val1;
        USER::Data().Val2 = c.val2;
        SHOP_INFO::CheckGacha("2", c.item);
        EXPECT_EQ(USER::Data().Val1, c.wantVal1) << c.item << " " << c.val1;
        EXPECT_EQ(USER::Data().Val2, c.wantVal2) << c.item << " " << c.val2;
    }
    // The item is the same Epic that re-armed the counter above; only the chest id differs, so the
    // chest must be what decides.
    USER::Data().Val1 = 10005;
    SHOP_INFO::CheckGacha("11", "20001");
    EXPECT_EQ(USER::Data().Val1, 10005) << "only draws of the pity chest count";
}

// Starting from 4, the fourth draw fires and sets the epic counter to 10020, and the six draws
// left bring it to 10014. The legendary counter skips that fourth draw and takes nine steps, from
// 70 to 61. Had the row counted as a single draw, the values would be 3 and 69.
TEST_F(ShopRulesTest, ATenDrawChestMakesTenPityStepsInOneGrant) {
    USER::Data().Val1 = 4;
    USER::Data().Val2 = 70;
    SHOP_INFO::OnComplete(*SHOP_INFO::Get("chest10"), true);
    EXPECT_EQ(USER::Data().Val1, 10020 - 6);
    EXPECT_EQ(USER::Data().Val2, 70 - 9);
}

// CountUpShopLimit books one purchase and answers false once the limit is used up. ConfirmLimit
// answers true when the row is sold out, so its meaning runs the other way.
TEST_F(ShopRulesTest, TheDailyLimitResetsAtTheServersLocalMidnightNotTheDevicesClock) {
    EXPECT_TRUE(USER::CountUpShopLimit("daily", eLimitedType::Daily, 3));
    EXPECT_TRUE(USER::CountUpShopLimit("daily", eLimitedType::Daily, 3));
    EXPECT_TRUE(USER::CountUpShopLimit("daily", eLimitedType::Daily, 3));
    EXPECT_FALSE(USER::CountUpShopLimit("daily", eLimitedType::Daily, 3)) << "the fourth on the same server day";
    EXPECT_TRUE(SHOP_INFO::ConfirmLimit(SHOP_INFO::Get("daily")));

    // One minute past the next midnight of the server's local day, turned back into UTC because
    // ServerAt takes UTC milliseconds. Only the server clock moves.
    const engine::DateTime nextDay = SERVER::Today().AddDays(1).AddSeconds(60).ToUniversalTime();
    ServerAt(Util::DateTimeToMs(nextDay));
    EXPECT_FALSE(SHOP_INFO::ConfirmLimit(SHOP_INFO::Get("daily")));
    EXPECT_TRUE(USER::CountUpShopLimit("daily", eLimitedType::Daily, 3));
    // The count starts over with the new day: the booking above makes it 1, not 4.
    EXPECT_EQ(USER::GetShopLimit("daily")->Count, 1);
}

// The booking is made with OnPurchaser, as a finished purchase would make it, and not with a buy.
// In the lobby it takes effect at once, so the limit of 1 is already used when the buy follows.
TEST_F(ShopRulesTest, ALifetimeRowIsSoldOutAfterOneBooking) {
    EnterLobby();
    EXPECT_FALSE(SHOP_INFO::ConfirmLimit(SHOP_INFO::Get("once")));
    SHOP_INFO::OnPurchaser("once");
    EXPECT_EQ(SHOP_INFO::GetCurLimitCount(SHOP_INFO::Get("once")), 1);
    EXPECT_TRUE(SHOP_INFO::ConfirmLimit(SHOP_INFO::Get("once")));
    EXPECT_EQ(Buy("once"), std::vector<bool>{false});
}

TEST_F(ShopRulesTest, EachPriceKindAnswersAsItPays) {
    EnterLobby();
    UseConfirmation(true);
    // Exactly the price, to test the boundary: a balance equal to the price must be enough.
    USER::Data().SetGold(100);
    EXPECT_EQ(Buy("gold", [&] { AnswerConfirmation(); }), std::vector<bool>{true});
    EXPECT_EQ(USER::Data().GetGold(), 0) << "exactly its price";
    EXPECT_TRUE(USER::Inventory().Items.size() > 0);

    EXPECT_EQ(Buy("gold"), std::vector<bool>{false}) << "one gold short: a notice, no confirmation";

    // Taken after the gold purchase, so the 300 gold of the cash row can be checked as a
    // difference.
    const int goldBefore = static_cast<int>(USER::Data().GetGold());
    // IsWaitShop must be up while the confirmation is open and down again after the answer,
    // whether that answer is yes or, as below, no.
    EXPECT_EQ(Buy("cash", [&] {
                  EXPECT_TRUE(GameUtil::IsWaitShop);
                  AnswerConfirmation();
              }),
              std::vector<bool>{true});
    EXPECT_FALSE(GameUtil::IsWaitShop);
    EXPECT_EQ(USER::Data().GetGold(), goldBefore + 300);
    EXPECT_TRUE(USER::HasBuyedShopItem("cash")) << "money purchases are recorded";

    // Closing the window must answer the buyer with false and end the wait; otherwise the shop
    // would stay blocked for later purchases.
    confirmAnswer = false;
    EXPECT_EQ(Buy("cash", [&] { AnswerConfirmation(); }), std::vector<bool>{false});
    EXPECT_FALSE(GameUtil::IsWaitShop);
    confirmAnswer = true;

    // mana dust buys as gold does
    USER::Data().SetMana(9);
    // 9 against a price of 10. No answer to a window is supplied, so the false must arrive by
    // itself within the call.
    EXPECT_EQ(Buy("mana"), std::vector<bool>{false}) << "one mana dust short: a notice, no confirmation";
    USER::Data().SetMana(10);
    const std::int64_t goldBeforeMana = USER::Data().GetGold();
    EXPECT_EQ(Buy("mana", [&] { AnswerConfirmation(); }), std::vector<bool>{true});
    EXPECT_EQ(USER::Data().GetMana(), 0) << "exactly its price";
    EXPECT_EQ(USER::Data().GetGold(), goldBeforeMana + 1);

    // Owning row "3003" is what frees the player from ads. The ad row is then granted inside the
    // call: no ads service is set up in this test and no frame is run before the answer is read.
    USER::Data().BuyedItems.emplace_back("3003", "");
    const std::int64_t mana = USER::Data().GetMana();
    EXPECT_EQ(Buy("ad"), std::vector<bool>{true}) << "no advertisement for the remove-ads owner";
    EXPECT_EQ(USER::Data().GetMana(), mana + 40) << "granted before the answer";
}

// Ads watched to the end, one frame after they are shown.
class WatchingPresenter final : public engine::AdPresenter {
public:
    // Consent is given through a posted call, so the answer arrives later and not from inside the
    // request.
    void AskConsent(std::function<void(std::optional<bool>)> done) override {
        engine::MainThread::Post([done] { done(true); });
    }
    // Posting the outcome leaves the ad on screen for a while. The test with two buys in one frame
    // depends on that gap, since the second request has to arrive before the first ad is done.
    void Present(engine::AdKind, float, std::function<void(Outcome)> done) override {
        engine::MainThread::Post([done] { done(Outcome::Watched); });
    }
};

// The local ads service on WatchingPresenter, loading in 50 ms, its consent kept in `folder`.
void UseWatchedAds(const testing_support::TempFolder& folder) {
    // The tests call this before AdMobManager::Create, so that the manager starts on this service
    // and its settings.
    engine::Settings::Override("ads", "rewardUnitAos", "unit");
    engine::LocalAds::Options options;
    options.loadSeconds = 0.05f;
    engine::Services::SetAds(std::make_unique<engine::LocalAds>(options, folder / "consent.json",
                                                                std::make_shared<WatchingPresenter>()));
}

// The same row is bought twice, before and after the ad has had time to load. The answers gather
// in one list, so the second check also shows that the refused buy was not answered again later.
TEST_F(ShopRulesTest, AnAdvertisementRowIsGrantedWhenTheAdIsWatchedAndNotWhenNoneIsReady) {
    EnterLobby();
    testing_support::TempFolder consent{"shop-ads"};
    UseWatchedAds(consent);
    const std::int64_t mana = USER::Data().GetMana();
    auto answers = std::make_shared<std::vector<bool>>();
    AdMobManager::Create([](bool) {});
    GameUtil::BuyShop(SHOP_INFO::Get("ad"), [answers](bool ok) { answers->push_back(ok); });
    // Two frames are too few for the 50 ms load, so the buy is refused, and no mana may be
    // granted.
    Frames(2);
    EXPECT_EQ(*answers, std::vector<bool>{false}) << "no ad was ready yet";
    EXPECT_EQ(USER::Data().GetMana(), mana);

    // This gives the load time to finish, after which the same buy shows the ad and grants 40 mana
    // when it has been watched.
    Frames(20);
    GameUtil::BuyShop(SHOP_INFO::Get("ad"), [answers](bool ok) { answers->push_back(ok); });
    Frames(5);
    EXPECT_EQ(*answers, (std::vector<bool>{false, true}));
    EXPECT_EQ(USER::Data().GetMana(), mana + 40);
}

// The second buy must not replace the callback of the first. It is refused while the first ad is
// still up, which is why false comes before true in the list.
TEST_F(ShopRulesTest, TwoAdvertisementBuysInOneFrameShowOneAdAndAnswerBoth) {
    EnterLobby();
    testing_support::TempFolder consent{"shop-ads"};
    UseWatchedAds(consent);
    AdMobManager::Create([](bool) {});
    Frames(20);  // the first ad has loaded
    const std::int64_t mana = USER::Data().GetMana();
    auto answers = std::make_shared<std::vector<bool>>();
    GameUtil::BuyShop(SHOP_INFO::Get("ad"), [answers](bool ok) { answers->push_back(ok); });
    GameUtil::BuyShop(SHOP_INFO::Get("ad"), [answers](bool ok) { answers->push_back(ok); });
    Frames(5);
    EXPECT_EQ(*answers, (std::vector<bool>{false, true})) << "the second at once, the first when its ad was watched";
    EXPECT_EQ(USER::Data().GetMana(), mana + 40) << "granted once";

    // the ad on screen was left alone: it closed and the next one loaded
    Frames(20);
    // A third buy shows that the refusal left no waiting state behind: it is answered with true
    // and brings the total to twice 40 mana.
    GameUtil::BuyShop(SHOP_INFO::Get("ad"), [answers](bool ok) { answers->push_back(ok); });
    Frames(5);
    EXPECT_EQ(*answers, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(USER::Data().GetMana(), mana + 80);
}

// The gold balance runs on through both cases. It starts at 300, the gold row takes 100 and leaves
// 200, and the cash row then adds 300 and leaves 500. A double payment would give 100 in the first
// case, and a double grant 800 in the second.
TEST_F(ShopRulesTest, TwoConfirmedBuysInOneFrameAnswerBothAndPayOnce) {
    EnterLobby();
    UseConfirmation(true);
    USER::Data().SetGold(300);
    struct Case {
        const char* id;
        std::int64_t goldAfter;
    };
    for (const Case& c : {Case{"gold", 200}, Case{"cash", 500}}) {
        auto answers = std::make_shared<std::vector<bool>>();
        GameUtil::BuyShop(SHOP_INFO::Get(c.id), [answers](bool ok) { answers->push_back(ok); });
        GameUtil::BuyShop(SHOP_INFO::Get(c.id), [answers](bool ok) { answers->push_back(ok); });
        EXPECT_EQ(*answers, std::vector<bool>{false}) << c.id << ": the second is answered at once";
        if (std::string(c.id) == "cash") EXPECT_TRUE(GameUtil::IsWaitShop) << "the first still waits for its answer";
        // One answer is enough, as the second buy was refused before it could ask anything.
        AnswerConfirmation();
        EXPECT_EQ(*answers, (std::vector<bool>{false, true})) << c.id;
        EXPECT_EQ(USER::Data().GetGold(), c.goldAfter) << c.id << ": paid and granted once";
    }
    EXPECT_FALSE(GameUtil::IsWaitShop);
}

// The server clock that the daily limit runs on, loaded through either back-end the game
// can use: the embedded cloud, or a real onair-cloud.
class ShopClockTest : public ShopRulesTest, public ::testing::WithParamInterface<bool> {
protected:
    // The data path override is global and would reach the tests that follow. The folder behind it
    // is a member, so it still exists while this runs and is removed with the fixture afterwards.
    void TearDown() override {
        engine::Application::SetDataPathOverride({});
        ShopRulesTest::TearDown();
    }
    testing_support::TempFolder data{"shop-clock"};
};

// Goes through the start-up steps in order: choose the back-end, init, sign in, load the server
// data, then buy. Each step waits for the callback of the one before.
TEST_P(ShopClockTest, TheServerClockLoadsFromTheCloudAndTheDailyLimitRunsOnIt) {
    engine::Application::SetDataPathOverride(data.path());
    std::unique_ptr<testing_support::CloudServerProcess> server;
    // The server keeps its database in the test's own folder, and the pointer outside this block
    // keeps the process alive until the test ends.
    if (GetParam()) {
        server = std::make_unique<testing_support::CloudServerProcess>(data / "server.sqlite");
        ASSERT_TRUE(server->Running());
        engine::Settings::Override("services", "cloudAddress", server->Address());
    }
    // Must come after the overrides above, because services made earlier would still use the old
    // settings.
    engine::Services::ResetForTests();  // made again from the settings
    // Empty means that no answer has come yet, which is different from an answer of false. The
    // waits below rely on that difference.
    std::optional<bool> inited;
    FirebaseManager::Inst()->Init([&](bool ok) { inited = ok; });
    ASSERT_TRUE(testing_support::PumpUntil([&] { return inited.has_value(); }));
    // The outer optional says whether the callback has run, the inner one whether it brought a
    // user id. A failed sign-in therefore still ends the wait and is reported by the check on
    // *user, not as a timeout.
    std::optional<std::optional<std::string>> user;
    FirebaseManager::Inst()->SetupAuth("the-players-code", [&](std::optional<std::string> id) { user = id; });
    ASSERT_TRUE(testing_support::PumpUntil([&] { return user.has_value(); }));
    ASSERT_TRUE(*user) << "signed in";

    std::optional<bool> loaded;
    // Replaces the fixed clock from SetUp with the one the back-end supplies.
    Server::Inst()->LoadData([&](bool ok) { loaded = ok; });
    ASSERT_TRUE(testing_support::PumpUntil([&] { return loaded.has_value(); }));
    EXPECT_EQ(loaded, true);
    EXPECT_TRUE(SERVER::Valid()) << "the shop may sell";
    // The two clocks may differ by up to a minute, which leaves room for the time the requests
    // take.
    EXPECT_NEAR(static_cast<double>(Util::DateTimeToMs(SERVER::UtcNow())),
                static_cast<double>(engine::CloudStore::NowMilliseconds()), 60'000);

    EnterLobby();
    UseConfirmation(true);
    // The row costs nothing but still asks for confirmation each time. After three sales the limit
    // is used up, and the fourth buy is refused without anyone answering a window.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Buy("daily", [&] { AnswerConfirmation(); }), std::vector<bool>{true}) << i;
    EXPECT_EQ(Buy("daily"), std::vector<bool>{false}) << "sold out for the server's day";
    ASSERT_TRUE(USER::GetShopLimit("daily"));
    EXPECT_EQ(USER::GetShopLimit("daily")->Count, 3);
}

// The parameter is whether a separate server process is used. The names replace the plain index in
// the test's name, so a failure shows its back-end.
INSTANTIATE_TEST_SUITE_P(Backends, ShopClockTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? std::string("Remote") : std::string("Embedded"); });

// UseConfirmation is left out on purpose. The 500 gold would cover the price of 100, so the
// refusal cannot come from a lack of money, and the balance must stay whole.
TEST_F(ShopRulesTest, WithoutAConfirmationWindowABuyAnswersFalseAndNothingWaits) {
    USER::Data().SetGold(500);
    EXPECT_EQ(Buy("gold"), std::vector<bool>{false});
    EXPECT_EQ(Buy("cash"), std::vector<bool>{false});
    EXPECT_FALSE(GameUtil::IsWaitShop);
    EXPECT_EQ(USER::Data().GetGold(), 500);
}

TEST_F(ShopRulesTest, AGrantThatFailsPartWayGrantsAndChargesNothing) {
    // Replaces the tables from SetUp, so that chest "2" now leads to an item that does not exist.
    UseTables(brokenGachas);
    EnterLobby();
    UseConfirmation(true);
    // A half-done grant would show in the numbers: 30 gold if the price of 50 were kept, 89 if the
    // row's 9 gold were paid on top of a refund. The counters would likewise have moved by the
    // row's three draws.
    USER::Data().SetGold(80);
    USER::Data().Val1 = 30;
    USER::Data().Val2 = 60;
    engine::LogCapture log;
    EXPECT_EQ(Buy("broken", [&] { AnswerConfirmation(); }), std::vector<bool>{false});
    EXPECT_EQ(USER::Data().GetGold(), 80) << "the price is given back and the row's gold is not paid";
    EXPECT_EQ(USER::Data().Val1, 30);
    EXPECT_EQ(USER::Data().Val2, 60);
    EXPECT_TRUE(log.Contains("nothing of the row is granted"));

    // The same row again, this time by way of the queue. Reading the queue must remove the row
    // even though its grant fails; otherwise it would be tried again on every visit to the lobby.
    SceneOutsideLobby();
    SHOP_INFO::OnPurchaser("broken");
    ASSERT_EQ(USER::Data().RestoreDatas.size(), 1u);
    EXPECT_FALSE(SHOP_INFO::GetRestorePurchase().Valid());
    EXPECT_TRUE(USER::Data().RestoreDatas.empty()) << "a row that cannot be granted leaves the queue";
    EXPECT_EQ(USER::Data().GetGold(), 80);
}

// The row has no reward to reveal, so a message is the player's only sign that the purchase went
// through. It joins the row's name in brackets with the general text for a completed purchase.
TEST_F(ShopRulesTest, ARowThatGrantsNothingVisibleSaysSoInAMessage) {
    EnterLobby();
    UIWindowManager::RegisterTemplate();
    UIWindowMessage::RegisterTemplate();
    ASSERT_TRUE(UIWindowManager::Inst());
    SHOP_INFO::OnComplete(*SHOP_INFO::Get("empty"), false);
    UIWindowMessage* message = UIWindowManager::Find<UIWindowMessage>();
    ASSERT_TRUE(message && message->Content);
    EXPECT_EQ(message->Content->text(), "[" + STRING::Get("shop_empty") + "]\n\n" + STRING::Get("txt_completed_buy"));
}

TEST_F(ShopRulesTest, ABookingOutsideTheLobbyIsQueuedAndGrantedOnceEvenWhenTheRunDiesDuringTheReveal) {
    // The first two rows are known and are queued in this order; an id without a row never gets
    // into the queue.
    SHOP_INFO::OnPurchaser("cash");
    SHOP_INFO::OnPurchaser("empty");
    SHOP_INFO::OnPurchaser("no-such-row");
    const std::int64_t gold = USER::Data().GetGold();
    EXPECT_EQ(USER::Data().RestoreDatas, (std::vector<std::string>{"cash", "empty"}));
    EXPECT_EQ(USER::Data().GetGold(), gold) << "nothing granted outside the lobby";

    // The child gets a copy of the whole game state and ends with _exit, which runs no destructors
    // or exit handlers. Whatever survives must have been saved by GetRestorePurchase itself. The
    // exit code is 0 if the restore held one reward and one name, since "empty" adds neither, and
    // 3 if not.
    pid_t child = ::fork();
    if (child == 0) {
        // The lobby grants the queue and dies while the reveal is up.
        UnlockRestoreData restored = SHOP_INFO::GetRestorePurchase();
        ::_exit(restored.UnlockDatas.size() == 1 && restored.Names.size() == 1 ? 0 : 3);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Checked before the exit code, which has a meaning only if the child ended by itself and not
    // by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    // The parent's memory still holds the queue and the old gold, because the child changed only
    // its own copy. The store is read again from the file and the user made anew, so the checks
    // see what the child saved.
    engine::PreferenceStore::ResetShared(PrefsFile());
    User* user = Restart();
    EXPECT_EQ(user->Data.GetGold(), gold + 300) << "granted in the dead run and saved";
    EXPECT_TRUE(user->Data.RestoreDatas.empty());
    UnlockRestoreData again = SHOP_INFO::GetRestorePurchase();
    EXPECT_FALSE(again.Valid());
    EXPECT_EQ(user->Data.GetGold(), gold + 300) << "never granted twice";
}

// The cursor starts on the first reward, and Remain counts those after it: 1 of two at the start,
// then 0. Stepping past the last one gives an invalid reward and a null CurData, which is how a
// caller knows the reveal is over. An empty list makes no cursor at all.
TEST_F(ShopRulesTest, TheRevealCursorWalksItsRewards) {
    EXPECT_FALSE(UnlockOpenData::Create(std::vector<UnlockData>{}));
    auto open = UnlockOpenData::Create("gold", {UnlockData::CreateGold(5), UnlockData::CreateItem("20001", true)});
    ASSERT_TRUE(open);
    EXPECT_EQ(open->ShopData, SHOP_INFO::Get("gold"));
    EXPECT_EQ(open->Remain(), 1);
    EXPECT_EQ(open->CurData()->UnlockType(), eUnlockType::Gold);
    open->IndexUp();
    EXPECT_EQ(open->Remain(), 0);
    EXPECT_EQ(open->CurData()->UnlockType(), eUnlockType::Item);
    EXPECT_FALSE(open->IndexUp().Valid());
    EXPECT_EQ(open->CurData(), nullptr);
    // An unknown item id gives a reward of type None and not a broken Item.
    EXPECT_EQ(UnlockData::CreateItem("missing", false).UnlockType(), eUnlockType::None);
}

}  // namespace
