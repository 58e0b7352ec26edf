// Owned items: granting through the facade, the key index, who wears what, and the
// questions the screens ask.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/ITEM_INFO.h"
#include "game/profile/ProfileFixture.h"
#include "profile/CollectionManager.h"
#include "profile/OptionCompareData.h"
#include "profile/USER.h"

namespace {

// Comparing StoredText before and after a step shows whether the step saved by itself, without
// asking the profile.
class Inventory : public profile_test::ProfileTest {
protected:
    // Saves on disk so far: each flushed save replaces the stored text.
    static std::string StoredText() { return engine::PreferenceStore::Shared().GetString(User::kSaveKey); }
};

TEST_F(Inventory, GrantsGiveANewItemOrTheManaReturn) {
    User::Inst();
    struct Step {
        const char* name;
        const char* itemID;
        bool granted;
        std::int64_t mana;       // balance after the step
        std::int64_t lastKey;    // LastItemKey after the step
        const char* dragonOwner; // Owner of the first dragon after the step ("-" when none)
        bool saved;              // the step saved the profile by itself
    };
    // The steps build on each other, so their order matters. Mana goes 0, 50 for the default row,
    // then 90 once the second 10002 returns its 40. LastItemKey is the next key to hand out: it
    // moves on with a new item and stays put on a refund.
    const Step steps[] = {
        {"an unknown id grants nothing", "99999", false, 0, 0, "-", false},
        {"a default row pays its mana return", "10001", false, 50, 0, "-", false},
        {"a new item takes key 0", "10002", true, 50, 1, "-", false},
        {"an owned item pays its mana return", "10002", false, 90, 1, "-", false},
        {"an item whose return is 0 pays nothing", "20001", true, 90, 2, "-", false},
        {"", "20001", false, 90, 2, "-", false},
        {"the first dragon is worn by every character and saved", "50001", true, 90, 3, "ALL", true},
        {"a second dragon leaves the worn one", "50002", true, 90, 4, "ALL", false},
    };
    std::vector<eItemType> shown;
    // The callback holds a reference to the local list, so it is replaced by an empty one at the
    // end of the test, before the list is gone.
    USER::SetWornItemShown([&](eItemType type) { shown.push_back(type); });
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        const std::string before = StoredText();
        EXPECT_EQ(USER::AddItem(s.itemID, 1), s.granted);
        EXPECT_EQ(USER::Data().GetMana(), s.mana);
        EXPECT_EQ(USER::Inventory().LastItemKey, s.lastKey);
        // The string_view picks the look-up by item id; a plain number, as in GetItem(0) below,
        // picks the look-up by key.
        const UserItem* dragon = USER::Inventory().GetItem(std::string_view("50001"));
        EXPECT_EQ(dragon ? dragon->Owner : "-", s.dragonOwner);
        EXPECT_EQ(StoredText() != before, s.saved);
    }
    EXPECT_EQ(USER::Inventory().GetItem(std::string_view("50002"))->Owner, "");
    // One entry for the whole run: the second dragon was granted but not put on, so nothing new
    // was shown.
    EXPECT_EQ(shown, std::vector<eItemType>{eItemType::Dragon});
    EXPECT_EQ(USER::Inventory().GetItem(0)->Id, "10002");
    USER::SetWornItemShown({});
}

TEST_F(Inventory, AGrantOfSeveralCopiesAddsTheItemOnceAndRefundsEveryOtherCopy) {
    User::Inst();
    // 10002 returns 40 mana dust a copy
    EXPECT_TRUE(USER::AddItem("10002", 3));
    // One of the three copies becomes the item and the other two pay 2 * 40 = 80. In the next
    // grant both copies are surplus, so 80 more makes 160 and the call answers false.
    EXPECT_EQ(USER::Data().GetMana(), 80);
    EXPECT_EQ(USER::Inventory().LastItemKey, 1);
    EXPECT_FALSE(USER::AddItem("10002", 2));
    EXPECT_EQ(USER::Data().GetMana(), 160);
    EXPECT_EQ(USER::Inventory().LastItemKey, 1) << "no second inventory entry";
}

