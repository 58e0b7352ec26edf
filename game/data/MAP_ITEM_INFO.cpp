/*
 * Gives access to the map item table and looks up one row by its key through table_access.
 */
#include "data/MAP_ITEM_INFO.h"

#include "data/TableAccess.h"

MapItemInfoTable* MAP_ITEM_INFO::Table() {
    return DataManager::Find<MapItemInfoTable>();
}

int MAP_ITEM_INFO::Total() {
    return table_access::Total<MapItemInfoTable>();
}

const MapItemInfo* MAP_ITEM_INFO::Get(std::string_view id) {
    return table_access::Get<MapItemInfoTable>(id);
}
