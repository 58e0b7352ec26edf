// The stage order of a difficulty, the waves of a stage and the random monster groups,
// with scripted draws: which candidate or monster each rule picks and how many draws it
// makes.

#include <gtest/gtest.h>

#include <optional>
#include <queue>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "core/SecureConverter.h"
#include "data/DIFFICULTYSTAGE_INFO.h"
#include "data/DifficultyStageData.h"
#include "data/STAGE_INFO.h"
#include "data/records/DifficultyStageInfo.h"
#include "data/records/MonsterInfo.h"
#include "data/records/RandMobInfo.h"
#include "data/records/StageInfo.h"
#include "data/records/StageKeyInfo.h"
#include "support/ScriptedRandom.h"

namespace {

using data_test::Row;
using testing_support::ScopedSharedRandom;
using testing_support::ScriptedRandom;

// Builds small difficulty, stage, monster and group tables as text rows and replaces the shared
// random source with scripted draws, so that each pick has one known result. Step and Wave turn
// short descriptions into rows of the full column count, and ScopedTables holds the parsed tables
// for the length of a test. The rules then run on records taken from those tables, and the
// script's record of draws gives their number and bounds. Tables come first, then the script, then
// the ScopedSharedRandom that puts it in place, and only then the call under test.
constexpr int kNoLimit = DifficultyStageData::NoPlayLimit;

// A step of difficulty "1": candidates as (stage, min plays, max plays, previous stage, chance).
struct Candidate {
    // With the defaults a candidate has no minimum, no play limit, no previous stage and a weight
    // of 1; the empty stage is the one field that needs a value to name a real candidate.
    std::string stage;
    int minPlay = 0;
    int maxPlay = kNoLimit;
    std::string prev;
    // Already text, as it goes into its cell unchanged, unlike the two play counts that Step
    // converts.
    std::string chance = "1";
};
// Makes one row of 53 cells: 3 leading ones and ten slots of 5. Slots are given by number, so a
// test can leave gaps between them.
std::string Step(int index, const std::string& difficulty, int order, const std::vector<std::pair<int, Candidate>>& slots) {
    std::vector<std::pair<std::size_t, std::string>> cells = {
        {0, std::to_string(index)}, {1, difficulty}, {2, std::to_string(order)}};
    for (const auto& [n, c] : slots) {
        // Slot n starts at cell 3 + 5 * (n - 1): slot 1 at 3, slot 4 at 18, slot 10 at 48, whose
        // five cells end at 52, the last of the row. Numbers run from 1 to 10; 0 would wrap to a
        // huge index.
        const std::size_t at = 3 + 5 * static_cast<std::size_t>(n - 1);
        cells.insert(cells.end(), {{at, c.stage}, {at + 1, std::to_string(c.minPlay)},
                                   {at + 2, std::to_string(c.maxPlay)}, {at + 3, c.prev}, {at + 4, c.chance}});
    }
    return Row(53, cells);
}

// A wave: index, stage, wave number, then (monster or group id, level) per slot from 1.
std::string Wave(int index, const std::string& stage, int wave, const std::vector<std::pair<std::string, int>>& mobs) {
    std::vector<std::pair<std::size_t, std::string>> cells = {
        {0, std::to_string(index)}, {1, stage}, {2, std::to_string(wave)}};
    for (std::size_t i = 0; i < mobs.size(); ++i) {
        // Entry i takes cells 10 + 2i and 11 + 2i, so the third entry (i = 2) fills 14 and 15. Ten
        // entries reach cell 29, the last of the 30.
        cells.emplace_back(10 + 2 * i, mobs[i].first);
        cells.emplace_back(11 + 2 * i, std::to_string(mobs[i].second));
    }
    return Row(30, cells);
}

class StageRulesTest : public ::testing::Test {
protected:
    // Runs ahead of each test body, and so before any table is parsed or any record is read.
    void SetUp() override { SecureConverter::XorCode(); }

