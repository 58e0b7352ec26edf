// The monster drop rules with scripted draws: the coins' worth (single precision, halves to
// even), the equipment's slot and grade walk over the player's own items, the item slots'
// counts and order, the chests, and a drop whose item row is gone.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/SecureConverter.h"
#include "data/MONSTER_INFO.h"
#include "data/records/MonsterInfo.h"
#include "data/records/MonsterLvInfo.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "game/profile/ProfileFixture.h"
#include "profile/USER.h"
#include "profile/UserInventory.h"
#include "support/ScriptedRandom.h"
#include "world/BaseDropItem.h"
#include "world/PlayData.h"
#include "world/PlayDataHooks.h"

namespace {

using testing_support::ScopedSharedRandom;
using testing_support::ScriptedRandom;

// A drop that remembers what the factory was asked for.
class RecordedDrop : public BaseDropItem {
public:
    int amount = 0;
    std::string itemID;
};

// One row of a table with the named cells set and the others empty.
template <typename Record>
std::string NamedRow(const std::map<std::string, std::string>& cells) {
    std::vector<std::string> names;
    std::apply([&](const auto&... column) { (names.emplace_back(column.Name), ...); }, Record::Columns());
    std::size_t used = 0;
    std::string line;
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto it = cells.find(names[i]);
        if (it != cells.end()) ++used;
        line += (i == 0 ? "" : "|") + (it != cells.end() ? it->second : std::string());
    }
    EXPECT_EQ(used, cells.size()) << "a cell names no column";
    return line;
}

// Items: weapons "w_n1", "w_n2" (Normal), "w_rare" (Rare), "w_leg" (Legendary); helmet
// "h_epic" (Epic); body "b_sp" (Special); potion "potion"; chest "chest" with "potion" x2 at
// 0.3. Nothing is a default item: the player owns what a test adds.
class MonsterDropTest : public profile_test::ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        SecureConverter::XorCode();
        profile_test::TableRows rows;
        rows.items = profile_test::ItemRow("w_n1", "Normal", "Weapon", false, true, 0) +
                     profile_test::ItemRow("w_n2", "Normal", "Weapon", false, true, 0) +
                     profile_test::ItemRow("w_rare", "Rare", "Weapon", false, true, 0) +
                     profile_test::ItemRow("w_leg", "Legendary", "Weapon", false, true, 0) +
                     profile_test::ItemRow("h_epic", "Epic", "Helmet", false, true, 0) +
                     profile_test::ItemRow("b_sp", "Special", "Body", false, true, 0) +
                     profile_test::ItemRow("potion", "Normal", "Consumable", false, true, 0);
        rows.gachas = "1|chest|c|potion|0.3|2\n";
        UseTables(rows);
        USER::Inventory().Init();
        PlayData::Inst()->ResetData();

        DropFactory::Get().CreateGold = [this](int amount) {
            RecordedDrop* drop = NewDrop();
            drop->amount = amount;
            return drop;
        };
        DropFactory::Get().CreateItemBox = [this](const std::string& id) {
            RecordedDrop* drop = NewDrop();
            drop->itemID = id;
            return drop;
        };
        PlayDataHooks::MainCharOption.Add([this](eOptionType type, std::optional<float>& total) {
            if (const auto it = options_.find(type); it != options_.end()) total = total.value_or(0.0f) + it->second;
        });
    }
    void TearDown() override {
        PlayDataHooks::Clear();
        DropFactory::Reset();
        ProfileTest::TearDown();
    }

    RecordedDrop* NewDrop() { return engine::GameObject::Create("drop")->AddComponent<RecordedDrop>(); }

    void Own(std::initializer_list<const char*> ids) {
        for (const char* id : ids) USER::Inventory().AddItem(id);
        USER::Inventory().Init();
    }

    // A monster row from named cells; the table object keeps it alive.
    const MonsterInfo& Monster(const std::map<std::string, std::string>& cells) {
        std::map<std::string, std::string> all = cells;
        all.emplace("MonsterID", "mob");
        monsters_ = data_test::TableFromRows<MonsterInfoTable>(NamedRow<MonsterInfo>(all));
        return static_cast<MonsterInfoTable&>(*monsters_).DataList().at(0);
    }
    const MonsterLvInfo& Level(const std::map<std::string, std::string>& cells) {
        std::map<std::string, std::string> all = cells;
        all.emplace("Index", "1");
        levels_ = data_test::TableFromRows<MonsterLvInfoTable>(NamedRow<MonsterLvInfo>(all));
        return static_cast<MonsterLvInfoTable&>(*levels_).DataList().at(0);
    }

    static std::vector<std::string> Items(const std::vector<BaseDropItem*>& drops) {
        std::vector<std::string> ids;
        for (BaseDropItem* d : drops) ids.push_back(static_cast<RecordedDrop*>(d)->itemID);
        return ids;
    }

    std::map<eOptionType, float> options_;

