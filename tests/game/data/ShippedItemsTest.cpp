// The shipped weapons, items, chests and shop rows hold together: every weapon (the
// monsters' included) fires a pattern whose projectiles and shells exist, every weapon
// item has its weapon row, every chest and shop row can only give existing items, and
// the kinds the game relies on are all there.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/DataParserError.h"
#include "data/FIRE_INFO.h"
#include "data/GACHA_INFO.h"
#include "data/ITEM_INFO.h"
#include "data/MONSTER_INFO.h"
#include "data/PROJECTILE_INFO.h"
#include "data/SHELL_INFO.h"
#include "data/SHOP_INFO.h"
#include "data/STAGE_INFO.h"
#include "data/WEAPON_INFO.h"
#include "data/WEAPON_MASTERY_INFO.h"
#include "data/records/CharSubInfo.h"
#include "data/records/ItemInfo.h"
#include "data/records/StageInfo.h"
#include "world/SpawnMobData.h"
#include "data/records/MonsterInfo.h"
#include "data/records/TextData.h"

namespace {

// Loads the game's real data tables afresh for each test and walks them row by row, following the
// ids in one table into the others. The fixture's SetUp fills the state shared by the whole
// process, namely DataManager, the parser error flag and the FIRE_INFO cache, and TearDown clears
// DataManager again, so a test must not keep row pointers beyond its own body. Inside a test, sets
// and counters gather what the walk met, and the checks after the loops compare them with fixed
// totals. Those totals also catch a table that is empty or has lost a kind, which the loops alone
// would pass without a word.
class ShippedItemsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The error flag is reset before the tables are set up again, so what a test reads from it
        // does not stem from an earlier test.
        DataParserError::ResetForTests();
        DataManager::Clear();
        DataManager::Inst();
        // Comes after Inst() because the patterns are looked up through FIRE_INFO, which draws on
        // the tables set up just before.
        FIRE_INFO::InitCache();
    }
    void TearDown() override { DataManager::Clear(); }

    static bool HasText(const std::string& key) { return DataManager::Find<TextDataTable>()->Valid(key); }
};

TEST_F(ShippedItemsTest, EveryWeaponFiresAPatternOfExistingProjectilesAndEjectsExistingShells) {
    // A parse error ends the test here, before missing rows can show up as a long list of
    // misleading failures.
    ASSERT_FALSE(DataParserError::Value);
    ASSERT_GT(WEAPON_INFO::Total(), 0);
    std::set<eProjectileMoveType> moves;
    bool explosive = false, piercing = false, followUp = false;
    for (const WeaponInfo& weapon : WEAPON_INFO::Table()->DataList()) {
        SCOPED_TRACE(weapon.ItemID());
        // The flag tells whether an empty id is a failure. An empty XTosFireID is skipped, while
        // an empty FireID is still looked up and then fails the check that the pattern has rows.
        for (const auto& [pattern, required] : {std::pair{weapon.FireID(), true}, std::pair{weapon.XTosFireID(), false}}) {
            if (pattern.empty() && !required) {
                continue;
            }
            const FIRE_INFO::Pattern& rows = FIRE_INFO::Get(pattern);
            EXPECT_FALSE(rows.empty()) << "pattern " << pattern;
            for (const FireInfo* row : rows) {
                if (!row->MonsterID().empty()) {
                    // a summon: the row brings out a monster instead of a projectile
                    EXPECT_TRUE(MONSTER_INFO::Valid(row->MonsterID())) << "pattern " << pattern << " row " << row->Index;
                    continue;
                }
                const ProjectileInfo* projectile = FIRE_INFO::GetProjectile(row);
                // Fatal, unlike the checks around it, because the next lines dereference the
                // pointer. The weapons after this one are then not examined.
                ASSERT_NE(projectile, nullptr) << "pattern " << pattern << " row " << row->Index;
                moves.insert(projectile->MoveType);
                explosive |= projectile->IsExplosion;
                piercing |= projectile->Piercing;
                // Each follow-up pattern id counts only when its own flag is set, so an id left in
                // a row with the flag off is ignored. The lookup goes one step: the rows of the
                // follow-up pattern are not walked from here.
                for (const auto& [on, next] : {std::pair{projectile->IsFireProjectile, projectile->AddFireID()},
                                               std::pair{projectile->IsExFireProjectile, projectile->ExAddFireID()}}) {
                    if (on) {
                        followUp = true;
                        EXPECT_FALSE(FIRE_INFO::Get(next).empty()) << projectile->ProjectileID();
                    }
                }
            }
        }
        for (const std::string& shell : {weapon.ShellResource(), weapon.ReloadShellResource()}) {
            if (!shell.empty()) {
                EXPECT_NE(SHELL_INFO::Get(shell), nullptr) << shell;
            }
        }
    }
    for (const MonsterInfo& monster : MONSTER_INFO::Table()->DataList()) {
        // A monster without a weapon id passes; only an id that is filled in has to lead to a
        // weapon row.
        EXPECT_TRUE(monster.WeaponID().empty() || WEAPON_INFO::Valid(monster.WeaponID())) << monster.MonsterID();
    }
    // An exact count over all weapon rows, so a new move type used by any weapon's projectile
    // fails here just as a lost one does.
    EXPECT_EQ(moves.size(), 3u) << "straight, guided and thrown flights";
    EXPECT_TRUE(explosive);
    EXPECT_TRUE(piercing);
    EXPECT_TRUE(followUp);
}

