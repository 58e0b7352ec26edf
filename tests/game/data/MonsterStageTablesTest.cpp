// The monster, level and stage-setting lookups: which row a key or a search finds, the
// kind tests, and what a missing key gives.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "DataTestSupport.h"
#include "data/CHAR_SUB_INFO.h"
#include "data/DIFFICULTY_INFO.h"
#include "data/MONSTER_INFO.h"
#include "data/MONSTER_LV_INFO.h"
#include "data/RANDMOB_INFO.h"
#include "data/STAGE_KEY_INFO.h"
#include "data/records/CharSubInfo.h"
#include "data/records/DifficultyInfo.h"
#include "data/records/MonsterInfo.h"
#include "data/records/MonsterLvInfo.h"
#include "data/records/RandMobInfo.h"
#include "data/records/StageKeyInfo.h"
#include "engine/base/Log.h"

namespace {

using data_test::Lines;
using data_test::Row;

// Cell 0 is the key, 1 the kind, 3 the name and 23 the health, as in the full MonsterInfo row. The
// width of 80 has to match the record, since a row that is a cell short is dropped on load. The
// fixed 100 is what the kind test reads back through Health().
std::string Monster(const std::string& id, const std::string& type) {
    return Row(80, {{0, id}, {1, type}, {3, "txt_" + id}, {23, "100"}});
}

// A level row: index, kind, level, then the experience factor.
std::string Level(int index, const std::string& type, int level, const std::string& expRate) {
    // The factor is passed as text so that the cell holds exactly what the test writes; "1.5"
    // lands in column 3, which the record reads as ExpRate.
    return Row(22, {{0, std::to_string(index)}, {1, type}, {2, std::to_string(level)}, {3, expRate}});
}

class MonsterStageTablesTest : public ::testing::Test {
protected:
    // The once-only log record is shared by the whole process. Without the reset, a "ghost"
    // warning spent earlier could leave the look-row test with a count of 0 instead of 1.
    void SetUp() override { engine::Log::ResetOnce(); }
};

// Being a mob and being an object are separate tests and not opposites: Dragon, Pet, Tank and
// Box_Select rows exist, yet answer false to both.
TEST_F(MonsterStageTablesTest, KindTestsSortEveryKindAndAMisspelledKindIsAMob) {
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<MonsterInfoTable>(Lines({
        Monster("n", "Nomal"), Monster("o", "Object"), Monster("e", "Elite"), Monster("b", "Boss"),
        Monster("bg", "Box_Good"), Monster("bs", "Box_SP"), Monster("bsel", "Box_Select"), Monster("d", "Dragon"),
        Monster("p", "Pet"), Monster("t", "Tank"), Monster("typo", "Normal"),
    }))));
    // One id with the answer expected from the two kind tests; whether the id exists is worked out
    // from the id itself in the loop.
    struct Case {
        const char* id;
        bool mob;
        bool obj;
    };
    // Box_Good and Box_SP count as objects but Box_Select does not, so a test on the "Box" prefix
    // would be wrong. The last two ids have no row and must give false without failing.
    const Case cases[] = {
        {"n", true, false},     {"e", true, false},     {"b", true, false},  {"typo", true, false},
        {"o", false, true},     {"bg", false, true},    {"bs", false, true}, {"bsel", false, false},
        {"d", false, false},    {"p", false, false},    {"t", false, false}, {"missing", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        // Names the id in a failure message, as the expectations below are the same lines for all
        // cases.
        SCOPED_TRACE(c.id);
        EXPECT_EQ(MONSTER_INFO::IsMob(c.id), c.mob);
        EXPECT_EQ(MONSTER_INFO::IsObj(c.id), c.obj);
        // The ids are turned into std::string because comparing two const char* values would
        // compare addresses, not text.
        EXPECT_EQ(MONSTER_INFO::Valid(c.id), std::string(c.id) != "missing" && std::string(c.id) != "");
    }
    // The misspelled row counts too: an unknown kind does not drop the row.
    EXPECT_EQ(MONSTER_INFO::Total(), 11);
    EXPECT_EQ(MONSTER_INFO::Get("b")->Health(), 100);
    // "Normal" matches no kind, as the table's spelling is "Nomal", and the row ends up with that
    // kind. This is why IsMob("typo") is true above.
    EXPECT_EQ(MONSTER_INFO::Get("typo")->MonsterType, eMonsterType::Nomal);
}

