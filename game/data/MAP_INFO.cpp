/*
 * Finds map rows by position or by a scan for their map id, through the shared table_access
 * helpers.
 */
#include "data/MAP_INFO.h"

#include "data/TableAccess.h"

MapInfoTable* MAP_INFO::Table() {
    return DataManager::Find<MapInfoTable>();
}

int MAP_INFO::Total() {
    return table_access::Total<MapInfoTable>();
}

const MapInfo* MAP_INFO::GetByIndex(int index) {
    return table_access::Get<MapInfoTable>(index);
}

const MapInfo* MAP_INFO::Get(std::string_view mapId) {
    // Without this, an empty id would match a row whose map id is blank.
    if (mapId.empty()) {
        return nullptr;
    }
    return table_access::First<MapInfoTable>([&](const MapInfo& row) { return row.MapId() == mapId; });
}