TEST_F(Inventory, AGrantRebuildsTheCollectionsAndCountsTheUnlockByGrade) {
    User::Inst();
    EXPECT_TRUE(USER::AddItem("50001", 1));
    // No rebuild is asked for between the grant and this question, so the value shows that the
    // grant did it.
    EXPECT_EQ(CollectionManager::Inst()->GetValue<float>(eOptionType::Damage, true, false), 5.0f);
    EXPECT_EQ(USER::MissionCounter().GetCount(eMissionType::UnlockItem, "Epic"), 1);
    EXPECT_TRUE(USER::AddItem("60001", 1));
    EXPECT_EQ(USER::MissionCounter().GetCount(eMissionType::UnlockItem, "Special"), 0);
}

TEST_F(Inventory, EachWearerWearsOneItemPerType) {
    UserInventory& inventory = User::Inst()->Data.Inventory;
    USER::AddItem("60001", 1);
    USER::AddItem("60002", 1);
    // The first pet is put on by its own grant and the second is not, so the switch to 60002 below
    // has to be asked for.
    EXPECT_TRUE(inventory.IsEquiped("60001", "ALL"));
    inventory.Equip("60002", "ALL");
    EXPECT_FALSE(inventory.IsEquiped("60001"));
    EXPECT_EQ(inventory.GetEquiped(eItemType::Pet, "ALL")->Id, "60002");
    inventory.Unequip(eItemType::Pet, "ALL");
    EXPECT_EQ(inventory.GetEquiped(eItemType::Pet, "ALL"), nullptr);
    inventory.Equip("60001", "2");
    EXPECT_TRUE(inventory.IsEquiped("60001", "2"));
    // An item nobody wears has an empty Owner. Without a special rule the empty wearer would match
    // those items, and 60002, just taken off, would count as worn.
    EXPECT_EQ(inventory.GetEquiped(eItemType::Pet, ""), nullptr);
    EXPECT_FALSE(inventory.IsEquiped("60001", ""));
}

TEST_F(Inventory, QuestionsCountDefaultRowsOnlyWhereTheyShould) {
    UserInventory& inventory = User::Inst()->Data.Inventory;
    // The default row 10001 answers HasItem and counts as a collection piece, but it does not make
    // its type or grade count as owned.
    EXPECT_TRUE(inventory.HasItem("10001"));
    EXPECT_FALSE(inventory.HasType(eItemType::Weapon));
    EXPECT_FALSE(inventory.HasGrade(eItemGrade::Normal));
    EXPECT_EQ(inventory.GetCollectionCount(), 1);
    for (const char* id : {"10002", "50001", "60001", "70001", "20001"}) USER::AddItem(id, 1);
    // The default row plus the five grants makes six, less the skin: 5. The grants take keys 0 to
    // 4 in the order of the list, which the key checks below rely on.
    EXPECT_EQ(inventory.GetCollectionCount(), 5);  // the skin is no collection piece
    EXPECT_EQ(inventory.GetGradeCount(eItemGrade::Epic), 2);
    EXPECT_TRUE(inventory.HasType(eItemType::Skin));
    const std::vector<std::string> both = {"10001", "50001"};
    const std::vector<std::string> none;
    EXPECT_TRUE(inventory.HasItem(both));
    // An empty list answers false, although "has all of these" would be true of nothing.
    EXPECT_FALSE(inventory.HasItem(none));
    // The answer follows the order of the keys asked for, and the unknown 99 is skipped without
    // leaving a gap.
    const std::vector<std::int64_t> keys = {3, 99, 0};
    EXPECT_EQ(inventory.GetItemIds(keys), (std::vector<std::string>{"70001", "10002"}));
    EXPECT_EQ(inventory.GetItemName(1), "item_50001");
    EXPECT_EQ(inventory.GetItemName(42), std::nullopt);

    // Key 1 is 50001. After it is removed the item with key 2 must still be found, so the index
    // has to follow any shift in the list. The item granted again gets key 5, since freed keys are
    // not handed out a second time.
    EXPECT_TRUE(inventory.DelItem(1));
    EXPECT_FALSE(inventory.DelItem(1));
    EXPECT_EQ(inventory.GetItem(2)->Id, "60001");
    EXPECT_EQ(inventory.AddItem("50001")->Key, 5);
}

