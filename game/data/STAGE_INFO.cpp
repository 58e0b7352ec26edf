#include "data/STAGE_INFO.h"

#include "data/TableAccess.h"

StageInfoTable* STAGE_INFO::Table() {
    return DataManager::Find<StageInfoTable>();
}

int STAGE_INFO::Total() {
    return table_access::Total<StageInfoTable>();
}
