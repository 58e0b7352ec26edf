/*
 * Finds the row of one training level by course id and level together, and reads its price from
 * that row.
 */
#include "data/TRAINING_STAT_INFO.h"

#include "data/TableAccess.h"

TraningStatInfoTable* TRAINING_STAT_INFO::Table() {
    return DataManager::Find<TraningStatInfoTable>();
}

int TRAINING_STAT_INFO::Total() {
    return table_access::Total<TraningStatInfoTable>();
}

const TraningStatInfo* TRAINING_STAT_INFO::Get(std::string_view id, int lv) {
    // The level is compared first, so the id text is compared only on rows of that level.
    return table_access::First<TraningStatInfoTable>(
        [&](const TraningStatInfo& row) { return row.Lv() == lv && row.TraningID() == id; });
}

int TRAINING_STAT_INFO::GetCost(std::string_view id, int lv) {
    const TraningStatInfo* row = Get(id, lv);
    return row ? row->Cost() : -1;
}