TEST_F(Inventory, ALoadedInventoryRebuildsItsIndexAndKeepsTheFirstOfTwoEqualKeys) {
    // Writes a save in the stored, encrypted form by hand, because granting items would not
    // produce two equal keys. The text holds no index, so the one used below has to be built on
    // loading.
    Prefs().SetString(User::kSaveKey, [] {
        const DataSecurity keys = DataSecurity::ForSave();
        return Util::EncryptString(
                   std::string_view(R"({"Inventory":{"Items":[{"Id":"50001","Key":4},{"Id":"60001","Key":4}],)"
                                    R"("LastItemKey":5}})"),
                   keys.Key(), keys.IV())
            .text.value_or("");
    }());
    UserInventory& inventory = Restart()->Data.Inventory;
    EXPECT_EQ(inventory.GetItem(4)->Id, "50001");
    // The second item with key 4 loses the look-up by key but stays in the inventory, so its type
    // is still found. The next grant takes key 5 from the saved LastItemKey.
    EXPECT_TRUE(inventory.HasType(eItemType::Pet));
    EXPECT_EQ(inventory.AddItem("20001")->Key, 5);
}

TEST(OptionCompareData, IsAbsentForNothingToCompare) {
    // The arguments are the option, the new value and the old one. No line is made when both
    // values are 0, or for the option None whatever the values.
    EXPECT_FALSE(OptionCompareData::Create(eOptionType::Damage, 0, 0));
    EXPECT_FALSE(OptionCompareData::Create(eOptionType::None, 5, 1));
    const auto line = OptionCompareData::Create(eOptionType::Damage, 5, 0);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Value(), 5.0f);
    EXPECT_TRUE(line->IsNew());
    // The value is new minus old, so a loss is negative: 1 - 3 = -2.
    EXPECT_EQ(OptionCompareData::Create(eOptionType::Defense, 1, 3)->Value(), -2.0f);
}

}  // namespace

namespace {

// The tables are loaded anew (a restart of the start-up, a test's own rows): the profile that
// outlives them finds its rows in the new ones instead of reading the freed ones.
TEST_F(Inventory, ItemsAndTheDefaultRowsFollowTablesLoadedAnew) {
    User::Inst();
    ASSERT_TRUE(USER::AddItem("10002", 1));
    const ItemInfo* before = USER::Inventory().GetItem(std::string_view("10002"))->Data();
    ASSERT_NE(before, nullptr);
    // Guards the loop below, which would pass without checking anything if there were no default
    // rows.
    ASSERT_FALSE(USER::Inventory().DefaultItemDatas().empty());

    // Replaces the tables, so the pointer in before must not be followed from here on. The item
    // and default rows are compared by address with what ITEM_INFO now returns, since equal
    // contents would not show which table they come from.
    UseTables(profile_test::TableRows{});
    const ItemInfo* now = ITEM_INFO::Get("10002");
    ASSERT_NE(now, nullptr);
    EXPECT_EQ(USER::Inventory().GetItem(std::string_view("10002"))->Data(), now);
    for (const ItemInfo* row : USER::Inventory().DefaultItemDatas()) EXPECT_EQ(row, ITEM_INFO::Get(row->ItemID()));
    EXPECT_TRUE(USER::Inventory().HasItem("10002"));
    // The default rows plus the one item granted above; reloading must neither drop nor repeat a
    // row.
    EXPECT_EQ(USER::Inventory().GetAllDatas().size(), USER::Inventory().DefaultItemDatas().size() + 1);
}

}  // namespace
