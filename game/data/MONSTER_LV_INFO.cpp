/*
 * Finds the scaling row for a monster kind at a level; both must match exactly, so a level between
 * two listed ones finds nothing.
 */
#include "data/MONSTER_LV_INFO.h"

#include "data/TableAccess.h"

MonsterLvInfoTable* MONSTER_LV_INFO::Table() {
    return DataManager::Find<MonsterLvInfoTable>();
}

int MONSTER_LV_INFO::Total() {
    return table_access::Total<MonsterLvInfoTable>();
}

const MonsterLvInfo* MONSTER_LV_INFO::Get(eMonsterType type, int level) {
    return table_access::First<MonsterLvInfoTable>(
        [&](const MonsterLvInfo& row) { return row.MonsterType == type && row.MonsterLv() == level; });
}
