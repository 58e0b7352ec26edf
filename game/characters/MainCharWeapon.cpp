// MainChar: the weapons in hand, shots and grenades, magazines and reserve, reload and swap,
// ammunition changes and prices, SP items.

#include <algorithm>

#include "characters/CharHooks.h"
#include "characters/MainChar.h"
#include "characters/MainCharHooks.h"
#include "data/CHAR_LV_INFO.h"
#include "data/ITEM_INFO.h"
#include "data/SHELL_INFO.h"
#include "data/WEAPON_INFO.h"
#include "data/records/CharSubInfo.h"
#include "data/records/FireInfo.h"
#include "data/records/ItemInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/runtime/Time.h"
#include "profile/SoundManager.h"
#include "world/CameraEffector.h"
#include "world/EffectCtrl.h"
#include "world/PlayData.h"

// ---- what is in hand ----

const WeaponInfo* MainChar::CurWeaponData() const {
    // Every type but SubWeapon counts as the main weapon. The row can be null, so the methods
    // using it test it first.
    return CurWeaponType == eItemType::SubWeapon ? SubFireData.Data() : MainFireData.Data();
}

bool MainChar::IsMeleeInHand() const {
    const WeaponInfo* weapon = CurWeaponData();
    return weapon && WEAPON_INFO::IsMelee(*weapon);
}

int MainChar::MaxMagAmmo() const {
    const WeaponInfo* weapon = MainFireData.Data();
    return weapon ? weapon->Magazine() : 0;
}

int MainChar::MaxAmmo() const {
    const WeaponInfo* weapon = MainFireData.Data();
    // The row's own reserve plus the extra magazines: 90 rounds, a magazine of 30 and 2 extra
    // magazines give 150. It limits the reserve alone; the rounds in the gun are not part of it.
    return (weapon ? weapon->MaxAmmo() : 0) + MaxMagAmmo() * GetMaxMagazine();
}

int MainChar::MaxSubMagAmmo() const {
    const WeaponInfo* weapon = SubFireData.Data();
    return weapon ? weapon->Magazine() : 0;
}

int MainChar::GetCurMagAmmo() const {
    if (CurWeaponType != eItemType::SubWeapon) return CurMagAmmo();
    // A blade reports one round whatever count is stored, so the checks in Atk and FireBullet let
    // it strike on, and FireBullet asks for no reload after it.
    return IsMeleeInHand() ? 1 : CurSubMagAmmo;
}

void MainChar::SetCurMagAmmoInHand(int value) {
    if (CurWeaponType == eItemType::SubWeapon) {
        CurSubMagAmmo = value;
    } else {
        SetCurMagAmmo(value);
    }
}

int MainChar::GetMaxMagAmmo() const {
    return CurWeaponType == eItemType::SubWeapon ? MaxSubMagAmmo() : MaxMagAmmo();
}

bool MainChar::IsRemainAmmo() const {
    // Only the main weapon can run out, and only with both magazine and reserve empty. The sub
    // weapon has no reserve to use up.
    return !(CurWeaponType == eItemType::Weapon && CurMagAmmo() <= 0 && CurAmmo() <= 0);
}

bool MainChar::NeedReload() const {
    if (CurWeaponType == eItemType::SubWeapon) return CurSubMagAmmo == 0;
    // An empty magazine is not enough for the main weapon: with no reserve there would be nothing
    // to load.
    if (CurWeaponType == eItemType::Weapon) return CurMagAmmo() == 0 && CurAmmo() > 0;
    return false;
}

void MainChar::SetWeapon(const std::string& weaponID, bool isInit) {
    BaseChar::SetWeapon(weaponID, isInit);
    // During setup the weapon is not written back to the play data; only a later change is stored.
    if (!isInit) PlayData::Inst()->SetWeapon(weaponID);
    // With the sub weapon in hand the gun's picture is left alone, and SwapWeapon sets it when the
    // gun comes back.
    if (CurWeaponType == eItemType::Weapon) {
        SetItemSprite(weaponID);
        UpdateWeaponPart();
    }
}

// ---- attack ----

void MainChar::RequestReload() {
    // Only passes the wish on to the hook; the reload itself begins when Reload is called. With no
    // hook set the request has no effect.
    if (const auto& reload = MainCharHooks::Get().RequestReload) reload(*this);
}

