#pragma once
// BaseChar: the base of every character that fights in a stage (the player character,
// monsters and bosses, pets and the barrier, boxes and objects). It turns its table rows
// into a live character: its rig, clip roles, slots and points, hit points and stat block;
// it aims at and faces its target, attacks through a fire-rate gate, fires its weapon's
// pattern when the attack clip raises "shoot" or "slash", takes damage with a red flash and
// a damage clip, dies after its death clip and credits the kill; it walks inside the
// stage's walkable rectangle, dashes, is knocked back, carries timed buffs and is tinted by
// the product of its colour layers.
//
// Life: a pooled object, taken from the pool by the character registry and set up again
// with SetByData each time. A subclass sets CharStatData and CharSubData first. SetByData
// runs, in this order: Init; InitChar; LoadData (LoadInventory, LoadCollider, LoadAnimClip,
// LoadAnimSlot, LoadAnim, LoadEvent, LoadItemData, LoadAnimPoint, LoadDialog, LoadShadow);
// UpdateData; face right on the Object sorting layer; ResetChar. Every load step is a
// virtual hook; none of them runs from a constructor.
//
// Time: every timed behaviour (aim turn, dash, knockback, curve moves, colour layers, buff
// visuals) is a routine on the character's own object, on game time, so it stops when the
// character goes back to the pool. Animation tracks: 0 walking, idle and death, 1 aiming,
// 2 attack, damage, heal and reload, 3 dash rolls (the AnimTrack* hooks).
//
// Subclasses that override one overload of OnDamage, SetColor, Play or LoadAnim bring the
// others back with a using-declaration (the compiler warns otherwise).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "characters/Shadow.h"
#include "characters/eCharPointType.h"
#include "core/EnumUtil.h"
#include "core/SecureConverter.h"
#include "data/ChangeType.h"
#include "data/EnumsLook.h"
#include "data/EnumsWeapon.h"
#include "engine/base/AnimationCurve.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"
#include "engine/object/PoolRef.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "profile/ItemData.h"
#include "world/AnimObject.h"
#include "world/BuffData.h"
#include "world/CharStatData.h"
#include "world/FireData.h"

namespace engine {
class CapsuleCollider;
class SkeletonData;
class Transform;
}  // namespace engine
class BulletCollider;
class CharSlotInfo;
class CharSubInfo;
class Projectile;
class WeaponInfo;

// The visual kind of a buff, read from the buff's effect name (BaseChar::BuffType).
ONAIR_ENUM(BaseCharBuffType, BUFF_FIRERATE = 0, BUFF_MOBILITY, BUFF_CRITCHANCE, BUFF_CONTROL, BUFF_DEFENCE)

class BaseChar : public AnimObject {
public:
    using BuffType = BaseCharBuffType;

    // One colour layer: its colour and the routine that ends it.
    class CharColor {
    public:
        engine::Color c = engine::Color::white();
        engine::Coroutine Routine;
    };

    // the distance of a dash roll, in world units
    static constexpr float kDashDistance = 2.33f;
    // how long the red flash of a hit stays
    static constexpr float kDamageFlashTime = 0.1f;
    // the colour layer of the damage flash
    static constexpr int kDamageColorLayer = 0;

    // ---- shared state of every character ----
    // The global character lock: while set, subclasses skip their per-frame logic.
    static inline bool Locked = false;
    // The walkable rectangle of the stage (see SetMoveRect).
    static inline engine::Rect MoveRect;
    // Bg shrunk by one unit on every side.
    static void SetMoveRect(const engine::Rect& bg);
    // Locked off and no walkable rectangle (a new stage scene, tests).
    static void ResetShared();

