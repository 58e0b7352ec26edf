// The battle's banners and HUD pieces: the countdown's seconds, fill and callback, the banners'
// hold and callbacks (a banner that cannot show still calls back), the counter's single
// instance and shake frames, the feed's cap and time-out, the buff timer's rounding and the
// minimap's sizes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Pool_World.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/data/DataTestSupport.h"
#include "game/ui/WindowFixture.h"
#include "ui/UIItemBuff.h"
#include "ui/UIItemSystem.h"
#include "ui/UIMinimap.h"
#include "ui/UIPopupBanner.h"
#include "ui/UIPopupClearStage.h"
#include "ui/UIPopupMonsterCount.h"
#include "ui/UIPopupNextStage.h"
#include "ui/UIPopupSpawnBoss.h"
#include "ui/UIPopupStartStage.h"
#include "ui/UISystem.h"
#include "ui/UIWindowManager.h"
#include "world/PoolTemplates.h"

namespace {

// Runs the battle HUD pieces on the engine's frame clock and reads back what the player would see:
// label text, fill amounts, active icons and rect sizes. SetUp registers the HUD and pool
// templates before it asks for the pool and the window manager. A test then gets its piece from a
// static Show, Create or Inst, moves time on with Until or Frames, and reads the piece's public
// fields. The callbacks capture locals of the test body by reference, so they have to fire before
// that body returns.
class BattleHudTest : public window_test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        RegisterBattleHudTemplates();
        RegisterPoolTemplates({}, {});
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use both instances
        // without checking them again.
        ASSERT_NE(Pool_World::Inst(), nullptr);
        ASSERT_NE(UIWindowManager::Inst(), nullptr);
    }
    // Takes a point on the clock, not a span. It steps whole frames, so it can end up to one frame
    // past t, and it runs no frame if t is already reached.
    static void Until(float t) {
        while (engine::Time::time() < t) Frames(1);
    }
    // An unset label reads as an empty string, so a missing label shows up as a failed comparison
    // and not as a crash.
    static std::string Text(const engine::Ref<engine::Label>& label) { return label ? label->text() : std::string(); }

    // As a member this is built before SetUp and destroyed after TearDown, so the tables outlast
    // what the test body does with them.
    data_test::ShippedTables tables;
};

TEST_F(BattleHudTest, AFifteenSecondCountdownReadsFifteenThenOneAndCallsBackAfterItsSlide) {
    int called = 0;
    UIPopupNextStage* banner = UIPopupNextStage::Show(15.0f, [&called] { ++called; });
    ASSERT_NE(banner, nullptr);
    const float start = engine::Time::time();
    EXPECT_EQ(Text(banner->Title), "Next stage in 15s");
    EXPECT_FLOAT_EQ(banner->Fill->fillAmount(), 0.0f);
    // Half of 15 s gives a fill of 0.5. The tolerance of 0.01 is worth 0.15 s of countdown, which
    // leaves room for the frame Until may overshoot by.
    Until(start + 7.5f);
    EXPECT_NEAR(banner->Fill->fillAmount(), 0.5f, 0.01f) << "the bar fills up";
    // 14.2 s gone leaves 0.8 s, which has to read as 1 and not be cut down to 0.
    Until(start + 14.2f);
    EXPECT_EQ(Text(banner->Title), "Next stage in 1s") << "its last second";
    Until(start + 15.0f);
    Frames(1);
    EXPECT_FALSE(banner->IsUpdate) << "sliding out once none is left";
    EXPECT_EQ(Text(banner->Title), "Next stage in 0s");
    EXPECT_EQ(called, 0) << "the callback waits for the slide";
    Until(start + 15.0f + UIPopupBanner::kSlideTime + 0.05f);
    // A count and not a flag, so a second call would fail here too.
    EXPECT_EQ(called, 1);
}

