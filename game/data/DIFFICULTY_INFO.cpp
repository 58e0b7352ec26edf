/*
 * Finds the difficulty table in DataManager's registry, whose first use builds every table, and
 * reads rows through table_access.
 */
#include "data/DIFFICULTY_INFO.h"

#include "data/TableAccess.h"

DifficultyInfoTable* DIFFICULTY_INFO::Table() {
    return DataManager::Find<DifficultyInfoTable>();
}

int DIFFICULTY_INFO::Total() {
    return table_access::Total<DifficultyInfoTable>();
}

const DifficultyInfo* DIFFICULTY_INFO::Get(std::string_view id) {
    return table_access::Get<DifficultyInfoTable>(id);
}
