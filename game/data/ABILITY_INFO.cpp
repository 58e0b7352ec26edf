/*
 * Looks up option rows by type and turns their cells into text. The name cell is a key that goes
 * on to STRING for the localised text, while the icon cell is handed out directly.
 */
#include "data/ABILITY_INFO.h"

#include "core/STRING.h"
#include "data/TableAccess.h"

AbilityInfoTable* ABILITY_INFO::Table() {
    return DataManager::Find<AbilityInfoTable>();
}

int ABILITY_INFO::Total() {
    return table_access::Total<AbilityInfoTable>();
}

const AbilityInfo* ABILITY_INFO::Get(eOptionType type) {
    return table_access::Get<AbilityInfoTable>(type);
}

std::optional<std::string> ABILITY_INFO::GetName(eOptionType type) {
    const AbilityInfo* row = Get(type);
    if (row == nullptr) {
        return std::nullopt;
    }
    return STRING::Get(table_access::Cell(row->Name()));
}

std::optional<std::string> ABILITY_INFO::GetIcon(eOptionType type) {
    const AbilityInfo* row = Get(type);
    if (row == nullptr) {
        return std::nullopt;
    }
    return table_access::Cell(row->Icon());
}
