// The item, collection and challenge lookups over small fixture tables: the defaults of a
// missing row, option sums, ammunition factors and the character scope of challenges.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "core/SecureConverter.h"
#include "data/CHALLENGE_INFO.h"
#include "data/COLLECTION_INFO.h"
#include "data/ITEM_INFO.h"
#include "data/records/ChallengeInfo.h"
#include "data/records/CharInfo.h"
#include "data/records/CollectionInfo.h"
#include "data/records/CommonInfo.h"
#include "data/records/ItemInfo.h"
#include "data/records/ItemSubInfo.h"
#include "data/records/TextData.h"

namespace {

using data_test::Row;

// Fills small item, collection, challenge and character tables from plain rows and asks the static
// lookups about them. The lookups read one shared registry, so each test builds its ScopedTables
// before the first query and keeps it alive until the last; the row pointers it gets back point
// into those tables. Columns are given by index from zero, and cells that a case does not name
// stay empty. An item row is built with all 35 cells, because the loader drops a row that is too
// short.
constexpr std::size_t kItemColumns = 35;

// An item row: id, grade, type, sub-type, locked or not, then any further cells.
std::string Item(const std::string& id, const std::string& grade, const std::string& type, const std::string& subType,
                 bool locked, std::initializer_list<std::pair<std::size_t, std::string>> more = {}) {
    // The keys for name and description are made from the id, so a test can add a text row for one
    // of them, such as "name_gun", and leave the other without. Column 5 is what IsOpen() reports,
    // and column 9 being "False" makes the item a default one.
    std::vector<std::pair<std::size_t, std::string>> cells = {{0, id},      {1, "name_" + id}, {2, grade},
                                                              {3, type},    {4, subType},      {5, "True"},
                                                              {6, "desc_" + id}, {9, locked ? "True" : "False"}};
    // The further cells come last and Row() assigns in order, so a cell given here replaces a
    // standard one with the same index.
    cells.insert(cells.end(), more.begin(), more.end());
    return Row(kItemColumns, cells);
}

class ItemTablesTest : public ::testing::Test {
protected:
    void SetUp() override { SecureConverter::XorCode(); }
};

TEST_F(ItemTablesTest, EachQueryHasItsOwnDefaultForAMissingRow) {
    // Only the name key gets a text row. Its third cell, "Vector", is the one that is shown.
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<ItemInfoTable>(Item("gun", "Epic", "Weapon", "SMG", false)),
        data_test::TableFromRows<ItemSubInfoTable>("gun|Gun"),
        data_test::TableFromRows<TextDataTable>("name_gun|k|Vector|j|c|c|i|f|d|r|t|e|p")));

    EXPECT_EQ(ITEM_INFO::GetItemType("none"), eItemType::None);
    EXPECT_EQ(ITEM_INFO::GetItemSubType("none"), eItemSubType::None);
    EXPECT_EQ(ITEM_INFO::GetSlotType("none"), eSlotType::None);
    // A missing row has the grade Normal, not a None value as for the types, so the grade alone
    // does not tell whether the item exists.
    EXPECT_EQ(ITEM_INFO::GetItemGrade("none"), eItemGrade::Normal);
    EXPECT_FALSE(ITEM_INFO::IsOpen("none"));
    EXPECT_EQ(ITEM_INFO::GetName("none"), std::nullopt);
    EXPECT_EQ(ITEM_INFO::GetDesc("none"), std::nullopt);
    EXPECT_FALSE(ITEM_INFO::Valid(""));

    EXPECT_EQ(ITEM_INFO::GetItemType("gun"), eItemType::Weapon);
    EXPECT_EQ(ITEM_INFO::GetItemSubType("gun"), eItemSubType::SMG);
    EXPECT_EQ(ITEM_INFO::GetSlotType("gun"), eSlotType::Gun);
    EXPECT_EQ(ITEM_INFO::GetItemGrade("gun"), eItemGrade::Epic);
    EXPECT_TRUE(ITEM_INFO::IsOpen("gun"));
    EXPECT_EQ(ITEM_INFO::GetName("gun"), "Vector");
    EXPECT_EQ(ITEM_INFO::GetDesc("gun"), "desc_gun") << "a text key without a row shows as itself";
}

