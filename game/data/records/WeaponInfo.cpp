#include "data/records/WeaponInfo.h"

#include <utility>

WeaponInfoTable::WeaponInfoTable() : DataParser("WeaponInfo") {}

void WeaponInfoTable::Parse() {
    WeaponInfo data;
    const std::optional<std::string> key = ToStr();
    data.mItemID.Set(key.value_or(std::string()));
    data.WeaponType = ToEnum<eWeaponType>();
    data.AmmoType = ToEnum<eAmmoType>();
    data.mShellResource.Set(ToStr().value_or(std::string()));
    data.mShellSound.Set(ToStr().value_or(std::string()));
    data.mReloadShellResource.Set(ToStr().value_or(std::string()));
    data.mReloadSound.Set(ToStr().value_or(std::string()));
    data.mReloadEndSound.Set(ToStr().value_or(std::string()));
    data.mAttackFX.Set(ToStr().value_or(std::string()));
    data.mAttackSound.Set(ToStr().value_or(std::string()));
    data.mMuzzleFX.Set(ToStr().value_or(std::string()));
    data.mFireSound.Set(ToStr().value_or(std::string()));
    data.CamShakePower = ToFloat();
    data.CamShakeDuration = ToFloat();
    data.mDamage.Set(ToInt());
    data.FireRate = ToFloat();
    data.ReloadTime = ToFloat();
    data.mRange.Set(ToInt());
    data.CritChance = ToFloat();
    data.CritDamage = ToFloat();
    data.mStartAmmo.Set(ToInt());
    data.mMagazine.Set(ToInt());
    data.mMaxAmmo.Set(ToInt());
    data.DamageType = ToEnum<eDamageType>();
    data.ReactionPower = ToFloat();
    data.KnockBack_Power = ToFloat();
    data.KnockBack_Time = ToFloat();
    data.Mobility = ToFloat();
    data.mFireID.Set(ToStr().value_or(std::string()));
    data.mXTosFireID.Set(ToStr().value_or(std::string()));
    data.Control = ToFloat();
    data.Piercing = ToBool();
    data.mGrip.Set(ToStr().value_or(std::string()));
    data.grip_Location = ToVector3();
    data.mMag.Set(ToStr().value_or(std::string()));
    data.mag_Location = ToVector3();
    data.mMuzzle.Set(ToStr().value_or(std::string()));
    data.muzzle_Location = ToVector3();
    data.mOptic.Set(ToStr().value_or(std::string()));
    data.optic_Location = ToVector3();
    data.mStock.Set(ToStr().value_or(std::string()));
    data.stock_Location = ToVector3();
    AddData(key, std::move(data));
}
