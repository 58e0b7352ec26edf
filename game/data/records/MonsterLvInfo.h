#pragma once
// The scaling of one monster kind at one level.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsMonster.h"

// One member per column, in column order; masked columns are read through their getters.
class MonsterLvInfo {
public:
    int Index = 0;
    eMonsterType MonsterType{};
    int MonsterLv() const { return mMonsterLv.Get(); }
    float ExpRate = 0.0f;
    float DamageRate = 0.0f;
    float DefenseRate = 0.0f;
    float CritDefenseRate = 0.0f;
    float HealthRate = 0.0f;
    float CritDamageRate = 0.0f;
    float MobilityRate = 0.0f;
    float FireRateRate = 0.0f;
    float ProjectileSpeedRate = 0.0f;
    float CritChanceRate = 0.0f;
    float RangeRate = 0.0f;
    float ResistStoppingRate = 0.0f;
    float ResistKnockBackRate = 0.0f;
    float ResistKnockDownRate = 0.0f;
    float SpecialChanceRate = 0.0f;
    float RareChanceRate = 0.0f;
    float EpicChanceRate = 0.0f;
    float LegendaryChanceRate = 0.0f;
    float GoldNumRate = 0.0f;

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        return std::tuple{
            Column<&MonsterLvInfo::Index>("Index"),
            Column<&MonsterLvInfo::MonsterType>("MonsterType"),
            Column<&MonsterLvInfo::mMonsterLv>("MonsterLv"),
            Column<&MonsterLvInfo::ExpRate>("ExpRate"),
            Column<&MonsterLvInfo::DamageRate>("DamageRate"),
            Column<&MonsterLvInfo::DefenseRate>("DefenseRate"),
            Column<&MonsterLvInfo::CritDefenseRate>("CritDefenseRate"),
            Column<&MonsterLvInfo::HealthRate>("HealthRate"),
            Column<&MonsterLvInfo::CritDamageRate>("CritDamageRate"),
            Column<&MonsterLvInfo::MobilityRate>("MobilityRate"),
            Column<&MonsterLvInfo::FireRateRate>("FireRateRate"),
            Column<&MonsterLvInfo::ProjectileSpeedRate>("ProjectileSpeedRate"),
            Column<&MonsterLvInfo::CritChanceRate>("CritChanceRate"),
            Column<&MonsterLvInfo::RangeRate>("RangeRate"),
            Column<&MonsterLvInfo::ResistStoppingRate>("ResistStoppingRate"),
            Column<&MonsterLvInfo::ResistKnockBackRate>("ResistKnockBackRate"),
            Column<&MonsterLvInfo::ResistKnockDownRate>("ResistKnockDownRate"),
            Column<&MonsterLvInfo::SpecialChanceRate>("SpecialChanceRate"),
            Column<&MonsterLvInfo::RareChanceRate>("RareChanceRate"),
            Column<&MonsterLvInfo::EpicChanceRate>("EpicChanceRate"),
            Column<&MonsterLvInfo::LegendaryChanceRate>("LegendaryChanceRate"),
            Column<&MonsterLvInfo::GoldNumRate>("GoldNumRate"),
        };
    }

private:
    Masked<int> mMonsterLv;
};

// The row reader is compiled once, with the table.
extern template class DataParser<int, MonsterLvInfo>;

class MonsterLvInfoTable : public DataParser<int, MonsterLvInfo> {
public:
    MonsterLvInfoTable();
};
