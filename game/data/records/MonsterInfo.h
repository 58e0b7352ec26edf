#pragma once
// One monster, reward box or battle object.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsMonster.h"

// One member per column, in column order; masked columns are read through their getters.
class MonsterInfo {
public:
    std::string MonsterID() const { return mMonsterID.Get(); }
    eMonsterType MonsterType{};
    MonsterSubType eMonsterSubType{};
    std::string Name() const { return mName.Get(); }
    std::string Prefab() const { return mPrefab.Get(); }
    eMonsterAI MonterAI{};
    bool UseIdleMove = false;
    bool IsReverse = false;
    std::string WeaponID() const { return mWeaponID.Get(); }
    float MonsterScale = 0.0f;
    float Radius = 0.0f;
    float Height = 0.0f;
    std::string BuffID() const { return mBuffID.Get(); }
    std::string MoveSound() const { return mMoveSound.Get(); }
    std::string DieSound() const { return mDieSound.Get(); }
    std::string DieEffect() const { return mDieEffect.Get(); }
    eOpenCostType OpenCostType{};
    float OpenCostValue = 0.0f;
    eSPRewardType SPRewardType{};
    int Exp() const { return mExp.Get(); }
    int Damage() const { return mDamage.Get(); }
    float Defense = 0.0f;
    float CritDefense = 0.0f;
    int Health() const { return mHealth.Get(); }
    float CritDamage = 0.0f;
    float Mobility = 0.0f;
    float FireRate = 0.0f;
    float ProjectileSpeed = 0.0f;
    float CritChance = 0.0f;
    int Range() const { return mRange.Get(); }
    float ResistStopping = 0.0f;
    float ResistKnockBack = 0.0f;
    float ResistKnockDown = 0.0f;
    float ResistParalysis = 0.0f;
    int EquipDropNum() const { return mEquipDropNum.Get(); }
    float EquipDropChance = 0.0f;
    float WeaponChance = 0.0f;
    float HelmetChance = 0.0f;
    float BodyChance = 0.0f;
    float NormalChance = 0.0f;
    float SpecialChance = 0.0f;
    float RareChance = 0.0f;
    float EpicChance = 0.0f;
    float LegendaryChance = 0.0f;
    float GoldDropChance = 0.0f;
    int GoldNum() const { return mGoldNum.Get(); }
    int GoldDropCount() const { return mGoldDropCount.Get(); }
    float Item1Chance = 0.0f;
    std::string Item1ID() const { return mItem1ID.Get(); }
    int Item1Num() const { return mItem1Num.Get(); }
    float Item2Chance = 0.0f;
    std::string Item2ID() const { return mItem2ID.Get(); }
    int Item2Num() const { return mItem2Num.Get(); }
    float Item3Chance = 0.0f;
    std::string Item3ID() const { return mItem3ID.Get(); }
    int Item3Num() const { return mItem3Num.Get(); }
    float Item4Chance = 0.0f;
    std::string Item4ID() const { return mItem4ID.Get(); }
    int Item4Num() const { return mItem4Num.Get(); }
    float Item5Chance = 0.0f;
    std::string Item5ID() const { return mItem5ID.Get(); }
    int Item5Num() const { return mItem5Num.Get(); }
    float Item6Chance = 0.0f;
    std::string Item6ID() const { return mItem6ID.Get(); }
    int Item6Num() const { return mItem6Num.Get(); }
    float Item7Chance = 0.0f;
    std::string Item7ID() const { return mItem7ID.Get(); }
    int Item7Num() const { return mItem7Num.Get(); }
    float Item8Chance = 0.0f;
    std::string Item8ID() const { return mItem8ID.Get(); }
    int Item8Num() const { return mItem8Num.Get(); }
    float Item9Chance = 0.0f;
    std::string Item9ID() const { return mItem9ID.Get(); }
    int Item9Num() const { return mItem9Num.Get(); }
    float Item10Chance = 0.0f;
    std::string Item10ID() const { return mItem10ID.Get(); }
    int Item10Num() const { return mItem10Num.Get(); }
    std::string Gacha1ID() const { return mGacha1ID.Get(); }
    std::string Gacha2ID() const { return mGacha2ID.Get(); }
    std::string Gacha3ID() const { return mGacha3ID.Get(); }

private:
    friend class MonsterInfoTable;

    Masked<std::string> mMonsterID;
    Masked<std::string> mName;
    Masked<std::string> mPrefab;
    Masked<std::string> mWeaponID;
    Masked<std::string> mBuffID;
    Masked<std::string> mMoveSound;
    Masked<std::string> mDieSound;
    Masked<std::string> mDieEffect;
    Masked<int> mExp;
    Masked<int> mDamage;
    Masked<int> mHealth;
    Masked<int> mRange;
    Masked<int> mEquipDropNum;
    Masked<int> mGoldNum;
    Masked<int> mGoldDropCount;
    Masked<std::string> mItem1ID;
    Masked<int> mItem1Num;
    Masked<std::string> mItem2ID;
    Masked<int> mItem2Num;
    Masked<std::string> mItem3ID;
    Masked<int> mItem3Num;
    Masked<std::string> mItem4ID;
    Masked<int> mItem4Num;
    Masked<std::string> mItem5ID;
    Masked<int> mItem5Num;
    Masked<std::string> mItem6ID;
    Masked<int> mItem6Num;
    Masked<std::string> mItem7ID;
    Masked<int> mItem7Num;
    Masked<std::string> mItem8ID;
    Masked<int> mItem8Num;
    Masked<std::string> mItem9ID;
    Masked<int> mItem9Num;
    Masked<std::string> mItem10ID;
    Masked<int> mItem10Num;
    Masked<std::string> mGacha1ID;
    Masked<std::string> mGacha2ID;
    Masked<std::string> mGacha3ID;
};

class MonsterInfoTable : public DataParser<std::string, MonsterInfo> {
public:
    MonsterInfoTable();

protected:
    void Parse() override;
};
