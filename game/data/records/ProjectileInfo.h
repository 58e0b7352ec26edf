/*
 * Describes a projectile as one flat record of 52 columns, covering its look, movement, hit,
 * explosion, ground damage, debuff and follow-up fire, and declares the string-keyed table of such
 * records. The row reader takes the member pointers from Columns and fills both the plain fields
 * and the private masked ones. Afterwards numbers, flags and enums are mostly read as fields,
 * while text and three int ranges go through getters. The record only stores values: no method
 * here checks one column against another or acts on a flag.
 */
#pragma once
// One projectile.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsWeapon.h"

// One member per column, in column order; masked columns are read through their getters.
class ProjectileInfo {
public:
    // The key column, matching the std::string key type of the table. The getter builds a new
    // string per call, so a loop that compares ids does better to fetch it once.
    std::string ProjectileID() const { return mProjectileID.Get(); }
    // The empty braces value-initialize the field, so a record that no row has filled yet holds a
    // defined zero value instead of an indeterminate one. MoveType relies on the same.
    eProjectileType ProjectileType{};
    std::string Image() const { return mImage.Get(); }
    float Scale = 0.0f;
    // Flags default to false and their detail columns to zero or to a default-constructed masked
    // value. A flag and its details are independent fields, so setting one leaves the others as
    // they were.
    bool IsCollision = false;
    bool IsFireFixRotate = false;
    float Rotate = 0.0f;
    bool IsShadow = false;
    float ShadowScale = 0.0f;
    eProjectileMoveType MoveType{};
    float ThrowHeight = 0.0f;
    float Speed = 0.0f;
    float Accel = 0.0f;
    // Start and end are two separate columns, not a start and a length. With a start of 0.5 and an
    // end of 2.0 the span is 1.5. The guided times below are laid out in the same way.
    float AccelStartTime = 0.0f;
    float AccelEndTime = 0.0f;
    bool Piercing = false;
    float Duration = 0.0f;
    float GuidedStartTime = 0.0f;
    float GuidedEndTime = 0.0f;
    float GuidedAngle = 0.0f;
    std::string HitFX() const { return mHitFX.Get(); }
    float HitFXScale = 0.0f;
    std::string HitSound() const { return mHitSound.Get(); }
    bool IsExplosion = false;
    std::string ExplosionFX() const { return mExplosionFX.Get(); }
    std::string ExplosionSound() const { return mExplosionSound.Get(); }
    float ExplosionFXScale = 0.0f;
    // Despite the Is prefix this is an int and not a flag; testing it as a bool would merely ask
    // whether it is nonzero. Both range bounds are masked ints, so they need the call parentheses.
    int IsExploRangeMin() const { return mIsExploRangeMin.Get(); }
    int IsExploRangeMax() const { return mIsExploRangeMax.Get(); }
    // The damage bounds are plain floats, unlike the int range bounds just above, and are read
    // without parentheses. They too carry the Is prefix without being flags.
    float IsExploDmgMin = 0.0f;
    float IsExploDmgMax = 0.0f;
    // Range and power each have their own min and max, while one duration serves both pairs. The
    // bounds are kept as given, with no swap if min exceeds max.
    float CamSRangeMin = 0.0f;
    float CamSRangeMax = 0.0f;
    float CamSPowerMin = 0.0f;
    float CamSPowerMax = 0.0f;
    float CamSDuration = 0.0f;
    bool IsGroundDmg = false;
    std::string GroundFX() const { return mGroundFX.Get(); }
    // The only masked number in the ground damage group; the damage and its duration beside it are
    // plain floats.
    int GroundDmgRange() const { return mGroundDmgRange.Get(); }
    float GroundDmg = 0.0f;
    float GroundDmgDuration = 0.0f;
    bool IsDeBuff = false;
    std::string BuffID() const { return mBuffID.Get(); }
    float DotDmg = 0.0f;
    float DotDmgDuration = 0.0f;
    float ParalysisDuration = 0.0f;
    bool IsFireProjectile = false;
    float FireTime = 0.0f;
    bool IsLoopFIre = false;
    std::string AddFireID() const { return mAddFireID.Get(); }
    bool IsExFireProjectile = false;
    // Separate from AddFireID: each of the two follow-up ids has its own flag and its own column.
    std::string ExAddFireID() const { return mExAddFireID.Get(); }

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        // Thirteen entries point at masked fields and 39 at plain ones, in one list, so the two
        // kinds can alternate freely in the file. Inserting a column means placing its entry here
        // at the same position; where the member is declared in the class does not matter.
        return std::tuple{
            Column<&ProjectileInfo::mProjectileID>("ProjectileID"),
            Column<&ProjectileInfo::ProjectileType>("ProjectileType"),
            Column<&ProjectileInfo::mImage>("Image"),
            Column<&ProjectileInfo::Scale>("Scale"),
            Column<&ProjectileInfo::IsCollision>("IsCollision"),
            Column<&ProjectileInfo::IsFireFixRotate>("IsFireFixRotate"),
            Column<&ProjectileInfo::Rotate>("Rotate"),
            Column<&ProjectileInfo::IsShadow>("IsShadow"),
            Column<&ProjectileInfo::ShadowScale>("ShadowScale"),
            Column<&ProjectileInfo::MoveType>("MoveType"),
            Column<&ProjectileInfo::ThrowHeight>("ThrowHeight"),
            Column<&ProjectileInfo::Speed>("Speed"),
            Column<&ProjectileInfo::Accel>("Accel"),
            Column<&ProjectileInfo::AccelStartTime>("AccelStartTime"),
            Column<&ProjectileInfo::AccelEndTime>("AccelEndTime"),
            Column<&ProjectileInfo::Piercing>("Piercing"),
            Column<&ProjectileInfo::Duration>("Duration"),
            Column<&ProjectileInfo::GuidedStartTime>("GuidedStartTime"),
            Column<&ProjectileInfo::GuidedEndTime>("GuidedEndTime"),
            Column<&ProjectileInfo::GuidedAngle>("GuidedAngle"),
            Column<&ProjectileInfo::mHitFX>("HitFX"),
            Column<&ProjectileInfo::HitFXScale>("HitFXScale"),
            Column<&ProjectileInfo::mHitSound>("HitSound"),
            Column<&ProjectileInfo::IsExplosion>("IsExplosion"),
            Column<&ProjectileInfo::mExplosionFX>("ExplosionFX"),
            Column<&ProjectileInfo::mExplosionSound>("ExplosionSound"),
            Column<&ProjectileInfo::ExplosionFXScale>("ExplosionFXScale"),
            Column<&ProjectileInfo::mIsExploRangeMin>("IsExploRangeMin"),
            Column<&ProjectileInfo::mIsExploRangeMax>("IsExploRangeMax"),
            Column<&ProjectileInfo::IsExploDmgMin>("IsExploDmgMin"),
            Column<&ProjectileInfo::IsExploDmgMax>("IsExploDmgMax"),
            Column<&ProjectileInfo::CamSRangeMin>("CamSRangeMin"),
            Column<&ProjectileInfo::CamSRangeMax>("CamSRangeMax"),
            Column<&ProjectileInfo::CamSPowerMin>("CamSPowerMin"),
            Column<&ProjectileInfo::CamSPowerMax>("CamSPowerMax"),
            Column<&ProjectileInfo::CamSDuration>("CamSDuration"),
            Column<&ProjectileInfo::IsGroundDmg>("IsGroundDmg"),
            Column<&ProjectileInfo::mGroundFX>("GroundFX"),
            Column<&ProjectileInfo::mGroundDmgRange>("GroundDmgRange"),
            Column<&ProjectileInfo::GroundDmg>("GroundDmg"),
            Column<&ProjectileInfo::GroundDmgDuration>("GroundDmgDuration"),
            Column<&ProjectileInfo::IsDeBuff>("IsDeBuff"),
            Column<&ProjectileInfo::mBuffID>("BuffID"),
            Column<&ProjectileInfo::DotDmg>("DotDmg"),
            Column<&ProjectileInfo::DotDmgDuration>("DotDmgDuration"),
            Column<&ProjectileInfo::ParalysisDuration>("ParalysisDuration"),
            Column<&ProjectileInfo::IsFireProjectile>("IsFireProjectile"),
            Column<&ProjectileInfo::FireTime>("FireTime"),
            Column<&ProjectileInfo::IsLoopFIre>("IsLoopFIre"),
            Column<&ProjectileInfo::mAddFireID>("AddFireID"),
            Column<&ProjectileInfo::IsExFireProjectile>("IsExFireProjectile"),
            Column<&ProjectileInfo::mExAddFireID>("ExAddFireID"),
        };
    }

private:
    // Default-constructed until a row is read. There are no setters, so the pointers handed out by
    // Columns are how the row reader reaches these fields.
    Masked<std::string> mProjectileID;
    Masked<std::string> mImage;
    Masked<std::string> mHitFX;
    Masked<std::string> mHitSound;
    Masked<std::string> mExplosionFX;
    Masked<std::string> mExplosionSound;
    // Masked as int, so the getter returns int too. A change of type must be made in both places,
    // or the value is converted on return.
    Masked<int> mIsExploRangeMin;
    Masked<int> mIsExploRangeMax;
    Masked<std::string> mGroundFX;
    Masked<int> mGroundDmgRange;
    Masked<std::string> mBuffID;
    Masked<std::string> mAddFireID;
    Masked<std::string> mExAddFireID;
};

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, ProjectileInfo>;

// Adds only a constructor; storage and parsing come from the base.
class ProjectileInfoTable : public DataParser<std::string, ProjectileInfo> {
public:
    ProjectileInfoTable();
};
