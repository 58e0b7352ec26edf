// The live-chat, tutorial and constant lookups, with scripted draws: which rows each
// lookup takes, and how many draws it makes in which order.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "DataTestSupport.h"
#include "core/SecureConverter.h"
#include "data/COMMON_INFO.h"
#include "data/LIVEREQUEST_INFO.h"
#include "data/LIVE_INFO.h"
#include "data/LiveRewardHooks.h"
#include "data/MSG_INFO.h"
#include "data/TUTORIAL_INFO.h"
#include "data/records/CommonInfo.h"
#include "data/records/ItemInfo.h"
#include "data/records/TextData.h"
#include "support/ScriptedRandom.h"

namespace {

using testing_support::ScopedSharedRandom;
using testing_support::ScriptedRandom;

// A LiveInfo row: id, condition, value, chance, play count min, delays 1..3, then the
// donation columns as given (13 .. 26).
std::string LiveRow(const std::string& id, const std::string& condition, const std::string& value,
                    const std::string& chance, int playCountMin = 0, const std::string& donation = "0||||||||||||||") {
    // The fixed cells fill columns 5 to 12 and begin with the delay range 1 to 3. The donation
    // text has to supply the columns from 13 on, or the row is too short and is dropped.
    return id + "|" + condition + "|" + value + "|" + chance + "|" + std::to_string(playCountMin) +
           "|1|3|0|0|0|1|2|m|" + donation;
}

// The item and texts that reward lines name, and a spy on what a reward pays.
constexpr const char* kRewardItemRow = "potion|txt_potion||||||||||||||||||||||||||||||||||";
// The third cell is the shown text, with {0} and {1} as places for the values. Each kind of reward
// has its own wording, so the returned line alone tells which one was paid.
constexpr const char* kRewardTexts =
    "txt_potion|p|Potion|p|p|p|p|p|p|p|p|p|p\n"
    "txt_item_count|i|{0} x{1}|i|i|i|i|i|i|i|i|i|i\n"
    "txt_num_exp|e|+{0} EXP|e|e|e|e|e|e|e|e|e|e\n"
    "txt_num_manadust|m|+{0} dust|m|m|m|m|m|m|m|m|m|m\n"
    "txt_num_gold|g|+{0} gold|g|g|g|g|g|g|g|g|g|g";

// Puts itself into the four reward hooks for its lifetime and adds up what they are given, so a
// reward paid twice shows as a doubled amount. The hooks hold a pointer to this object, which is
// why it cannot be copied and why its destructor empties them.
struct RewardPayments {
    RewardPayments() {
        LiveRewardHooks::AddManaDust = [this](int m) { mana += m; };
        LiveRewardHooks::AddRunGold = [this](int g) { gold += g; };
        LiveRewardHooks::AddRunExp = [this](int e) { exp += e; };
        LiveRewardHooks::AddItem = [this](const std::string& id, int num) { items += id + "x" + std::to_string(num); };
    }
    ~RewardPayments() {
        LiveRewardHooks::AddManaDust = nullptr;
        LiveRewardHooks::AddRunGold = nullptr;
        LiveRewardHooks::AddRunExp = nullptr;
        LiveRewardHooks::AddItem = nullptr;
    }
    RewardPayments(const RewardPayments&) = delete;
    RewardPayments& operator=(const RewardPayments&) = delete;
    int mana = 0;
    int gold = 0;
    int exp = 0;
    std::string items;
};

// The order of the rows is kept, so the expected lists also check the order in which a lookup
// returns them.
std::vector<std::string> Ids(const std::vector<const LiveInfo*>& rows) {
    std::vector<std::string> ids;
    for (const LiveInfo* row : rows) {
        ids.push_back(row->LiveID());
    }
    return ids;
}

class LiveTablesTest : public ::testing::Test {
protected:
    void SetUp() override { SecureConverter::XorCode(); }
    // The hooks are static and outlive a test, so they are emptied here too, whatever the test has
    // left in them.
    void TearDown() override {
        LiveRewardHooks::AddManaDust = {};
        LiveRewardHooks::AddRunGold = {};
        LiveRewardHooks::AddRunExp = {};
        LiveRewardHooks::AddItem = {};
    }
};

TEST_F(LiveTablesTest, ValueLookupRollsEveryRowFirst) {
    // Only "sure" and "never" can match: "other" has another value, "late" needs a play count of 5
    // while 3 is asked for, and "kill" has another condition.
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<LiveInfoTable>(
        LiveRow("sure", "GameStart", "1", "100%") + "\n" + LiveRow("other", "GameStart", "2", "0.5") + "\n" +
        LiveRow("never", "GameStart", "1", "") + "\n" + LiveRow("late", "GameStart", "1", "1", 5) + "\n" +
        LiveRow("kill", "Kill", "1", "1"))));
    ScriptedRandom draws;
    // There is one draw for each row, in row order, and a row passes if its draw is not above its
    // chance. "sure" passes with 1.0 against 100%, "never" with 0 against an empty chance. The
    // other three pass their roll as well and are dropped by the other tests.
    draws.Floats({1.0f, 0.1f, 0.0f, 0.0f, 0.0f});
    ScopedSharedRandom scope(draws);

    EXPECT_EQ(Ids(LIVE_INFO::Get(eLiveCondition::GameStart, std::string_view("1"), 3)),
              (std::vector<std::string>{"sure", "never"}))
        << "a chance of 0 passes on a draw of exactly 0";
    // Rows that cannot match use up a draw too. Testing them before the roll would shift the draws
    // of all later rows.
    EXPECT_EQ(draws.Count(ScriptedRandom::Kind::Float), 5u);
    EXPECT_EQ(draws.Count(ScriptedRandom::Kind::Int), 0u);
    EXPECT_DOUBLE_EQ(draws.Draws()[0].max, 1.0);
}

