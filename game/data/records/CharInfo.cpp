#include "data/records/CharInfo.h"

#include <utility>

CharInfoTable::CharInfoTable() : DataParser("CharInfo") {}

void CharInfoTable::Parse() {
    CharInfo data;
    const std::optional<std::string> key = ToStr();
    data.mCharID.Set(key.value_or(std::string()));
    data.mName.Set(ToStr().value_or(std::string()));
    data.mPrefab.Set(ToStr().value_or(std::string()));
    data.mIcon.Set(ToStr().value_or(std::string()));
    data.mDescription.Set(ToStr().value_or(std::string()));
    data.mSelectSound.Set(ToStr().value_or(std::string()));
    data.SpecialStatus = ToEnum<eOptionType>();
    data.Radius = ToFloat();
    data.Height = ToFloat();
    data.IsLock = ToBool();
    data.UnlockCostType = ToEnum<eUnlockCostType>();
    data.mUnlockCostValue.Set(ToInt());
    data.mUnlockChallengeID.Set(ToStr().value_or(std::string()));
    data.mSkillID.Set(ToStr().value_or(std::string()));
    data.mSubWeaponID.Set(ToStr().value_or(std::string()));
    data.mDamage.Set(ToInt());
    data.Defense = ToFloat();
    data.CritDefense = ToFloat();
    data.mHealth.Set(ToInt());
    data.CritDamage = ToFloat();
    data.Mobility = ToFloat();
    data.mStarQuality.Set(ToInt());
    data.FireRate = ToFloat();
    data.ReloadSpeed = ToFloat();
    data.mRange.Set(ToInt());
    data.Control = ToFloat();
    data.ProjectileSpeed = ToFloat();
    data.CritChance = ToFloat();
    data.mMaxMagazine.Set(ToInt());
    data.mMaxGrenade.Set(ToInt());
    data.mGrenadePower.Set(ToInt());
    data.mARMastery.Set(ToInt());
    data.mSMGMastery.Set(ToInt());
    data.mSRMastery.Set(ToInt());
    data.mMGMastery.Set(ToInt());
    data.mSGMastery.Set(ToInt());
    data.ResistStopping = ToFloat();
    data.ResistKnockBack = ToFloat();
    data.ResistKnockDown = ToFloat();
    data.ResistParalysis = ToFloat();
    data.GoldDrop = ToFloat();
    data.EXP = ToFloat();
    data.FoodEffect = ToFloat();
    data.FindGoodItem = ToFloat();
    data.FindAmmoBox = ToFloat();
    AddData(key, std::move(data));
}
