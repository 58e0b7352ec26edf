/*
 * Reads tile presets in two ways: Get finds one row by its own id, while GetList gathers the rows
 * whose Key column equals the given style.
 */
#include "data/MAP_PRESET_INFO.h"

#include "data/TableAccess.h"

MapPresetInfoTable* MAP_PRESET_INFO::Table() {
    return DataManager::Find<MapPresetInfoTable>();
}

int MAP_PRESET_INFO::Total() {
    return table_access::Total<MapPresetInfoTable>();
}

const MapPresetInfo* MAP_PRESET_INFO::Get(std::string_view id) {
    return table_access::Get<MapPresetInfoTable>(id);
}

std::vector<const MapPresetInfo*> MAP_PRESET_INFO::GetList(std::string_view key) {
    return table_access::Where<MapPresetInfoTable>([&](const MapPresetInfo& row) { return row.Key() == key; });
}
