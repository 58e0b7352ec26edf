#include "data/records/MonsterInfo.h"

#include <utility>

MonsterInfoTable::MonsterInfoTable() : DataParser("MonsterInfo") {}

void MonsterInfoTable::Parse()
{
    MonsterInfo data;
    const std::optional<std::string> key = ToStr();
    data.mMonsterID.Set(key.value_or(std::string()));
    data.MonsterType = ToEnum<eMonsterType>();
    data.eMonsterSubType = ToEnum<MonsterSubType>();
    data.mName.Set(ToStr().value_or(std::string()));
    data.mPrefab.Set(ToStr().value_or(std::string()));
    data.MonterAI = ToEnum<eMonsterAI>();
    data.UseIdleMove = ToBool();
    data.IsReverse = ToBool();
    data.mWeaponID.Set(ToStr().value_or(std::string()));
    data.MonsterScale = ToFloat();
    data.Radius = ToFloat();
    data.Height = ToFloat();
    data.mBuffID.Set(ToStr().value_or(std::string()));
    data.mMoveSound.Set(ToStr().value_or(std::string()));
    data.mDieSound.Set(ToStr().value_or(std::string()));
    data.mDieEffect.Set(ToStr().value_or(std::string()));
    data.OpenCostType = ToEnum<eOpenCostType>();
    data.OpenCostValue = ToFloat();
    data.SPRewardType = ToEnum<eSPRewardType>();
    data.mExp.Set(ToInt());
    data.mDamage.Set(ToInt());
    data.Defense = ToFloat();
    data.CritDefense = ToFloat();
    data.mHealth.Set(ToInt());
    data.CritDamage = ToFloat();
    data.Mobility = ToFloat();
    data.FireRate = ToFloat();
    data.ProjectileSpeed = ToFloat();
    data.CritChance = ToFloat();
    data.mRange.Set(ToInt());
    data.ResistStopping = ToFloat();
    data.ResistKnockBack = ToFloat();
    data.ResistKnockDown = ToFloat();
    data.ResistParalysis = ToFloat();
    data.mEquipDropNum.Set(ToInt());
    data.EquipDropChance = ToFloat();
    data.WeaponChance = ToFloat();
    data.HelmetChance = ToFloat();
    data.BodyChance = ToFloat();
    data.NormalChance = ToFloat();
    data.SpecialChance = ToFloat();
    data.RareChance = ToFloat();
    data.EpicChance = ToFloat();
    data.LegendaryChance = ToFloat();
    data.GoldDropChance = ToFloat();
    data.mGoldNum.Set(ToInt());
    data.mGoldDropCount.Set(ToInt());
    data.Item1Chance = ToFloat();
    data.mItem1ID.Set(ToStr().value_or(std::string()));
    data.mItem1Num.Set(ToInt());
    data.Item2Chance = ToFloat();
    data.mItem2ID.Set(ToStr().value_or(std::string()));
    data.mItem2Num.Set(ToInt());
    data.Item3Chance = ToFloat();
    data.mItem3ID.Set(ToStr().value_or(std::string()));
    data.mItem3Num.Set(ToInt());
    data.Item4Chance = ToFloat();
    data.mItem4ID.Set(ToStr().value_or(std::string()));
    data.mItem4Num.Set(ToInt());
    data.Item5Chance = ToFloat();
    data.mItem5ID.Set(ToStr().value_or(std::string()));
    data.mItem5Num.Set(ToInt());
    data.Item6Chance = ToFloat();
    data.mItem6ID.Set(ToStr().value_or(std::string()));
    data.mItem6Num.Set(ToInt());
    data.Item7Chance = ToFloat();
    data.mItem7ID.Set(ToStr().value_or(std::string()));
    data.mItem7Num.Set(ToInt());
    data.Item8Chance = ToFloat();
    data.mItem8ID.Set(ToStr().value_or(std::string()));
    data.mItem8Num.Set(ToInt());
    data.Item9Chance = ToFloat();
    data.mItem9ID.Set(ToStr().value_or(std::string()));
    data.mItem9Num.Set(ToInt());
    data.Item10Chance = ToFloat();
    data.mItem10ID.Set(ToStr().value_or(std::string()));
    data.mItem10Num.Set(ToInt());
    data.mGacha1ID.Set(ToStr().value_or(std::string()));
    data.mGacha2ID.Set(ToStr().value_or(std::string()));
    data.mGacha3ID.Set(ToStr().value_or(std::string()));
    AddData(key, std::move(data));
}
