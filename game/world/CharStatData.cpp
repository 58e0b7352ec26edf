/*
 * Builds one set of battle stats from either a character row or a monster row, optionally scaled
 * by a monster level row. SetShared copies the columns both kinds have, and each constructor adds
 * its own. The level constructor first delegates to the plain monster one, so every stat it does
 * not scale, such as Radius and Height, keeps the row's value.
 */
#include "world/CharStatData.h"

#include "data/records/CharInfo.h"
#include "data/records/MonsterInfo.h"
#include "data/records/MonsterLvInfo.h"
#include "engine/base/Mathf.h"

namespace {

// Whole-number stats are rounded, not cut off: rate 1.2 on 33 gives 39.6 and so 40.
int Scaled(float rate, int value) {
    return engine::Mathf::RoundToInt(rate * static_cast<float>(value));
}

// The columns a character row and a monster row share, under the same names.
template <typename TRow>
void SetShared(CharStatData& stat, const TRow& data) {
    stat.Radius = data.Radius;
    stat.Height = data.Height;
    stat.Damage = data.Damage();
    stat.Defense = data.Defense;
    stat.Health = data.Health();
    stat.CritDamage = data.CritDamage;
    stat.Mobility = data.Mobility;
    stat.FireRate = data.FireRate;
    stat.Range = data.Range();
    stat.ProjectileSpeed = data.ProjectileSpeed;
    stat.CritChance = data.CritChance;
    stat.ResistStopping = data.ResistStopping;
    stat.ResistKnockBack = data.ResistKnockBack;
    stat.ResistKnockDown = data.ResistKnockDown;
}

}  // namespace

CharStatData::CharStatData(const CharInfo& data) : ID(data.CharID()), IsMob(false) {
    SetShared(*this, data);
    CritDefense = data.CritDefense;
    Control = data.Control;
    ReloadSpeed = data.ReloadSpeed;
    MaxMagazine = data.MaxMagazine();
}

CharStatData::CharStatData(const MonsterInfo& data) : ID(data.MonsterID()), IsMob(true) {
    SetShared(*this, data);
    // A monster's critical defense starts out equal to its plain defense.
    CritDefense = data.Defense;
    Exp = data.Exp();
    GoldNum = data.GoldNum();
}

CharStatData::CharStatData(const MonsterInfo& data, const MonsterLvInfo* lvData) : CharStatData(data) {
    if (lvData == nullptr) {
        return;
    }
    const MonsterLvInfo& lv = *lvData;
    Damage = Scaled(lv.DamageRate, data.Damage());
    Defense = lv.DefenseRate * data.Defense;
    // Each rate multiplies the row's own value, not a stat scaled above. With Defense 20,
    // DefenseRate 1.5 and CritDefenseRate 2, Defense becomes 30 and CritDefense 40, not 60.
    CritDefense = lv.CritDefenseRate * data.Defense;
    Health = Scaled(lv.HealthRate, data.Health());
    CritDamage = lv.CritDamageRate * data.CritDamage;
    Mobility = lv.MobilityRate * data.Mobility;
    FireRate = lv.FireRateRate * data.FireRate;
    Range = Scaled(lv.RangeRate, data.Range());
    ProjectileSpeed = lv.ProjectileSpeedRate * data.ProjectileSpeed;
    CritChance = lv.CritChanceRate * data.CritChance;
    ResistStopping = lv.ResistStoppingRate * data.ResistStopping;
    ResistKnockBack = lv.ResistKnockBackRate * data.ResistKnockBack;
    ResistKnockDown = lv.ResistKnockDownRate * data.ResistKnockDown;
    Exp = Scaled(lv.ExpRate, data.Exp());
    GoldNum = Scaled(lv.GoldNumRate, data.GoldNum());
}