    // ---- plain state, read and written by the stage systems ----
    FireData MainFireData;
    std::vector<ItemData> Inventory;
    // the character's key in the stage registry
    std::int64_t Id = 0;
    // per-character permission to run the per-frame logic (subclasses test it)
    bool IsUpdate = true;
    engine::Ref<engine::CapsuleCollider> CharCollider;
    engine::Ref<BulletCollider> Comp_BulletCollider;
    // the current target; reads as none once the target went back to its pool
    engine::PoolRef<BaseObject> Target;
    int HP = 100;
    int MaxHP = 100;
    // the current attack direction: a unit vector or zero
    engine::Vector3 AtkDir;
    // dropping in or playing its spawn presentation
    bool IsSpawning = false;
    bool IsMoving = false;
    bool IsDash = false;
    bool IsAIMoving = false;
    // set on the player character only: its shoot button is held
    std::function<bool()> UnderAttack;
    // game time of the last attack that passed the gate
    float StartAtk = 0.0f;
    // invincible while this is not earlier than the game time
    float InvincibleTime = 0.0f;
    // an attack clip runs while this is later than the game time
    float AtkAnimTime = 0.0f;
    std::vector<BuffData> Buffs;
    engine::Vector2 LastMoveDir;
    // shares of the walking speed taken away (the player manages the first; nothing sets the second)
    float MobilityReverseValue = 0.0f;
    float SlowRate = 0.0f;

    const ::CharStatData* CharStatData() const { return charStatData_ ? &*charStatData_ : nullptr; }
    void SetCharStatData(std::optional<::CharStatData> data) { charStatData_ = std::move(data); }
    const CharSubInfo* CharSubData() const { return charSubData_; }
    void SetCharSubData(const CharSubInfo* data) { charSubData_ = data; }

    // ---- world object ----
    float Radius() const override;
    float Height() const override;
    engine::Bounds GetBounds() const override;
    bool IsTargetable() const override { return true; }
    bool IsLive() const override { return HP > 0; }
    bool IsLiveChar() const override { return IsLive(); }
    // The shadow back to its pool, the attached pieces released, the rig destroyed and the
    // object back to the pool; running colour layers and buffs end with it.
    void Remove() override;

    // ---- set-up ----
    void SetByData();
    // set-up of the animation preview: the rig straight from its data, no rows read
    void SetByTool(std::shared_ptr<const engine::SkeletonData> asset);
    void LoadToolAnim(std::shared_ptr<const engine::SkeletonData> asset);
    void LoadTool() {}
    void LoadAnimClip();
    // An empty name and a role already present are ignored: the first row of a role wins.
    void AddAnimClip(eAnimClipType type, const std::string& clipName);
    void LoadAnimSlot();
    void LoadAimAxis(float height);

    // ---- animation by clip role (a role without a clip plays nothing, length 0) ----
    using AnimObject::GetClipLength;
    using AnimObject::Play;
    using AnimObject::PlayForce;
    using AnimObject::PlayOnce;
    const std::string* GetAnimClip(eAnimClipType type) const;
    // the rig's animation of the role's clip (nullptr: no clip, no rig, or the rig lacks it)
    const engine::Animation* GetRoleAnimation(eAnimClipType type);
    bool HasAnimClip(eAnimClipType type) const { return GetAnimClip(type) != nullptr; }
    void Play(eAnimClipType type, int track, bool loop);
    void PlayForce(eAnimClipType type, int track, bool loop);
    void PlayOnce(eAnimClipType type, int track, float mixDuration, float delay);
    float GetClipLength(eAnimClipType type) const;

    // ---- slots and points ----
    const CharSlotInfo* GetSlotData(eSlotType type) const;
    std::optional<std::string> GetSlotName(eSlotType type) const;
    engine::Transform* GetPoint(eCharPointType type) const;
    // the point's world position, or the character's own position without the point
    engine::Vector3 GetPointPos(eCharPointType type) const;
    // the Shoot1 point for BoneGun1, Shoot2 for BoneGun2, the character's own transform
    // otherwise (and for a missing point)
    engine::Transform* GetPoint(eFireBone bone) const;
    engine::Vector3 GetShootPoint(eFireBone bone) const;
    engine::Vector3 GetShellPoint(eFireBone bone) const;
    engine::Transform* Aim() const { return aim_.get(); }
    engine::Transform* AimAxis() const { return aimAxis_.get(); }
    engine::Vector3 GunPos() const { return gunPos_; }
    // the ground shadow following the character (none before LoadShadow or without a pool)
    Shadow* GetShadow() const { return MyShadow.get(); }

