#pragma once
// MainChar: the character the player steers through a stage, a battle character on the
// player's side (team 1). Beyond the base it carries three weapons (the main gun, a sub
// weapon fixed by the character: a pistol or a sword, and grenades) with their magazines and
// reserve, reloads and swaps, special-use (SP) items, the job, mastery, equipment, skin and
// pet records whose options add up to its stats, a body and a head rig drawn through a render
// texture, an invincibility blink after a hit, and the parachute drop-in at a stage's start.
//
// Life: made from its template (RegisterTemplate, "MainChar") by the character registry and
// set up once with SetByData(record) when the stage scene starts; kept inactive until the
// stage flow starts _MoveFall; kept between stages. Remove releases the render texture.
//
// Numbers: nothing is stored; every stat getter sums, on each read, the options of the worn
// items, the job, the mastery row, the running buffs, the collections and training, and the
// pet (GetValue). The mastery row and the job records change only at UpdateWeaponMastery and
// UpdateJob.
//
// Drawing: the two skeletons live on the object layer "MainChar", which a camera of the
// character's own (Cam) draws into its render texture (RT); the picture (Img) stands on the
// character. The stage's main camera must leave the "MainChar" layer out.
//
// What it needs of windows, chat and the stage flow goes through MainCharHooks. While set up
// it is the item-box popup's player (UIPopupItemBoxHooks::MainChar), answers the run's option
// totals (PlayDataHooks::MainCharOption) and the weapon table's magazine count.

#include <memory>
#include <string>

#include "characters/BaseChar.h"
#include "data/EnumsItem.h"
#include "data/EnumsLive.h"
#include "engine/object/ListenerList.h"
#include "engine/object/Ref.h"
#include "profile/UserChar.h"
#include "ui/UIPopupItemBoxHooks.h"
#include "world/FireData.h"

namespace engine {
class AudioSource;
class Camera;
class LineRenderer;
class Material;
class PointLight;
class RenderTexture;
class Shader;
class SkeletonAnimation;
class Sprite;
class SpriteRenderer;
}  // namespace engine
class CharInfo;
class ItemInfo;
class SkillInfo;
class TargetRange;
class ReloadDialog;
class SPUseDialog;
class UpgradeJobInfo;
class WeaponMasteryInfo;

class MainChar final : public BaseChar, public IItemBoxPlayer {
public:
    // the render texture's side in pixels, and the world units it covers
    static constexpr int kRTSize = 512;
    static constexpr float kRTWorldSize = 2.56f;
    // the blink's hidden and shown phases, seconds
    static constexpr float kBlinkHidden = 0.1f;
    static constexpr float kBlinkShown = 0.15f;
    // the drop-in's flight, seconds
    static constexpr float kFallTime = 3.0f;
    // the invincibility a revival grants, seconds
    static constexpr float kRevivalInvincibleTime = 3.0f;
    // the laser's colour while a target is set
    static const engine::Color kLaserTargetColor;

    // The template "MainChar": the character with its bullet receiver, tag "main", the
    // render-texture camera and picture, the laser sight, the point light (off until the
    // night turns it on) and the shaders; idempotent.
    static void RegisterTemplate();
    // A new player character from the template under parent (none: the scene root).
    static MainChar* Create(engine::Transform* parent);

    // ---- rig (see MainCharRig.cpp) ----
    engine::Ref<engine::SkeletonAnimation> AnimHead;
    engine::Ref<engine::Transform> AimBody, AimHead;
    engine::Ref<engine::Transform> Muzzle, Optic, Stock, Mag, Grip, Pistol, PistolMuzzle;
    engine::Ref<engine::Transform> Point_Shoot, Point_Shell;
    engine::Ref<engine::LineRenderer> Laser;
    // the light the character carries at night (the stage hands it to DayNightEffects)
    engine::Ref<engine::PointLight> PointLight;
    float WinkTime = 0.0f;
    engine::Ref<engine::Camera> Cam;
    // the picture of the render texture on the character
    engine::Ref<engine::SpriteRenderer> Img;
    const engine::Shader* ShaderDef = nullptr;
    const engine::Shader* ShaderOutline = nullptr;
    engine::SkeletonAnimation* AnimBody() const { return Anim; }
    engine::RenderTexture* RT() const { return rt_.get(); }
    engine::Material* RT_Mat() const { return rtMat_.get(); }

    // ---- records ----
    UserChar UserCharData;
    const CharInfo* CharData = nullptr;
    const ItemInfo* HelmetData = nullptr;
    const ItemInfo* BodyData = nullptr;
    const ItemInfo* SkinData = nullptr;
    const ItemInfo* PetData = nullptr;
    FireData GrenadeFireData;
    FireData SubFireData;
    const SkillInfo* SkillData = nullptr;
    const SkillInfo* JobSkillData = nullptr;
    const UpgradeJobInfo* UpgradeJobData = nullptr;
    const WeaponMasteryInfo* WeaponMasteryData = nullptr;
    // standing within a barrier dome: hits are ignored
    bool EnabledBarrier = false;
    // the current map lets the character slide (the stage flow copies the map's flag)
    bool EnableSlide = false;

