/*
 * Looks up monster rows and decides which drops a row yields as gold, equipment, listed items or
 * chest contents. Each Make method rolls against the row's chances and returns pointers to drops
 * built by the DropFactory. The equipment, item and chest rules share AddItemBox, which checks the
 * id against the item table before asking for a box. Equipment drops also read the player's
 * inventory, and CheckGradeChance reads the run's PlayData. The order of the rolls is part of the
 * behaviour, so moving a test across a roll changes the results of a scripted sequence.
 */
#include "data/MONSTER_INFO.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

#include "core/UtilRandom.h"
#include "data/CHAR_SUB_INFO.h"
#include "data/GACHA_INFO.h"
#include "data/ITEM_INFO.h"
#include "data/TableAccess.h"
#include "data/records/MonsterLvInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "profile/USER.h"
#include "profile/UserInventory.h"
#include "world/BaseDropItem.h"
#include "world/PlayData.h"
#include "world/PlayDataHooks.h"

MonsterInfoTable* MONSTER_INFO::Table() {
    return DataManager::Find<MonsterInfoTable>();
}

int MONSTER_INFO::Total() {
    return table_access::Total<MonsterInfoTable>();
}

const MonsterInfo* MONSTER_INFO::Get(std::string_view id) {
    return table_access::Get<MonsterInfoTable>(id);
}

bool MONSTER_INFO::Valid(std::string_view id) {
    return Get(id) != nullptr;
}

// The "monster" group and the monster's own id together form the lookup into the look table.
const CharSubInfo* MONSTER_INFO::GetSub(const MonsterInfo* data) {
    return data == nullptr ? nullptr : CHAR_SUB_INFO::GetRequired("monster", data->MonsterID());
}

bool MONSTER_INFO::IsMob(std::string_view id) {
    const MonsterInfo* row = Get(id);
    // An unknown id is false here and in IsObj as well, so a false from one test does not imply a
    // true from the other.
    if (row == nullptr) {
        return false;
    }
    const eMonsterType type = row->MonsterType;
    return type == eMonsterType::Nomal || type == eMonsterType::Elite || type == eMonsterType::Boss;
}

bool MONSTER_INFO::IsObj(std::string_view id) {
    const MonsterInfo* row = Get(id);
    if (row == nullptr) {
        return false;
    }
    const eMonsterType type = row->MonsterType;
    return type == eMonsterType::Object || type == eMonsterType::Box_Good || type == eMonsterType::Box_SP;
}

// ---- drop rules ----

namespace {

// A box of the item, when the item table has its row; a box of an id it lacks drops
// nothing and is reported once per id.
void AddItemBox(std::vector<BaseDropItem*>& drops, const std::string& itemID) {
    // A blank id means no item, so it leaves before the validity test and causes no warning.
    if (itemID.empty()) {
        return;
    }
    if (!ITEM_INFO::Valid(itemID)) {
        // The id is part of the log key, so two different missing items each get their own
        // warning.
        engine::Log::Once(engine::LogLevel::Warning, "MONSTER_INFO.drop." + itemID,
                          "a drop names item " + itemID + ", which the item table lacks; nothing drops");
        return;
    }
    const DropFactory& factory = DropFactory::Get();
    // With no item box maker installed, the drop is left out instead of calling an empty function.
    if (!factory.CreateItemBox) {
        return;
    }
    if (BaseDropItem* box = factory.CreateItemBox(itemID)) {
        drops.push_back(box);
    }
}

// One item slot of a monster row as member pointers: the chance is a plain field, while the id and
// the count are read through methods. This lets one loop serve all ten column groups.
struct ItemSlot {
    float MonsterInfo::*chance;
    std::string (MonsterInfo::*id)() const;
    int (MonsterInfo::*num)() const;
};

// The array order is the roll order in MakeItemDrop and the listing order in ItemChances, so
// entries must stay in slot order.
constexpr std::array<ItemSlot, 10> kItemSlots{{
    {&MonsterInfo::Item1Chance, &MonsterInfo::Item1ID, &MonsterInfo::Item1Num},
    {&MonsterInfo::Item2Chance, &MonsterInfo::Item2ID, &MonsterInfo::Item2Num},
    {&MonsterInfo::Item3Chance, &MonsterInfo::Item3ID, &MonsterInfo::Item3Num},
    {&MonsterInfo::Item4Chance, &MonsterInfo::Item4ID, &MonsterInfo::Item4Num},
    {&MonsterInfo::Item5Chance, &MonsterInfo::Item5ID, &MonsterInfo::Item5Num},
    {&MonsterInfo::Item6Chance, &MonsterInfo::Item6ID, &MonsterInfo::Item6Num},
    {&MonsterInfo::Item7Chance, &MonsterInfo::Item7ID, &MonsterInfo::Item7Num},
    {&MonsterInfo::Item8Chance, &MonsterInfo::Item8ID, &MonsterInfo::Item8Num},
    {&MonsterInfo::Item9Chance, &MonsterInfo::Item9ID, &MonsterInfo::Item9Num},
    {&MonsterInfo::Item10Chance, &MonsterInfo::Item10ID, &MonsterInfo::Item10Num},
}};

// The grades an equipment try walks, best first; Normal is what is left when none passes.
constexpr std::array<eItemGrade, 4> kGradeWalk{eItemGrade::Legendary, eItemGrade::Epic, eItemGrade::Rare,
                                               eItemGrade::Special};

// Keeps the input order and returns the same row pointers, so the result is valid as long as the
// inventory's rows are.
std::vector<const ItemInfo*> OfType(const std::vector<const ItemInfo*>& rows, eItemType type) {
    std::vector<const ItemInfo*> found;
    for (const ItemInfo* row : rows) {
        if (row->ItemType == type) {
            found.push_back(row);
        }
    }
    return found;
}

}  // namespace

