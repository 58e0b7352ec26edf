#include "data/ITEM_SUB_INFO.h"

#include "data/DataManager.h"

ItemSubInfoTable* ITEM_SUB_INFO::Table() {
    return DataManager::Find<ItemSubInfoTable>();
}

int ITEM_SUB_INFO::Total() {
    const ItemSubInfoTable* table = Table();
    return table ? table->Total() : 0;
}

const ItemSubInfo* ITEM_SUB_INFO::Get(std::string_view id) {
    const ItemSubInfoTable* table = Table();
    return table ? table->GetData(id, false) : nullptr;
}