TEST_F(LiveTablesTest, RangeLookupRollsOnlyRowsThatPassTheOtherTests) {
    // Both ends of the range 10 to 20 belong to it. "word" has no number as its value, "thirty"
    // lies outside and "hp" has another condition, so these three are never rolled.
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<LiveInfoTable>(
        LiveRow("ten", "Viewer", "10", "1") + "\n" + LiveRow("word", "Viewer", "many", "1") + "\n" +
        LiveRow("twenty", "Viewer", "20", "0.5") + "\n" + LiveRow("thirty", "Viewer", "30", "1") + "\n" +
        LiveRow("hp", "HP", "15", "1"))));
    ScriptedRandom draws;
    // The draw of 0.3 passes the chance 1 of "ten"; 0.7 is above the 0.5 of "twenty" and drops it.
    draws.Floats({0.3f, 0.7f});
    ScopedSharedRandom scope(draws);

    EXPECT_EQ(Ids(LIVE_INFO::Get(eLiveCondition::Viewer, 10.0f, 20.0f, 0)), (std::vector<std::string>{"ten"}));
    EXPECT_EQ(draws.Count(), 2u) << "only the rows valued 10 and 20 are rolled";
}

TEST_F(LiveTablesTest, ConditionLookupMakesNoDrawAndRequestLookupTakesAnyValueWhenNoneIsAsked) {
    // Fills the request columns from 4 on, with no item and zeros for the reward ranges, as this
    // test only looks at which rows are found.
    const std::string requestTail = "|0|1|2|0|0|0|m|s|f|Monster|mob|3|0|0|0|0|0|0|0||0";
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<LiveInfoTable>(LiveRow("a", "Loop", "", "0") + "\n" + LiveRow("b", "Loop", "x", "0")),
        data_test::TableFromRows<LiveRequestInfoTable>("r1|Kill|mob1|1" + requestTail + "\nr2|Kill|mob2|1" +
                                                       requestTail + "\nr3|Dead||1" + requestTail)));
    ScriptedRandom draws;
    // Two request lookups over three rows take six draws. Each 0.5 is below the chance of 1, so no
    // row is lost to its roll.
    draws.Floats({0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f});
    ScopedSharedRandom scope(draws);

    // Both rows have a chance of 0 and are still returned: this overload leaves the chance out
    // altogether.
    EXPECT_EQ(LIVE_INFO::Get(eLiveCondition::Loop, 0).size(), 2u);
    EXPECT_EQ(draws.Count(), 0u);

    std::vector<std::string> any;
    // An empty value means no filter, so mob1 and mob2 are both found. r3 fails on its condition,
    // but only after it has been rolled.
    for (const LiveRequestInfo* row : LIVEREQUEST_INFO::Get(eLiveCondition::Kill, "", 0)) {
        any.push_back(row->LiveRequestID());
    }
    EXPECT_EQ(any, (std::vector<std::string>{"r1", "r2"}));
    EXPECT_EQ(LIVEREQUEST_INFO::Get(eLiveCondition::Kill, "mob2", 0).size(), 1u);
    EXPECT_EQ(draws.Count(), 6u) << "every request row is rolled, first";
}

