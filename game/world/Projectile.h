#pragma once
// Projectile: the base of every shot that is not a spawned monster. It carries the shot's
// rows (weapon, fire pattern, projectile), its shooter and target, and lives either as a
// melee strike that stands still for its duration or as a flight stepped once per physics
// step; it fires follow-up patterns during and after its flight, explodes, pushes back and
// records what it damaged. Bullet (Bullet.h) adds the three ways of flying.
//
// Life: pooled. Init (reset, set-up from the rows; removed at once when a row or the
// shooter is missing, after which SetHeight and Play do nothing), Play, the melee stand or
// the flight, EndMove (explosion and end-of-flight follow-up), Remove (back to the pool).
// A hit may end it earlier: Hit removes it unless it pierces or explodes.
//
// Time: the flight and the stand run in the projectile's own FixedUpdate and Update (no
// routine, so a shot allocates nothing once its pools are warm). The first flight step
// runs in Play with elapsed 0; each physics step after it adds the game time since the
// last one, and the first step whose elapsed time exceeds the duration ends the flight. A
// flight that leaves the stage's area (SetArea) is removed there. Update serves only the
// stand and follow-up fire still to come: a flight without them has it switched off (every
// life from the pool starts with it on, in its place of that spawn).
//
// Ownership: the projectile owns its visual copy (Resource, a pooled template named by the
// row's Image in upper case; parked under the shot between lives and kept by the next life
// that shows the same picture) and its follow-up patterns; the rows are shared table rows;
// the shooter, the target and the victims are held by generation-checked pool handles, so
// a character reused from the pool is never taken for the one the shot knew.

#include <memory>
#include <string>
#include <vector>

#include "data/EnumsWeapon.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector3.h"
#include "engine/object/PoolRef.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Time.h"
#include "world/BaseObject.h"
#include "world/FireData.h"

namespace engine {
class SortingGroup;
class Transform;
}  // namespace engine
class BaseChar;
class FireInfo;
// the names a projectile row gives a shot's visual, effects and sounds (Projectile.cpp)
struct ProjectileRowNames;
class ProjectileInfo;
class WeaponInfo;

class Projectile : public BaseObject {
public:
    // ---- the shot ----
    int Damage = 0;
    // flight direction, unit length
    engine::Vector3 Dir;
    // the shooter's control (narrows the spread)
    float Control = 0.0f;
    // units per second; 0 makes it a melee strike
    float Speed = 10.0f;
    float CritChance = 0.0f;
    float CritDamage = 1.0f;
    // height of the shot above its ground point
    float GroundHeight = 0.0f;
    std::unique_ptr<FireProjectileData> AddFireData;    // fired during the flight
    std::unique_ptr<FireProjectileData> ExAddFireData;  // fired when it ends or explodes
    engine::Vector3 GroundDir;
    engine::Vector3 GroundFrom;
    engine::Vector3 GroundTo;
    // sorting offset from the shooter's height
    int AddOrder = 0;
    // speed gained so far from acceleration
    float Accel = 0.0f;
    engine::Ref<engine::Transform> Resource;
    engine::PoolRef<engine::Transform> MyShadow;
    engine::Vector3 From;
    engine::Ref<engine::SortingGroup> SG;
    std::vector<engine::Ref<engine::SortingGroup>> ChildSGList;

    // the rows and the people (none when unset; the shooter and the target read as none
    // once they went back to their pools)
    const WeaponInfo* WeaponData() const { return weaponData_; }
    void SetWeaponData(const WeaponInfo* data) { weaponData_ = data; }
    const FireInfo* FireData() const { return fireData_; }
    const ProjectileInfo* ProjectileData() const { return projectileData_; }
    BaseChar* Owner() const { return owner_.get(); }
    void SetOwner(BaseChar* owner);
    BaseObject* Target() const { return target_.get(); }
    void SetTarget(BaseObject* target) { target_ = target; }

    // ---- the stage's area: bgRect grown by one unit on every side ----
    static void SetArea(const engine::Rect& bgRect);
    static const engine::Rect& Area() { return area_; }
    // no area: flights end by their duration alone (tests, scenes without a map)
    static void ClearArea();

    // ---- read-only properties of the rows ----
    engine::Vector3 GroundPos() const;
    bool Piercing() const;
    bool IsExplosion() const;
    bool IsGroundDmg() const;
    bool IsFireProjectile() const;
    bool IsExFireProjectile() const;
    eProjectileMoveType MoveType() const;
    // the blast's outer range in units (IsExploRangeMax hundredths; 0.01 without a row)
    float ExploRange() const;
    float MovePower() const { return Speed + Accel; }
    bool IsMelee() const { return Speed == 0.0f; }
    bool IsGrenade() const;

    // ---- life ----
    using BaseObject::Init;
    void Init(BaseChar* owner, const engine::Vector3& pos, const engine::Vector3& dir, int damage, float control,
              const WeaponInfo* weaponData, const FireInfo* fireData, BaseObject* target);
    // Lifts the shot above its ground point (its shadow stays on the ground); itself.
    Projectile* SetHeight(float height);
    // Starts the stand or the flight; sorting takes the offset from the shooter's height.
    virtual void Play(bool sorting);
    // Stops everything, resets, parks the visual under the shot, gives the shadow back, then itself.
    void Remove() override;
    // final: a new life's look may take the rotation another shot was turned to for the same
    // direction, which is what this gives
    void SetRot(float rot) final { BaseObject::SetRot(rot); }
    // final: a flight step sorts its shot without a virtual call
    void SetSortingLayer(int layer) final;
    void SetSortingOrder(int order) final;
    virtual void SetAlpha(float a) { (void)a; }