TEST_F(ItemTablesTest, AnEmptyNameOrDescriptionCellIsNoText) {
    // Row() is used directly because Item() would fill columns 1 and 6, the two cells that have to
    // be empty here.
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<ItemInfoTable>(
        Row(kItemColumns, {{0, "plain"}, {2, "Normal"}, {3, "Body"}, {4, "Body"}, {5, "True"}}))));
    // The row must exist, or the missing texts below would prove only that the item is unknown.
    ASSERT_NE(ITEM_INFO::Get("plain"), nullptr);
    EXPECT_EQ(ITEM_INFO::GetName("plain"), std::nullopt);
    EXPECT_EQ(ITEM_INFO::GetDesc("plain"), std::nullopt);
}

TEST_F(ItemTablesTest, OptionsRefuseEmptyAndNonPositiveSlotsAndSumsCountEverySlot) {
    // Options are pairs of type and value from column 17 on. The helmet has Defense 0.05, Health
    // 0, Defense 2% and None 9; "half" has MaxGrenade 2.5 in the first pair and 1 in the fifth.
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<ItemInfoTable>(
        Item("helmet", "Rare", "Helmet", "Helmet", true,
             {{17, "Defense"}, {18, "0.05"}, {19, "Health"}, {20, "0"}, {21, "Defense"}, {22, "2%"},
              {23, "None"}, {24, "9"}}) +
        "\n" + Item("plain", "Normal", "Body", "Body", true) + "\n" +
        Item("half", "Normal", "Body", "Body", true, {{17, "MaxGrenade"}, {18, "2.5"}, {25, "MaxGrenade"}, {26, "1"}}))));

    // The list keeps the order of the slots and does not merge equal types, so Defense appears
    // twice, as 0.05 and as 0.02.
    const std::vector<OptionData> options = ITEM_INFO::GetOptions(*ITEM_INFO::Get("helmet"));
    ASSERT_EQ(options.size(), 2u) << "Health 0 and the None slot give nothing";
    EXPECT_EQ(options[0].OptionType, eOptionType::Defense);
    EXPECT_FLOAT_EQ(options[0].Value, 0.05f);
    EXPECT_EQ(options[1].OptionType, eOptionType::Defense);
    EXPECT_FLOAT_EQ(options[1].Value, 0.02f);
    // An empty type cell reads as a real option type, so it is the test for a positive value that
    // keeps unused slots out of the list.
    EXPECT_TRUE(ITEM_INFO::GetOptions(*ITEM_INFO::Get("plain")).empty()) << "empty cells read as Damage 0";

    // The sum runs over both Defense slots: 0.05 + 0.02 = 0.07.
    EXPECT_FLOAT_EQ(ITEM_INFO::GetValue<float>(ITEM_INFO::Get("helmet"), eOptionType::Defense), 0.07f);
    EXPECT_FLOAT_EQ(ITEM_INFO::GetValue<float>(ITEM_INFO::Get("helmet"), eOptionType::Health), 0.0f);
    // The slots are added before the result is rounded: 2.5 + 1 = 3.5 becomes 4. Rounding each
    // slot first would give 2 + 1 = 3.
    EXPECT_EQ(ITEM_INFO::GetValue<int>(ITEM_INFO::Get("half"), eOptionType::MaxGrenade), 4) << "3.5 goes to the even 4";
    // A null item counts as 0, so the result of a failed Get() can be passed straight in.
    EXPECT_EQ(ITEM_INFO::GetValue<float>(nullptr, eOptionType::Defense), 0.0f);
}