    // Only s1, s2 and s3 exist as stages. The cases that use "s9" or "gone" depend on those two
    // being absent here.
    static std::unique_ptr<IDataParser> Stages() {
        return data_test::TableFromRows<StageKeyInfoTable>(Row(7, {{0, "s1"}}) + "\n" + Row(7, {{0, "s2"}}) + "\n" +
                                                            Row(7, {{0, "s3"}}));
    }
};

TEST_F(StageRulesTest, CandidateValidityByPreviousStageAndPlayCount) {
    data_test::ScopedTables tables(data_test::Tables(Stages()));
    // A candidate reads as stage, minimum plays, maximum plays, previous stage, chance. The pairs
    // around a limit fix its edges: the minimum is inclusive (2 plays pass a minimum of 2), the
    // maximum exclusive (3 plays fail a limit of 3).
    const struct {
        const char* what;
        DifficultyStageData candidate;
        std::int64_t plays;
        std::string prev;
        bool valid;
    } cases[] = {
        {"no limits", {"s1", 0, kNoLimit, "", 1}, 123456789, "", true},
        {"unknown stage", {"s9", 0, kNoLimit, "", 1}, 0, "", false},
        {"limit 3 at 2 plays", {"s1", 0, 3, "", 1}, 2, "", true},
        {"limit 3 at 3 plays", {"s1", 0, 3, "", 1}, 3, "", false},
        {"minimum 2 at 1 play", {"s1", 2, kNoLimit, "", 1}, 1, "", false},
        {"minimum 2 at 2 plays", {"s1", 2, kNoLimit, "", 1}, 2, "", true},
        {"right after its previous stage", {"s2", 0, kNoLimit, "s1", 1}, 0, "s1", true},
        {"after another stage", {"s2", 0, kNoLimit, "s1", 1}, 0, "s3", false},
        {"at the first stage of a run", {"s2", 0, kNoLimit, "s1", 1}, 0, "", false},
        {"previous stage that names no stage imposes nothing", {"s2", 0, kNoLimit, "gone", 1}, 0, "", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.candidate.Valid(c.plays, c.prev), c.valid) << c.what;
    }
}

TEST_F(StageRulesTest, StagePickWeighsTheValidCandidatesWithOneDraw) {
    // Step 1 mixes a zero weight, an unknown stage, a gap at slot 3 and a candidate limited to 1
    // play. Step 2 has an empty stage in slot 1 and its only real candidate in the last slot. Step
    // 3 has nothing but zero weights.
    data_test::ScopedTables tables(data_test::Tables(
        Stages(), data_test::TableFromRows<DifficultyStageInfoTable>(
                      Step(1, "1", 1, {{1, {"s1", 0, kNoLimit, "", "0"}}, {2, {"s9", 0, kNoLimit, "", "1"}}, {4, {"s2", 0, kNoLimit, "", "1"}},
                                       {5, {"s3", 0, 1, "", "5"}}}) +
                      "\n" + Step(2, "1", 2, {{1, {"", 0, kNoLimit, "", "1"}}, {10, {"s3", 0, kNoLimit, "s2", "0"}}}) + "\n" +
                      Step(3, "1", 3, {{2, {"s1", 0, kNoLimit, "", "0"}}, {3, {"s2", 0, kNoLimit, "", "0"}}}))));
    // These references point at records of the loaded tables, so `tables` must stay in scope for
    // as long as they are used. An order or a difficulty without a row gives null.
    const DifficultyStageInfo& first = *DIFFICULTYSTAGE_INFO::Get("1", 1);
    const DifficultyStageInfo& tenth = *DIFFICULTYSTAGE_INFO::Get("1", 2);
    const DifficultyStageInfo& zeros = *DIFFICULTYSTAGE_INFO::Get("1", 3);
    EXPECT_EQ(DIFFICULTYSTAGE_INFO::Get("1", 4), nullptr);
    EXPECT_EQ(DIFFICULTYSTAGE_INFO::Get("2", 1), nullptr);

    // A positive weight sum is drawn as a float over that sum, and the first candidate whose
    // running sum reaches the draw wins. At 0 plays the weights 0, 1, 5 give running sums 0, 1, 6,
    // so 3.0 passes s2 and lands on s3. When the weights sum to 0, an integer draw below the
    // candidate count picks the index: 1 out of 2 is s2.
    const struct {
        const char* what;
        const DifficultyStageInfo& step;
        std::int64_t plays;
        std::string prev;
        std::optional<float> floatDraw;  // else an integer draw
        int intDraw;
        int drawMax;  // the bound of the one draw
        std::optional<std::string> stage;
    } cases[] = {
        // s3 is past its limit of 1 play: the weights are s1 0, s2 1
        {"a draw of exactly 0 takes the zero weight", first, 1, "", 0.0f, 0, 1, "s1"},
        {"any other draw the weight 1", first, 1, "", 0.4f, 0, 1, "s2"},
        {"s3 still valid at 0 plays", first, 0, "", 3.0f, 0, 6, "s3"},
        {"the tenth slot after its previous stage", tenth, 0, "s2", std::nullopt, 0, 1, "s3"},
        {"the tenth slot after another stage: nothing left", tenth, 0, "s1", std::nullopt, 0, 0, std::nullopt},
        {"all weights 0: uniform", zeros, 0, "", std::nullopt, 1, 2, "s2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScriptedRandom draws;
        if (c.floatDraw) {
            draws.Floats({*c.floatDraw});
        } else {
            draws.Ints({c.intDraw});
        }
        // Declared after `draws`, so it is destroyed first and the shared source never refers to a
        // script that is gone.
        ScopedSharedRandom scope(draws);
        EXPECT_EQ(DIFFICULTYSTAGE_INFO::GetStageID(c.step, c.plays, c.prev), c.stage);
        // Holds even when no candidate is left: that case still makes one draw, with a bound of 0.
        // It has to be an ASSERT because Draws()[0] is read next.
        ASSERT_EQ(draws.Count(), 1u);
        EXPECT_DOUBLE_EQ(draws.Draws()[0].max, c.drawMax);
    }
}

TEST_F(StageRulesTest, OrdersAscendWithRepeatsAndOnlyForTheirDifficulty) {
    // The rows are out of order on purpose, and two share order 2. The row of difficulty "2" has
    // order 0, which would come first if it leaked into the result.
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<DifficultyStageInfoTable>(
        Step(1, "1", 3, {}) + "\n" + Step(2, "1", 1, {}) + "\n" + Step(3, "2", 0, {}) + "\n" + Step(4, "1", 2, {}) +
        "\n" + Step(5, "1", 2, {}))));
    std::queue<int> orders = DIFFICULTYSTAGE_INFO::GetOrders("1");
    std::vector<int> got;
    // std::queue has no iterators, so it is emptied from the front, which also shows the order in
    // which a caller would receive the stages.
    for (; !orders.empty(); orders.pop()) {
        got.push_back(orders.front());
    }
    EXPECT_EQ(got, (std::vector<int>{1, 2, 2, 3}));
    EXPECT_TRUE(DIFFICULTYSTAGE_INFO::GetOrders("3").empty());
}

