#include "data/ACC_LEVEL_INFO.h"

#include "data/DataManager.h"

AccLevelInfoTable* ACC_LEVEL_INFO::Table() {
    return DataManager::Find<AccLevelInfoTable>();
}

int ACC_LEVEL_INFO::Total() {
    const AccLevelInfoTable* table = Table();
    return table ? table->Total() : 0;
}

const AccLevelInfo* ACC_LEVEL_INFO::Get(int level) {
    const AccLevelInfoTable* table = Table();
    return table ? table->GetData(level, false) : nullptr;
}
