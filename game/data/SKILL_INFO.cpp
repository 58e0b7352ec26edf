/*
 * Looks up skill rows and classifies them by their effect; the two tests are independent, so one
 * skill can be both a heal and a summon.
 */
#include "data/SKILL_INFO.h"

#include "data/MONSTER_INFO.h"
#include "data/TableAccess.h"

SkillInfoTable* SKILL_INFO::Table() {
    return DataManager::Find<SkillInfoTable>();
}

int SKILL_INFO::Total() {
    return table_access::Total<SkillInfoTable>();
}

const SkillInfo* SKILL_INFO::Get(std::string_view id) {
    return table_access::Get<SkillInfoTable>(id);
}

bool SKILL_INFO::IsHeal(const SkillInfo& data) {
    return data.RecoveryHP() > 0;
}

bool SKILL_INFO::IsSummon(const SkillInfo& data) {
    return MONSTER_INFO::Get(data.SummonID()) != nullptr;
}
