#pragma once
// The items the player owns, each under a unique key, and the rows every player has from
// the start without owning them (open, unlocked weapons, helmets and bodies: the default
// items). The player "has" an item id when it is a default row or an owned item's row.
//
// Init must run after loading (the migration does it) before anything reads the key index
// or the default rows. Item rows are pointers into the current tables: an inventory lives
// no longer than the table registry it was initialised with.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "data/EnumsChar.h"
#include "data/EnumsItem.h"
#include "profile/UserItem.h"

class UserInventory {
public:
    std::vector<UserItem> Items;
    std::int64_t LastItemKey = 0;

    // Resolves every owned item's row, rebuilds the key index and the default rows.
    void Init();

    // rows the player has
    // the items every player has (open, unlocked weapons, helmets and bodies), of the tables
    // loaded now
    const std::vector<const ItemInfo*>& DefaultItemDatas() const;
    // The default rows, then the rows of the owned items in list order (items whose row
    // has gone from the table are left out).
    std::vector<const ItemInfo*> GetAllDatas() const;
    std::vector<const ItemInfo*> GetDatas(std::span<const eItemType> useItemTypes) const;
    bool HasItem(std::string_view itemID) const;
    // True when the player has every id; false for an empty list.
    bool HasItem(std::span<const std::string> itemIDs) const;
    // owned items only (default rows do not count)
    bool HasType(eItemType itemType) const;
    bool HasGrade(eItemGrade itemGrade) const;
    int GetGradeCount(eItemGrade itemGrade) const;
    // Default rows plus owned weapons, helmets, bodies, dragons and pets.
    int GetCollectionCount() const;

    // owned items
    // A new item under the next key; null when the item table has no row itemID. It does
    // not check whether the player has the item already. The pointer is valid until the
    // next change of Items. No key is given twice: past the last key it takes the lowest
    // free one.
    UserItem* AddItem(const std::string& itemID);
    // A stored LastItemKey at or below an item's key (which would give that key again) or at
    // the end of its range goes just past the highest key; true when it changed.
    bool RepairKeys();
    bool DelItem(std::int64_t itemKey);
    UserItem* GetItem(std::int64_t itemKey);
    const UserItem* GetItem(std::int64_t itemKey) const;
    // The first owned item with that id (and a row).
    UserItem* GetItem(std::string_view itemID);
    std::optional<std::string> GetItemName(std::int64_t itemKey) const;
    std::vector<std::string> GetItemIds(std::span<const std::int64_t> keys) const;
    std::vector<const UserItem*> GetItems(std::span<const std::int64_t> keys) const;

    // wearing, by the item's Owner: one item per type and wearer
    void Equip(std::string_view itemID, const std::string& charID);
    void Unequip(eItemType itemType, std::string_view charID);
    const UserItem* GetEquiped(eItemType itemType, std::string_view charID) const;
    bool IsEquiped(std::string_view itemID, std::string_view charID) const;
    bool IsEquiped(std::string_view itemID) const;

    ONAIR_JSON_FIELDS(Items, LastItemKey)

private:
    std::int64_t NextKey();
    void RebuildIndex();
    UserItem* FirstOfType(eItemType itemType, std::string_view owner);

    std::unordered_map<std::int64_t, std::size_t> keyIndex_;
    void FindDefaultItems() const;
    mutable std::vector<const ItemInfo*> defaultItemDatas_;
    mutable unsigned defaultsGeneration_ = 0;  // of the tables defaultItemDatas_ points into
};
