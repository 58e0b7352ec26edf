/*
 * Describes one weapon row and the table that parses such rows by string key. Columns() is the
 * link between the two: it pairs 42 column names with member pointers, 22 of them to Masked
 * members and 20 to plain ones. In this record the strings and integers are masked and read
 * through getters, while floats, enums, the bool and the vectors are public and read directly. The
 * same row type serves every kind of weapon, so a column exists in a record whether or not that
 * weapon has a use for it.
 */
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
    // The key column, a string to match DataParser's key type below. The getter returns by value,
    // so the caller owns its copy and changing that copy leaves the record as it was.
    std::string ItemID() const { return mItemID.Get(); }
    // Value-initialised to 0 until a row is read, like the other enums here; whether 0 names a
    // real enumerator depends on the enum's own header.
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
    // Integer stats go through Masked storage, while the float stats beside them, such as
    // FireRate, are plain members. Turning a plain stat into a masked one changes its callers from
    // a member read to a call.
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
    // From here on the getters follow the lower-case column names, while the private members keep
    // the usual form, as in grip() and mGrip.
    std::string grip() const { return mGrip.Get(); }
    // Each of the five part strings is followed by its own vector. The vectors carry no
    // initialiser, so an unread record holds what engine::Vector3's default constructor sets.
    engine::Vector3 grip_Location;
    std::string mag() const { return mMag.Get(); }
    engine::Vector3 mag_Location;
    std::string muzzle() const { return mMuzzle.Get(); }
    engine::Vector3 muzzle_Location;
    std::string optic() const { return mOptic.Get(); }
    engine::Vector3 optic_Location;
    std::string stock() const { return mStock.Get(); }
    engine::Vector3 stock_Location;

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        // Each entry joins a member to its column name by hand, and the compiler does not compare
        // the two. Swapping &WeaponInfo::mStartAmmo and &WeaponInfo::mMaxAmmo would still build,
        // since both are Masked<int>, but would put each value behind the wrong getter. The part
        // pairs fill the last ten entries counted from 1: grip is 33 and grip_Location 34, up to
        // stock at 41 and stock_Location at 42.
        return std::tuple{
            Column<&WeaponInfo::mItemID>("ItemID"),
            Column<&WeaponInfo::WeaponType>("WeaponType"),
            Column<&WeaponInfo::AmmoType>("AmmoType"),
            Column<&WeaponInfo::mShellResource>("ShellResource"),
            Column<&WeaponInfo::mShellSound>("ShellSound"),
            Column<&WeaponInfo::mReloadShellResource>("ReloadShellResource"),
            Column<&WeaponInfo::mReloadSound>("ReloadSound"),
            Column<&WeaponInfo::mReloadEndSound>("ReloadEndSound"),
            Column<&WeaponInfo::mAttackFX>("AttackFX"),
            Column<&WeaponInfo::mAttackSound>("AttackSound"),
            Column<&WeaponInfo::mMuzzleFX>("MuzzleFX"),
            Column<&WeaponInfo::mFireSound>("FireSound"),
            Column<&WeaponInfo::CamShakePower>("CamShakePower"),
            Column<&WeaponInfo::CamShakeDuration>("CamShakeDuration"),
            Column<&WeaponInfo::mDamage>("Damage"),
            Column<&WeaponInfo::FireRate>("FireRate"),
            Column<&WeaponInfo::ReloadTime>("ReloadTime"),
            Column<&WeaponInfo::mRange>("Range"),
            Column<&WeaponInfo::CritChance>("CritChance"),
            Column<&WeaponInfo::CritDamage>("CritDamage"),
            Column<&WeaponInfo::mStartAmmo>("StartAmmo"),
            Column<&WeaponInfo::mMagazine>("Magazine"),
            Column<&WeaponInfo::mMaxAmmo>("MaxAmmo"),
            Column<&WeaponInfo::DamageType>("DamageType"),
            Column<&WeaponInfo::ReactionPower>("ReactionPower"),
            Column<&WeaponInfo::KnockBack_Power>("KnockBack_Power"),
            Column<&WeaponInfo::KnockBack_Time>("KnockBack_Time"),
            Column<&WeaponInfo::Mobility>("Mobility"),
            Column<&WeaponInfo::mFireID>("FireID"),
            Column<&WeaponInfo::mXTosFireID>("XTosFireID"),
            Column<&WeaponInfo::Control>("Control"),
            Column<&WeaponInfo::Piercing>("Piercing"),
            Column<&WeaponInfo::mGrip>("grip"),
            Column<&WeaponInfo::grip_Location>("grip_Location"),
            Column<&WeaponInfo::mMag>("mag"),
            Column<&WeaponInfo::mag_Location>("mag_Location"),
            Column<&WeaponInfo::mMuzzle>("muzzle"),
            Column<&WeaponInfo::muzzle_Location>("muzzle_Location"),
            Column<&WeaponInfo::mOptic>("optic"),
            Column<&WeaponInfo::optic_Location>("optic_Location"),
            Column<&WeaponInfo::mStock>("stock"),
            Column<&WeaponInfo::stock_Location>("stock_Location"),
        };
    }

private:
    // These members keep the relative order of their columns but skip the plain ones, so a
    // position here is not a column position: mDamage is the 11th member of this block and the
    // 15th entry in Columns().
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

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, WeaponInfo>;

// Adds no state of its own to the parser. The template arguments have to stay the same as in the
// extern declaration above and the instantiation in the .cpp.
class WeaponInfoTable : public DataParser<std::string, WeaponInfo> {
public:
    // Defined out of line, next to the explicit instantiation, because it passes the table's name
    // to the base class.
    WeaponInfoTable();
};
