/*
 * Looks up skeleton rows by id; each call goes through the shared table helpers and keeps no
 * state.
 */
#include "data/SPINE_INFO.h"

#include "data/TableAccess.h"

SpineInfoTable* SPINE_INFO::Table() {
    return DataManager::Find<SpineInfoTable>();
}

int SPINE_INFO::Total() {
    return table_access::Total<SpineInfoTable>();
}

const SpineInfo* SPINE_INFO::Get(std::string_view id) {
    return table_access::Get<SpineInfoTable>(id);
}
