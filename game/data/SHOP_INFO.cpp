#include "data/SHOP_INFO.h"

#include "data/DataManager.h"

ShopInfoTable* SHOP_INFO::Table() {
    return DataManager::Find<ShopInfoTable>();
}

int SHOP_INFO::Total() {
    const ShopInfoTable* table = Table();
    return table ? table->Total() : 0;
}

const ShopInfo* SHOP_INFO::Get(std::string_view id) {
    const ShopInfoTable* table = Table();
    return table ? table->GetData(id, false) : nullptr;
}

bool SHOP_INFO::Valid(std::string_view id) {
    return !id.empty() && Get(id) != nullptr;
}
