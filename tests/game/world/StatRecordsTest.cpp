// The battle records: a character's and a monster's stat block with and without a level
// row, the option filter, and an item box's item look-up.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "../data/DataTestSupport.h"
#include "support/RuntimeFixture.h"
#include "core/SecureConverter.h"
#include "data/records/BuffInfo.h"
#include "data/records/CharInfo.h"
#include "data/records/ItemInfo.h"
#include "data/records/MonsterInfo.h"
#include "data/records/MonsterLvInfo.h"
#include "world/BuffData.h"
#include "world/CharStatData.h"
#include "world/DropItemBoxData.h"
#include "world/GameData.h"
#include "world/OptionData.h"

namespace {

using data_test::Row;

class StatRecordsTest : public ::testing::Test {
protected:
    // The converter is prepared before each test builds a record, because the stat blocks under
    // test are made in the test bodies.
    void SetUp() override { SecureConverter::XorCode(); }
};

TEST_F(StatRecordsTest, StatBlocksOfACharacterAndOfAMonsterWithAndWithoutItsLevel) {
    // Character: Radius 7, Height 8, Damage 15, Defense 16, CritDefense 17, Health 18, CritDamage 19,
    // Mobility 20, FireRate 22, ReloadSpeed 23, Range 24, Control 25, ProjectileSpeed 26,
    // CritChance 27, MaxMagazine 28, resists 36..38.
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<CharInfoTable>(Row(45, {{0, "1"}, {7, "0.5"}, {8, "1.6"}, {15, "12"}, {16, "0.1"},
                                                         {17, "0.2"}, {18, "150"}, {19, "1.5"}, {20, "4"},
                                                         {22, "0.12"}, {23, "0.9"}, {24, "800"}, {25, "0.3"},
                                                         {26, "20"}, {27, "0.05"}, {28, "3"}, {36, "0.1"},
                                                         {37, "0.2"}, {38, "0.3"}})),
        data_test::TableFromRows<MonsterInfoTable>(Row(80, {{0, "orc"}, {10, "0.6"}, {11, "1.4"}, {19, "5"},
                                                            {20, "5"}, {21, "10"}, {22, "50"}, {23, "3"},
                                                            {24, "2"}, {25, "3"}, {26, "1"}, {27, "8"},
                                                            {28, "0.1"}, {29, "5"}, {30, "0.5"}, {31, "0.25"},
                                                            {32, "0.75"}, {45, "7"}})),
        data_test::TableFromRows<MonsterLvInfoTable>(
            Row(22, {{0, "1"}, {3, "1.5"}, {4, "1.5"}, {5, "2"}, {6, "3"}, {7, "1.5"}, {8, "2"}, {9, "0.5"},
                     {10, "2"}, {11, "0.5"}, {12, "2"}, {13, "1.5"}, {14, "2"}, {15, "2"}, {16, "2"}, {21, "0.5"}}) +
            "\n" + Row(22, {{0, "2"}, {4, "0.5"}, {7, "2.5"}}))));
    // These references point into the table's own list, so they hold only while the scoped tables
    // above are alive.
    const CharInfo& leo = DataManager::Find<CharInfoTable>()->DataList()[0];
    const MonsterInfo& orc = DataManager::Find<MonsterInfoTable>()->DataList()[0];
    const MonsterLvInfo& lv = DataManager::Find<MonsterLvInfoTable>()->DataList()[0];
    const MonsterLvInfo& halves = DataManager::Find<MonsterLvInfoTable>()->DataList()[1];

    const CharStatData hero(leo);
    const CharStatData base(orc);
    // An explicit null level row has to give the same block as leaving the argument out; the table
    // below lists identical numbers for both.
    const CharStatData none(orc, nullptr);
    const CharStatData scaled(orc, &lv);
    // This level row fills only columns 0, 4 and 7, so every other rate is read as 0 and wipes out
    // the stat it multiplies, while damage and health land exactly on a half.
    const CharStatData even(orc, &halves);

    // Each case keeps a reference to its block, not a copy, so the blocks are declared before the
    // table and outlive it.
    const struct {
        const char* what;
        const CharStatData& block;
        std::string id;
        bool mob;
        int damage, health, range, exp, gold, magazines;
        float defense, critDefense, mobility, control, reload, resistKnockDown;
    } cases[] = {
        {"character", hero, "1", false, 12, 150, 800, 0, 0, 3, 0.1f, 0.2f, 4, 0.3f, 0.9f, 0.3f},
        {"monster", base, "orc", true, 5, 3, 5, 5, 7, 0, 10, 10, 3, 0, 0, 0.75f},
        {"monster, no level row", none, "orc", true, 5, 3, 5, 5, 7, 0, 10, 10, 3, 0, 0, 0.75f},
        // 7.5 -> 8, 4.5 -> 4, 7.5 -> 8, 7.5 -> 8, 3.5 -> 4; both defences scale Defense
        {"monster, level row", scaled, "orc", true, 8, 4, 8, 8, 4, 0, 20, 30, 1.5f, 0, 0, 1.5f},
        // 2.5 -> 2, 7.5 -> 8; rates left empty read as 0
        {"monster, halves", even, "orc", true, 2, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Whole-number stats are rounded with halves going to the even neighbour. Damage 5 x 1.5 =
        // 7.5 becomes 8, but health 3 x 1.5 = 4.5 becomes 4; plain rounding up would give 5. Gold
        // shows it too: 7 x 0.5 = 3.5 becomes 4.
        const CharStatData& s = c.block;
        EXPECT_EQ(s.ID, c.id);
        EXPECT_EQ(s.IsMob, c.mob);
        EXPECT_EQ(s.Damage, c.damage);
        EXPECT_EQ(s.Health, c.health);
        EXPECT_EQ(s.Range, c.range);
        EXPECT_EQ(s.Exp, c.exp);
        EXPECT_EQ(s.GoldNum, c.gold);
        EXPECT_EQ(s.MaxMagazine, c.magazines);
        EXPECT_FLOAT_EQ(s.Defense, c.defense);
        // A monster's row has one defence value that feeds both fields: 10 without a level row,
        // then 10 x 2 = 20 for Defense and 10 x 3 = 30 for CritDefense.
        EXPECT_FLOAT_EQ(s.CritDefense, c.critDefense);
        EXPECT_FLOAT_EQ(s.Mobility, c.mobility);
        EXPECT_FLOAT_EQ(s.Control, c.control);
        EXPECT_FLOAT_EQ(s.ReloadSpeed, c.reload);
        // Resistances are scaled without a cap at 1: 0.75 x 2 gives 1.5.
        EXPECT_FLOAT_EQ(s.ResistKnockDown, c.resistKnockDown);
    }
    EXPECT_FLOAT_EQ(hero.Radius, 0.5f);
    EXPECT_FLOAT_EQ(base.Height, 1.4f);
    EXPECT_FLOAT_EQ(scaled.Radius, 0.6f) << "the body is never scaled";
    EXPECT_FLOAT_EQ(scaled.CritDamage, 4.0f);
    EXPECT_FLOAT_EQ(scaled.FireRate, 2.0f);
    EXPECT_FLOAT_EQ(scaled.ProjectileSpeed, 4.0f);
    // The rates that are not whole numbers are scaled without rounding, so 0.1 x 2 stays 0.2.
    EXPECT_FLOAT_EQ(scaled.CritChance, 0.2f);
}

