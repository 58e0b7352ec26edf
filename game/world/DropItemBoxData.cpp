/*
 * Fills ItemID first, by declaration order, so the lookup reads the moved-in id.
 */
#include "world/DropItemBoxData.h"

#include <utility>

#include "data/ITEM_INFO.h"

DropItemBoxData::DropItemBoxData(std::string itemID) : ItemID(std::move(itemID)), ItemData(ITEM_INFO::Get(ItemID)) {}