TEST_F(ItemTablesTest, RecoveredAmmunitionTakesTheGunTypeFactor) {
    // Column 28 holds the base amount of 10 rounds. Only AR and SMG have a factor in the constants
    // table.
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<ItemInfoTable>(Item("ammo", "Normal", "Ammo", "Ammo", true, {{28, "10"}})),
        data_test::TableFromRows<CommonInfoTable>("RESTORE_AMMO_AR|1.5\nRESTORE_AMMO_SMG|0.3")));
    const ItemInfo& ammo = *ITEM_INFO::Get("ammo");

    // AR gives 10 x 1.5 = 15 and SMG 10 x 0.3 = 3. SR has no constant here and ends at 0 rounds,
    // while Pistol and Melee take no factor and keep the base 10.
    const struct {
        eWeaponType type;
        float rounds;
    } cases[] = {{eWeaponType::AR, 15.0f},   {eWeaponType::SMG, 3.0f}, {eWeaponType::SR, 0.0f},
                 {eWeaponType::Pistol, 10.0f}, {eWeaponType::Melee, 10.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.type)));
        EXPECT_FLOAT_EQ(ITEM_INFO::GetRecoveryAmmo(ammo, c.type), c.rounds);
    }
}

TEST_F(ItemTablesTest, ListQueriesAndDefaultItems) {
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<ItemInfoTable>(
        Item("a", "Rare", "Weapon", "AR", false) + "\n" + Item("b", "Epic", "Pet", "Pet", true) + "\n" +
        Item("c", "Normal", "Food", "Food", false))));
    // Item "c" is in the table but not in this list, so the false results for Food and Normal show
    // that the queries look at the list they are given and not at the whole table.
    const std::vector<const ItemInfo*> owned = {ITEM_INFO::Get("a"), ITEM_INFO::Get("b")};

    // The default items are the ones that are not locked, in row order; "b" is locked and left
    // out.
    EXPECT_EQ(ITEM_INFO::GetDefaultItems(), (std::vector<std::string>{"a", "c"}));
    EXPECT_TRUE(ITEM_INFO::HasItemType(owned, eItemType::Pet));
    EXPECT_FALSE(ITEM_INFO::HasItemType(owned, eItemType::Food));
    EXPECT_TRUE(ITEM_INFO::HasGrade(owned, eItemGrade::Epic));
    EXPECT_FALSE(ITEM_INFO::HasGrade(owned, eItemGrade::Normal));

    // HasItem() wants all the ids it is asked for: "a" with "c" fails because "c" is not owned. An
    // empty list of ids gives false, not true.
    const struct {
        std::vector<std::string> ids;
        bool has;
    } cases[] = {{{}, false}, {{"a", "b"}, true}, {{"b"}, true}, {{"a", "c"}, false}, {{"x", "a"}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(ITEM_INFO::HasItem(owned, c.ids), c.has) << c.ids.size() << " ids";
    }
}

TEST_F(ItemTablesTest, CollectionMembersSkipEmptyAndUnknownSlots) {
    // The set has five slots: a, b, an empty one, d, and "gone", for which there is no item row.
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<ItemInfoTable>(Item("a", "Normal", "Pet", "Pet", true) + "\n" +
                                                Item("b", "Normal", "Pet", "Pet", true) + "\n" +
                                                Item("d", "Normal", "Pet", "Pet", true)),
        data_test::TableFromRows<CollectionInfoTable>("set|Rare|n|1|Health|0.1|a|b||d|gone")));

    // The gaps are closed, so an index in the result is not a slot number: "d" is in the fourth
    // slot but comes out at index 2.
    EXPECT_EQ(COLLECTION_INFO::GetItemIDs(*COLLECTION_INFO::Get("set")), (std::vector<std::string>{"a", "b", "d"}));
}