void MainChar::ShakeCamera(const WeaponInfo* weapon) const {
    if (weapon) CameraEffector::Play(eCameraEffectType::Shake, weapon->CamShakePower, weapon->CamShakeDuration);
}

bool MainChar::Atk(bool force) {
    if (GetCurMagAmmo() <= 0) return false;
    return BaseChar::Atk(force);
}

bool MainChar::FireBullet() {
    if (GetCurMagAmmo() <= 0) return false;
    // A shot that fails leaves here, before the face, the shake and the count, so it costs no
    // round.
    if (!Fire(CurFireData())) return false;
    OnAngry();
    // a gun shakes when it fires, a blade when it lands (OnHited)
    if (!IsMeleeInHand()) ShakeCamera(CurWeaponData());
    SetCurMagAmmoInHand(GetCurMagAmmo() - 1);
    // Read again after the round was taken, so the last shot itself asks for the reload and no
    // further pull of the trigger is needed.
    if (GetCurMagAmmo() <= 0) RequestReload();
    return true;
}

void MainChar::OnHited(BaseObject* hited) {
    BaseChar::OnHited(hited);
    if (IsMeleeInHand()) ShakeCamera(CurWeaponData());
}

void MainChar::FireGrenade() {
    if (CurGrenade() <= 0) return;
    SetCurGrenade(CurGrenade() - 1);
    const FireData::Group* group = nullptr;
    // Fire hands the group back through its argument, and both a refusal and a missing group end
    // the throw here.
    if (!GrenadeFireData.Fire(group) || !group) return;
    const int base = CHAR_LV_INFO::GetGrenadeDamage(Level()) + (CharData ? CharData->GrenadePower() : 0);
    const float power = GetValue<float>(eOptionType::GrenadePower, true, true, true, true, true, true);
    // The power is a share added to the base: 50 with a power of 0.2 gives 50 + 10 = 60.
    const int damage = base + ChangeType<int>(static_cast<float>(base) * power);
    const WeaponInfo* weapon = GrenadeFireData.Data();
    const engine::Vector3 dir = GetAtkDir();
    const auto& launch = CharHooks::Get().Fire;
    // Each row of the group launches a projectile with the full damage, so a group of three rows
    // throws three for one grenade counted.
    for (const FireInfo* row : *group) {
        if (row && launch) launch(*this, Center(), dir, damage, 0.0f, weapon, *row, Target.get(), LocalCenter.y);
    }
    const ShellInfo* shell = weapon ? SHELL_INFO::Get(weapon->ShellResource()) : nullptr;
    const auto& eject = CharHooks::Get().CreateShell;
    if (shell && SHELL_INFO::IsShoot(*shell) && eject) eject(*this, *shell, Center(), SortingOrder());
}

// ---- reload ----

void MainChar::Reload(float reloadTime) {
    // A full magazine or a dead character ends this before the magazine drops, so a refused reload
    // leaves no trace.
    if (!IsLive() || GetCurMagAmmo() >= GetMaxMagAmmo()) return;
    const WeaponInfo* weapon = CurWeaponData();
    const ShellInfo* shell = weapon ? SHELL_INFO::Get(weapon->ReloadShellResource()) : nullptr;
    const auto& eject = CharHooks::Get().CreateShell;
    // our reload shells are whole magazines: the empty one drops once
    if (shell && SHELL_INFO::IsReload(*shell) && eject) {
        eject(*this, *shell, GetPointPos(eCharPointType::Gun1), SortingOrder());
    }
    // Ends a reload still running, so there is one routine at a time. It also closes the gauge, so
    // the new gauge is opened only after this.
    StopReload();
    ReloadRoutine = StartCoroutine(_Reload(reloadTime));
    if (const auto& gauge = MainCharHooks::Get().PlayReloadGauge) gauge(*this, reloadTime);
}

