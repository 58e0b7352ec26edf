// The facade: currencies, purchase records, characters with their keyed items, training
// and the collection and training bonuses.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/profile/ProfileFixture.h"
#include "profile/CollectionManager.h"
#include "profile/USER.h"

namespace {

// The item, character, course and collection ids used below are rows of the tables that
// ProfileTest installs before each test.
class ProfileFacade : public profile_test::ProfileTest {};

TEST_F(ProfileFacade, CurrenciesNeverGoBelowZeroAndRefreshTheHudsWhenAsked) {
    int refreshes = 0;
    USER::SetHudRefresh([&] { ++refreshes; });
    struct Step {
        int add;
        bool updateUI;
        std::int64_t gold;
    };
    // Traced from 0: +300 gives 300, -500 would give -200 and stops at 0, +100 gives 100, and -100
    // gives 0. Two of the four steps ask for a refresh.
    const Step steps[] = {{300, false, 300}, {-500, true, 0}, {100, true, 100}, {-100, false, 0}};
    for (const Step& s : steps) {
        USER::AddGold(s.add, s.updateUI);
        EXPECT_EQ(USER::Data().GetGold(), s.gold);
    }
    EXPECT_EQ(refreshes, 2);
    // Mana is already 0, so the amount does not change, yet the refresh is still made. It is the
    // third one counted by the last check.
    USER::AddManaDust(-1, true);
    EXPECT_EQ(USER::Data().GetMana(), 0);
    // One below the maximum, so adding 5 would overflow a signed 64-bit value. The sum must stop
    // at the maximum instead of wrapping to a negative amount.
    USER::Data().SetMana(std::numeric_limits<std::int64_t>::max() - 1);
    USER::AddManaDust(5, false);
    EXPECT_EQ(USER::Data().GetMana(), std::numeric_limits<std::int64_t>::max());
    // With an empty callback installed, a change that asks for a refresh must still work and
    // simply call nothing.
    USER::SetHudRefresh({});
    USER::AddGold(1, true);
    EXPECT_EQ(refreshes, 3);
}

TEST_F(ProfileFacade, PurchaseRecordsAreCountedPerShopRow) {
    EXPECT_FALSE(USER::HasRemoveAds());
    USER::Data().BuyedItems.emplace_back("3003", "");
    USER::Data().BuyedItems.emplace_back("3005", "");
    USER::Data().BuyedItems.emplace_back("3005", "");
    EXPECT_TRUE(USER::HasRemoveAds());
    EXPECT_TRUE(USER::HasGoldDrop50());
    EXPECT_EQ(USER::BuyedShopItemCount("3005"), 2);
    // Ids are compared whole: "300" is a prefix of all three records but matches none of them.
    EXPECT_EQ(USER::BuyedShopItemCount("300"), 0);
    // The records were made from an id and an empty text, yet BuyDate must be filled.
    EXPECT_FALSE(USER::Data().BuyedItems[0].BuyDate.empty());
}

TEST_F(ProfileFacade, ACharacterWearsOneKeyedItemPerType) {
    // Keys are handed out in the order the items are added, starting at 0. Equip takes these keys,
    // not the item ids.
    USER::AddItem("70001", 1);  // key 0
    USER::AddItem("70002", 1);  // key 1
    USER::AddItem("20001", 1);  // key 2
    // The worn keys go from [0] to [0, 2] with the helmet. Skin 1 then pushes out skin 0 and joins
    // at the end, giving [2, 1], and equipping it again changes nothing.
    USER::Equip("2", 0);
    USER::Equip("2", 2);
    USER::Equip("2", 1);
    USER::Equip("2", 1);
    EXPECT_EQ(USER::GetChar("2")->EquipedItems, (std::vector<std::int64_t>{2, 1}));
    EXPECT_EQ(USER::GetCharItem("2", eItemType::Skin)->Id, "70002");
    EXPECT_TRUE(USER::IsCharEquiped("2", "20001"));
    EXPECT_FALSE(USER::IsCharEquiped("2", "70001"));

    // No pet is worn, so removing that type leaves both items on.
    USER::Unequip("2", eItemType::Pet);
    EXPECT_EQ(USER::GetChar("2")->EquipedItems.size(), 2u);
    USER::Unequip("2", eItemType::Helmet);
    EXPECT_EQ(USER::GetChar("2")->EquipedItems, std::vector<std::int64_t>{1});

    // Key 42 belongs to no item and "nobody" is no character. Both calls must be ignored without
    // touching what character "2" wears.
    USER::Equip("2", 42);
    USER::Equip("nobody", 0);
    EXPECT_EQ(USER::GetChar("2")->EquipedItems, std::vector<std::int64_t>{1});
    EXPECT_EQ(USER::GetCharItem("nobody", eItemType::Skin), nullptr);
    EXPECT_FALSE(USER::IsCharEquiped("nobody", "70002"));
}

TEST_F(ProfileFacade, TrainingRisesToItsMaximumAndRebuildsTheTrainingBonus) {
    // The pointer is fetched once and read after each level, so AddTrainingLv has to refresh this
    // same object by itself.
    const CollectionManager* bonuses = CollectionManager::Inst();
    EXPECT_TRUE(USER::AddTrainingLv("t1"));
    EXPECT_TRUE(USER::AddTrainingLv("t1"));
    // The stat rows hold the total for a level, not a step: level 2 gives 3, not 1.5 + 3. The
    // first flag includes collection bonuses and the second one training bonuses.
    EXPECT_EQ(bonuses->GetValue<float>(eOptionType::Damage, false, true), 3.0f);
    EXPECT_TRUE(USER::AddTrainingLv("t1"));
    // Level 3 is the maximum of "t1", so a fourth raise is refused and the level stays.
    EXPECT_FALSE(USER::AddTrainingLv("t1"));
    EXPECT_EQ(USER::GetTrainingLv("t1"), 3);
    EXPECT_EQ(bonuses->GetValue<float>(eOptionType::Damage, false, true), 4.5f);
    EXPECT_EQ(bonuses->GetValue<int>(eOptionType::Damage, false, true), 4);  // half to even
    EXPECT_EQ(bonuses->GetValue<float>(eOptionType::Damage, true, false), 0.0f);
    EXPECT_FALSE(USER::AddTrainingLv("nope"));
    EXPECT_EQ(USER::GetTrainingLv("nope"), 0);
}

TEST_F(ProfileFacade, CollectionBonusesSumCompletedCollectionsOnly) {
    CollectionManager* bonuses = CollectionManager::Inst();
    // Writing the level directly skips the rebuild that AddTrainingLv makes, which is why MakeData
    // is called by hand below.
    USER::Data().TrainingList[1].Lv = 2;  // t2: Health +20
    // A saved course without a table row must add nothing and must not stop the others from
    // counting.
    USER::Data().TrainingList.push_back(UserTraining("missing"));
    USER::Data().TrainingList.back().Lv = 1;
    bonuses->MakeData();
    EXPECT_EQ(bonuses->GetValue<float>(eOptionType::Health, true, true), 20.0f);
    // The profile starts with "10001", one of the two items of "c1", and half a collection gives
    // no entry.
    EXPECT_TRUE(bonuses->CollectionDic.empty());

    // "50001" completes "c1" for Damage +5 and "10002" completes "c2" for Health +7. AddItem
    // rebuilds the bonuses, so no MakeData call is needed, and Health becomes 20 + 7 = 27.
    USER::AddItem("50001", 1);
    USER::AddItem("10002", 1);
    EXPECT_EQ(bonuses->GetValue<float>(eOptionType::Damage, true, false), 5.0f);
    EXPECT_EQ(bonuses->GetValue<float>(eOptionType::Health, true, true), 27.0f);
    EXPECT_EQ(bonuses->GetValue<int>(eOptionType::Mobility, true, true), 0);
}

TEST_F(ProfileFacade, StagesAndStartingWeapons) {
    EXPECT_EQ(USER::GetStage("1"), nullptr);
    std::vector<std::string> weapons = USER::UnlockedWeapons();
    // The fixture's item table has rows for "10001" and "10002" only, so the other starting
    // weapons cannot come from it.
    EXPECT_EQ(weapons, (std::vector<std::string>{"10001", "11001", "12001", "13001", "14001"}));
    // Emptying the caller's list must not affect what the next call returns.
    weapons.clear();
    EXPECT_EQ(USER::UnlockedWeapons().size(), 5u);
}

TEST_F(ProfileFacade, TheFacadeReachesTheProfileOfTheCurrentOwner) {
    USER::Data().TutorialID = 3;
    // Saving with false leaves the change in the shared store without flushing it. Restart
    // replaces the owner but not that store, so the value 3 is still found.
    ASSERT_TRUE(USER::SAVE(false));
    EXPECT_TRUE(Prefs().HasUnflushedChanges());
    EXPECT_EQ(Restart()->Data.TutorialID, 3);
    // The facade must look up the owner on every access; a reference kept from before the restart
    // would point at the destroyed one.
    EXPECT_EQ(USER::Data().TutorialID, 3);
    EXPECT_NE(USER::ToJson("1").find(R"("TutorialID":3)"), std::string::npos);
}

}  // namespace
