/*
 * Caches an item's table row together with the table generation it came from, so Data repeats the
 * look-up only after a reload. A missing row is cached as null in the same way.
 */
#include "profile/ItemData.h"

#include "data/DataManager.h"
#include "data/ITEM_INFO.h"

ItemData::ItemData(std::string id) : Id(std::move(id)) { Init(); }

// Call this after changing Id: Data compares generations only and would go on returning the old
// row.
void ItemData::Init() {
    data_ = ITEM_INFO::Get(Id);
    generation_ = DataManager::Generation();
}

const ItemInfo* ItemData::Data() const {
    if (generation_ != DataManager::Generation()) {
        data_ = ITEM_INFO::Get(Id);
        generation_ = DataManager::Generation();
    }
    return data_;
}