private:
    std::unique_ptr<IDataParser> monsters_;
    std::unique_ptr<IDataParser> levels_;
};

TEST_F(MonsterDropTest, EveryCoinOfAKillIsWorthTheBonusedGoldRoundedHalfToEven) {
    const struct {
        int gold;
        std::optional<float> option;  // the player character's GoldDrop total; none: no player
        bool bonus;                    // the profile's gold-drop bonus
        int amount;
    } cases[] = {
        {10, std::nullopt, true, 15},
        {10, 0.2f, true, 17},
        {10, 0.2f, false, 12},
        {5, 0.5f, false, 8},   // 7.5 goes to 8
        {3, 0.5f, false, 4},   // 4.5 goes to 4
        {3, std::nullopt, true, 4},
        {7, std::nullopt, false, 7},
        {0, 1.0f, true, 0},
    };
    const MonsterInfo& row = Monster({{"GoldDropCount", "3"}, {"GoldDropChance", "1"}});
    for (const auto& c : cases) {
        SCOPED_TRACE("gold " + std::to_string(c.gold) + " bonus " + std::to_string(c.bonus));
        options_.clear();
        if (c.option) options_[eOptionType::GoldDrop] = *c.option;
        USER::Data().BuyedItems.clear();
        if (c.bonus) USER::Data().BuyedItems.emplace_back("3005", "");
        ScriptedRandom draws;
        draws.Floats({0.2f, 1.0f, 0.0f});
        ScopedSharedRandom scope(draws);

        const std::vector<BaseDropItem*> coins = MONSTER_INFO::MakeGoldDrop(row, c.gold);
        ASSERT_EQ(coins.size(), 3u) << "a chance of 1 passes every draw";
        for (BaseDropItem* coin : coins) EXPECT_EQ(static_cast<RecordedDrop*>(coin)->amount, c.amount);
        EXPECT_EQ(draws.Count(), 3u);
        EXPECT_EQ(draws.Left(), 0u);
    }
}

TEST_F(MonsterDropTest, EachCoinTryRollsItsChanceOnce) {
    const struct {
        const char* chance;
        std::initializer_list<float> draws;
        std::size_t coins;
    } cases[] = {
        {"0", {0.5f, 0.0f, 0.1f}, 1},  // a chance of 0 passes only a draw of exactly 0
        {"0.4", {0.4f, 0.41f, 0.9f}, 1},
        {"0.4", {0.0f, 0.39f, 0.1f}, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("chance ") + c.chance);
        const MonsterInfo& row = Monster({{"GoldDropCount", "3"}, {"GoldDropChance", c.chance}});
        ScriptedRandom draws;
        draws.Floats(c.draws);
        ScopedSharedRandom scope(draws);
        EXPECT_EQ(MONSTER_INFO::MakeGoldDrop(row, 10).size(), c.coins);
        EXPECT_EQ(draws.Left(), 0u);
    }
}