TEST_F(StageRulesTest, WavesKeepTheLastRowOfAWaveAndDrawRandomGroupsAnewInSlotOrder) {
    // Rows 1 and 4 both describe wave 2 of "st", and row 4 stands later in the text. Its six slots
    // cover a plain monster, an empty id, a group, an unknown id, a group that contains a group,
    // and a box.
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<MonsterInfoTable>(Row(80, {{0, "orc"}, {1, "Nomal"}}) + "\n" +
                                                   Row(80, {{0, "bat"}, {1, "Nomal"}}) + "\n" +
                                                   Row(80, {{0, "boss"}, {1, "Boss"}}) + "\n" +
                                                   Row(80, {{0, "crate"}, {1, "Box_Good"}})),
        data_test::TableFromRows<RandMobInfoTable>(Row(21, {{0, "g_pack"}, {1, "orc"}, {2, "1"}, {3, "bat"}, {4, "1"},
                                                            {5, "gone"}, {6, "1"}}) +
                                                   "\n" + Row(21, {{0, "g_nested"}, {1, "g_pack"}, {2, "1"}})),
        data_test::TableFromRows<StageInfoTable>(
            Wave(1, "st", 2, {{"boss", 9}}) + "\n" + Wave(2, "st", 1, {{"orc", 1}}) + "\n" +
            Wave(3, "other", 1, {{"bat", 1}}) + "\n" + Wave(5, "", 1, {{"bat", 1}}) + "\n" +
            Wave(4, "st", 2, {{"orc", 3}, {"", 0}, {"g_pack", 4}, {"nobody", 1}, {"g_nested", 1}, {"crate", 2}}))));

    const std::map<int, const StageInfo*> waves = STAGE_INFO::Get("st");
    ASSERT_EQ(waves.size(), 2u);
    EXPECT_EQ(waves.at(1)->Index, 2);
    EXPECT_EQ(waves.at(2)->Index, 4) << "the later row of wave 2 stays";
    EXPECT_TRUE(STAGE_INFO::Get("none").empty());
    EXPECT_TRUE(STAGE_INFO::Get("").empty()) << "no stage has an empty id, not even a wave whose cell is empty";

    ScriptedRandom draws;
    // g_pack (weights 1, 1, 1 over [0, 3]) then g_nested (one weight over [0, 1]), twice
    draws.Floats({1.5f, 0.5f, 0.5f, 0.5f});
    ScopedSharedRandom scope(draws);
    // Joins id and level as "orc:3", so one comparison covers which monsters came, their levels
    // and their order.
    const auto ids = [](const std::vector<SpawnMobData>& mobs) {
        std::vector<std::string> out;
        for (const SpawnMobData& mob : mobs) {
            out.push_back(mob.MobID + ":" + std::to_string(mob.Level));
        }
        return out;
    };
    // The draw 1.5 passes orc (up to 1) and stops at bat (up to 2), which takes level 4 from the
    // wave's slot. The draw 0.5 for g_nested picks g_pack, which is a group and not a monster, so
    // the slot yields nothing though its draw is spent.
    const std::vector<SpawnMobData> first = STAGE_INFO::GetSpawnMobDatas(*waves.at(2));
    EXPECT_EQ(ids(first), (std::vector<std::string>{"orc:3", "bat:4", "crate:2"}))
        << "the group's draw in its slot; unknown ids and a group drawing a group leave nothing";
    EXPECT_EQ(draws.Count(), 2u) << "one draw for each group slot";
    EXPECT_FALSE(first[2].IsMob());
    EXPECT_TRUE(first[0].IsMob());

    // Same wave record, next two draws: 0.5 now stops at orc, so the group's slot changes while
    // the fixed slots stay as they were.
    const std::vector<SpawnMobData> second = STAGE_INFO::GetSpawnMobDatas(*waves.at(2));
    EXPECT_EQ(ids(second), (std::vector<std::string>{"orc:3", "orc:4", "crate:2"})) << "groups are drawn anew";
    EXPECT_EQ(draws.Count(), 4u);
}

TEST_F(StageRulesTest, GroupDrawOfAnEmptySlotGivesNoMonster) {
    // Cell 4 gives the group's second slot a weight of 1 while its id in cell 3 stays empty. The
    // draw of 1.5 passes orc's share, which ends at 1, and falls in that second slot.
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<MonsterInfoTable>(Row(80, {{0, "orc"}, {1, "Nomal"}})),
        data_test::TableFromRows<RandMobInfoTable>(Row(21, {{0, "g"}, {1, "orc"}, {2, "1"}, {4, "1"}}))));
    ScriptedRandom draws;
    draws.Floats({1.5f});
    ScopedSharedRandom scope(draws);

    EXPECT_EQ(STAGE_INFO::CreateSpawnMobData("g", 2), std::nullopt);
    EXPECT_EQ(draws.Count(), 1u);
    EXPECT_DOUBLE_EQ(draws.Draws()[0].max, 2.0) << "the ten slots, empty ones included, weigh 1 + 1";
    EXPECT_EQ(STAGE_INFO::CreateSpawnMobData("unknown", 2), std::nullopt);
    EXPECT_EQ(draws.Count(), 1u) << "an id that is neither a monster nor a group makes no draw";
}

}  // namespace