    // ---- impact (called by the receivers of the characters) ----
    // the damage at that point: the blast's inner or outer share for an explosion
    int GetDamage(const engine::Vector3& targetPos) const;
    // told by the character it damaged: push, hit effect and sound, then gone unless it
    // pierces or explodes (then the victim is recorded)
    virtual void Hit(BaseObject* hitTarget);
    void Knockback(BaseObject* hitTarget);
    virtual engine::Vector3 GetKnockbackDir(BaseObject* hitTarget) const;
    // whether it already damaged obj (a piercing shot forgets a victim after 1 s)
    virtual bool IsDamaged(const BaseObject* obj) const;
    void AddDamaged(BaseObject* obj);
    // the end of the flight or the stand: the blast, the end-of-flight follow-up, removal
    void EndMove();
    void PlayExplosionEff();

protected:
    // ---- hooks of the kinds of projectile ----
    virtual void ResetData();
    virtual void InitData();
    virtual void UpdateMove(float elapsed, float duration) {
        (void)elapsed;
        (void)duration;
    }
    virtual void RemoveObj();

    // helpers of the kinds of flight
    void UpdateLook();
    bool UpdatRotate();
    // The plain step: along Dir at MovePower, spun when the row spins, the shadow alongside.
    void MoveStraight();
    // Whether every step of the flight Play starts is MoveStraight (asked once, by Play): the
    // flight then takes it in place, without the kind's UpdateMove.
    virtual bool FliesStraight() const { return false; }
    // inline, as the length of a step: every flight step of every shot asks
    [[gnu::always_inline]] void UpdateMoveShadow() {
        if (engine::Transform* shadow = MyShadow.get()) {
            shadow->Translate(GroundDir * (StepLength() * (Speed + Accel)), true);
        }
    }
    float StepLength() const { return engine::Time::fixedDeltaTime(); }

    void OnAwake() override;
    void FixedUpdate() override;
    void Update() override;

private:
    enum class Life { Idle, Melee, Flight };
    struct Victim {
        engine::PoolRef<BaseObject> obj;
        float until;  // game time it is forgotten at (infinity: never)
    };

    void UpdatePosition();
    // the stand's end or follow-up fire is still to come
    bool NeedsUpdate() const { return life_ == Life::Melee || firing_; }
    // the ground point under the shot when it stands at position
    engine::Vector3 GroundAt(const engine::Vector3& position) const;
    void InitSG();
    // the visual of the picture: the parked one when it shows it, else one from the pool
    engine::Transform* TakeVisual(const std::string& name);
    void PlaceOnSideLayer();
    // the sorting of a shot whose ground point is ground
    void UpdateSorting(bool sorting, const engine::Vector3& ground);
    void UpdateAccel(float elapsed);
    void StepFlight();
    void UpdateFire();

    static inline engine::Rect area_;
    // the area's edges as a flight step compares with them: a shot stays while left <= x <
    // right and bottom <= y < top; without an area they are not numbers, so every shot stays
    struct Bounds {
        float left, right, bottom, top;
    };
    static constexpr float kNoEdge = __builtin_nanf("");
    static inline Bounds bounds_{kNoEdge, kNoEdge, kNoEdge, kNoEdge};

    const WeaponInfo* weaponData_ = nullptr;
    const FireInfo* fireData_ = nullptr;
    const ProjectileInfo* projectileData_ = nullptr;
    // the names of projectileData_, set and cleared with it
    const ProjectileRowNames* names_ = nullptr;
    engine::PoolRef<BaseChar> owner_;
    engine::PoolRef<BaseObject> target_;
    // the visual parked at the shot's last removal (reads absent once the pool took it for
    // another shot) and its pool template
    engine::PoolRef<engine::Transform> parked_;
    std::string visualName_;
    // Remove reset the shot and nothing sets it up again until its next Init: that Init
    // only marks it live again
    bool resetByRemove_ = false;
    // DamagedOjbs: the victims, by handle
    std::vector<Victim> damaged_;

    Life life_ = Life::Idle;
    float elapsed_ = 0.0f;
    float last_ = 0.0f;
    float started_ = 0.0f;         // game time the stand began
    double playedAtStep_ = -1.0;   // the physics step Play ran inside, if any
    bool playedInStep_ = false;    // playedAtStep_ names one, not yet passed by a step
    // how every step of the flight Play started moves the shot, chosen by Play from the kind
    // and the row: the kind's UpdateMove, MoveStraight, or a glide (MoveStraight of a row that
    // neither speeds up nor spins, for a shot without a shadow, which only the set-up gives:
    // the move alone)
    enum class Move : unsigned char { Glide, Straight, Kind };
    Move move_ = Move::Kind;
    // follow-up fire during the flight
    bool firing_ = false;
    float fireFrom_ = 0.0f;
    // the direction UpdateLook last turned the shot to, and the local rotation that gave
    struct Look {
        bool known = false;
        engine::Vector3 dir;
        engine::Quaternion rotation;
    };
    Look look_;
};
