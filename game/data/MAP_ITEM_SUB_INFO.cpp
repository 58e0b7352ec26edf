/*
 * Gives access to the table of ground item effects and fetches a single row by key through
 * table_access.
 */
#include "data/MAP_ITEM_SUB_INFO.h"

#include "data/TableAccess.h"

MapItemSubInfoTable* MAP_ITEM_SUB_INFO::Table() {
    return DataManager::Find<MapItemSubInfoTable>();
}

int MAP_ITEM_SUB_INFO::Total() {
    return table_access::Total<MapItemSubInfoTable>();
}

const MapItemSubInfo* MAP_ITEM_SUB_INFO::Get(std::string_view id) {
    return table_access::Get<MapItemSubInfoTable>(id);
}