    // ---- aim and direction ----
    void ResetAim();
    void RotateAim(engine::Transform* target, const engine::Vector3& offset, bool checkFlip, float delay, bool force);
    void UpdateAim();
    void SetAim(const engine::Vector3& dir);
    void SetAtkDir(const engine::Vector3& dir) { AtkDir = dir; }
    engine::Vector3 GetAtkDir();
    engine::Vector3 GetCurDir() const;
    // (1, 0, 0) facing right (rig flipped), (-1, 0, 0) facing left
    engine::Vector3 GetCurFlip() const;
    bool IsPlayRotateAim() const { return isPlayRotateAim_; }

    // ---- attack ----
    // the fire-rate gate: passes (and restarts) when a fire rate has passed since the last
    // attack, or with force
    bool ConfirmAtkDelay(bool force);
    // the gate opens again delay seconds from now
    void SetAtkDelay(float delay);
    void SetAtkAnimTime(float animTime);
    bool IsAtkAnim() const;
    // one shot group of the pattern from this character; false when it hands out none
    bool Fire(FireData& data);

    // ---- damage and hit points ----
    void PlayDmgAnim(int track);
    // the projectile receiver's entry: the hit applied by the attacker's rules, then the
    // projectile told that it hit
    virtual void OnDamage(Projectile* projectile, int damage, bool crit);
    bool OnDamage(BaseObject* attacker, int damage, bool crit, bool grenade) override;
    void AddHP(int add);
    // full: HP = max; otherwise a raised maximum adds its rise and a lower one caps HP
    void SetHP(int max, bool full);
    bool IsMaxHP() const { return HP == MaxHP; }
    // HP / MaxHP; 0 while MaxHP is 0
    float HPRate() const;
    bool IsValidTarget() const;

    // ---- items ----
    // wears the item in place of the one of its slot kind
    void AddItem(const std::string& itemID);
    void DelItem(eSlotType type);
    const ItemData* GetEquipedItem(eSlotType type) const;

    // The sum over the running buffs of each buff's first option of that type.
    template <typename T>
    T GetBuffValue(eOptionType type) const;

    // ---- motion ----
    // the stat block's mobility; 3 without one
    float Mobility() const;
    void UpdateMoveFlip(float dirX, bool lockFlip);
    void SetSlowRate(float rate) { SlowRate = rate; }
    // a dash roll along dir, refused while dead or dashing
    void MoveDash(const engine::Vector3& dir);
    // replaces a running knockback
    void Knockback(const engine::Vector3& dir, float power, float playTime);
    void MoveAI(const engine::AnimationCurve& curve, const engine::Vector3& dir);

    // ---- buffs and colours ----
    void UpdateBuff();
    void PlayBuffEffect(const std::string& effectName, float duration);
    // replaces the layer; the tint is the product of every layer's colour
    void SetColor(const engine::Color& color, int layer, float duration);
    void UpdateCharColor();
    const std::map<int, CharColor>& ColorLayers() const { return colorDic_; }

    // ---- hooks: weapons and stats (in the base: the stat block plus the weapon row) ----
    virtual const WeaponInfo* CurWeaponData() const;
    virtual float AtkRange() const { return GetRange() * 0.01f; }
    virtual bool IsInvincible() const;
    // seconds between attacks: weapon rate (1 without a weapon) x (1 - stat FireRate); 0
    // without a stat block
    virtual float GetFireRate() const;
    virtual float GetReloadTime() const;
    virtual int GetDamage() const;
    virtual float GetCritChance() const;
    virtual float GetCritDamage() const;
    virtual float GetRange() const;
    virtual float GetControl() const;
    virtual float GetDefense() const;
    virtual int GetMaxMagazine() const;
    virtual float GetResistStopping() const;
    virtual float GetResistKnockBack() const;
    virtual float GetResistKnockDown() const;
    virtual float MobilityRate() const;
    virtual void SetWeapon(const std::string& weaponID, bool isInit);