TEST_F(LiveTablesTest, DonationPaysTheFirstPositiveDrawOnly) {
    // donation columns 13..26: chance, gold min/max, exp min/max, mana min/max, item, item num, msg, viewers, likes
    struct Case {
        const char* name;
        const char* donation;
        std::vector<int> ints;
        std::optional<std::string> text;
        int mana;
        int gold;
        int exp = 0;
        const char* items = "";
    };
    // The order is item, experience, mana dust, gold, and the first that gives something ends it.
    // The id "nothing" has no item row, so that case goes on to experience, draws 3 and never
    // touches its mana or gold. A chance of 0 blocks everything, while 0.5 pays without any draw,
    // so the chance is not rolled here.
    const Case cases[] = {
        {"no donation chance, even with an item", "0|1|1|1|1|1|1|potion|1|d|0|0|0|0", {}, std::nullopt, 0, 0},
        {"a valid item names the reward and is granted with its count", "0.5|1|1|1|1|1|1|potion|3|d|0|0|0|0", {},
         "Potion x3", 0, 0, 0, "potionx3"},
        {"experience goes to the run", "1|7|7|3|3|5|5|nothing|1|d|0|0|0|0", {3}, "+3 EXP", 0, 0, 3},
        {"mana dust 5..5 is paid", "1|7|7|0|0|5|5||1|d|0|0|0|0", {0, 5}, "+5 dust", 5, 0},
        {"gold goes to the run", "1|2|9|0|0|0|0||1|d|0|0|0|0", {0, 0, 4}, "+4 gold", 0, 4},
        {"all draws zero: nothing", "1|0|0|0|0|0|0||1|d|0|0|0|0", {0, 0, 0}, std::nullopt, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The tables are registered anew for each case, because only the donation cells of the one
        // live row differ.
        data_test::ScopedTables tables(data_test::Tables(
            data_test::TableFromRows<LiveInfoTable>(LiveRow("d", "Kill", "", "1", 0, c.donation)),
            data_test::TableFromRows<ItemInfoTable>(kRewardItemRow), data_test::TableFromRows<TextDataTable>(kRewardTexts)));
        RewardPayments paid;
        ScriptedRandom draws;
        for (const int v : c.ints) {
            draws.Ints({v});
        }
        ScopedSharedRandom scope(draws);

        const LiveInfo* row = LIVE_INFO::Get("d");
        ASSERT_NE(row, nullptr);
        // This call pays the reward as well as returning its text, so it is made just once and the
        // totals are read after it.
        EXPECT_EQ(LIVE_INFO::RewardDonation(*row), c.text);
        EXPECT_EQ(draws.Count(), c.ints.size());
        // With the count above this pins the draws from both sides: none beyond the script, and
        // none of the script left over.
        EXPECT_EQ(draws.Left(), 0u);
        EXPECT_EQ(paid.mana, c.mana);
        EXPECT_EQ(paid.gold, c.gold);
        EXPECT_EQ(paid.exp, c.exp);
        EXPECT_EQ(paid.items, c.items);
    }
}

TEST_F(LiveTablesTest, RequestRewardHasNoChanceStepAndDrawsItsOwnColumns) {
    // reward columns 17..24: gold min/max, exp min/max, mana min/max, item, item num; chance 0
    const std::string head = "r|Kill||0|0|1|2|0|0|0|m|s|f|Monster|mob|1|0|";
    struct Case {
        const char* name;
        const char* reward;
        std::vector<int> ints;
        // The table cells include their upper end, but an integer draw excludes it, so experience
        // 1 to 2 is drawn over 1 to 3.
        std::vector<std::pair<int, int>> ranges;  // of the integer draws, upper end excluded
        std::optional<std::string> text;
        int mana;
        int gold;
        int exp = 0;
        const char* items = "";
    };
    // An item needs no draw, and a count of 0 still grants one. A range of 0 to 0 is drawn all the
    // same, over 0 to 1, and uses up a draw; gold therefore comes third, after two zeros, and its
    // 7 to 9 is drawn over 7 to 10.
    const Case cases[] = {
        {"an item names the reward and is granted with its count", "7|9|1|2|4|6|potion|2", {}, {}, "Potion x2", 0, 0, 0,
         "potionx2"},
        {"an item without a count is granted once", "7|9|1|2|4|6|potion|0", {}, {}, "Potion x1", 0, 0, 0, "potionx1"},
        {"experience over its own range", "7|9|1|2|4|6||1", {2}, {{1, 3}}, "+2 EXP", 0, 0, 2},
        {"mana dust after no experience", "7|9|0|0|4|6||1", {0, 6}, {{0, 1}, {4, 7}}, "+6 dust", 6, 0},
        {"gold last", "7|9|0|0|0|0||1", {0, 0, 7}, {{0, 1}, {0, 1}, {7, 10}}, "+7 gold", 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data_test::ScopedTables tables(data_test::Tables(
            data_test::TableFromRows<LiveRequestInfoTable>(head + c.reward),
            data_test::TableFromRows<ItemInfoTable>(kRewardItemRow), data_test::TableFromRows<TextDataTable>(kRewardTexts)));
        RewardPayments paid;
        ScriptedRandom draws;
        for (const int v : c.ints) {
            draws.Ints({v});
        }
        ScopedSharedRandom scope(draws);

        const LiveRequestInfo* row = LIVEREQUEST_INFO::Get("r");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(LIVEREQUEST_INFO::Reward(*row), c.text);
        EXPECT_EQ(draws.Count(), c.ranges.size()) << "no chance roll, one draw per range tried";
        // The size check above does not stop the test, so the loop is bounded by both lists and
        // cannot read past the draws that were made.
        for (std::size_t i = 0; i < c.ranges.size() && i < draws.Draws().size(); ++i) {
            EXPECT_DOUBLE_EQ(draws.Draws()[i].min, c.ranges[i].first);
            EXPECT_DOUBLE_EQ(draws.Draws()[i].max, c.ranges[i].second);
        }
        EXPECT_EQ(paid.mana, c.mana);
        EXPECT_EQ(paid.gold, c.gold);
        EXPECT_EQ(paid.exp, c.exp);
        EXPECT_EQ(paid.items, c.items);
    }
}

TEST_F(LiveTablesTest, DelayIsOneDrawOverTheRowsRange) {
    data_test::ScopedTables tables(
        data_test::Tables(data_test::TableFromRows<LiveInfoTable>(LiveRow("a", "Loop", "", "1"))));
    ScriptedRandom draws;
    // The scripted 2.5 lies inside the row's delay range of 1 to 3 and must come back unchanged.
    draws.Floats({2.5f});
    ScopedSharedRandom scope(draws);
    EXPECT_FLOAT_EQ(LIVE_INFO::GetDelay(*LIVE_INFO::Get("a")), 2.5f);
    ASSERT_EQ(draws.Count(), 1u);
    EXPECT_DOUBLE_EQ(draws.Draws()[0].min, 1.0);
    EXPECT_DOUBLE_EQ(draws.Draws()[0].max, 3.0);
}

TEST_F(LiveTablesTest, MessageLinesEndAtTheFirstLineWithoutDelay) {
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<MsgInfoTable>(
        "1|grp|n|face1|txt_1|0.5|face2|txt_2|0|face3|txt_3|1|f|t|1|f|t|1|f|t|1|f|t|1|f|t|1|f|t|2|face10|txt_10\n"
        "2|grp|n|a|b|0||||||||||||||||||||||||||\n"
        "3|other|n|a|b|0||||||||||||||||||||||||||")));
    const MsgInfo& row = *MSG_INFO::Get(1);
    const auto first = MSG_INFO::GetMsgData(row, 0);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->StringID, "txt_1");
    // Nothing stands before the first line, so it has a delay of 0 and is returned all the same;
    // for later lines a delay of 0 means that there is no line.
    EXPECT_FLOAT_EQ(first->Delay, 0.0f);
    const auto second = MSG_INFO::GetMsgData(row, 1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->CharImage, "face2");
    EXPECT_FLOAT_EQ(second->Delay, 0.5f);
    EXPECT_FALSE(MSG_INFO::GetMsgData(row, 2)) << "line 3 has text but no delay";
    // Index 9 still answers although the message has ended at index 2: a lookup by index looks
    // only at its own line. A caller has to count up from 0 and stop at the first empty result.
    const auto last = MSG_INFO::GetMsgData(row, 9);
    ASSERT_TRUE(last);
    EXPECT_EQ(last->StringID, "txt_10");
    EXPECT_FALSE(MSG_INFO::GetMsgData(row, 10));
    EXPECT_FALSE(MSG_INFO::GetMsgData(row, -1));

    ScriptedRandom draws;
    // The group "grp" has two rows, so the draw is over 0 to 2 with the end excluded, and 1 picks
    // the second of them.
    draws.Ints({1});
    ScopedSharedRandom scope(draws);
    EXPECT_EQ(MSG_INFO::GetRand("grp"), MSG_INFO::Get(2));
    EXPECT_EQ(MSG_INFO::GetRand("none"), nullptr);
    ASSERT_EQ(draws.Count(), 1u) << "an empty group makes no draw";
    EXPECT_DOUBLE_EQ(draws.Draws()[0].max, 2.0);
}