TEST_F(ShippedItemsTest, StartingWeaponsAreOwnedAndEveryGunTypeHasMoreToFind) {
    const std::vector<std::string> starters = {"10001", "11001", "12001", "13001", "14001"};
    // Runs parallel to the starters by index: 12001 at index 2 must be an SR. A new starter needs
    // its type at the same position.
    const std::vector<eWeaponType> types = {eWeaponType::SMG, eWeaponType::AR, eWeaponType::SR, eWeaponType::MG,
                                            eWeaponType::SG};
    const std::vector<std::string> owned = ITEM_INFO::GetDefaultItems();
    for (std::size_t i = 0; i < starters.size(); ++i) {
        SCOPED_TRACE(starters[i]);
        ASSERT_NE(WEAPON_INFO::Get(starters[i]), nullptr);
        EXPECT_EQ(WEAPON_INFO::Get(starters[i])->WeaponType, types[i]);
        EXPECT_NE(std::find(owned.begin(), owned.end(), starters[i]), owned.end());
        int more = 0;
        for (const WeaponInfo& weapon : WEAPON_INFO::Table()->DataList()) {
            // The condition adds 1 or 0. The starter itself is left out, so a type needs at least
            // four rows in all to reach the three asked for below.
            more += weapon.WeaponType == types[i] && weapon.ItemID() != starters[i];
        }
        EXPECT_GE(more, 3);
        EXPECT_NE(WEAPON_MASTERY_INFO::Get(types[i], 1), nullptr);
    }
}

TEST_F(ShippedItemsTest, ChestsAndShopRowsGiveOnlyExistingItems) {
    // Checked by name first, because the grade checks in the loop below would compare nothing if
    // chest 11 or 12 had no entries.
    for (const char* chest : {"2", "11", "12"}) {
        EXPECT_TRUE(GACHA_INFO::Valid(chest)) << chest;
    }
    for (const GachaInfo& entry : GACHA_INFO::Table()->DataList()) {
        SCOPED_TRACE(entry.Index);
        ASSERT_TRUE(ITEM_INFO::Valid(entry.ItemID()));
        if (entry.GachaID() == "11") {
            EXPECT_EQ(ITEM_INFO::GetItemGrade(entry.ItemID()), eItemGrade::Epic);
        }
        if (entry.GachaID() == "12") {
            EXPECT_EQ(ITEM_INFO::GetItemGrade(entry.ItemID()), eItemGrade::Legendary);
        }
    }
    std::set<ePriceType> prices;
    for (const ShopInfo& row : SHOP_INFO::Table()->DataList()) {
        SCOPED_TRACE(row.ProductID());
        prices.insert(row.PriceType);
        EXPECT_TRUE(HasText(row.ProductName()));
        // A row with a count of zero gives no chest, so its GachaID is not looked at.
        if (row.GachaCount() > 0) {
            EXPECT_TRUE(GACHA_INFO::Valid(row.GachaID()));
        }
        for (const std::string& id : {row.Item1ID(), row.Item2ID(), row.Item3ID(), row.Item4ID(), row.Item5ID(),
                                      row.Item6ID(), row.Item7ID(), row.Item8ID(), row.Item9ID(), row.Item10ID()}) {
            // Unused slots among the ten are empty and pass, wherever they stand in the row.
            EXPECT_TRUE(id.empty() || ITEM_INFO::Valid(id)) << id;
        }
    }
    EXPECT_EQ(prices.size(), 4u) << "gold, mana dust, money and a watched advertisement";
    EXPECT_TRUE(SHOP_INFO::Valid("3003"));
    EXPECT_TRUE(SHOP_INFO::Valid("3005"));
}

