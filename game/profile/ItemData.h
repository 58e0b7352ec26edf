#pragma once
// An item named by its id in the item table, and who wears it: "" nobody, a character id,
// or "ALL" for every character.

#include <string>

#include "data/records/ItemInfo.h"
#include "engine/storage/JsonRecord.h"

class ItemData {
public:
    std::string Id;
    std::string Owner;

    ItemData() = default;
    explicit ItemData(std::string id);
    virtual ~ItemData() = default;
    ItemData(const ItemData&) = default;
    ItemData& operator=(const ItemData&) = default;

    // Resolves the item's table row again (after loading, or when the tables were rebuilt).
    virtual void Init();
    // The item's table row, looked up again whenever the tables were loaded anew since the
    // last look-up; null when the table has no such row.
    const ItemInfo* Data() const;

    bool IsEquiped() const { return !Owner.empty(); }
    void Equip(std::string owner) { Owner = std::move(owner); }
    void Unequip() { Owner.clear(); }

    ONAIR_JSON_FIELDS(Id, Owner)

private:
    mutable const ItemInfo* data_ = nullptr;
    mutable unsigned generation_ = 0;  // of the tables data_ was found in
};
