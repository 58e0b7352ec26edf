// MainChar: the stat sources and getters, health, mastery and the job.

#include <algorithm>
#include <cmath>

#include "characters/MainChar.h"
#include "characters/TargetRange.h"
#include "data/CHAR_INFO.h"
#include "data/COMMON_INFO.h"
#include "data/ITEM_INFO.h"
#include "data/SKILL_INFO.h"
#include "data/UPGRADE_JOB_INFO.h"
#include "data/WEAPON_INFO.h"
#include "data/WEAPON_MASTERY_INFO.h"
#include "profile/CollectionManager.h"
#include "world/GameUtil.h"
#include "world/PlayData.h"

namespace {

// the in-run stat-up bonus of a type
float StatUp(eOptionType type) { return PlayData::Inst()->GetCharStatValue(type); }

}  // namespace

// Each flag switches one source on, so a caller can leave out a source that depends on the result,
// as UpdateWeaponMastery does. The sum is kept as a float and converted once at the end, so
// fractions add up first: two bonuses of 0.6 reach the conversion as 1.2 and are not converted one
// by one.
template <typename T>
T MainChar::GetValue(eOptionType optionType, bool isItem, bool isJob, bool isMastery, bool isBuff, bool isCollection,
                     bool isPet) const {
    // None stands for no option, so it gives zero without asking any table.
    if (optionType == eOptionType::None) return T{};
    float sum = 0.0f;
    if (isItem) {
        sum += ITEM_INFO::GetValue<float>(SkinData, optionType) + ITEM_INFO::GetValue<float>(BodyData, optionType) +
               ITEM_INFO::GetValue<float>(HelmetData, optionType);
    }
    if (isJob) sum += UPGRADE_JOB_INFO::GetValue<float>(UpgradeJobData, optionType);
    if (isMastery) sum += WEAPON_MASTERY_INFO::GetValue<float>(WeaponMasteryData, optionType);
    if (isBuff) sum += GetBuffValue<float>(optionType);
    // the tables' sum in the asked type, then added as a float
    if (isCollection) sum += static_cast<float>(CollectionManager::Inst()->GetValue<T>(optionType, true, true));
    if (isPet) sum += ITEM_INFO::GetValue<float>(PetData, optionType);
    return ChangeType<T>(sum);
}

// The template's body is in this file alone, so other files can use only the types instantiated
// here. A further type needs its own line.
template int MainChar::GetValue<int>(eOptionType, bool, bool, bool, bool, bool, bool) const;
template float MainChar::GetValue<float>(eOptionType, bool, bool, bool, bool, bool, bool) const;

namespace {

// the option sum over every source
template <typename T>
T All(const MainChar& c, eOptionType type) {
    return c.GetValue<T>(type, true, true, true, true, true, true);
}

}  // namespace

float MainChar::GetFireRate() const {
    const ::CharStatData* stat = CharStatData();
    const WeaponInfo* weapon = CurWeaponData();
    // The bonuses form a share taken off the weapon's interval, and the cap keeps that share from
    // eating all of it. With an interval of 0.2, a stat of 0.1, options of 0.25 and a cap of 0.5,
    // the share is 0.35 and the result 0.2 * 0.65 = 0.13.
    const float reduction = std::min((stat ? stat->FireRate : 0.0f) + All<float>(*this, eOptionType::FireRate),
                                     COMMON_INFO::GetValue<float>("FIRERATE_MAX"));
    return (weapon ? weapon->FireRate : 1.0f) * (1.0f - reduction);
}

float MainChar::GetReloadTime() const {
    const ::CharStatData* stat = CharStatData();
    const WeaponInfo* weapon = CurWeaponData();
    const float reduction = std::min((stat ? stat->ReloadSpeed : 0.0f) + All<float>(*this, eOptionType::ReloadSpeed),
                                     COMMON_INFO::GetValue<float>("RELOADSPEED_MAX"));
    // The same scheme as the fire rate: 2 seconds with a share of 0.25 become 1.5. Without a
    // weapon the base is 1 second.
    return (weapon ? weapon->ReloadTime : 1.0f) * (1.0f - reduction);
}

int MainChar::GetDamage() const {
    const ::CharStatData* stat = CharStatData();
    const WeaponInfo* weapon = CurWeaponData();
    // The run's stat-up is cut to a whole number by itself before it is added, so 2.9 counts as 2
    // and its fraction can't join that of the other options.
    return (stat ? stat->Damage : 0) + (weapon ? weapon->Damage() : 0) + All<int>(*this, eOptionType::Damage) +
           static_cast<int>(StatUp(eOptionType::Damage));
}

