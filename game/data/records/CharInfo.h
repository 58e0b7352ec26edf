#pragma once
// One playable character.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsChar.h"

// One member per column, in column order; masked columns are read through their getters.
class CharInfo {
public:
    std::string CharID() const { return mCharID.Get(); }
    std::string Name() const { return mName.Get(); }
    std::string Prefab() const { return mPrefab.Get(); }
    std::string Icon() const { return mIcon.Get(); }
    std::string Description() const { return mDescription.Get(); }
    std::string SelectSound() const { return mSelectSound.Get(); }
    eOptionType SpecialStatus{};
    float Radius = 0.0f;
    float Height = 0.0f;
    bool IsLock = false;
    eUnlockCostType UnlockCostType{};
    int UnlockCostValue() const { return mUnlockCostValue.Get(); }
    std::string UnlockChallengeID() const { return mUnlockChallengeID.Get(); }
    std::string SkillID() const { return mSkillID.Get(); }
    std::string SubWeaponID() const { return mSubWeaponID.Get(); }
    int Damage() const { return mDamage.Get(); }
    float Defense = 0.0f;
    float CritDefense = 0.0f;
    int Health() const { return mHealth.Get(); }
    float CritDamage = 0.0f;
    float Mobility = 0.0f;
    int StarQuality() const { return mStarQuality.Get(); }
    float FireRate = 0.0f;
    float ReloadSpeed = 0.0f;
    int Range() const { return mRange.Get(); }
    float Control = 0.0f;
    float ProjectileSpeed = 0.0f;
    float CritChance = 0.0f;
    int MaxMagazine() const { return mMaxMagazine.Get(); }
    int MaxGrenade() const { return mMaxGrenade.Get(); }
    int GrenadePower() const { return mGrenadePower.Get(); }
    int ARMastery() const { return mARMastery.Get(); }
    int SMGMastery() const { return mSMGMastery.Get(); }
    int SRMastery() const { return mSRMastery.Get(); }
    int MGMastery() const { return mMGMastery.Get(); }
    int SGMastery() const { return mSGMastery.Get(); }
    float ResistStopping = 0.0f;
    float ResistKnockBack = 0.0f;
    float ResistKnockDown = 0.0f;
    float ResistParalysis = 0.0f;
    float GoldDrop = 0.0f;
    float EXP = 0.0f;
    float FoodEffect = 0.0f;
    float FindGoodItem = 0.0f;
    float FindAmmoBox = 0.0f;

private:
    friend class CharInfoTable;

    Masked<std::string> mCharID;
    Masked<std::string> mName;
    Masked<std::string> mPrefab;
    Masked<std::string> mIcon;
    Masked<std::string> mDescription;
    Masked<std::string> mSelectSound;
    Masked<int> mUnlockCostValue;
    Masked<std::string> mUnlockChallengeID;
    Masked<std::string> mSkillID;
    Masked<std::string> mSubWeaponID;
    Masked<int> mDamage;
    Masked<int> mHealth;
    Masked<int> mStarQuality;
    Masked<int> mRange;
    Masked<int> mMaxMagazine;
    Masked<int> mMaxGrenade;
    Masked<int> mGrenadePower;
    Masked<int> mARMastery;
    Masked<int> mSMGMastery;
    Masked<int> mSRMastery;
    Masked<int> mMGMastery;
    Masked<int> mSGMastery;
};

class CharInfoTable : public DataParser<std::string, CharInfo> {
public:
    CharInfoTable();

protected:
    void Parse() override;
};
