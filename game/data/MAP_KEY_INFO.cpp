/*
 * Looks up a map style by key and builds the frame lookup on top of that same row lookup.
 */
#include "data/MAP_KEY_INFO.h"

#include "data/TableAccess.h"

MapKeyInfoTable* MAP_KEY_INFO::Table() {
    return DataManager::Find<MapKeyInfoTable>();
}

int MAP_KEY_INFO::Total() {
    return table_access::Total<MapKeyInfoTable>();
}

const MapKeyInfo* MAP_KEY_INFO::Get(std::string_view key) {
    return table_access::Get<MapKeyInfoTable>(key);
}

std::optional<std::string> MAP_KEY_INFO::GetFrame(std::string_view key) {
    const MapKeyInfo* row = Get(key);
    // An unknown style ends here, before the row is dereferenced.
    if (row == nullptr) {
        return std::nullopt;
    }
    return table_access::Cell(row->Frame());
}
