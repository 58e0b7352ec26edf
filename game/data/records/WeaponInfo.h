#pragma once
// One gun, sub weapon, grenade or melee weapon.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsChar.h"
#include "data/EnumsWeapon.h"
#include "engine/base/Vector3.h"

// One member per column, in column order; masked columns are read through their getters.
class WeaponInfo {
public:
    std::string ItemID() const { return mItemID.Get(); }
    eWeaponType WeaponType{};
    eAmmoType AmmoType{};
    std::string ShellResource() const { return mShellResource.Get(); }
    std::string ShellSound() const { return mShellSound.Get(); }
    std::string ReloadShellResource() const { return mReloadShellResource.Get(); }
    std::string ReloadSound() const { return mReloadSound.Get(); }
    std::string ReloadEndSound() const { return mReloadEndSound.Get(); }
    std::string AttackFX() const { return mAttackFX.Get(); }
    std::string AttackSound() const { return mAttackSound.Get(); }
    std::string MuzzleFX() const { return mMuzzleFX.Get(); }
    std::string FireSound() const { return mFireSound.Get(); }
    float CamShakePower = 0.0f;
    float CamShakeDuration = 0.0f;
    int Damage() const { return mDamage.Get(); }
    float FireRate = 0.0f;
    float ReloadTime = 0.0f;
    int Range() const { return mRange.Get(); }
    float CritChance = 0.0f;
    float CritDamage = 0.0f;
    int StartAmmo() const { return mStartAmmo.Get(); }
    int Magazine() const { return mMagazine.Get(); }
    int MaxAmmo() const { return mMaxAmmo.Get(); }
    eDamageType DamageType{};
    float ReactionPower = 0.0f;
    float KnockBack_Power = 0.0f;
    float KnockBack_Time = 0.0f;
    float Mobility = 0.0f;
    std::string FireID() const { return mFireID.Get(); }
    std::string XTosFireID() const { return mXTosFireID.Get(); }
    float Control = 0.0f;
    bool Piercing = false;
    std::string grip() const { return mGrip.Get(); }
    engine::Vector3 grip_Location;
    std::string mag() const { return mMag.Get(); }
    engine::Vector3 mag_Location;
    std::string muzzle() const { return mMuzzle.Get(); }
    engine::Vector3 muzzle_Location;
    std::string optic() const { return mOptic.Get(); }
    engine::Vector3 optic_Location;
    std::string stock() const { return mStock.Get(); }
    engine::Vector3 stock_Location;

private:
    friend class WeaponInfoTable;

    Masked<std::string> mItemID;
    Masked<std::string> mShellResource;
    Masked<std::string> mShellSound;
    Masked<std::string> mReloadShellResource;
    Masked<std::string> mReloadSound;
    Masked<std::string> mReloadEndSound;
    Masked<std::string> mAttackFX;
    Masked<std::string> mAttackSound;
    Masked<std::string> mMuzzleFX;
    Masked<std::string> mFireSound;
    Masked<int> mDamage;
    Masked<int> mRange;
    Masked<int> mStartAmmo;
    Masked<int> mMagazine;
    Masked<int> mMaxAmmo;
    Masked<std::string> mFireID;
    Masked<std::string> mXTosFireID;
    Masked<std::string> mGrip;
    Masked<std::string> mMag;
    Masked<std::string> mMuzzle;
    Masked<std::string> mOptic;
    Masked<std::string> mStock;
};

class WeaponInfoTable : public DataParser<std::string, WeaponInfo> {
public:
    WeaponInfoTable();

protected:
    void Parse() override;
};