TEST_F(ShippedItemsTest, EveryItemKindAndGradeIsThereWithItsTexts) {
    std::set<eItemType> kinds;
    std::set<eItemGrade> gearGrades;
    for (const ItemInfo& item : ITEM_INFO::Table()->DataList()) {
        SCOPED_TRACE(item.ItemID());
        kinds.insert(item.ItemType);
        // Only weapons, helmets and bodies count towards the five grades checked at the end, so a
        // grade found solely on food or a pet does not help.
        if (item.ItemType == eItemType::Weapon || item.ItemType == eItemType::Helmet || item.ItemType == eItemType::Body) {
            gearGrades.insert(item.ItemGrade);
        }
        EXPECT_TRUE(HasText(item.Name()));
        EXPECT_TRUE(HasText(item.Description()));
        EXPECT_FALSE(item.Icon().empty());
        if (item.ItemType == eItemType::Weapon || item.ItemType == eItemType::SubWeapon ||
            item.ItemType == eItemType::Grenade) {
            ASSERT_NE(WEAPON_INFO::Get(item.ItemID()), nullptr);
            // Compares addresses, not contents: going from the item to its weapon and back must
            // end at the very same row of the item table.
            EXPECT_EQ(WEAPON_INFO::GetItemInfo(*WEAPON_INFO::Get(item.ItemID())), &item);
        }
    }
    for (const eItemType kind : {eItemType::Weapon, eItemType::SubWeapon, eItemType::Grenade, eItemType::Helmet,
                                 eItemType::Body, eItemType::Dragon, eItemType::Pet, eItemType::Skin, eItemType::Food,
                                 eItemType::Ammo, eItemType::SpecialUse}) {
        EXPECT_TRUE(kinds.contains(kind)) << EnumName(kind);
    }
    EXPECT_EQ(gearGrades.size(), 5u);
}

// A pet or dragon item brings the companion of its id: that monster row must be a pet drawn
// as a pet (an item id shared with a hostile monster would bring that monster instead).
TEST_F(ShippedItemsTest, EveryPetAndDragonItemBringsAPetOfItsOwnId) {
    int companions = 0;
    for (const ItemInfo& item : ITEM_INFO::Table()->DataList()) {
        if (item.ItemType != eItemType::Pet && item.ItemType != eItemType::Dragon) continue;
        SCOPED_TRACE(item.ItemID());
        ++companions;
        const MonsterInfo* row = MONSTER_INFO::Get(item.ItemID());
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->MonsterType, eMonsterType::Pet);
        const CharSubInfo* look = MONSTER_INFO::GetSub(row);
        ASSERT_NE(look, nullptr);
        EXPECT_EQ(look->CharClass(), "PetChar");
        EXPECT_FALSE(look->Skin().empty());
    }
    // Keeps the loop from passing with nothing checked, and has to be raised or lowered whenever a
    // pet or dragon item is added or removed.
    EXPECT_EQ(companions, 10) << "three birds and seven dragons";
}

// A first run meets every kind of drop: over the waves of the first two stages (their named
// monsters; the random groups only add to it) the expected number of each kind is at least one.
TEST_F(ShippedItemsTest, TheFirstTwoStagesDropEveryKindOfDrop) {
    std::map<std::string, float> expected;
    for (const char* stage : {"1001", "1002"}) {
        for (const auto& [order, wave] : STAGE_INFO::Get(stage)) {
            for (const SpawnMobData& mob : STAGE_INFO::GetSpawnMobDatas(*wave)) {
                const MonsterInfo* row = MONSTER_INFO::Get(mob.MobID);
                if (!row) continue;
                // Chance times amount gives the expected number, and expectations add up across
                // monsters: a chance of 0.5 for 2 pieces counts as 1.0, as do four monsters with a
                // chance of 0.25 for one piece each.
                expected["gold"] += row->GoldDropChance * static_cast<float>(row->GoldDropCount());
                expected["equipment"] += row->EquipDropChance * static_cast<float>(row->EquipDropNum());
                for (const auto& [itemID, chance] : MONSTER_INFO::ItemChances(*row)) {
                    const ItemInfo* item = ITEM_INFO::Get(itemID);
                    // The key joins type and subtype, so grenade ammo is totalled apart from
                    // ordinary ammo and one cannot make up for the other.
                    if (item) expected[std::string(EnumName(item->ItemType)) + "/" + std::string(EnumName(item->ItemSubType))] += chance;
                }
                // No chance is applied here: a monster with a first chest id counts as one whole
                // chest.
                expected["chest"] += row->Gacha1ID().empty() ? 0.0f : 1.0f;
            }
        }
    }
    for (const char* kind : {"gold", "equipment", "Food/Food", "Ammo/Ammo", "Ammo/GrenadeAmmo", "chest"}) {
        // Indexing the map with a kind that was never added creates it at 0, so a missing drop
        // fails this check under its own name.
        EXPECT_GE(expected[kind], 1.0f) << kind;
    }
}

}  // namespace