engine::Routine MainChar::_Reload(float reloadTime) {
    const eAnimClipType loop = AnimClip_Reload();
    if (loop != eAnimClipType::None) PlayForce(loop, AnimTrackPlay1(), true);
    const eAnimClipType end = AnimClip_ReloadEnd();
    const float endLength = GetClipLength(end);
    // The loop fills the time before the end clip, so both together last the reload time: 2
    // seconds with an end clip of 0.5 leave 1.5 for the loop. This routine handles only clips and
    // sounds; the rounds are moved in EndReload.
    const float lead = reloadTime - endLength;
    const WeaponInfo* weapon = CurWeaponData();
    const std::string endSound = weapon ? weapon->ReloadEndSound() : std::string();
    if (lead > 0.0f) {
        if (weapon && !weapon->ReloadSound().empty()) {
            // Kept so that StopReload can cut the sound when the reload is broken off early.
            reloadSound_ = SoundManager::Inst()->PlayLoopSound(weapon->ReloadSound(), Trans, lead);
        }
        co_await engine::WaitForSeconds{lead};
        PlayOnce(end, AnimTrackPlay1(), 0.1f, 0.0f);
    } else {
        // the end clip is sped up to finish with the reload
        PlayOnce(end, AnimTrackPlay1(), 0.1f, 0.0f);
        // A reload of 0.4 seconds with an end clip of 0.5 plays it at 1.25 times the speed. The
        // tests keep a zero time from being divided by and a zero length from freezing the clip.
        if (reloadTime > 0.0f && endLength > 0.0f) SetSpeed(endLength / reloadTime, AnimTrackPlay1());
    }
    if (!endSound.empty()) SoundManager::Inst()->PlaySound(endSound, Trans);
    // The end clip may still be playing at this point. With the handle cleared, a later StopReload
    // finds nothing running and does not cut it off.
    ReloadRoutine = {};
}

void MainChar::EndReload() {
    if (CurWeaponType == eItemType::SubWeapon) {
        // The sub weapon has no reserve, so its magazine is simply filled.
        CurSubMagAmmo = MaxSubMagAmmo();
        return;
    }
    // Rounds are moved and none are made. With 5 in the gun, 100 in reserve and a magazine of 30,
    // the total of 105 becomes 30 and 75; with a reserve of only 20 it becomes 25 and 0.
    const int total = CurMagAmmo() + CurAmmo();
    SetCurMagAmmo(std::min(MaxMagAmmo(), total));
    SetCurAmmo(total - CurMagAmmo());
}

void MainChar::StopReload() {
    if (ReloadRoutine.IsRunning()) {
        StopCoroutine(ReloadRoutine);
        ReloadRoutine = {};
        // The track is stopped only if a reload was running, since it also carries the swap clips,
        // which must not be cut without cause.
        Stop(AnimTrackPlay1());
    }
    // the loop sound ends with the reload it belongs to
    if (engine::AudioSource* sound = reloadSound_.get()) engine::Destroy(sound->gameObject());
    reloadSound_ = nullptr;
    if (const auto& gauge = MainCharHooks::Get().StopReloadGauge) gauge(*this);
}

// ---- swap ----

void MainChar::SwapWeapon() {
    if (!IsLive()) return;
    // Has to come before the swap: it may stop the first play track, the same one the swap clip is
    // about to start on.
    StopReload();
    SwapWeapon(CurWeaponType == eItemType::Weapon ? eItemType::SubWeapon : eItemType::Weapon);
    UpdateTargetRange();
    PlayForce(AnimClip_Idle(), AnimTrackBase(), true);
}

void MainChar::SwapWeapon(eItemType weaponType) {
    // Other item types are ignored, so a swap leaves either the main or the sub weapon in hand.
    if (weaponType != eItemType::Weapon && weaponType != eItemType::SubWeapon) return;
    CurWeaponType = weaponType;
    if (weaponType == eItemType::SubWeapon) {
        // Settled before the clip is chosen, because a pistol and a blade are drawn with different
        // clips.
        IsPistol = CharSubData() && CharSubData()->SubWeaponType == eSubWeaponType::Gun;
        PlayOnce(IsPistol ? eAnimClipType::Gun_To_Pistol : eAnimClipType::Gun_To_Swd, AnimTrackPlay1(), 0.1f, 0.0f);
        IsGun = false;
    } else {
        // IsPistol still tells what was in hand until now and picks the clip that puts it away, so
        // it is cleared only below.
        PlayOnce(IsPistol ? eAnimClipType::Pistol_To_Gun : eAnimClipType::Swd_To_Gun, AnimTrackPlay1(), 0.1f, 0.0f);
        IsGun = true;
        IsPistol = false;
        // a gun picked up while the sub weapon was in hand shows from now on
        if (const WeaponInfo* weapon = MainFireData.Data()) SetItemSprite(weapon->ItemID());
        UpdateWeaponPart();
    }
    PlayForce(AnimClip_Aim(), AnimTrackAim(), true);
    UpdateLaser();
}

