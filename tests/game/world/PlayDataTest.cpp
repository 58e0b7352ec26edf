// The run state over a small level table: experience carried across levels, the chain-kill
// bonus and its payout window, resets, stage choice, job picks and chat rewards.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/DataParserError.h"
#include "data/LiveRewardHooks.h"
#include "data/records/ChallengeInfo.h"
#include "data/records/CharInfo.h"
#include "data/records/CharLvInfo.h"
#include "data/records/CommonInfo.h"
#include "data/records/DifficultyStageInfo.h"
#include "data/records/ItemInfo.h"
#include "data/records/StageKeyInfo.h"
#include "data/records/WeaponInfo.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/runtime/Time.h"
#include "engine/storage/PreferenceStore.h"
#include "game/data/DataTestSupport.h"
#include "profile/USER.h"
#include "support/RuntimeFixture.h"
#include "support/ScriptedRandom.h"
#include "support/TempFolder.h"
#include "world/GameType.h"
#include "world/PlayData.h"
#include "world/LiveChatHost.h"
#include "world/PlayDataHooks.h"

namespace {

using data_test::Row;

// Levels 1..5 need 100, 200, .. 500 experience and grant level x 1 points; each level's
// chain bonus base is level x 10. Level 6 has no row.
// Without `hole`, the table leaves that level out.
std::string Levels(int hole = 0) {
    // Each row puts the level first, its need second, its points fourth and its chain base last.
    // Level 2 becomes 2|200|0.01|2|0|0|0|20.
    std::string rows;
    for (int lv = 1; lv <= 5; ++lv) {
        // The default hole of 0 matches no level, as the loop starts at 1, so a plain call gives
        // all five rows.
        if (lv == hole) continue;
        rows += std::to_string(lv) + "|" + std::to_string(lv * 100) + "|0.01|" + std::to_string(lv) + "|0|0|0|" +
                std::to_string(lv * 10) + "\n";
    }
    return rows;
}

// With these values a chain starts to earn at 3 kills, its window lasts 2 s and a job upgrade
// opens at level 3. The three bonus factors multiply the level's chain base, so at level 1 a kill
// adds 15, 20 or 30.
constexpr const char* kCommons =
    "CHAINKILL_MIN|3\nCHAINKILL_DURATION|2\nUPGRADEJOB_LV|3\n"
    "CHAINKILL_BONUS_1|1.5\nCHAINKILL_BONUS_2|2\nCHAINKILL_BONUS_3|3\n";

// Three chain missions that differ in their key and in the chain length they ask for: 10, 20 and
// 30 kills.
std::string Challenges() {
    std::string rows;
    for (const char* k : {"10", "20", "30"}) {
        rows += Row(13, {{0, std::string("kc") + k}, {1, "Leo"}, {3, "ch"}, {5, "KillChain"}, {6, k}, {7, "1"}}) + "\n";
    }
    return rows;
}

// Gives each test a fresh run for character 1 with weapon ar1. The run, its hooks, the tables and
// the preference store are shared by the whole process, so whatever a test changes there has to be
// put back in SetUp or TearDown.
class PlayDataTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        DataParserError::ResetForTests();
        engine::Log::ResetOnce();
        // The shared store is pointed at a file in this test's own folder, so saved values do not
        // pass from one test to the next.
        engine::PreferenceStore::ResetShared(folder_.path() / "prefs.json");
        PlayDataHooks::Clear();
        // The tables have to be in place before ResetData below, which takes the chain and job
        // settings from them.
        tables_ = std::make_unique<data_test::ScopedTables>(data_test::Tables(
            data_test::TableFromRows<CharLvInfoTable>(Levels()), data_test::TableFromRows<CommonInfoTable>(kCommons),
            data_test::TableFromRows<CharInfoTable>(Row(45, {{0, "1"}, {1, "name_1"}, {43, "0.2"}})),
            data_test::TableFromRows<ChallengeInfoTable>(Challenges()),
            data_test::TableFromRows<WeaponInfoTable>(Row(42, {{0, "ar1"}, {1, "AR"}})),
            data_test::TableFromRows<ItemInfoTable>(Row(35, {{0, "potion"}, {1, "item_potion"}, {2, "Normal"}, {3, "Consumable"}})),
            data_test::TableFromRows<StageKeyInfoTable>(Row(7, {{0, "s1"}, {4, "(1, 2, 0)"}}) + "\n" + Row(7, {{0, "s2"}})),
            data_test::TableFromRows<DifficultyStageInfoTable>(
                Row(53, {{0, "1"}, {1, "1"}, {2, "1"}, {3, "s1"}, {4, "0"}, {5, "9999999"}, {7, "1"}}) + "\n" +
                Row(53, {{0, "2"}, {1, "1"}, {2, "2"}, {3, "s2"}, {4, "0"}, {5, "9999999"}, {7, "1"}}))));
        play_ = PlayData::Inst();
        play_->ResetData();
        play_->SetChar("1");
        play_->SetWeapon("ar1");
    }
    void TearDown() override {
        // Listeners go first: many of them hold references to locals of the test body, which no
        // longer exist at this point.
        PlayDataHooks::Clear();
        LiveRewardHooks::AddRunExp = nullptr;
        LiveRewardHooks::AddRunGold = nullptr;
        LiveRewardHooks::AddItem = nullptr;
        LiveRewardHooks::AddManaDust = nullptr;
        tables_.reset();
        // The store leaves the temporary folder here, while the folder still exists; folder_ is a
        // member and is destroyed only after TearDown.
        engine::PreferenceStore::ResetShared();
        RuntimeFixture::TearDown();
    }

    // Lets the chain window pass and runs the payout frame.
    void PassChainWindow() {
        // For the 2 s window this is 22 frames of 0.1 s, or 2.2 s. The two spare frames carry the
        // clock past the end of the window, so that a frame runs with the payout due.
        Frames(static_cast<int>(play_->ChainKillDuration * 10.0f) + 2, 0.1f);
    }

    // One gain of experience and the level, experience in it and stat points it leaves.
    struct Step {
        // Printed with a failing step, to tell which row of the table broke.
        const char* name;
        int exp;
        int level;
        int expInLevel;
        int points;
    };
    // The steps share one run and nothing is reset between them, so each row's level, rest and
    // points are the totals after all the rows before it. N is deduced from the array, which lets
    // a test add rows freely.
    template <std::size_t N>
    void GainInSteps(const Step (&steps)[N]) {
        for (const Step& s : steps) {
            SCOPED_TRACE(s.name);
            // The second argument says whether the gain comes from a kill; false keeps the chain
            // count and its bonus out of these sums.
            play_->SetExp(s.exp, false, false, false);
            EXPECT_EQ(play_->MainCharData.Level(), s.level);
            EXPECT_EQ(play_->MainCharData.Exp(), s.expInLevel);
            EXPECT_EQ(play_->MainCharData.Point(), s.points);
        }
    }

    PlayData* play_ = nullptr;

