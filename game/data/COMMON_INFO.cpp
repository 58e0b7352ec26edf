/*
 * Looks up constants by id and handles a missing table itself: the total is then 0 and the row
 * null.
 */
#include "data/COMMON_INFO.h"

#include "data/DataManager.h"

CommonInfoTable* COMMON_INFO::Table() {
    return DataManager::Find<CommonInfoTable>();
}

int COMMON_INFO::Total() {
    const CommonInfoTable* table = Table();
    return table ? table->Total() : 0;
}

const CommonInfo* COMMON_INFO::Get(std::string_view id) {
    const CommonInfoTable* table = Table();
    return table ? table->GetData(id, false) : nullptr;
}