std::vector<BaseDropItem*> MONSTER_INFO::MakeGoldDrop(const MonsterInfo& row, int gold) {
    float factor = 1.0f;
    if (const std::optional<float> option = PlayDataHooks::MainCharTotal(eOptionType::GoldDrop)) {
        factor = 1.0f + *option;
    }
    if (USER::HasGoldDrop50()) {
        factor = factor + 0.5f;
    }
    const float product = factor * static_cast<float>(gold);
    // Worked out once, before the tries, so the coins are equal. With an option total of 0.25 and
    // 10 gold the product is 12.5, which rounds to 12; with the profile bonus it is 17.5, which
    // rounds to 18.
    const int amount = engine::Mathf::RoundToInt(product);

    std::vector<BaseDropItem*> drops;
    const DropFactory& factory = DropFactory::Get();
    for (int i = 0; i < row.GoldDropCount(); ++i) {
        // The roll comes first in the test, so a try uses its roll even when no coin maker is
        // installed.
        if (!Util::Rand(row.GoldDropChance, 1.0f) || !factory.CreateGold) {
            continue;
        }
        if (BaseDropItem* coin = factory.CreateGold(amount)) {
            drops.push_back(coin);
        }
    }
    return drops;
}

std::vector<BaseDropItem*> MONSTER_INFO::MakeEquipDrop(const MonsterInfo& row, const MonsterLvInfo* lvRow) {
    static constexpr std::array<eItemType, 3> kEquipTypes{eItemType::Weapon, eItemType::Helmet, eItemType::Body};
    std::vector<BaseDropItem*> drops;
    for (int i = 0; i < row.EquipDropNum(); ++i) {
        if (!Util::Rand(row.EquipDropChance, 1.0f)) {
            continue;
        }
        // Read after the try's roll has passed, so a failed try does not query the inventory.
        const std::vector<const ItemInfo*> owned = USER::Inventory().GetDatas(kEquipTypes);
        std::vector<eItemType> slots;
        std::vector<float> weights;
        const std::pair<eItemType, float> candidates[] = {{eItemType::Weapon, row.WeaponChance},
                                                          {eItemType::Helmet, row.HelmetChance},
                                                          {eItemType::Body, row.BodyChance}};
        for (const auto& [type, weight] : candidates) {
            // Slots and weights grow together, so one index serves both. A player with no helmet
            // gets the slots Weapon and Body, and index 1 then means Body.
            if (ITEM_INFO::HasItemType(owned, type)) {
                slots.push_back(type);
                weights.push_back(weight);
            }
        }
        // With no equipment owned there is nothing to weigh, so the try ends without a slot roll.
        if (slots.empty()) {
            continue;
        }
        const int index = Util::RandRate(std::span<const float>(weights));
        // An index outside the list counts as no slot; the test must precede the cast to an
        // unsigned type below.
        if (index < 0 || index >= static_cast<int>(slots.size())) {
            continue;
        }
        const std::vector<const ItemInfo*> ofType = OfType(owned, slots[static_cast<std::size_t>(index)]);
        eItemGrade grade = eItemGrade::Normal;
        for (const eItemGrade candidate : kGradeWalk) {
            // Ownership is tested first because CheckGradeChance makes a roll. If the player owns
            // Epic and Special, at most two rolls happen, and a passing Epic stops the walk before
            // Special.
            if (ITEM_INFO::HasGrade(ofType, candidate) && CheckGradeChance(row, candidate, lvRow)) {
                grade = candidate;
                break;
            }
        }
        // Normal is the fallback without an ownership test, so this pool can be empty: a player
        // whose weapons are all Rare reaches it with no candidates when the Rare roll fails.
        std::vector<const ItemInfo*> pool;
        for (const ItemInfo* item : ofType) {
            if (item->ItemGrade == grade) {
                pool.push_back(item);
            }
        }
        if (const ItemInfo* picked = Util::Rand(pool)) {
            AddItemBox(drops, picked->ItemID());
        }
    }
    return drops;
}