private:
    testing_support::TempFolder folder_{"playdata"};
    std::unique_ptr<data_test::ScopedTables> tables_;
};

TEST_F(PlayDataTest, ExperienceCarriesOverSeveralLevelsAndStopsAtAMissingRow) {
    std::vector<std::pair<int, int>> levelUps;
    PlayDataHooks::LevelUp.Add([&](int from, int to) { levelUps.emplace_back(from, to); });
    // The third row starts level 2 with 550: 200 finishes level 2, 300 finishes level 3 and 50
    // stay in level 4. The fourth has 50 + 900 = 950, of which levels 4 and 5 take 900; the last
    // 50 are dropped because level 6 has no row. Points are those of each level entered, so level
    // 1 gives none.
    const Step steps[] = {
        {"short of level 1's need", 60, 1, 60, 0},
        {"finishing level 1 exactly", 40, 2, 0, 2},
        {"crossing levels 2 and 3 at once", 550, 4, 50, 2 + 3 + 4},
        {"into level 6, which has no row (no points)", 900, 6, 0, 2 + 3 + 4 + 5},
        {"at the hole no more is counted", 10000, 6, 0, 2 + 3 + 4 + 5},
    };
    GainInSteps(steps);
    // one call per gain, with the final level of that gain
    EXPECT_EQ(levelUps, (std::vector<std::pair<int, int>>{{1, 2}, {2, 4}, {4, 6}}));
    // Past the last row there is no level data at all, so a user of CharLvData must expect null
    // here.
    EXPECT_EQ(play_->MainCharData.CharLvData, nullptr);
}

