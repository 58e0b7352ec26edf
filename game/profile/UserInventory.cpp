/*
 * Keeps the owned items in a list, with an index from key to list position beside it, and answers
 * what the player has from those items plus the default rows. The index and the default rows are
 * not saved, so Init builds them after loading. AddItem extends the index, while DelItem rebuilds
 * it because positions shift. The default rows are looked up again when the table generation
 * changes. Wearing is recorded in an item's Owner, so those queries search the list.
 */
#include "profile/UserInventory.h"

#include <algorithm>
#include <limits>

#include "data/DataManager.h"
#include "data/ITEM_INFO.h"
#include "engine/base/Log.h"

void UserInventory::Init() {
    for (UserItem& item : Items) item.Init();
    RebuildIndex();
    FindDefaultItems();
}

// Const because DefaultItemDatas calls it on demand; it writes just the mutable cache. The
// generation is noted even without a table, so the list then stays empty until the next load and
// is not searched for on each call.
void UserInventory::FindDefaultItems() const {
    defaultItemDatas_.clear();
    defaultsGeneration_ = DataManager::Generation();
    if (const ItemInfoTable* table = ITEM_INFO::Table()) {
        for (const ItemInfo& row : table->DataList()) {
            const bool wearable = row.ItemType == eItemType::Weapon || row.ItemType == eItemType::Helmet ||
                                  row.ItemType == eItemType::Body;
            if (row.IsOpen && !row.IsLock && wearable) defaultItemDatas_.push_back(&row);
        }
    }
}

const std::vector<const ItemInfo*>& UserInventory::DefaultItemDatas() const {
    // rows of tables loaded before the last load are gone: found again in the new ones
    if (defaultsGeneration_ != DataManager::Generation()) FindDefaultItems();
    return defaultItemDatas_;
}

// Stores positions, not pointers, so growth of Items does no harm, but an erase or reorder must be
// followed by a rebuild.
void UserInventory::RebuildIndex() {
    keyIndex_.clear();
    for (std::size_t i = 0; i < Items.size(); ++i) {
        // Two items under one key come only from a damaged or edited save: the first keeps it.
        if (!keyIndex_.emplace(Items[i].Key, i).second) {
            engine::Log::Once(engine::LogLevel::Warning, "UserInventory:duplicate-key",
                              "UserInventory: two saved items share key " + std::to_string(Items[i].Key) +
                                  "; the first one is used");
        }
    }
}

// Starts from a copy of the default rows. Nothing is merged: a row that is both default and owned
// appears twice, and GetCollectionCount counts it twice.
std::vector<const ItemInfo*> UserInventory::GetAllDatas() const {
    std::vector<const ItemInfo*> all = DefaultItemDatas();
    for (const UserItem& item : Items) {
        if (item.Data()) all.push_back(item.Data());
    }
    return all;
}

std::vector<const ItemInfo*> UserInventory::GetDatas(std::span<const eItemType> useItemTypes) const {
    std::vector<const ItemInfo*> rows;
    for (const ItemInfo* row : GetAllDatas()) {
        if (std::find(useItemTypes.begin(), useItemTypes.end(), row->ItemType) != useItemTypes.end()) {
            rows.push_back(row);
        }
    }
    return rows;
}

bool UserInventory::HasItem(std::string_view itemID) const {
    for (const ItemInfo* row : DefaultItemDatas()) {
        if (row->ItemID() == itemID) return true;
    }
    for (const UserItem& item : Items) {
        if (item.Data() && item.Data()->ItemID() == itemID) return true;
    }
    return false;
}

bool UserInventory::HasItem(std::span<const std::string> itemIDs) const {
    return ITEM_INFO::HasItem(GetAllDatas(), itemIDs);
}

bool UserInventory::HasType(eItemType itemType) const {
    return std::any_of(Items.begin(), Items.end(),
                       [itemType](const UserItem& item) { return item.Data() && item.Data()->ItemType == itemType; });
}

bool UserInventory::HasGrade(eItemGrade itemGrade) const { return GetGradeCount(itemGrade) > 0; }

int UserInventory::GetGradeCount(eItemGrade itemGrade) const {
    return static_cast<int>(std::count_if(Items.begin(), Items.end(), [itemGrade](const UserItem& item) {
        return item.Data() && item.Data()->ItemGrade == itemGrade;
    }));
}

int UserInventory::GetCollectionCount() const {
    static constexpr eItemType kTypes[] = {eItemType::Weapon, eItemType::Helmet, eItemType::Body, eItemType::Dragon,
                                           eItemType::Pet};
    return static_cast<int>(GetDatas(kTypes).size());
}

UserItem* UserInventory::AddItem(const std::string& itemID) {
    if (ITEM_INFO::Get(itemID) == nullptr) return nullptr;
    // The key is drawn before the item is appended, since NextKey checks it against the items
    // already there.
    const std::int64_t key = NextKey();
    Items.emplace_back(itemID, key);
    keyIndex_.emplace(key, Items.size() - 1);
    return &Items.back();
}