// The NaN case fixes the form of the check. NaN compares false with everything, so a test for
// "value above zero" refuses it, while a test for "zero or less" would let it pass.
TEST_F(StatRecordsTest, OptionsRefuseNoneAndValuesNotAboveZero) {
    const struct {
        eOptionType type;
        float value;
        bool made;
    } cases[] = {{eOptionType::None, 5.0f, false}, {eOptionType::Damage, 0.0f, false},
                 {eOptionType::Damage, -1.0f, false}, {eOptionType::Damage, std::nanf(""), false},
                 {eOptionType::Damage, 0.1f, true},   {eOptionType::Magazine, 1.0f, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.type)) + " " + std::to_string(c.value));
        const std::optional<OptionData> option = OptionData::Create(c.type, c.value);
        // A refusal is an empty optional, not an option with a zero value. The assertion ends the
        // test on a mismatch, before the contents are looked at.
        ASSERT_EQ(option.has_value(), c.made);
        if (option) {
            EXPECT_EQ(option->OptionType, c.type);
            // The value is compared exactly, so 0.1f must be stored as given, with no rounding or
            // scaling.
            EXPECT_EQ(option->Value, c.value);
        }
    }
}

TEST_F(StatRecordsTest, ItemBoxLooksItsItemUpWhenMade) {
    // The table is registered before the boxes are made because the look-up happens in the
    // constructor; the test makes no later call that could fill ItemData.
    data_test::ScopedTables tables(
        data_test::Tables(data_test::TableFromRows<ItemInfoTable>(Row(35, {{0, "food"}, {3, "Food"}}))));
    const DropItemBoxData food("food");
    const DropItemBoxData lost("lost");

    ASSERT_NE(food.ItemData, nullptr);
    EXPECT_EQ(food.ItemData->ItemType, eItemType::Food);
    EXPECT_EQ(lost.ItemData, nullptr);
    // An unknown item leaves the data pointer null but keeps the ID, so code using a box has to
    // test ItemData before reading through it.
    EXPECT_EQ(lost.ItemID, "lost");
    EXPECT_EQ(food.Ammo, 0);
    EXPECT_EQ(food.Mag, 0);
}