    // ---- weapon state ----
    int CurSubMagAmmo = 0;
    bool IsGun = true;
    bool IsPistol = false;
    engine::Coroutine ReloadRoutine;
    // the reload gauge and the special item's timer over the character (made by the gauges' hooks)
    engine::PoolRef<::ReloadDialog> ReloadDialog;
    engine::PoolRef<::SPUseDialog> SPUseDialog;
    // the level-up badges' listener of this life
    engine::ListenerHandle LvUpListener;
    eItemType CurWeaponType = eItemType::Weapon;
    float MoveFootTime = 0.0f;

    // ---- set-up ----
    // builds the character from the saved record: rows, stats, rig, weapons and ammunition
    void SetByData(const UserChar& data);
    using BaseChar::SetByData;
    void Remove() override;

    // ---- identity ----
    int TeamID() const override { return 1; }
    bool IsEnemy() const override { return false; }
    float ShadowScale() const override { return 1.4f; }
    std::string CharId() const override;
    std::string CharName() const override;
    float SearchRadius() const { return AtkRange(); }
    bool UseSkin() const { return SkinData != nullptr; }

    // ---- clips of the weapon in hand ----
    eAnimClipType AnimClip_Aim() const;
    eAnimClipType AnimClip_Run() const override;
    eAnimClipType AnimClip_Walk() const override;
    eAnimClipType AnimClip_Idle() const override;
    eAnimClipType AnimClip_Atk() const override;
    eAnimClipType AnimClip_Dmg01() const override;
    eAnimClipType AnimClip_Dmg02() const override;
    eAnimClipType AnimClip_Die01() const override;
    eAnimClipType AnimClip_Die02() const override;
    eAnimClipType AnimClip_Die03() const override;
    eAnimClipType AnimClip_Reload() const;
    eAnimClipType AnimClip_ReloadEnd() const;

    // ---- damage, death, kills ----
    using BaseChar::OnDamage;
    bool OnDamage(BaseObject* attacker, int damage, bool crit, bool grenade) override;
    // starts (or extends) the invincibility blink for duration seconds
    void SetInvincible(float duration);
    // back to life (the stage flow's revival): full health, the revival's invincibility, the
    // idle and aim clips again
    void Revival();
    void OnDie(BaseObject* attacker, bool crit, bool grenade, float delay) override;
    void OnKilled(BaseObject* dead) override;
    void OnAttackExplosion(Projectile* projectile, int killCount) override;
    void OnChangedHP() override;
    void AddBuff(const BuffData& buff) override;
    void SetTarget(BaseObject* target) override;
    void Look(const engine::Vector3& dir) override;

    // ---- equipment found in a stage ----
    void SetItem(const DropItemBoxData& data) override;
    // BodyData's or HelmetData's id, the weapon in hand's id; empty otherwise
    std::string GetItemID(eItemType itemType) const override;
    void SetBody(const std::string& id);
    void SetHelmet(const std::string& id);

    // ---- stats (see MainCharStats.cpp) ----
    // The option sum of one type over the chosen sources; an int is rounded half to even.
    template <typename T>
    T GetValue(eOptionType optionType, bool isItem, bool isJob, bool isMastery, bool isBuff, bool isCollection,
               bool isPet) const;
    float GetFireRate() const override;
    float GetReloadTime() const override;
    int GetDamage() const override;
    float GetCritChance() const override;
    float GetCritDamage() const override;
    float GetRange() const override;
    float GetControl() const override;
    float GetDefense() const override;
    int GetMaxMagazine() const override;
    float MobilityRate() const override;
    float GetFoodEffect() const;
    int MaxGrenade() const;
    // maximum health from the row, stat-up points and options; full fills health
    void UpdateHP(bool full);
    void UpdateWeaponMastery();
    void UpdateJob();
    void UpdateTargetRange();

