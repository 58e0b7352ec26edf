/*
 * Holds one character row and declares the table that loads such rows by a string key. Text and
 * int columns are stored masked and come out through getters, while float, bool and enum columns
 * are plain public members. Columns() ties both kinds to their names in the file, so a new column
 * needs its member, a getter if masked, and an entry there at the matching position.
 */
#pragma once
// One playable character.

#include <string>

#include "core/SecureConverter.h"
#include "data/DataParser.h"
#include "data/EnumsChar.h"

// One member per column, in column order; masked columns are read through their getters.
class CharInfo {
public:
    // The key column, and so first in Columns(). Like the other text getters it returns a new
    // string by value, so a view or c_str() taken from the temporary result must not outlive the
    // full expression; keep the string in a variable instead.
    std::string CharID() const { return mCharID.Get(); }
    std::string Name() const { return mName.Get(); }
    std::string Prefab() const { return mPrefab.Get(); }
    std::string Icon() const { return mIcon.Get(); }
    std::string Description() const { return mDescription.Get(); }
    std::string SelectSound() const { return mSelectSound.Get(); }
    // Value-initialised, so it holds the enumerator of value 0, if there is one, until a row is
    // read.
    eOptionType SpecialStatus{};
    float Radius = 0.0f;
    float Height = 0.0f;
    bool IsLock = false;
    eUnlockCostType UnlockCostType{};
    // An int whatever UnlockCostType says, so read the two together; the type is a plain member
    // while the amount is masked.
    int UnlockCostValue() const { return mUnlockCostValue.Get(); }
    std::string UnlockChallengeID() const { return mUnlockChallengeID.Get(); }
    std::string SkillID() const { return mSkillID.Get(); }
    std::string SubWeaponID() const { return mSubWeaponID.Get(); }
    int Damage() const { return mDamage.Get(); }
    // Float columns are read directly and start at 0, so a default-made record has defined values
    // before a row fills it.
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

    // columns: the one declaration of the table's columns, in file order with the key
    // first, that the row reader, the table packer and the column tests all read
    static constexpr auto Columns() {
        // The tuple deduces its type from the entries, as each Column is a different type carrying
        // its member pointer. Private masked members can be named here because this is a member
        // function. Pairing is by pointer and not by memory layout, which differs from file order:
        // UnlockCostType sits among the public members, and UnlockCostValue, the next column,
        // among the private ones.
        return std::tuple{
            Column<&CharInfo::mCharID>("CharID"),
            Column<&CharInfo::mName>("Name"),
            Column<&CharInfo::mPrefab>("Prefab"),
            Column<&CharInfo::mIcon>("Icon"),
            Column<&CharInfo::mDescription>("Description"),
            Column<&CharInfo::mSelectSound>("SelectSound"),
            Column<&CharInfo::SpecialStatus>("SpecialStatus"),
            Column<&CharInfo::Radius>("Radius"),
            Column<&CharInfo::Height>("Height"),
            Column<&CharInfo::IsLock>("IsLock"),
            Column<&CharInfo::UnlockCostType>("UnlockCostType"),
            Column<&CharInfo::mUnlockCostValue>("UnlockCostValue"),
            Column<&CharInfo::mUnlockChallengeID>("UnlockChallengeID"),
            Column<&CharInfo::mSkillID>("SkillID"),
            Column<&CharInfo::mSubWeaponID>("SubWeaponID"),
            Column<&CharInfo::mDamage>("Damage"),
            Column<&CharInfo::Defense>("Defense"),
            Column<&CharInfo::CritDefense>("CritDefense"),
            Column<&CharInfo::mHealth>("Health"),
            Column<&CharInfo::CritDamage>("CritDamage"),
            Column<&CharInfo::Mobility>("Mobility"),
            Column<&CharInfo::mStarQuality>("StarQuality"),
            Column<&CharInfo::FireRate>("FireRate"),
            Column<&CharInfo::ReloadSpeed>("ReloadSpeed"),
            Column<&CharInfo::mRange>("Range"),
            Column<&CharInfo::Control>("Control"),
            Column<&CharInfo::ProjectileSpeed>("ProjectileSpeed"),
            Column<&CharInfo::CritChance>("CritChance"),
            Column<&CharInfo::mMaxMagazine>("MaxMagazine"),
            Column<&CharInfo::mMaxGrenade>("MaxGrenade"),
            Column<&CharInfo::mGrenadePower>("GrenadePower"),
            Column<&CharInfo::mARMastery>("ARMastery"),
            Column<&CharInfo::mSMGMastery>("SMGMastery"),
            Column<&CharInfo::mSRMastery>("SRMastery"),
            Column<&CharInfo::mMGMastery>("MGMastery"),
            Column<&CharInfo::mSGMastery>("SGMastery"),
            Column<&CharInfo::ResistStopping>("ResistStopping"),
            Column<&CharInfo::ResistKnockBack>("ResistKnockBack"),
            Column<&CharInfo::ResistKnockDown>("ResistKnockDown"),
            Column<&CharInfo::ResistParalysis>("ResistParalysis"),
            Column<&CharInfo::GoldDrop>("GoldDrop"),
            Column<&CharInfo::EXP>("EXP"),
            Column<&CharInfo::FoodEffect>("FoodEffect"),
            Column<&CharInfo::FindGoodItem>("FindGoodItem"),
            Column<&CharInfo::FindAmmoBox>("FindAmmoBox"),
        };
    }

private:
    // Only the masked columns are here, 22 of the 45, in file order with the plain ones left out.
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

// The row reader is compiled once, with the table.
extern template class DataParser<std::string, CharInfo>;

// The key type is plain std::string although the record stores CharID masked, so lookups take the
// readable id.
class CharInfoTable : public DataParser<std::string, CharInfo> {
public:
    // Defined in the .cpp, beside the reader's instantiation, where the table name is passed to
    // DataParser.
    CharInfoTable();
};
