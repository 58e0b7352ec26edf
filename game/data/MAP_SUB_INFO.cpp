/*
 * Gives access to the table of map extras and looks up one row by key through table_access.
 */
#include "data/MAP_SUB_INFO.h"

#include "data/TableAccess.h"

MapSubInfoTable* MAP_SUB_INFO::Table() {
    return DataManager::Find<MapSubInfoTable>();
}

int MAP_SUB_INFO::Total() {
    return table_access::Total<MapSubInfoTable>();
}

const MapSubInfo* MAP_SUB_INFO::Get(std::string_view id) {
    return table_access::Get<MapSubInfoTable>(id);
}