// The level row scales the four better grades, and a null one leaves their chances as they are.
// The find value then raises the result in proportion: a RareChance of 0.1 with a level rate of 2
// gives 0.2, and a find value of 0.5 lifts it to 0.3.
bool MONSTER_INFO::CheckGradeChance(const MonsterInfo& row, eItemGrade grade, const MonsterLvInfo* lvRow) {
    float base = row.NormalChance;
    switch (grade) {
        case eItemGrade::Special:
            base = row.SpecialChance * (lvRow != nullptr ? lvRow->SpecialChanceRate : 1.0f);
            break;
        case eItemGrade::Rare:
            base = row.RareChance * (lvRow != nullptr ? lvRow->RareChanceRate : 1.0f);
            break;
        case eItemGrade::Epic:
            base = row.EpicChance * (lvRow != nullptr ? lvRow->EpicChanceRate : 1.0f);
            break;
        case eItemGrade::Legendary:
            base = row.LegendaryChance * (lvRow != nullptr ? lvRow->LegendaryChanceRate : 1.0f);
            break;
        // Other grades keep NormalChance from above, with no level factor.
        default:
            break;
    }
    const float chance = base + base * PlayData::Inst()->MainCharData.FindGoodItem();
    return Util::Rand(chance, 1.0f);
}

// Makes no rolls and reports the row's raw chances. An id named by two slots appears twice,
// whereas MakeItemDrop merges them.
std::vector<std::pair<std::string, float>> MONSTER_INFO::ItemChances(const MonsterInfo& row) {
    std::vector<std::pair<std::string, float>> chances;
    for (const ItemSlot& slot : kItemSlots) {
        std::string id = (row.*slot.id)();
        if (!id.empty()) chances.emplace_back(std::move(id), row.*slot.chance);
    }
    return chances;
}

std::vector<BaseDropItem*> MONSTER_INFO::MakeItemDrop(const MonsterInfo& row) {
    // item id and count, in the order the ids were first set
    std::vector<std::pair<std::string, int>> counts;
    for (const ItemSlot& slot : kItemSlots) {
        // Rolled before the id is read, so a blank slot still uses a roll and the later slots keep
        // their place in the sequence.
        if (!Util::Rand(row.*slot.chance, 1.0f)) {
            continue;
        }
        std::string id = (row.*slot.id)();
        if (id.empty()) {
            continue;
        }
        const int num = (row.*slot.num)();
        // Ids are merged before any box is made. If slots 1 and 3 both pass for the same item with
        // counts 2 and 5, five boxes drop at slot 1's position, not seven.
        const auto it = std::ranges::find(counts, id, &std::pair<std::string, int>::first);
        if (it != counts.end()) {
            it->second = num;
        } else {
            counts.emplace_back(std::move(id), num);
        }
    }
    std::vector<BaseDropItem*> drops;
    for (const auto& [id, num] : counts) {
        // A count of 0 or less makes no box, even though its slot passed.
        for (int i = 0; i < num; ++i) {
            AddItemBox(drops, id);
        }
    }
    return drops;
}

std::vector<BaseDropItem*> MONSTER_INFO::MakeGachaDrop(const MonsterInfo& row) {
    std::vector<BaseDropItem*> drops;
    // The three ids are read before the first draw; each chest's drops are then appended, so the
    // result follows the chest order.
    for (const std::string& id : {row.Gacha1ID(), row.Gacha2ID(), row.Gacha3ID()}) {
        std::vector<BaseDropItem*> chest = GetGachaDrop(id);
        drops.insert(drops.end(), chest.begin(), chest.end());
    }
    return drops;
}

std::vector<BaseDropItem*> MONSTER_INFO::GetGachaDrop(std::string_view gachaID) {
    std::vector<BaseDropItem*> drops;
    const GachaInfo* drawn = GACHA_INFO::Get(gachaID, 1.0f);
    // A draw that yields no row is a normal outcome and gives an empty list.
    if (drawn == nullptr) {
        return drops;
    }
    const std::string id = drawn->ItemID();
    for (int i = 0; i < drawn->ItemNum(); ++i) {
        AddItemBox(drops, id);
    }
    return drops;
}