float MainChar::GetCritChance() const {
    const ::CharStatData* stat = CharStatData();
    const WeaponInfo* weapon = CurWeaponData();
    return (stat ? stat->CritChance : 0.0f) + (weapon ? weapon->CritChance : 0.0f) + StatUp(eOptionType::CritChance) +
           All<float>(*this, eOptionType::CritChance);
}

float MainChar::GetCritDamage() const {
    const ::CharStatData* stat = CharStatData();
    const WeaponInfo* weapon = CurWeaponData();
    // Unlike the crit chance, this takes no in-run stat-up.
    return (stat ? stat->CritDamage : 0.0f) + (weapon ? weapon->CritDamage : 0.0f) +
           All<float>(*this, eOptionType::CritDamage);
}

float MainChar::GetRange() const {
    const ::CharStatData* stat = CharStatData();
    const WeaponInfo* weapon = CurWeaponData();
    return static_cast<float>((stat ? stat->Range : 0) + (weapon ? weapon->Range() : 0)) + StatUp(eOptionType::Range) +
           All<float>(*this, eOptionType::Range);
}

float MainChar::GetControl() const {
    const ::CharStatData* stat = CharStatData();
    return (stat ? stat->Control : 0.0f) + StatUp(eOptionType::Control) + All<float>(*this, eOptionType::Control);
}

float MainChar::GetDefense() const {
    const ::CharStatData* stat = CharStatData();
    // Only the total is capped, so character and option bonuses share one limit. The weapon adds
    // nothing here.
    return std::min((stat ? stat->Defense : 0.0f) + All<float>(*this, eOptionType::Defense),
                    COMMON_INFO::GetValue<float>("DEFENSE_MAX"));
}

int MainChar::GetMaxMagazine() const {
    const ::CharStatData* stat = CharStatData();
    // A number of magazines and not of rounds: MaxAmmo multiplies it by the magazine size.
    return (stat ? stat->MaxMagazine : 0) + All<int>(*this, eOptionType::MaxMagazine);
}

float MainChar::MobilityRate() const {
    const WeaponInfo* weapon = CurWeaponData();
    return (weapon ? weapon->Mobility : 0.0f) + All<float>(*this, eOptionType::Mobility);
}

float MainChar::GetFoodEffect() const {
    // The 1 makes this a multiplier: a character value of 0.2 and options of 0.1 give 1.3, and
    // with no bonus at all it is 1.
    return (CharData ? CharData->FoodEffect : 0.0f) + 1.0f + All<float>(*this, eOptionType::FoodEffect);
}

int MainChar::MaxGrenade() const {
    const WeaponInfo* grenade = GrenadeFireData.Data();
    // The grenade's own row adds to the limit that AddGrenade fills up to; with no grenade row
    // that part is zero.
    return (CharData ? CharData->MaxGrenade() : 0) + All<int>(*this, eOptionType::MaxGrenade) +
           (grenade ? grenade->MaxAmmo() : 0);
}

void MainChar::UpdateHP(bool full) {
    const int maximum = CHAR_INFO::GetHP(CharId()) + static_cast<int>(StatUp(eOptionType::Health)) +
                        All<int>(*this, eOptionType::Health);
    // The flag is handed on to SetHP. UpdateJob passes false, because a change of job alters the
    // maximum and is not a full heal.
    SetHP(maximum, full);
}

void MainChar::UpdateWeaponMastery() {
    const WeaponInfo* weapon = CurWeaponData();
    const eWeaponType weaponType = weapon ? weapon->WeaponType : eWeaponType::None;
    const eOptionType mastery = GameUtil::ConvertMastery(weaponType);
    // The mastery source is left out of this sum, because it reads WeaponMasteryData, the very row
    // being chosen here. Counting it would make the new level depend on the old row and could
    // change it again on every call.
    const int level = CHAR_INFO::GetMasteryLevel(CharData, mastery) +
                      GetValue<int>(mastery, true, true, false, true, true, true);
    WeaponMasteryData = WEAPON_MASTERY_INFO::Get(weaponType, level);
}

void MainChar::UpdateJob() {
    // The order matters: GetValue reads the job row, so it is set before the mastery level is
    // worked out, and health comes last because its sum includes both the job and the mastery.
    UpgradeJobData = UPGRADE_JOB_INFO::Get(PlayData::Inst()->UpgradeJobID);
    JobSkillData = UpgradeJobData ? SKILL_INFO::Get(UpgradeJobData->JobSkill()) : nullptr;
    UpdateWeaponMastery();
    UpdateHP(false);
}

void MainChar::UpdateTargetRange() {
    // SwapWeapon calls this once the hand has changed, so the range shown belongs to the new
    // weapon. Without a range object it does nothing.
    if (TargetRange* range = targetRange_.get()) range->Set(AtkRange(), LocalCenter);
}
