/*
 * Gives training course rows by id; without a registered table the row is null and the count 0.
 */
#include "data/TRANING_INFO.h"

#include "data/TableAccess.h"

TraningInfoTable* TRANING_INFO::Table() {
    return DataManager::Find<TraningInfoTable>();
}

int TRANING_INFO::Total() {
    return table_access::Total<TraningInfoTable>();
}

const TraningInfo* TRANING_INFO::Get(std::string_view id) {
    return table_access::Get<TraningInfoTable>(id);
}