// One equipment try (EquipDropChance 1): which item drops for the items owned and the
// draws scripted, and how many draws of each kind it took.
TEST_F(MonsterDropTest, AnEquipmentTryWalksOnlyTheGradesTheSlotOwns) {
    Own({"w_n1", "w_n2", "w_rare"});
    const MonsterInfo& row = Monster({{"EquipDropNum", "1"},
                                      {"EquipDropChance", "1"},
                                      {"WeaponChance", "1"},
                                      {"HelmetChance", "5"},
                                      {"BodyChance", "5"},
                                      {"RareChance", "0.25"},
                                      {"LegendaryChance", "1"},
                                      {"NormalChance", "0"}});
    const struct {
        const char* name;
        std::initializer_list<float> floats;  // the try's roll, the slot's pick, the Rare roll
        std::initializer_list<int> ints;      // the uniform pick of the grade's items
        const char* item;
    } cases[] = {
        // only weapons owned: the slot pick has one candidate; no Legendary or Epic owned,
        // so the only grade roll is Rare's
        {"rare passes", {0.5f, 0.7f, 0.25f}, {0}, "w_rare"},
        {"rare fails: a Normal weapon", {0.5f, 0.7f, 0.26f}, {1}, "w_n2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedRandom draws;
        draws.Floats(c.floats).Ints(c.ints);
        ScopedSharedRandom scope(draws);
        const std::vector<BaseDropItem*> drops = MONSTER_INFO::MakeEquipDrop(row, nullptr);
        EXPECT_EQ(Items(drops), std::vector<std::string>{c.item});
        EXPECT_EQ(draws.Left(), 0u);
        ASSERT_EQ(draws.Count(), 4u);
        EXPECT_FLOAT_EQ(static_cast<float>(draws.Draws()[1].max), 1.0f) << "the slot weights are the weapon's alone";
    }
}

TEST_F(MonsterDropTest, TheSlotIsPickedByWeightAmongTheSlotsOwnedAndTheBestPassingGradeWins) {
    Own({"w_n1", "w_leg", "h_epic", "b_sp"});
    const MonsterInfo& row = Monster({{"EquipDropNum", "2"},
                                      {"EquipDropChance", "0.5"},
                                      {"WeaponChance", "1"},
                                      {"HelmetChance", "2"},
                                      {"BodyChance", "3"},
                                      {"SpecialChance", "0.1"},
                                      {"EpicChance", "0.2"},
                                      {"LegendaryChance", "0.1"}});
    const MonsterLvInfo& level = Level({{"LegendaryChanceRate", "2"}, {"EpicChanceRate", "1"}, {"SpecialChanceRate", "1"}});
    options_[eOptionType::FindGoodItem] = 0.5f;  // every grade chance times 1.5
    ScriptedRandom draws;
    // try 1: passes (0.5); the weight draw over 6 picks Weapon (1); Legendary's
    //   0.1 x 2 x 1.5 = 0.3 passes 0.3; the uniform pick of the one Legendary weapon
    // try 2: passes; 3.5 picks Body; Special's 0.15 fails 0.16: Normal, which the player
    //   owns no body of: nothing, and no pick
    draws.Floats({0.5f, 1.0f, 0.3f, 0.0f, 3.5f, 0.16f}).Ints({0});
    ScopedSharedRandom scope(draws);
    const std::vector<BaseDropItem*> drops = MONSTER_INFO::MakeEquipDrop(row, &level);
    EXPECT_EQ(Items(drops), std::vector<std::string>{"w_leg"});
    EXPECT_EQ(draws.Left(), 0u);
    EXPECT_FLOAT_EQ(static_cast<float>(draws.Draws()[1].max), 6.0f);
}

TEST_F(MonsterDropTest, WithoutOwnedEquipmentOrAPassingTryNothingIsDrawnFurther) {
    const MonsterInfo& row = Monster({{"EquipDropNum", "2"}, {"EquipDropChance", "0.5"}, {"WeaponChance", "1"}});
    ScriptedRandom draws;
    draws.Floats({0.9f, 0.1f});  // the first try fails; the second finds no owned equipment
    ScopedSharedRandom scope(draws);
    EXPECT_TRUE(MONSTER_INFO::MakeEquipDrop(row, nullptr).empty());
    EXPECT_EQ(draws.Count(), 2u);
}

TEST_F(MonsterDropTest, GradeChancesTakeTheirLevelFactorAndTheFindGoodItemBonus) {
    const MonsterInfo& row = Monster(
        {{"NormalChance", "0.1"}, {"SpecialChance", "0.2"}, {"RareChance", "0.2"}, {"EpicChance", "0.2"}, {"LegendaryChance", "0.2"}});
    const MonsterLvInfo& level = Level(
        {{"SpecialChanceRate", "0.5"}, {"RareChanceRate", "1.5"}, {"EpicChanceRate", "1"}, {"LegendaryChanceRate", "2"}});
    const struct {
        eItemGrade grade;
        bool withLevel;
        float find;
        float chance;  // the largest draw that passes
    } cases[] = {
        {eItemGrade::Legendary, true, 0.0f, 0.4f}, {eItemGrade::Legendary, false, 0.0f, 0.2f},
        {eItemGrade::Special, true, 0.0f, 0.1f},   {eItemGrade::Rare, true, 0.5f, 0.45f},
        {eItemGrade::Epic, true, 0.5f, 0.3f},      {eItemGrade::Normal, true, 0.5f, 0.15f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.grade)) + (c.withLevel ? " with level" : " without level"));
        options_[eOptionType::FindGoodItem] = c.find;
        ScriptedRandom draws;
        draws.Floats({c.chance, std::nextafter(c.chance + 1e-6f, 1.0f)});
        ScopedSharedRandom scope(draws);
        EXPECT_TRUE(MONSTER_INFO::CheckGradeChance(row, c.grade, c.withLevel ? &level : nullptr));
        EXPECT_FALSE(MONSTER_INFO::CheckGradeChance(row, c.grade, c.withLevel ? &level : nullptr));
    }
}

