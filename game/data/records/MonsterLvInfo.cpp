#include "data/records/MonsterLvInfo.h"

#include <utility>

MonsterLvInfoTable::MonsterLvInfoTable() : DataParser("MonsterLvInfo") {}

void MonsterLvInfoTable::Parse() {
    MonsterLvInfo data;
    const int key = ToInt();
    data.Index = key;
    data.MonsterType = ToEnum<eMonsterType>();
    data.mMonsterLv.Set(ToInt());
    data.ExpRate = ToFloat();
    data.DamageRate = ToFloat();
    data.DefenseRate = ToFloat();
    data.CritDefenseRate = ToFloat();
    data.HealthRate = ToFloat();
    data.CritDamageRate = ToFloat();
    data.MobilityRate = ToFloat();
    data.FireRateRate = ToFloat();
    data.ProjectileSpeedRate = ToFloat();
    data.CritChanceRate = ToFloat();
    data.RangeRate = ToFloat();
    data.ResistStoppingRate = ToFloat();
    data.ResistKnockBackRate = ToFloat();
    data.ResistKnockDownRate = ToFloat();
    data.SpecialChanceRate = ToFloat();
    data.RareChanceRate = ToFloat();
    data.EpicChanceRate = ToFloat();
    data.LegendaryChanceRate = ToFloat();
    data.GoldNumRate = ToFloat();
    AddData(key, std::move(data));
}
