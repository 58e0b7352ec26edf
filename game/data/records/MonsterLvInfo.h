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

private:
    friend class MonsterLvInfoTable;

    Masked<int> mMonsterLv;
};

class MonsterLvInfoTable : public DataParser<int, MonsterLvInfo> {
public:
    MonsterLvInfoTable();

protected:
    void Parse() override;
};