// A level missing inside the table needs nothing: the run passes it, and the levels above it
// go on as usual; only past the table's last row does the run stop.
TEST_F(PlayDataTest, AHoleInsideTheLevelTableIsPassedWithNoNeed) {
    // Stands in for the fixture's tables until the end of this test. The common settings are
    // passed again because the ResetData that follows reads them.
    data_test::ScopedTables holed(data_test::Tables(data_test::TableFromRows<CharLvInfoTable>(Levels(3)),
                                                    data_test::TableFromRows<CommonInfoTable>(kCommons)));
    play_->ResetData();
    std::vector<std::pair<int, int>> levelUps;
    PlayDataHooks::LevelUp.Add([&](int from, int to) { levelUps.emplace_back(from, to); });
    // The 300 of the first row pay for levels 1 and 2 and leave nothing, so the run rests at level
    // 3, which grants no points. The next 150 all land in level 4. The third row gives 250 to
    // finish level 4, 500 for level 5, and its last 70 are lost at level 6.
    const Step steps[] = {
        {"levels 1 and 2 finished exactly stop at the hole", 300, 3, 0, 2},
        {"the hole needs nothing: the next gain goes on in level 4", 150, 4, 150, 2 + 4},
        {"levels 4 and 5 and into the missing tail", 400 - 150 + 500 + 70, 6, 0, 2 + 4 + 5},
        {"past the last row no more is counted", 1000, 6, 0, 2 + 4 + 5},
    };
    GainInSteps(steps);
    // The hole is entered and left in two separate gains, so level 3 shows up once as an end and
    // once as a start.
    EXPECT_EQ(levelUps, (std::vector<std::pair<int, int>>{{1, 3}, {3, 4}, {4, 6}}));
}

// Several parts follow one event in the order they were added; each can leave on its own,
// and a part of a scene that is gone is never called.
TEST_F(PlayDataTest, RunEventsReachEveryListenerInOrderUntilItLeaves) {
    std::vector<std::string> heard;
    // Serves as the owner of two listeners below, whose lives are tied to it; the listeners added
    // without an owner stay until they are removed or cleared.
    auto* dialog = engine::GameObject::Create("dialog");
    const engine::ListenerHandle player =
        PlayDataHooks::LevelUp.Add([&](int, int to) { heard.push_back("player " + std::to_string(to)); });
    PlayDataHooks::LevelUp.Add(dialog, [&](int, int to) { heard.push_back("dialog " + std::to_string(to)); });
    PlayDataHooks::LevelUp.Add([&](int, int to) { heard.push_back("chat " + std::to_string(to)); });
    PlayDataHooks::ExpChanged.Add(dialog, [&] { heard.push_back("dialog exp"); });
    // The total arrives unset when no part has added to it yet, hence value_or. Each part adds to
    // what it finds, so the two together give 1.0 and a gain of 50 counts as 50 x (1 + 1) = 100.
    PlayDataHooks::MainCharOption.Add([](eOptionType, std::optional<float>& total) { total = total.value_or(0.0f) + 0.5f; });
    PlayDataHooks::MainCharOption.Add([](eOptionType, std::optional<float>& total) { total = total.value_or(0.0f) + 0.5f; });

    play_->SetExp(50, false, false, false);  // doubled by the two option parts: level 2
    // All level listeners are told before the experience listener, so the latter already sees the
    // new level.
    EXPECT_EQ(heard, (std::vector<std::string>{"player 2", "dialog 2", "chat 2", "dialog exp"}));

    heard.clear();
    EXPECT_TRUE(PlayDataHooks::Remove(player));
    EXPECT_FALSE(PlayDataHooks::Remove(player)) << "a handle removes once";
    // Doubled to 200, exactly what level 2 needs, so this one gain raises one more level event.
    play_->SetExp(100, false, false, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"dialog 3", "chat 3", "dialog exp"}));

    heard.clear();
    // Destroyed at once, so the next gain already finds the owner gone. That gain, 150 doubled to
    // 300, finishes level 3.
    engine::DestroyImmediate(dialog);
    play_->SetExp(150, false, false, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"chat 4"})) << "the dialog went with its scene";
    EXPECT_EQ(PlayDataHooks::LevelUp.Count(), 1u);
    EXPECT_EQ(PlayDataHooks::ExpChanged.Count(), 0u);
}

