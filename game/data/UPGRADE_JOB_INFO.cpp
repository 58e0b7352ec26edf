/*
 * Answers queries on the weapon job table through the shared table_access helpers, holding no rows
 * or state itself. Lookups return null when nothing matches, and GetName and SumOptions accept
 * that null, so a lookup result can be passed straight in.
 */
#include "data/UPGRADE_JOB_INFO.h"

#include "core/STRING.h"
#include "data/OptionSlots.h"
#include "data/TableAccess.h"

UpgradeJobInfoTable* UPGRADE_JOB_INFO::Table() {
    return DataManager::Find<UpgradeJobInfoTable>();
}

int UPGRADE_JOB_INFO::Total() {
    return table_access::Total<UpgradeJobInfoTable>();
}

const UpgradeJobInfo* UPGRADE_JOB_INFO::Get(std::string_view id) {
    return table_access::Get<UpgradeJobInfoTable>(id);
}

const UpgradeJobInfo* UPGRADE_JOB_INFO::Get(eWeaponType weaponType) {
    return table_access::First<UpgradeJobInfoTable>(
        [&](const UpgradeJobInfo& row) { return row.WeaponType == weaponType; });
}

std::optional<std::string> UPGRADE_JOB_INFO::GetName(const UpgradeJobInfo* data) {
    if (data == nullptr) {
        return std::nullopt;
    }
    return STRING::Get(table_access::Cell(data->UpgradeJobName()));
}

float UPGRADE_JOB_INFO::SumOptions(const UpgradeJobInfo* data, eOptionType optionType) {
    if (data == nullptr) {
        return 0.0f;
    }
    // All four type and value pairs are compared, so repeats add up: with the type in slots 1 and
    // 3 at 5 and 10, the result is 15.
    return SumOptionSlots({{data->Option1Type, data->Option1Value},
                           {data->Option2Type, data->Option2Value},
                           {data->Option3Type, data->Option3Value},
                           {data->Option4Type, data->Option4Value}},
                          optionType);
}