TEST_F(BattleHudTest, HorizontalBannersHoldTwoSecondsThenCallBackAndGoBackToThePool) {
    std::vector<std::string> calls;
    UIPopupStartStage* start = UIPopupStartStage::Show("Goblin Woods", [&calls] { calls.push_back("start"); });
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(Text(start->Msg), "Goblin Woods");
    ASSERT_NE(UIPopupSpawnBoss::Show([&calls] { calls.push_back("boss"); }), nullptr);
    ASSERT_NE(UIPopupClearStage::Show([&calls] { calls.push_back("clear"); }), nullptr);
    // No frame has run since the first Show, so the three banners share this start and run side by
    // side.
    const float t0 = engine::Time::time();
    Until(t0 + UIPopupBanner::kHoldTime - 0.1f);
    EXPECT_TRUE(calls.empty());
    Until(t0 + UIPopupBanner::kHoldTime + UIPopupBanner::kSlideTime + 0.1f);
    // Comparing the whole list checks that each callback ran once and that they ran in the order
    // the banners were shown.
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "boss", "clear"}));
    EXPECT_FALSE(start->gameObject()->activeSelf()) << "back in the pool";
}

TEST_F(BattleHudTest, ABannerThatCannotShowStillCallsBack) {
    UIWindowManager::Inst()->UIDialog = nullptr;  // nowhere to show it
    bool called = false;
    EXPECT_EQ(UIPopupClearStage::Show([&called] { called = true; }), nullptr);
    // No frame runs between Show and this check, so the callback has to be called inside Show
    // itself.
    EXPECT_TRUE(called) << "the stage does not wait for a banner it cannot show";
}

TEST_F(BattleHudTest, TheCounterIsOneInstanceAndEachShakeRunsItsThreeFramesBackToTheFirst) {
    UIPopupMonsterCount::Shake();  // before the counter exists: nothing
    UIPopupMonsterCount::Close(nullptr);
    // Neither Shake nor Close may create the counter as a side effect.
    EXPECT_EQ(UIPopupMonsterCount::Inst(), nullptr);
    UIPopupMonsterCount* counter = UIPopupMonsterCount::Show();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(UIPopupMonsterCount::Show(), counter);
    // Gives the index of the one active icon, -1 if none is active and 9 if several are. With
    // icons 0 and 2 on, i = 0 sets 0 and i = 2 then turns it into 9.
    auto frame = [counter] {
        int shown = -1;
        for (int i = 0; i < 3; ++i) {
            if (counter->Icon[static_cast<std::size_t>(i)]->gameObject()->activeSelf()) shown = shown < 0 ? i : 9;
        }
        return shown;
    };
    EXPECT_EQ(frame(), 0);
    // The shakes come one frame apart, so a new one can land while the last is still running.
    for (int i = 0; i < 3; ++i) {
        UIPopupMonsterCount::Shake();
        Frames(1);
    }
    std::vector<int> seen;
    for (int i = 0; i < 20; ++i) {
        seen.push_back(frame());
        Frames(1);
    }
    EXPECT_EQ(seen.back(), 0) << "it always ends on the first frame";
    EXPECT_NE(std::find(seen.begin(), seen.end(), 2), seen.end()) << "through the third frame";
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 9), 0) << "one frame at a time";
    bool closed = false;
    UIPopupMonsterCount::Close([&closed] { closed = true; });
    Frames(30);
    EXPECT_TRUE(closed);
    EXPECT_FALSE(counter->IsUpdate);
    EXPECT_EQ(UIPopupMonsterCount::Inst(), counter) << "kept off-screen for the next Show";
}