    // ---- hooks: identity ----
    virtual int Level() const { return level_; }
    virtual void SetLevel(int level) { level_ = level; }
    // the stat block's id; empty without one
    virtual std::string CharID() const;
    virtual bool IsEnemy() const;
    bool IsMain() const { return !IsEnemy(); }
    virtual bool IsBox() const { return false; }
    virtual std::string CharId() const { return {}; }
    virtual std::string CharName() const { return {}; }

    // ---- hooks: attack ----
    virtual void SetTarget(BaseObject* target);
    // one attack through the gate: the attack clip, effect and sound; the shots leave on the
    // clip's "shoot" or "slash" event
    virtual bool Atk(bool force);
    // The attack clip fitted to the fire rate; gives its play time. A clip longer than the
    // rate plays sped up to end with it (mix rate x 0.5); otherwise it plays at its own
    // speed (mix 0.1). A rate at or below 0 cannot be fitted: the clip plays at its own
    // speed and its length is the play time.
    virtual float PlayAtkAnim(float fireRate, eAnimClipType clipType);
    virtual float GetAnimTime(float fireRate, eAnimClipType clipType) const;
    virtual bool FireBullet();
    virtual void UpdateAtkAim(bool force);
    virtual void UpdateAtkDir();

    // ---- hooks: damage and death ----
    // kill credit: tells a "char" or "main" battle character attacker OnKilled
    virtual void OnDie(BaseObject* attacker, bool crit, bool grenade, float delay);
    virtual void OnKilled(BaseObject* dead) { (void)dead; }
    virtual void OnAttackExplosion(Projectile* projectile, int killCount) {
        (void)projectile;
        (void)killCount;
    }
    virtual void OnChangedHP() {}
    virtual void OnHeal(int heal);
    virtual void OnCameraIn() {}

    // ---- hooks: buffs ----
    virtual void AddBuff(const BuffData& buff);
    virtual void RemoveBuff(const BuffData& buff);
    virtual void CreateBuffEffect(const std::string& effectName, float duration);

    // ---- hooks: motion ----
    // walks along dir (the stick's direction) this frame, inside the walkable rectangle
    virtual void Move(const engine::Vector2& dir, bool lockFlip);
    virtual void ChangeMoveDir(const engine::Vector2& dir) { (void)dir; }
    virtual void StartMove();
    virtual void StopMove();
    virtual void Look(const engine::Vector3& dir) { (void)dir; }
    virtual void EndDashPos(const engine::Vector3& dir) { (void)dir; }
    virtual void EndDash(const engine::Vector3& dir);
    virtual void UpdateKnockbackMove(const engine::Vector3& step);
    // clamps the position into the walkable rectangle
    virtual void AdjustPos();
    virtual void PlayMoveSound() {}
    virtual void StopMoveSound() {}

    // ---- hooks: the rig and its tracks ----
    virtual int AnimTrackBase() const { return 0; }
    virtual int AnimTrackAim() const { return 1; }
    virtual int AnimTrackPlay1() const { return 2; }
    virtual int AnimTrackPlay2() const { return 3; }
    virtual eAnimClipType AnimClip_Walk() const { return eAnimClipType::Walk; }
    virtual eAnimClipType AnimClip_Run() const { return eAnimClipType::Run; }
    virtual eAnimClipType AnimClip_Idle() const { return eAnimClipType::Idle; }
    virtual eAnimClipType AnimClip_Atk() const { return eAnimClipType::Atk; }
    virtual eAnimClipType AnimClip_Dmg01() const { return eAnimClipType::Dmg01; }
    virtual eAnimClipType AnimClip_Dmg02() const { return eAnimClipType::Dmg02; }
    virtual eAnimClipType AnimClip_Die01() const { return eAnimClipType::Die01; }
    virtual eAnimClipType AnimClip_Die02() const { return eAnimClipType::Die02; }
    virtual eAnimClipType AnimClip_Die03() const { return eAnimClipType::Die03; }
    // shows the slot row's attachment, or clears the slot; nothing for a kind the set lacks
    virtual void EnableSlot(eSlotType type, bool enabled);
    // draws the tint: the rig's red, green and blue (its alpha is left alone)
    virtual void SetColor(const engine::Color& color);