TEST_F(MonsterStageTablesTest, LookRowOfAMonsterIsFoundByItsIdAndAMissingOneIsLoggedOnce) {
    // Both monsters have a monster row, but only "orc" has a row in the CharSubInfo table. The two
    // tables are joined by the text in their first cells.
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<MonsterInfoTable>(Lines({Monster("orc", "Nomal"), Monster("ghost", "Nomal")})),
        data_test::TableFromRows<CharSubInfoTable>(Row(9, {{0, "orc"}, {1, "EnemyChar"}, {5, "spine_orc"}}))));
    const CharSubInfo* sub = MONSTER_INFO::GetSub(MONSTER_INFO::Get("orc"));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->SpineID(), "spine_orc");

    // Capturing starts after the successful lookup, so the count below covers just the three
    // failing calls.
    engine::LogCapture log;
    EXPECT_EQ(MONSTER_INFO::GetSub(MONSTER_INFO::Get("ghost")), nullptr);
    // The second call must still return null but add no second warning.
    EXPECT_EQ(MONSTER_INFO::GetSub(MONSTER_INFO::Get("ghost")), nullptr);
    // A null monster gives null back and logs nothing, so the result of a failed Get can be passed
    // straight in.
    EXPECT_EQ(MONSTER_INFO::GetSub(nullptr), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("ghost"));
}

TEST_F(MonsterStageTablesTest, LevelRowIsTheFirstOfItsKindAndLevel) {
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<MonsterLvInfoTable>(Lines({
        Level(1, "Elite", 3, "5"),
        Level(2, "Nomal", 3, "1.5"),
        Level(3, "Nomal", 3, "9"),
        Level(4, "Nomal", 4, "2"),
    }))));
    struct Case {
        eMonsterType type;
        int level;
        // Empty means that no row is expected for this pair.
        std::optional<float> expRate;
    };
    // Elite 4 is the subtle miss: the table has Elite rows and a level 4 row, but no row with
    // both.
    const Case cases[] = {
        {eMonsterType::Nomal, 3, 1.5f}, {eMonsterType::Elite, 3, 5.0f},   {eMonsterType::Nomal, 4, 2.0f},
        {eMonsterType::Boss, 3, {}},    {eMonsterType::Nomal, 5, {}},     {eMonsterType::Elite, 4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + "/" + std::to_string(c.level));
        const MonsterLvInfo* row = MONSTER_LV_INFO::Get(c.type, c.level);
        // A mismatch ends the whole test here, so the dereference of expRate below runs only when
        // both the row and the expected value exist.
        ASSERT_EQ(row != nullptr, c.expRate.has_value());
        if (row != nullptr) {
            EXPECT_FLOAT_EQ(row->ExpRate, *c.expRate);
        }
    }
}

TEST_F(MonsterStageTablesTest, StageSettingsGiveTheMapOnlyForAKnownStage) {
    // The second stage row ends in two bare separators, which make the two empty cells that bring
    // it to seven. No monster table is registered, which the last two checks rely on.
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<StageKeyInfoTable>(
            Lines({"1001|txt_stage_1001|map_field|5.4|(0, -1, 0)|BGM_1|BGM_BOSS", "1002|txt_stage_1002||6|(0, 0, 0)||"})),
        data_test::TableFromRows<DifficultyInfoTable>("1|txt_difficulty_1|icon_difficulty_1"),
        data_test::TableFromRows<RandMobInfoTable>(Row(21, {{0, "grp"}, {1, "orc"}, {2, "1"}}))));
    EXPECT_TRUE(STAGE_KEY_INFO::Valid("1001"));
    EXPECT_FALSE(STAGE_KEY_INFO::Valid("1003"));
    EXPECT_FALSE(STAGE_KEY_INFO::Valid(""));
    EXPECT_EQ(STAGE_KEY_INFO::GetMapID("1001"), std::optional<std::string>("map_field"));
    EXPECT_EQ(STAGE_KEY_INFO::GetMapID("1002"), std::nullopt) << "an empty cell names no map";
    EXPECT_EQ(STAGE_KEY_INFO::GetMapID("1003"), std::nullopt);
    EXPECT_EQ(STAGE_KEY_INFO::GetMapID(""), std::nullopt);
    // The cell reads "(0, -1, 0)", so the sign and the spaces after the commas have to survive
    // parsing.
    EXPECT_FLOAT_EQ(STAGE_KEY_INFO::Get("1001")->StartPoint.y, -1.0f);
    EXPECT_EQ(DIFFICULTY_INFO::Get("1")->DifficultyName(), "txt_difficulty_1");
    EXPECT_EQ(DIFFICULTY_INFO::Get("2"), nullptr);
    EXPECT_EQ(RANDMOB_INFO::Get("grp")->Monster1ID(), "orc");
    // "orc" stands in the group's first monster column, not in its key, so it must not be found.
    EXPECT_EQ(RANDMOB_INFO::Get("orc"), nullptr);
    EXPECT_EQ(MONSTER_INFO::Total(), 0) << "a table the registry lacks has no rows";
    EXPECT_EQ(MONSTER_INFO::Get("orc"), nullptr);
}

}  // namespace