TEST_F(MonsterDropTest, ItemSlotsOfOneIdKeepTheFirstPlaceAndTheLastCount) {
    const MonsterInfo& row = Monster({{"Item1Chance", "1"}, {"Item1ID", "potion"}, {"Item1Num", "2"},
                                      {"Item2Chance", "1"}, {"Item2ID", "w_n1"}, {"Item2Num", "1"},
                                      {"Item3Chance", "1"}, {"Item3ID", "potion"}, {"Item3Num", "5"},
                                      {"Item4Chance", "0.5"}, {"Item4ID", "h_epic"}, {"Item4Num", "3"},
                                      {"Item5Chance", "1"}, {"Item5ID", "b_sp"}, {"Item5Num", "0"},
                                      {"Item6Chance", "1"}, {"Item6Num", "4"}});
    ScriptedRandom draws;
    // slot 4 fails; the ten slots roll once each, empty ones too
    draws.Floats({0.1f, 0.1f, 0.1f, 0.6f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f});
    ScopedSharedRandom scope(draws);
    const std::vector<BaseDropItem*> drops = MONSTER_INFO::MakeItemDrop(row);
    EXPECT_EQ(Items(drops), (std::vector<std::string>{"potion", "potion", "potion", "potion", "potion", "w_n1"}));
    EXPECT_EQ(draws.Left(), 0u);
}

TEST_F(MonsterDropTest, ChestsAreDrawnOnceEachInOrderAndTheirRestDrawsNothing) {
    const MonsterInfo& row = Monster({{"Gacha1ID", "chest"}, {"Gacha2ID", "none"}, {"Gacha3ID", "chest"}});
    ScriptedRandom draws;
    // weights 0.3 and the rest 0.7: the first draw takes the chest's row, the last the rest;
    // an unknown chest draws nothing
    draws.Floats({0.3f, 0.31f});
    ScopedSharedRandom scope(draws);
    EXPECT_EQ(Items(MONSTER_INFO::MakeGachaDrop(row)), (std::vector<std::string>{"potion", "potion"}));
    EXPECT_EQ(draws.Left(), 0u);
    EXPECT_EQ(draws.Count(), 2u);
}

TEST_F(MonsterDropTest, ADropWhoseItemRowIsGoneDropsNothingAndIsLoggedOnce) {
    const MonsterInfo& row = Monster({{"Item1Chance", "1"}, {"Item1ID", "gone"}, {"Item1Num", "2"},
                                      {"Item2Chance", "1"}, {"Item2ID", "potion"}, {"Item2Num", "1"}});
    engine::LogCapture log;
    for (int kill = 0; kill < 2; ++kill) {
        ScriptedRandom draws;
        draws.Floats({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        ScopedSharedRandom scope(draws);
        EXPECT_EQ(Items(MONSTER_INFO::MakeItemDrop(row)), std::vector<std::string>{"potion"});
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("gone"));
}

TEST_F(MonsterDropTest, WithoutAFactoryTheRulesMakeNothingButStillRoll) {
    DropFactory::Reset();
    const MonsterInfo& row = Monster({{"GoldDropCount", "2"}, {"GoldDropChance", "1"}, {"Item1Chance", "1"},
                                      {"Item1ID", "potion"}, {"Item1Num", "1"}});
    ScriptedRandom draws;
    draws.Floats({0.5f, 0.5f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    ScopedSharedRandom scope(draws);
    EXPECT_TRUE(MONSTER_INFO::MakeGoldDrop(row, 10).empty());
    EXPECT_TRUE(MONSTER_INFO::MakeItemDrop(row).empty());
    EXPECT_EQ(draws.Left(), 0u);
}

}  // namespace
