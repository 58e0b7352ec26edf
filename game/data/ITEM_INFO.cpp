#include "data/ITEM_INFO.h"

#include "core/STRING.h"
#include "data/DataManager.h"

ItemInfoTable* ITEM_INFO::Table() {
    return DataManager::Find<ItemInfoTable>();
}

int ITEM_INFO::Total() {
    const ItemInfoTable* table = Table();
    return table ? table->Total() : 0;
}

const ItemInfo* ITEM_INFO::Get(std::string_view id) {
    const ItemInfoTable* table = Table();
    return table ? table->GetData(id, false) : nullptr;
}

bool ITEM_INFO::Valid(std::string_view id) {
    return !id.empty() && Get(id) != nullptr;
}

std::optional<std::string> ITEM_INFO::GetName(std::string_view id) {
    return GetName(Get(id));
}

std::optional<std::string> ITEM_INFO::GetName(const ItemInfo* data) {
    if (data == nullptr) {
        return std::nullopt;
    }
    return STRING::Get(data->Name());
}
