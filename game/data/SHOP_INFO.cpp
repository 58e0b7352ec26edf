#include "data/SHOP_INFO.h"

#include "data/TableAccess.h"

ShopInfoTable* SHOP_INFO::Table() {
    return DataManager::Find<ShopInfoTable>();
}

int SHOP_INFO::Total() {
    return table_access::Total<ShopInfoTable>();
}

const ShopInfo* SHOP_INFO::Get(std::string_view id) {
    return table_access::Get<ShopInfoTable>(id);
}

bool SHOP_INFO::Valid(std::string_view id) {
    return !id.empty() && Get(id) != nullptr;
}