// Normally hands out LastItemKey and moves it on: 5 is returned and 6 stored. If that key is taken
// or negative, the sorted keys are searched for the first gap.
std::int64_t UserInventory::NextKey() {
    constexpr std::int64_t kLast = std::numeric_limits<std::int64_t>::max();
    std::int64_t key = LastItemKey;
    if (key < 0 || keyIndex_.contains(key)) {
        // Only a repaired or exhausted counter gets here: the lowest key no item has.
        std::vector<std::int64_t> used;
        used.reserve(Items.size());
        for (const UserItem& item : Items) used.push_back(item.Key);
        std::sort(used.begin(), used.end());
        key = 0;
        for (std::int64_t k : used) {
            // With keys 0, 1 and 3, key moves to 1, then 2, and the loop stops at 3, so 2 is free.
            // Negative or repeated keys are passed over.
            if (k == key) ++key;
            if (k > key) break;
        }
    }
    // At the top of the range the counter stays put, since adding 1 would overflow; the next call
    // finds that key taken and searches for a gap.
    LastItemKey = key < kLast ? key + 1 : kLast;
    return key;
}

// With a highest key of 7, a counter of 7 becomes 8. Without items highest is -1, so a counter of
// 0 is accepted. When no room is left above the highest key, the counter goes to 0 and NextKey
// looks for a gap.
bool UserInventory::RepairKeys() {
    std::int64_t highest = -1;
    for (const UserItem& item : Items) highest = std::max(highest, item.Key);
    if (LastItemKey > highest && LastItemKey < std::numeric_limits<std::int64_t>::max()) return false;
    LastItemKey = highest < std::numeric_limits<std::int64_t>::max() - 1 ? highest + 1 : 0;
    return true;
}

// Later items move down one place, so pointers from GetItem must not be used after this. If two
// items share the key, the indexed first one goes and the rebuild makes the second reachable.
bool UserInventory::DelItem(std::int64_t itemKey) {
    const auto it = keyIndex_.find(itemKey);
    if (it == keyIndex_.end()) return false;
    Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(it->second));
    RebuildIndex();
    return true;
}

UserItem* UserInventory::GetItem(std::int64_t itemKey) {
    const auto it = keyIndex_.find(itemKey);
    return it == keyIndex_.end() ? nullptr : &Items[it->second];
}

const UserItem* UserInventory::GetItem(std::int64_t itemKey) const {
    return const_cast<UserInventory*>(this)->GetItem(itemKey);
}

UserItem* UserInventory::GetItem(std::string_view itemID) {
    for (UserItem& item : Items) {
        if (item.Data() && item.Data()->ItemID() == itemID) return &item;
    }
    return nullptr;
}

std::optional<std::string> UserInventory::GetItemName(std::int64_t itemKey) const {
    const UserItem* item = GetItem(itemKey);
    return item ? ITEM_INFO::GetName(item->Data()) : std::nullopt;
}

std::vector<std::string> UserInventory::GetItemIds(std::span<const std::int64_t> keys) const {
    std::vector<std::string> ids;
    for (const UserItem* item : GetItems(keys)) ids.push_back(item->Id);
    return ids;
}

// Unknown keys are skipped, so the result can be shorter than keys and its positions need not
// match.
std::vector<const UserItem*> UserInventory::GetItems(std::span<const std::int64_t> keys) const {
    std::vector<const UserItem*> items;
    for (std::int64_t key : keys) {
        if (const UserItem* item = GetItem(key)) items.push_back(item);
    }
    return items;
}

UserItem* UserInventory::FirstOfType(eItemType itemType, std::string_view owner) {
    for (UserItem& item : Items) {
        if (item.Data() && item.Data()->ItemType == itemType && item.Owner == owner) return &item;
    }
    return nullptr;
}

// Clears the slot first to keep one item per type and wearer. A default item that is not owned has
// no UserItem to mark, so for it the call just takes off the worn one.
void UserInventory::Equip(std::string_view itemID, const std::string& charID) {
    Unequip(ITEM_INFO::GetItemType(itemID), charID);
    if (UserItem* item = GetItem(itemID)) item->Equip(charID);
}

void UserInventory::Unequip(eItemType itemType, std::string_view charID) {
    if (UserItem* item = FirstOfType(itemType, charID)) item->Unequip();
}

const UserItem* UserInventory::GetEquiped(eItemType itemType, std::string_view charID) const {
    // An empty charID would otherwise match items whose Owner is empty.
    if (charID.empty()) return nullptr;
    return const_cast<UserInventory*>(this)->FirstOfType(itemType, charID);
}

bool UserInventory::IsEquiped(std::string_view itemID, std::string_view charID) const {
    if (charID.empty()) return false;
    // Compares the stored Id, so an item without a table row counts here, unlike in GetEquiped.
    return std::any_of(Items.begin(), Items.end(),
                       [&](const UserItem& item) { return item.Id == itemID && item.Owner == charID; });
}

bool UserInventory::IsEquiped(std::string_view itemID) const {
    return std::any_of(Items.begin(), Items.end(),
                       [&](const UserItem& item) { return item.Id == itemID && item.IsEquiped(); });
}
