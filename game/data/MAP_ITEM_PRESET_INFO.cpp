/*
 * Collects the rows of the placement table that share a preset id, comparing the text exactly.
 */
#include "data/MAP_ITEM_PRESET_INFO.h"

#include "data/TableAccess.h"

MapItemPresetInfoTable* MAP_ITEM_PRESET_INFO::Table() {
    return DataManager::Find<MapItemPresetInfoTable>();
}

int MAP_ITEM_PRESET_INFO::Total() {
    return table_access::Total<MapItemPresetInfoTable>();
}

std::vector<const MapItemPresetInfo*> MAP_ITEM_PRESET_INFO::Get(std::string_view presetId) {
    // The lambda borrows presetId, which is needed only during this call.
    return table_access::Where<MapItemPresetInfoTable>(
        [&](const MapItemPresetInfo& row) { return row.MapPresetId() == presetId; });
}