// ---- ammunition changes ----

void MainChar::SetAmmo(int ammo, int mag) {
    SetCurAmmo(ammo);
    SetCurMagAmmo(mag);
    // Tests the magazine in hand, which with the sub weapon out is not the one just set. A weapon
    // with no magazine size asks for nothing.
    if (GetCurMagAmmo() == 0 && GetMaxMagAmmo() > 0) RequestReload();
}

int MainChar::AddAmmo(int count) {
    // Returns what did not fit, so the caller can leave it lying: with a limit of 150 and 140
    // carried, a pick-up of 30 takes 10 and returns 20.
    const int taken = std::min(count, MaxAmmo() - CurAmmo());
    if (taken < 1) return count;
    SetCurAmmo(CurAmmo() + taken);
    EffectCtrl::GetAmmo(this, taken);
    // A gun that had run dry begins to reload as soon as it has a reserve again.
    if (CurWeaponType == eItemType::Weapon && CurMagAmmo() == 0) RequestReload();
    return count - taken;
}

int MainChar::AddGrenade(int count) {
    // The count may be negative to pay a price. Picking up 3 with 4 of 5 carried applies 1 and
    // returns 2; paying 3 with 2 carried applies -2 and returns -1, the part left unpaid.
    int applied = std::min(count, MaxGrenade() - CurGrenade());
    // a pick-up never lowers the stock, and a price never takes more than is carried
    if (count > 0) applied = std::max(0, applied);
    if (count < 0) applied = std::max(applied, -CurGrenade());
    if (applied != 0) {
        SetCurGrenade(CurGrenade() + applied);
        EffectCtrl::GetAmmo(this, applied);
    }
    return count - applied;
}

bool MainChar::SpendAmmo(int price) {
    // All or nothing: if reserve and magazine together fall short, nothing is taken. Both belong
    // to the main weapon, whatever is in hand.
    if (CurAmmo() + CurMagAmmo() < price) return false;
    if (CurAmmo() >= price) {
        SetCurAmmo(CurAmmo() - price);
    } else {
        // The reserve pays first and the magazine covers the rest: a price of 50 with 30 in
        // reserve and 25 in the gun leaves 25 - 20 = 5. The reserve is set to zero only
        // afterwards, because this line still reads it.
        SetCurMagAmmo(CurMagAmmo() - (price - CurAmmo()));
        SetCurAmmo(0);
    }
    EffectCtrl::GetAmmo(this, -price);
    return true;
}

// ---- SP items ----

bool MainChar::IsSPUseRemain() const { return spUseRoutine_.IsRunning(); }

bool MainChar::PlaySPUse(const ItemInfo* itemData, float playTime) {
    // One item at a time: while the timer of the last one runs, another is refused, and the caller
    // learns this from the false.
    if (!IsLive() || IsSPUseRemain() || !itemData) return false;
    switch (itemData->ItemSubType) {
        case eItemSubType::SPUseBombing:
            if (const auto& bomber = MainCharHooks::Get().SpawnBomber) {
                // Without a valid target the bombing goes to a point 2 units above the character.
                bomber(IsValidTarget() ? Target->Trans->position() : Trans->position() + engine::Vector3(0.0f, 2.0f, 0.0f));
            }
            break;
        case eItemSubType::SPUseXTos: MainFireData.EnableXTos(true); break;
        default: break;
    }
    // With no play time there is neither gauge nor timer, so the next item can be used at once.
    if (playTime > 0.0f) {
        if (const auto& gauge = MainCharHooks::Get().PlaySPGauge) gauge(*this, itemData->Icon(), playTime);
        spUseRoutine_ = StartCoroutine(_SPUse(itemData, playTime));
    }
    return true;
}

engine::Routine MainChar::_SPUse(const ItemInfo* itemData, float playTime) {
    // Copied before the wait, so the item row is not read again once the time is over.
    const eItemSubType subType = itemData->ItemSubType;
    co_await engine::WaitForSeconds{playTime};
    if (subType == eItemSubType::SPUseXTos) MainFireData.EnableXTos(false);
    // Clearing the handle makes IsSPUseRemain false and lets the next item be used.
    spUseRoutine_ = {};
}
