/*
 * Stateless lookups in BuffInfoTable by text id; Valid rests on Get, so it costs a lookup of its
 * own.
 */
#include "data/BUFF_INFO.h"

#include "data/TableAccess.h"

BuffInfoTable* BUFF_INFO::Table() {
    return DataManager::Find<BuffInfoTable>();
}

int BUFF_INFO::Total() {
    return table_access::Total<BuffInfoTable>();
}

bool BUFF_INFO::Valid(std::string_view id) {
    return !id.empty() && Get(id) != nullptr;
}

const BuffInfo* BUFF_INFO::Get(std::string_view id) {
    return table_access::Get<BuffInfoTable>(id);
}
