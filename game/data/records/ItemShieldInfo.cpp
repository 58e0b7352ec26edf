#include "data/records/ItemShieldInfo.h"

#include <utility>

ItemShieldInfoTable::ItemShieldInfoTable() : DataParser("ItemShieldInfo") {}

void ItemShieldInfoTable::Parse() {
    ItemShieldInfo data;
    const std::optional<std::string> key = ToStr();
    data.ItemId = key.value_or(std::string());
    data.Reduce = ToInt();
    AddData(key, std::move(data));
}