TEST_F(PlayDataTest, ExperienceOptionIsRoundedToEvenAndTheHighestLevelTakesNone) {
    PlayDataHooks::MainCharOption.Add([](eOptionType type, std::optional<float>& total) {
        // The part is asked about other options too, so it adds its half for experience alone.
        total = total.value_or(0.0f) + (type == eOptionType::EXP ? 0.5f : 0.0f);
    });
    play_->SetExp(5, false, false, false);  // 7.5 rounds to 8
    EXPECT_EQ(play_->MainCharData.Exp(), 8);
    play_->SetExp(1, false, false, false);  // 1.5 rounds to 2
    // Each gain is rounded before it is added: 8 + 2 = 10. Rounding the sum of 7.5 and 1.5 instead
    // would give 9.
    EXPECT_EQ(play_->MainCharData.Exp(), 10);

    // The level is set directly, and the 10 left from above are cleared so that a gain wrongly
    // counted would show as a number other than 0.
    play_->MainCharData.SetLevel(GameType::MAX_LEVEL);
    play_->MainCharData.SetExp(0);
    play_->SetExp(1000, false, false, false);
    EXPECT_EQ(play_->MainCharData.Exp(), 0);
    EXPECT_EQ(play_->MainCharData.Level(), GameType::MAX_LEVEL);
}

TEST_F(PlayDataTest, ChainBonusGrowsByTierAndIsPaidOnceTheWindowPasses) {
    std::vector<int> shown;
    PlayDataHooks::ChainKill.Add([&](int count, bool, bool) { shown.push_back(count); });
    // level 1: the chain base is 10; tiers 1.5 (to 9 kills), 2 (10..19), 3 (20 and more)
    struct Case {
        // Kills in the chain so far and the bonus gathered by then, both running totals.
        int kills;
        int bonus;
    };
    // Kills 1 and 2 earn nothing, and kill 3 starts to earn without paying for them. The totals
    // run 0, 15, 105, 125, 305 and 335, each new tier's factor applying from its own kill onwards
    // and not to earlier ones.
    const Case cases[] = {{2, 0}, {3, 15}, {9, 7 * 15}, {10, 7 * 15 + 20}, {19, 7 * 15 + 10 * 20}, {20, 7 * 15 + 10 * 20 + 30}};
    // Kept across the cases, so that all of them extend one chain of 20 kills.
    int done = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills);
        for (; done < c.kills; ++done) {
            // The kill itself is worth 0, so any experience seen later can come only from the
            // bonus.
            play_->SetExp(0, true, false, false);
            Frames(5, 0.1f);  // each kill extends the window past these frames
        }
        EXPECT_EQ(play_->ChainKillCount, c.kills);
        EXPECT_EQ(play_->ChainKillExp, c.bonus);
        EXPECT_EQ(play_->MainCharData.Exp(), 0) << "nothing is paid inside the window";
    }
    // Kills 3 to 20 are shown, which makes 18.
    EXPECT_EQ(shown.size(), 18u) << "kills below the minimum are not shown";
    // The last kill set the end of the window 2 s ahead and five frames of 0.1 s have passed
    // since, so about 1.5 s must remain; the small term allows for float rounding.
    EXPECT_GE(play_->BonusExpTime, engine::Time::time() + play_->ChainKillDuration - 0.5f - 1e-3f);

    PassChainWindow();
    EXPECT_EQ(play_->ChainKillCount, 0);
    EXPECT_EQ(play_->ChainKillExp, 0);
    // The payout ends the chain but leaves the run's kill total as it was.
    EXPECT_EQ(play_->MainCharData.Kill(), 20);
    // 335 bonus: 100 for level 1, 200 for level 2, 35 left in level 3
    EXPECT_EQ(play_->MainCharData.Level(), 3);
    EXPECT_EQ(play_->MainCharData.Exp(), 35);
}

