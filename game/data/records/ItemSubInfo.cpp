#include "data/records/ItemSubInfo.h"

#include <utility>

ItemSubInfoTable::ItemSubInfoTable() : DataParser("ItemSubInfo") {}

void ItemSubInfoTable::Parse() {
    ItemSubInfo data;
    const std::optional<std::string> key = ToStr();
    data.mItemID.Set(key.value_or(std::string()));
    data.SlotType = ToEnum<eSlotType>();
    AddData(key, std::move(data));
}
