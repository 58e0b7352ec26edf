#include "data/MONSTER_INFO.h"

#include "data/CHAR_SUB_INFO.h"
#include "data/TableAccess.h"

MonsterInfoTable* MONSTER_INFO::Table() {
    return DataManager::Find<MonsterInfoTable>();
}

int MONSTER_INFO::Total() {
    return table_access::Total<MonsterInfoTable>();
}

const MonsterInfo* MONSTER_INFO::Get(std::string_view id) {
    return table_access::Get<MonsterInfoTable>(id);
}

bool MONSTER_INFO::Valid(std::string_view id) {
    return Get(id) != nullptr;
}

const CharSubInfo* MONSTER_INFO::GetSub(const MonsterInfo* data) {
    return data == nullptr ? nullptr : CHAR_SUB_INFO::GetRequired("monster", data->MonsterID());
}

bool MONSTER_INFO::IsMob(std::string_view id) {
    const MonsterInfo* row = Get(id);
    if (row == nullptr) {
        return false;
    }
    const eMonsterType type = row->MonsterType;
    return type == eMonsterType::Nomal || type == eMonsterType::Elite || type == eMonsterType::Boss;
}

bool MONSTER_INFO::IsObj(std::string_view id) {
    const MonsterInfo* row = Get(id);
    if (row == nullptr) {
        return false;
    }
    const eMonsterType type = row->MonsterType;
    return type == eMonsterType::Object || type == eMonsterType::Box_Good || type == eMonsterType::Box_SP;
}