TEST_F(PlayDataTest, ChainMissionsCountEveryTenReached) {
    struct Case {
        int kills;
        std::vector<int> counts;  // of "10", "20", "30"
    };
    // The counts add up over the three chains. 9 kills reach no mission, 25 reach the first two,
    // and 30 reach all three, which leaves 2, 2 and 1.
    const Case cases[] = {{9, {0, 0, 0}}, {25, {1, 1, 0}}, {30, {2, 2, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills);
        for (int i = 0; i < c.kills; ++i) play_->SetExp(0, true, false, false);
        // Closes the chain before the next case; without it the 9 and 25 kills would join into one
        // chain of 34.
        PassChainWindow();
        const char* values[] = {"10", "20", "30"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(USER::MissionCounter().GetCount("1", eMissionType::KillChain, values[i]), c.counts[i]) << values[i];
        }
    }
}

TEST_F(PlayDataTest, ResetValueClearsTheRunAndStopsThePayoutUntilResetData) {
    // From here to the upgrade, values are moved away from their defaults, so that the checks
    // after the reset cannot pass by chance.
    play_->SetDifficulty("1");
    play_->SetStage(1);
    play_->AddHealCount("heal");
    play_->AddJobPoint(eWeaponType::SG, 4);
    play_->SetViewer(500);
    play_->SetExp(150, true, false, false);
    play_->MainCharData.SetCharStatLevel(eOptionType::Damage, 2);
    play_->UpgradeJob("job");

    play_->ResetValue();
    EXPECT_EQ(play_->MainCharData.Level(), 1);
    // The level data has to point back at the row of level 1 and not become null, unlike the
    // character data, which is emptied below.
    ASSERT_NE(play_->MainCharData.CharLvData, nullptr);
    EXPECT_EQ(play_->MainCharData.CharLvData->CharLv(), 1);
    EXPECT_EQ(play_->MainCharData.Exp(), 0);
    EXPECT_EQ(play_->MainCharData.Point(), 0);
    EXPECT_EQ(play_->MainCharData.Kill(), 0);
    EXPECT_EQ(play_->MainCharData.WeaponID(), "");
    EXPECT_EQ(play_->MainCharData.CharData, nullptr);
    EXPECT_FALSE(play_->MainCharData.HasStatPoint());
    EXPECT_EQ(play_->StageID(), "");
    EXPECT_EQ(play_->GetHealCount("heal"), 0);
    EXPECT_TRUE(play_->JobPoints.empty());
    EXPECT_EQ(play_->Viewer(), 0);
    EXPECT_EQ(play_->UpgradeJobID, "");
    // The chain settings are dropped as well and come back only with ResetData.
    EXPECT_EQ(play_->ChainKillMin, 0);
    // The last stage order is the one value set above that outlives the reset.
    EXPECT_EQ(play_->LastStage, 1);
    EXPECT_FALSE(play_->IsUpdate);

    // a kill between the two resets is counted but never paid
    play_->SetExp(0, true, false, false);
    PassChainWindow();
    // A payout would have set the count back to 0, so the 1 shows that none ran.
    EXPECT_EQ(play_->ChainKillCount, 1);

    play_->ResetData();
    EXPECT_EQ(play_->ChainKillMin, 3);
    EXPECT_FLOAT_EQ(play_->ChainKillDuration, 2.0f);
    EXPECT_EQ(play_->UpgradeJobLV, 3);
    EXPECT_TRUE(play_->IsUpdate);
    // One entry for each weapon type, with AR first and SG last. The order matters to RandJobs,
    // which settles ties by it.
    ASSERT_EQ(play_->JobPoints.size(), 5u);
    EXPECT_EQ(play_->JobPoints[0].WeaponType, eWeaponType::AR);
    EXPECT_EQ(play_->JobPoints[4].WeaponType, eWeaponType::SG);
}

TEST_F(PlayDataTest, StagesFollowTheDifficultyAndAMissingOrderKeepsTheStage) {
    play_->SetDifficulty("1");
    ASSERT_EQ(play_->StageOrders.size(), 2u);
    EXPECT_TRUE(play_->IsRemainNextStage());
    play_->SetStage(1);
    EXPECT_EQ(play_->StageID(), "s1");
    EXPECT_EQ(play_->StageStartPos(), engine::Vector3(1, 2, 0));

    play_->AddHealCount("heal");
    play_->AddHealCount("heal");
    EXPECT_EQ(play_->GetHealCount("heal"), 2);
    // No row has order 7. The order is still noted in LastStage and the heal counts are still
    // cleared, while the stage itself stays s1.
    play_->SetStage(7);
    EXPECT_EQ(play_->StageID(), "s1");
    EXPECT_EQ(play_->LastStage, 7);
    EXPECT_EQ(play_->GetHealCount("heal"), 0);

    play_->SetStage(2);
    EXPECT_EQ(play_->StageID(), "s2");
}

TEST_F(PlayDataTest, JobPicksPutTheRunWeaponInTheMiddle) {
    testing_support::ScriptedRandom draws;
    testing_support::ScopedSharedRandom scope(draws);
    // no points: two random others (SMG, SR, MG, SG without AR)
    draws.Ints({3, 0});
    // Draw 3 takes SG from SMG, SR, MG, SG, and draw 0 then takes SMG from the three left. The
    // first pick goes before the run weapon and the second after it.
    EXPECT_EQ(play_->RandJobs(), (std::vector<eWeaponType>{eWeaponType::SG, eWeaponType::AR, eWeaponType::SMG}));
    // points in SG only: SG first, the second drawn from the rest
    play_->AddJobPoint(eWeaponType::SG, 2);
    draws.Ints({1});
    // SG is placed by its points and uses no draw. The single draw of 1 takes SR from SMG, SR, MG.
    EXPECT_EQ(play_->RandJobs(), (std::vector<eWeaponType>{eWeaponType::SG, eWeaponType::AR, eWeaponType::SR}));
    // ties keep the list order; points on the run weapon do not count
    play_->AddJobPoint(eWeaponType::SMG, 2);
    play_->AddJobPoint(eWeaponType::AR, 9);
    // SMG and SG both have 2 points and SMG comes earlier in the list. AR keeps the middle
    // whatever its points, so its 9 change nothing.
    EXPECT_EQ(play_->RandJobs(), (std::vector<eWeaponType>{eWeaponType::SMG, eWeaponType::AR, eWeaponType::SG}));
    // With two scored weapons nothing is drawn, so the script must be used up by the first two
    // picks.
    EXPECT_EQ(draws.Left(), 0u);

    EXPECT_FALSE(play_->IsJobUpgrade());
    // 100 + 200 finish levels 1 and 2, which brings the run to exactly level 3, where the upgrade
    // opens. Picking a job closes it again.
    play_->SetExp(300, false, false, false);
    EXPECT_TRUE(play_->IsJobUpgrade());
    play_->UpgradeJob("sniper");
    EXPECT_FALSE(play_->IsJobUpgrade());
}

TEST_F(PlayDataTest, StatResetGivesBackThePointsOfTheLevelsReached) {
    play_->SetExp(100 + 200 + 300 + 400, false, false, false);
    ASSERT_EQ(play_->MainCharData.Level(), 5);
    // Plays the part of points already spent, so the sum checked after the reset can come only
    // from the reset.
    play_->MainCharData.SetPoint(0);
    play_->MainCharData.SetCharStatLevel(eOptionType::Range, 3);
    EXPECT_EQ(play_->MainCharData.GetCharStatLevel(eOptionType::Range), 3);
    EXPECT_EQ(play_->MainCharData.GetCharStatLevel(eOptionType::Health), 0);
    EXPECT_TRUE(play_->MainCharData.HasStatPoint());
    play_->MainCharData.ResetCharStat();
    // The sum is rebuilt from the rows of levels 2 to 5, which gives 14; it is not a refund of the
    // 3 stat levels set above.
    EXPECT_EQ(play_->MainCharData.Point(), 2 + 3 + 4 + 5);
    EXPECT_FALSE(play_->MainCharData.HasStatPoint());

    // character 0.2 + level 5 row 0.01 + the player character's option
    PlayDataHooks::MainCharOption.Add([](eOptionType, std::optional<float>& total) { total = total.value_or(0.0f) + 0.1f; });
    EXPECT_FLOAT_EQ(play_->MainCharData.FindGoodItem(), 0.31f);
}

TEST_F(PlayDataTest, ChatRewardsPayIntoTheRunAndTheProfile) {
    // The profile's gold is compared by its change, so the test does not depend on what a new
    // profile starts with.
    const std::int64_t goldBefore = USER::Data().GetGold();
    ASSERT_TRUE(LiveRewardHooks::AddRunExp && LiveRewardHooks::AddRunGold && LiveRewardHooks::AddItem);
    LiveRewardHooks::AddRunExp(120);
    EXPECT_EQ(play_->MainCharData.Level(), 2);
    // Level 1 takes 100 of the 120.
    EXPECT_EQ(play_->MainCharData.Exp(), 20);
    EXPECT_EQ(play_->ChainKillCount, 0) << "a reward is no kill";

    LiveRewardHooks::AddRunGold(35);
    EXPECT_EQ(play_->MainCharData.Gold(), 35);
    EXPECT_EQ(USER::Data().GetGold(), goldBefore + 35);

    const std::size_t itemsBefore = USER::Inventory().Items.size();
    LiveRewardHooks::AddItem("potion", 2);
    EXPECT_EQ(USER::Inventory().Items.size(), itemsBefore + 1) << "one entry, however many copies";
}

}  // namespace

namespace {

TEST_F(PlayDataTest, TheLiveChatsHostCountsIntoTheRunAndTheProfile) {
    LiveChatHost host;
    host.SetViewer(70);
    // SetLike takes the new total and not an increase, so the caller reads the present count
    // first.
    host.SetLike(host.Like() + 5);
    host.AddDonation();
    host.AddRequest();
    // The host was given no run, yet its counts show up here, since it writes to the same shared
    // PlayData the fixture holds.
    EXPECT_EQ(play_->Viewer(), 70);
    EXPECT_EQ(play_->Like(), 5);
    EXPECT_EQ(play_->Donation, 1);
    EXPECT_EQ(play_->Request, 1);
    host.LifetimeCounter().Add("row", 1);
    EXPECT_EQ(USER::Data().LiveCounter.Get("row"), 1) << "lifetime counts are the profile's";
    EXPECT_EQ(host.PlayCount(), USER::Data().TotalPlayCount);
}

}  // namespace
