/*
 * Finds an upgrade row by option and level together, so Get scans with both conditions instead of
 * using a single key. GetValue builds on Get, and its 0 does not tell a missing row from a stored
 * zero.
 */
#include "data/CHAR_STAT_UP_INFO.h"

#include "data/TableAccess.h"

CharStatUpInfoTable* CHAR_STAT_UP_INFO::Table() {
    return DataManager::Find<CharStatUpInfoTable>();
}

int CHAR_STAT_UP_INFO::Total() {
    return table_access::Total<CharStatUpInfoTable>();
}

const CharStatUpInfo* CHAR_STAT_UP_INFO::Get(eOptionType statupType, int lv) {
    return table_access::First<CharStatUpInfoTable>(
        [&](const CharStatUpInfo& row) { return row.StatupType == statupType && row.Lv() == lv; });
}

float CHAR_STAT_UP_INFO::GetValue(eOptionType statupType, int lv) {
    const CharStatUpInfo* row = Get(statupType, lv);
    return row ? row->LvPoint : 0.0f;
}