    // ---- weapons and ammunition (see MainCharWeapon.cpp) ----
    int CurAmmo() const { return curAmmo_.Get(); }
    void SetCurAmmo(int value) { curAmmo_ = value; }
    int CurMagAmmo() const { return curMagAmmo_.Get(); }
    void SetCurMagAmmo(int value) { curMagAmmo_ = value; }
    int CurGrenade() const { return curGrenade_.Get(); }
    void SetCurGrenade(int value) { curGrenade_ = value; }
    int MaxMagAmmo() const;
    int MaxAmmo() const;
    int MaxSubMagAmmo() const;
    // the magazine in hand (a melee sub weapon always holds 1)
    int GetCurMagAmmo() const;
    void SetCurMagAmmoInHand(int value);
    int GetMaxMagAmmo() const;
    bool IsRemainAmmo() const;
    bool NeedReload() const;
    bool IsMeleeInHand() const;
    const WeaponInfo* CurWeaponData() const override;
    FireData& CurFireData() { return CurWeaponType == eItemType::SubWeapon ? SubFireData : MainFireData; }
    void SetWeapon(const std::string& weaponID, bool isInit) override;
    bool Atk(bool force) override;
    bool FireBullet() override;
    void FireGrenade();
    void OnHited(BaseObject* hited) override;
    void Reload(float reloadTime);
    void EndReload();
    void StopReload();
    bool IsReloading() const { return ReloadRoutine.IsRunning(); }
    void SwapWeapon();
    void SwapWeapon(eItemType weaponType);
    void SetAmmo(int ammo, int mag);
    // adds reserve; gives back the part that did not fit
    int AddAmmo(int count);
    // adds (or, negative, removes) grenades; gives back count minus what was applied
    int AddGrenade(int count);
    // pays rounds as a price, reserve first; false (nothing changed) when they do not cover it
    bool SpendAmmo(int price);
    bool PlaySPUse(const ItemInfo* itemData, float playTime);
    // an SP item counts down
    bool IsSPUseRemain() const;

    // ---- rig (see MainCharRig.cpp) ----
    void InitRT();
    void ResetRT();
    void UpdateWink();
    void OnAngry();
    void EnableHelmet(bool enabled);
    void UpdateSkin();
    void SetItemSprite(const std::string& itemId);
    void UpdateItemSprite();
    void UpdateWeaponPart();
    void SetWeaponAccPos(const WeaponInfo* row);
    void SetSubWeaponAccPos(const WeaponInfo* row);
    static void SetAccPos(engine::Transform* transform, const engine::Vector3& position);
    void UpdateLaser();
    void UpdateLaserColor();
    // the laser's line from the muzzle along the aim, each frame
    void UpdateLaserLine();
    // both skeletons' alpha (the blink)
    void SetAlpha(float alpha);
    void SetFlip(bool flip) override;
    void SetSortingOrder(int order) override;
    void SetSpeed(float speed, int layer) override;
    using BaseChar::PlayForce;
    using BaseChar::PlayOnce;
    void PlayForce(const std::string& clip, int layer, bool loop) override;
    void PlayOnce(const std::string& clip, int layer, float mixDuration, float delay) override;
    void Stop(int layer) override;
    void StopAll() override;
    void SetSkin(const std::string& skinName) override;
    void EnableSlot(eSlotType type, bool enabled) override;
    using BaseChar::SetColor;
    void SetColor(const engine::Color& color) override;
    void CreateBuffEffect(const std::string& effectName, float duration) override;

    // ---- frame ----
    void OnUpdate() override;
    virtual void UpdateMoveFootSound();
    // the drop-in from above the view onto the current position
    engine::Routine _MoveFall();

    // ---- the item-box popup's player ----
    const WeaponInfo* HeldWeapon() const override { return MainFireData.Data(); }
    int Ammo() const override { return CurAmmo(); }
    int Magazine() const override { return CurMagAmmo(); }
    BaseObject* Body() override { return this; }
    engine::Vector3 Position() const override;

protected:
    void Init() override;
    void InitChar() override;
    void LoadCollider() override;
    using BaseChar::LoadAnim;
    void LoadAnim() override;
    void LoadEvent() override;
    void LoadAnimPoint() override;
    void LoadDialog() override;
    void UpdateData() override;
    void DestoryAttached() override;
    void FixedUpdate() override;
    engine::Routine _PlayBuffCritchance(float duration) override;
    engine::Routine _PlayBuffDefence(float duration) override;

private:
    engine::Routine _Invincible();
    engine::Routine _GameOver(float delay);
    engine::Routine _Reload(float reloadTime);
    engine::Routine _SPUse(const ItemInfo* itemData, float playTime);
    void RequestReload();
    // how far above its ground shadow the character is (the drop-in lowers it to 0)
    void SetShadowHeight(float height);
    void ShakeCamera(const WeaponInfo* weapon) const;
    void ChatAdd(eLiveCondition condition, std::vector<std::string> values) const;
    // the hooks of the run state, the popup and the weapon table answered by this character
    void InstallHooks();

    Masked<int> curAmmo_;
    Masked<int> curMagAmmo_;
    Masked<int> curGrenade_;
    // the SP item counting down
    engine::Coroutine spUseRoutine_;
    // the reload's loop sound, stopped with the reload
    engine::Ref<engine::AudioSource> reloadSound_;
    std::unique_ptr<engine::RenderTexture> rt_;
    std::shared_ptr<engine::Material> rtMat_;
    std::unique_ptr<engine::Sprite> rtSprite_;
    engine::Transform* parachute_ = nullptr;
    // the attack-range circle under the character; none without a pool
    engine::PoolRef<TargetRange> targetRange_;
};