TEST_F(BattleHudTest, TheFeedShowsAtMostThreeRowsEachForFiveSeconds) {
    UISystem* feed = UISystem::Inst();
    ASSERT_NE(feed, nullptr);
    feed->transform()->SetParent(UIWindowManager::Inst()->UINode.get(), false);
    feed->AddChainKill(3, true, true);
    ASSERT_EQ(feed->Items.size(), 1u);
    UIItemSystem* first = feed->Items[0].get();
    EXPECT_EQ(Text(first->Contents), "3 chain kills!");
    EXPECT_TRUE(first->Icon->gameObject()->activeSelf()) << "the grenade icon over the critical one";
    EXPECT_EQ(first->Icon->sprite().find("GRENADEPOWER") != std::string::npos, true) << first->Icon->sprite();
    feed->AddBonusExp(120);
    feed->AddChainKill(4, false, false);
    EXPECT_FALSE(feed->Items[2]->Icon->gameObject()->activeSelf()) << "a plain chain: no icon";
    // Items runs from oldest to newest while the child order is the reverse, so the back of the
    // list is child 0.
    EXPECT_EQ(feed->transform()->GetChild(0), feed->Items.back()->transform()) << "the newest drawn first";
    feed->AddBonusExp(50);
    ASSERT_EQ(feed->Items.size(), 3u) << "a fourth pushes the oldest out at once";
    EXPECT_NE(feed->Items[0].get(), first);
    // The clock has not moved since the first row was added, so one wait covers the remaining
    // rows.
    const float t0 = engine::Time::time();
    Until(t0 + UIItemSystem::kLifeTime + 0.1f);
    EXPECT_TRUE(feed->Items.empty()) << "each row leaves 5 s after it came";
}

TEST_F(BattleHudTest, ABuffIconShowsItsSecondsToTheNearestAndLeavesWhenItsTimeIsUp) {
    EXPECT_EQ(UIItemBuff::RemainText(3.4f), "3s");
    EXPECT_EQ(UIItemBuff::RemainText(3.6f), "4s");
    UIItemBuff* buff = UIItemBuff::Create("ICON_STAT_FIRERATE", 3.6f);
    ASSERT_NE(buff, nullptr);
    Frames(1);
    EXPECT_EQ(Text(buff->RemainTime), "4s");
    // The target is worked out once, before the first step. One frame has already passed, so 3.7 s
    // more is well beyond the icon's 3.6 s.
    Until(engine::Time::time() + 3.7f);
    EXPECT_FALSE(buff->gameObject()->activeSelf()) << "gone when its time is up";
}

TEST_F(BattleHudTest, TheMinimapTakesTheMapsShape) {
    UIMinimap* map = UIMinimap::Inst();
    ASSERT_NE(map, nullptr);
    struct Case {
        engine::Rect rect;
        engine::Vector2 size;
        float value;
    };
    // The shorter side is 100 unless that makes the longer one pass 350. At 100 high, a 4000 by
    // 500 map would be 800 wide, so it becomes 350 wide and 350 * 500 / 4000 = 43.75 high. The
    // value is the map's length along the side that set the scale, divided by that side's size
    // less 10: 1000 / 90, 4000 / 340 and 30 / 90.
    const Case cases[] = {
        {{0, 0, 2000, 1000}, {200, 100}, 1000.0f / 90.0f},
        {{0, 0, 4000, 500}, {350, 43.75f}, 4000.0f / 340.0f},
        {{0, 0, 30, 30}, {100, 100}, 30.0f / 90.0f},
        {{0, 0, 30, 60}, {100, 200}, 30.0f / 90.0f},
    };
    // The same minimap takes the shapes one after another, so a size left over from the last Init
    // would show.
    for (const Case& c : cases) {
        map->Init(c.rect, 4);
        EXPECT_NEAR(map->MyRect->sizeDelta().x, c.size.x, 0.01f) << c.rect.width << "x" << c.rect.height;
        EXPECT_NEAR(map->MyRect->sizeDelta().y, c.size.y, 0.01f) << c.rect.width << "x" << c.rect.height;
        EXPECT_NEAR(map->Value, c.value, 0.01f);
    }
    EXPECT_EQ(Text(map->StageText), "4");
}

}  // namespace