// Buffs read the game clock and GameData is fetched through its Inst, so these tests need a
// running engine and use the runtime fixture instead of the plain one above.
class RuntimeRecordsTest : public testing_support::RuntimeFixture {};

TEST_F(RuntimeRecordsTest, BuffRunsUntilItsDurationHasPassedInGameTime) {
    // This fixture does not derive from StatRecordsTest, so the converter has to be prepared here
    // by hand.
    SecureConverter::XorCode();
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<BuffInfoTable>("rage|d|True|i|fx|s")));
    // A few frames move the clock off zero; otherwise a start time that was never set could not be
    // told from a real one.
    Frames(3);
    const BuffData instant = BuffData::Create("rage", 0.0f, {OptionData(eOptionType::Damage, 0.2f)});
    // No row is called "none", so Data is null, yet the buff still runs its half second: the time
    // check does not depend on the row.
    const BuffData longer = BuffData::Create("none", 0.5f, {});

    ASSERT_NE(instant.Data, nullptr);
    EXPECT_EQ(longer.Data, nullptr);
    ASSERT_EQ(instant.Options.size(), 1u);
    EXPECT_GT(instant.StartTime, 0.0f);
    // The end of the duration is inclusive. In the frame of creation the time passed is 0, which
    // is not more than 0; one frame later it is, and the buff is over.
    EXPECT_TRUE(instant.IsDuration()) << "a buff of duration 0 runs in the frame it was made";
    EXPECT_TRUE(longer.IsDuration());
    Frames(1);
    EXPECT_FALSE(instant.IsDuration());
    EXPECT_TRUE(longer.IsDuration());
    // Forty frames are well past the half second, whereas the single frame before was not.
    Frames(40);
    EXPECT_FALSE(longer.IsDuration());
}

TEST_F(RuntimeRecordsTest, StageCurvesRunFromStartToEndOverUnitTime) {
    GameData* data = GameData::Inst();
    ASSERT_NE(data, nullptr);
    // The curves are taken by address, so the game's own objects are evaluated and not copies.
    for (const engine::AnimationCurve* curve : {&data->CurveDash, &data->CurveKnockback, &data->CurveGrenadeMove,
                                                &data->CurveDashAtk, &data->CurveThrowMove}) {
        EXPECT_FLOAT_EQ(curve->Evaluate(0.0f), 0.0f);
        EXPECT_FLOAT_EQ(curve->Evaluate(1.0f), 1.0f);
        // Starting from 0 means that the first sample, at 0.05, may not dip below the start
        // either. The samples then go up in steps of 0.05 to 1, each compared with the one before.
        float last = 0.0f;
        for (int i = 1; i <= 20; ++i) {
            const float value = curve->Evaluate(static_cast<float>(i) / 20.0f);
            // The small allowance absorbs float error on flat stretches, where two neighbouring
            // samples should be equal.
            EXPECT_GE(value, last - 1e-6f) << "progress never runs back, at " << i;
            last = value;
        }
    }
}

}  // namespace
