#include "data/DIFFICULTYSTAGE_INFO.h"

#include "data/TableAccess.h"

DifficultyStageInfoTable* DIFFICULTYSTAGE_INFO::Table() {
    return DataManager::Find<DifficultyStageInfoTable>();
}

int DIFFICULTYSTAGE_INFO::Total() {
    return table_access::Total<DifficultyStageInfoTable>();
}