TEST_F(LiveTablesTest, TutorialRunsWhileTheStepIsBelowTheHighestId) {
    std::string rows;
    // The ids run downwards, so the highest is not in the last row; compared as text, "9" would
    // also come out above "12".
    for (int id = 12; id >= 1; --id) {
        rows += std::to_string(id) + "|txt_step|False|False|None|1\n";
    }
    {
        // The inner block ends this registry before the empty one below is registered.
        data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<TutorialInfoTable>(rows)));
        EXPECT_TRUE(TUTORIAL_INFO::EnableTutorial(11));
        EXPECT_FALSE(TUTORIAL_INFO::EnableTutorial(12));
        EXPECT_TRUE(TUTORIAL_INFO::Valid(3));
        EXPECT_FALSE(TUTORIAL_INFO::Valid(13));
    }
    data_test::ScopedTables empty(data_test::Tables(data_test::TableFromRows<TutorialInfoTable>("")));
    // A table without rows has no highest id, so the tutorial is off even for step 0.
    EXPECT_FALSE(TUTORIAL_INFO::EnableTutorial(0));
}

TEST_F(LiveTablesTest, ConstantsConvertLikeThePlatformsChangeOfType) {
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<CommonInfoTable>(
        "HALF|2.5\nHALF_UP|3.5\nNEG|-2.5\nID|1001\nFRACTION|0.25\nPERCENT|50%\nHUGE|3e38")));
    // Halves go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2.
    EXPECT_EQ(COMMON_INFO::GetValue<int>("HALF"), 2);
    EXPECT_EQ(COMMON_INFO::GetValue<int>("HALF_UP"), 4);
    EXPECT_EQ(COMMON_INFO::GetValue<int>("NEG"), -2);
    EXPECT_EQ(COMMON_INFO::GetValue<int>("HUGE"), 0) << "a value outside int does not convert";
    // A missing constant reads as 0, or as an empty text below, so the value alone does not tell
    // it from a constant that really is 0.
    EXPECT_EQ(COMMON_INFO::GetValue<int>("MISSING"), 0);
    // The number is turned back into text without a decimal part, so it can serve as an id.
    EXPECT_EQ(COMMON_INFO::GetValue<std::string>("ID"), "1001");
    EXPECT_EQ(COMMON_INFO::GetValue<std::string>("MISSING"), "");
    EXPECT_FLOAT_EQ(COMMON_INFO::GetValue<float>("FRACTION"), 0.25f);
    EXPECT_FLOAT_EQ(COMMON_INFO::GetValue<float>("PERCENT"), 0.5f);
}

}  // namespace
