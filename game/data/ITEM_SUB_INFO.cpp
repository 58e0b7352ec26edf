/*
 * Forwards each query to the shared table access; ITEM_INFO looks up slot rows here by item id.
 */
#include "data/ITEM_SUB_INFO.h"

#include "data/TableAccess.h"

ItemSubInfoTable* ITEM_SUB_INFO::Table() {
    return DataManager::Find<ItemSubInfoTable>();
}

int ITEM_SUB_INFO::Total() {
    return table_access::Total<ItemSubInfoTable>();
}

const ItemSubInfo* ITEM_SUB_INFO::Get(std::string_view id) {
    return table_access::Get<ItemSubInfoTable>(id);
}
