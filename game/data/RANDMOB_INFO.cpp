#include "data/RANDMOB_INFO.h"

#include "data/TableAccess.h"

RandMobInfoTable* RANDMOB_INFO::Table() {
    return DataManager::Find<RandMobInfoTable>();
}

int RANDMOB_INFO::Total() {
    return table_access::Total<RandMobInfoTable>();
}

const RandMobInfo* RANDMOB_INFO::Get(std::string_view id) {
    return table_access::Get<RandMobInfoTable>(id);
}