    // ---- hooks: set-up and frame ----
    // resets target, movement and the attack gate (running routines go on)
    virtual void ResetChar();
    // releases what a subclass attached; must be safe to call twice
    virtual void DestoryAttached() {}
    virtual void InitChar();
    virtual void LoadData();
    virtual void LoadCollider();
    virtual void LoadDialog() {}
    virtual void LoadShadow();
    virtual void UpdateData() {}
    virtual void UpdateWeaponLevel() {}
    virtual void LoadInventory() {}
    virtual void LoadItemData() {}
    using AnimObject::LoadAnim;
    // the rig of the skeleton row, wearing the look row's skin
    virtual void LoadAnim();
    // binds "shoot" and "slash" to FireBullet
    virtual void LoadEvent();
    // the aim pivot, the aim point and the named points
    virtual void LoadAnimPoint();
    // the per-frame logic; the base expires buffs
    virtual void OnUpdate() { UpdateBuff(); }
    // acts only while alive: the base handler, then the bound action
    void OnEvent(engine::TrackEntry& entry, const engine::EventData& event) override;

protected:
    void Update() override { OnUpdate(); }

    // routines a subclass may replace
    virtual engine::Routine _PlayBuffCritchance(float duration);
    virtual engine::Routine _PlayBuffDefence(float duration);
    virtual engine::Routine _MoveAI(engine::AnimationCurve curve, engine::Vector3 dir);
    virtual engine::Routine _Dash(engine::Vector3 dir);

    // a subclass that builds its own points sets the aim point and the gun offset
    void SetAimPoint(engine::Transform* aim) { aim_ = aim; }
    void SetGunPos(const engine::Vector3& gunPos) { gunPos_ = gunPos; }

    // The clips at their role's value, read by every Play: the name (empty: no clip for the
    // role) and, once a Play asked, the rig's animation of that name in the rig data
    // clipsRig_. The data is held, so no other rig's data takes its address while these
    // answers are kept; another rig on the character asks again.
    struct RoleClip {
        std::string name;
        bool found = false;
        const engine::Animation* animation = nullptr;
    };
    std::vector<RoleClip> AnimClips;
    std::shared_ptr<const engine::SkeletonData> clipsRig_;
    std::unordered_map<eSlotType, const CharSlotInfo*> AnimSlotDic;
    std::unordered_map<std::string, std::function<void()>> EventDic;
    std::unordered_map<eCharPointType, engine::Ref<engine::Transform>> PointDic;
    engine::PoolRef<Shadow> MyShadow;
    engine::Coroutine KnockbackCroutine;
    engine::Coroutine RotateAimRoutine;

private:
    engine::Routine _RotateAim(engine::Ref<engine::Transform> target, engine::Vector3 offset, bool checkFlip,
                               float delay);
    engine::Routine _Knockback(engine::Vector3 dir, float power, float playTime);
    engine::Routine _SetColor(int layer, float duration);
    // the stat block, logged once (with the step) when a set-up step needs one that is missing
    const ::CharStatData* RequireStats(const char* step) const;
    // the character's pooled effect of that name under the effect node, following fireBone
    void PlayWeaponEffect(const std::string& effectName, eFireBone bone, bool underCharacter);

    std::optional<::CharStatData> charStatData_;
    const CharSubInfo* charSubData_ = nullptr;
    Masked<int> level_{1};
    engine::Ref<engine::Transform> aim_;
    engine::Ref<engine::Transform> aimAxis_;
    engine::Vector3 gunPos_;
    bool isPlayRotateAim_ = false;
    std::map<int, CharColor> colorDic_;
};

template <typename T>
T BaseChar::GetBuffValue(eOptionType type) const {
    float sum = 0.0f;
    for (const BuffData& buff : Buffs) {
        for (const OptionData& option : buff.Options) {
            if (option.OptionType != type) continue;
            sum += option.Value;
            break;
        }
    }
    if constexpr (std::is_same_v<T, float>) {
        return sum;
    } else {
        return ChangeType<T>(sum);
    }
}
