/*
 * Answers stage lookups from the registered table, fetched anew on each call, so a missing table
 * reads like an unknown id.
 */
#include "data/STAGE_KEY_INFO.h"

#include "data/TableAccess.h"

StageKeyInfoTable* STAGE_KEY_INFO::Table() {
    return DataManager::Find<StageKeyInfoTable>();
}

int STAGE_KEY_INFO::Total() {
    return table_access::Total<StageKeyInfoTable>();
}

const StageKeyInfo* STAGE_KEY_INFO::Get(std::string_view id) {
    return table_access::Get<StageKeyInfoTable>(id);
}

bool STAGE_KEY_INFO::Valid(std::string_view id) {
    return Get(id) != nullptr;
}

std::optional<std::string> STAGE_KEY_INFO::GetMapID(std::string_view id) {
    const StageKeyInfo* row = Get(id);
    if (row == nullptr) {
        return std::nullopt;
    }
    // An empty cell gives nothing too, just like an unknown id; Valid tells the two apart.
    return table_access::Cell(row->Stage());
}
