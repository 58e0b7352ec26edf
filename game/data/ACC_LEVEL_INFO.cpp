/*
 * Stateless lookups in AccLevelInfoTable by level; the table is asked of DataManager, not kept
 * here.
 */
#include "data/ACC_LEVEL_INFO.h"

#include "data/TableAccess.h"

AccLevelInfoTable* ACC_LEVEL_INFO::Table() {
    return DataManager::Find<AccLevelInfoTable>();
}

int ACC_LEVEL_INFO::Total() {
    return table_access::Total<AccLevelInfoTable>();
}

const AccLevelInfo* ACC_LEVEL_INFO::Get(int level) {
    return table_access::Get<AccLevelInfoTable>(level);
}