TEST_F(ItemTablesTest, ChallengesCountForTheirCharacterScope) {
    constexpr std::size_t kColumns = 13;
    // Column 1 is the character scope, 2 the achievement, 5 and 6 the mission type and value, and
    // 10 the rewarded item.
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<ItemInfoTable>(Item("medal", "Epic", "Skin", "Skin", true)),
        data_test::TableFromRows<ChallengeInfoTable>(
            Row(kColumns, {{0, "leo_boss"}, {1, "Leo"}, {5, "Monster"}, {6, "boss1"}, {7, "1"}}) + "\n" +
            Row(kColumns, {{0, "all_boss"}, {1, "ALL"}, {2, "ach_1"}, {5, "Monster"}, {6, "boss2"}}) + "\n" +
            Row(kColumns, {{0, "t5"}, {1, "Leo"}, {5, "ClearTime"}, {6, "300"}}) + "\n" +
            Row(kColumns, {{0, "t10"}, {1, "Leo"}, {5, "ClearTime"}, {6, "600"}, {10, "medal"}}) + "\n" +
            Row(kColumns, {{0, "all_t"}, {1, "ALL"}, {5, "ClearTime"}, {6, "900"}}))));

    // Character "1" matches the scope Leo and then sees only Leo's rows, so it does not find
    // boss2, which belongs to ALL. The overload without a character searches the ALL rows, and so
    // do an empty id and "leo", which is not a known id.
    const struct {
        std::string charID;  // "-" for the overload without a character
        std::string value;
        bool found;
    } cases[] = {{"1", "boss1", true},  {"-", "boss1", false}, {"2", "boss1", false}, {"-", "boss2", true},
                 {"1", "boss2", false}, {"leo", "boss2", true}, {"", "boss2", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.charID + " " + c.value);
        const bool found = c.charID == "-" ? CHALLENGE_INFO::Confirm(eMissionType::Monster, c.value)
                                           : CHALLENGE_INFO::Confirm(c.charID, eMissionType::Monster, c.value);
        EXPECT_EQ(found, c.found);
    }

    // Only values above the given time are returned: at 300 the row of 300 is already out, at 299
    // it is still in. The 900 row has the scope ALL and is not listed for a single character.
    EXPECT_EQ(CHALLENGE_INFO::GetValues("1", eMissionType::ClearTime, 300.0f), (std::vector<std::string>{"600"}));
    EXPECT_EQ(CHALLENGE_INFO::GetValues("1", eMissionType::ClearTime, 299.0f),
              (std::vector<std::string>{"300", "600"}));

    ASSERT_NE(CHALLENGE_INFO::FindByItemID("medal"), nullptr);
    EXPECT_EQ(CHALLENGE_INFO::FindByItemID("medal")->ChallengeID(), "t10");
    // Rows without an item reward have an empty column 10, so an empty id compared plainly would
    // return the first of them, "leo_boss".
    EXPECT_EQ(CHALLENGE_INFO::FindByItemID(""), nullptr) << "an empty reward column never matches";
    EXPECT_EQ(CHALLENGE_INFO::GetByGPGS(""), nullptr);
    ASSERT_NE(CHALLENGE_INFO::GetByGPGS("ach_1"), nullptr);
    EXPECT_EQ(CHALLENGE_INFO::GetByGPGS("ach_1")->ChallengeID(), "all_boss");
}

TEST_F(ItemTablesTest, ChallengeRewardingACharacterIsFoundOnlyForAKnownCharacter) {
    // The row "free" rewards no character and stands first, so a lookup that matched empty cells
    // would return it in place of "boss".
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<CharInfoTable>(Row(45, {{0, "7"}})),
        data_test::TableFromRows<ChallengeInfoTable>(Row(13, {{0, "free"}, {1, "ALL"}}) + "\n" +
                                                     Row(13, {{0, "boss"}, {1, "ALL"}, {12, "7"}}))));

    ASSERT_NE(CHALLENGE_INFO::FindByCharID("7"), nullptr);
    EXPECT_EQ(CHALLENGE_INFO::FindByCharID("7")->ChallengeID(), "boss");
    EXPECT_EQ(CHALLENGE_INFO::FindByCharID(""), nullptr) << "an empty reward column never matches";
    // Neither table knows "8": it has no character row and no challenge names it.
    EXPECT_EQ(CHALLENGE_INFO::FindByCharID("8"), nullptr);
}

}  // namespace
