#include "world/Projectile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_map>

#include "characters/BaseChar.h"
#include "core/ProjectLayers.h"
#include "core/RecentByBits.h"
#include "core/UtilGeometry.h"
#include "data/COMMON_INFO.h"
#include "data/DataManager.h"
#include "data/FIRE_INFO.h"
#include "data/PROJECTILE_INFO.h"
#include "data/SOUND_INFO.h"
#include "data/records/FireInfo.h"
#include "data/records/ProjectileInfo.h"
#include "data/records/WeaponInfo.h"
#include "engine/base/Mathf.h"
#include "engine/base/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "world/BulletCollider.h"
#include "world/CameraEffector.h"
#include "world/GameUtil.h"
#include "world/ObjectManager.h"
#include "world/ObjectPool.h"
#include "world/PlayEffect.h"
#include "world/ShotHooks.h"
#include "world/SortingLayerUtil.h"

namespace {

using engine::Vector3;

constexpr float kTiny = 0.00001f;
// a piercing shot may hit the same victim again after this long
constexpr float kPierceForget = 1.0f;

}  // namespace

// The names a projectile row gives its visual, effects and sounds, read out of the masked
// row once per row and table set, so a shot spawned again reads no masked text.
struct ProjectileRowNames {
    std::string Visual;  // the Image in upper case: the visual's pool template
    std::string HitFX, HitSound, ExplosionFX, ExplosionSound;
    // What every copy of the visual template holds, learnt from the first copy spawned (the
    // copies of one template have the same parts), so a respawn searches none of them.
    struct VisualParts {
        bool known = false;
        bool particlesOnly = false;  // particles and no sprite anywhere below it
        bool sortingGroups = false;  // a sorting group anywhere below it
    };
    mutable VisualParts parts;
};

namespace {

using RowNames = ProjectileRowNames;

// A fire row's projectile row and that row's names.
struct FireRow {
    const ProjectileInfo* projectile = nullptr;
    const RowNames* names = nullptr;
};

// What was learnt from the rows of the current table set: a projectile row's names, and
// the projectile row a fire row names (found by its masked id in the projectile table)
// with its names (the nodes of the names stay where they are while the set lasts).
struct RowCache {
    std::unordered_map<const ProjectileInfo*, RowNames> names;
    std::unordered_map<const FireInfo*, FireRow> projectiles;
    unsigned generation = 0;

    void Clear() {
        names.clear();
        projectiles.clear();
    }
};

RowCache& Rows() {
    static RowCache rows;
    if (rows.generation != DataManager::Generation()) {
        rows.Clear();
        rows.generation = DataManager::Generation();
    }
    return rows;
}

// templates are registered anew after a reset: what their copies hold is learnt again
const engine::RegisteredReset resetRows([] { Rows().Clear(); });

const RowNames& NamesOf(const ProjectileInfo& row) {
    auto [it, added] = Rows().names.try_emplace(&row);
    if (added) {
        RowNames& names = it->second;
        names.Visual = row.Image();
        for (char& c : names.Visual) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        names.HitFX = row.HitFX();
        names.HitSound = row.HitSound();
        names.ExplosionFX = row.ExplosionFX();
        names.ExplosionSound = row.ExplosionSound();
    }
    return it->second;
}

// The local rotations a look set lately, by the bits of the direction it turned to: the
// rotation is a function of those bits alone, so a shot set up to a direction one of these
// shots took (the shots of a pattern mostly leave the same few ways) takes it without the
// angle and its quaternion. Bits, not values: a direction of -0 turns the other way round.
using LookMemo = RecentByBits<Vector3, engine::Quaternion, 4>;

LookMemo& Looks() {
    static LookMemo looks;
    return looks;
}

// FIRE_INFO::GetProjectile and its names, once per fire row and table set (none stays none)
const FireRow& RowOf(const FireInfo& fire) {
    auto [it, added] = Rows().projectiles.try_emplace(&fire);
    if (added) {
        FireRow& row = it->second;
        row.projectile = FIRE_INFO::GetProjectile(&fire);
        if (row.projectile) row.names = &NamesOf(*row.projectile);
    }
    return it->second;
}

}  // namespace

// ---- rows and people ----

void Projectile::SetOwner(BaseChar* owner) {
    owner_ = owner;
    PlaceOnSideLayer();
}

// The shot's trigger (on its visual) lies on its side's shot layer, which only the other
// side's receivers listen to.
void Projectile::PlaceOnSideLayer() {
    engine::Transform* visual = Resource.get();
    const BaseChar* owner = Owner();
    if (visual && owner) visual->gameObject()->SetLayer(ProjectLayers::ShotLayer(owner->TeamID()));
}

bool Projectile::Piercing() const { return projectileData_ && projectileData_->Piercing; }
bool Projectile::IsExplosion() const { return projectileData_ && projectileData_->IsExplosion; }
bool Projectile::IsGroundDmg() const { return projectileData_ && projectileData_->IsGroundDmg; }
bool Projectile::IsFireProjectile() const { return projectileData_ && projectileData_->IsFireProjectile; }
bool Projectile::IsExFireProjectile() const { return projectileData_ && projectileData_->IsExFireProjectile; }

eProjectileMoveType Projectile::MoveType() const {
    return projectileData_ ? projectileData_->MoveType : eProjectileMoveType::Straight;
}

float Projectile::ExploRange() const {
    return projectileData_ ? static_cast<float>(projectileData_->IsExploRangeMax()) * 0.01f : 0.01f;
}

bool Projectile::IsGrenade() const { return weaponData_ && weaponData_->WeaponType == eWeaponType::GRENADE; }

Vector3 Projectile::GroundPos() const { return GroundAt(Trans->position()); }

Vector3 Projectile::GroundAt(const Vector3& position) const { return position - Vector3(0.0f, GroundHeight, 0.0f); }

// ---- area ----

void Projectile::SetArea(const engine::Rect& bgRect) {
    area_ = engine::Rect(bgRect.x - 1.0f, bgRect.y - 1.0f, bgRect.width + 2.0f, bgRect.height + 2.0f);
    bounds_ = {area_.xMin(), area_.xMin() + area_.width, area_.yMin(), area_.yMin() + area_.height};
}

void Projectile::ClearArea() {
    area_ = {};
    bounds_ = {kNoEdge, kNoEdge, kNoEdge, kNoEdge};
}

// ---- set-up ----

void Projectile::OnAwake() {
    BaseObject::OnAwake();
    damaged_.reserve(8);
    // room for every picture's name, so taking another picture later allocates nothing
    visualName_.reserve(32);
}

void Projectile::ResetData() {
    BaseObject::Init();
    Speed = 10.0f;
    CritChance = 0.0f;
    CritDamage = 1.0f;
    GroundHeight = 0.0f;
    Dir = Vector3::zero();
    Control = 0.0f;
    weaponData_ = nullptr;
    fireData_ = nullptr;
    projectileData_ = nullptr;
    names_ = nullptr;
    owner_.Reset();
    target_.Reset();
    Damage = 0;
    AddFireData.reset();
    ExAddFireData.reset();
    GroundDir = GroundFrom = GroundTo = Vector3::zero();
    AddOrder = 0;
    Accel = 0.0f;
    damaged_.clear();
    From = Vector3::zero();
    if (!SG) SG = gameObject()->GetComponent<engine::SortingGroup>();
    if (SG) SG->SetEnabled(true);
    ChildSGList.clear();
    life_ = Life::Idle;
    firing_ = false;
    look_.known = false;
}

void Projectile::Init(BaseChar* owner, const Vector3& pos, const Vector3& dir, int damage, float control,
                      const WeaponInfo* weaponData, const FireInfo* fireData, BaseObject* target) {
    if (resetByRemove_) {
        BaseObject::Init();
    } else {
        ResetData();
    }
    resetByRemove_ = false;
    owner_ = owner;
    SetPos(pos);
    Dir = dir;
    Damage = damage;
    Control = control;
    weaponData_ = weaponData;
    fireData_ = fireData;
    const FireRow* row = fireData ? &RowOf(*fireData) : nullptr;
    projectileData_ = row ? row->projectile : nullptr;
    names_ = row ? row->names : nullptr;
    target_ = target;
    InitData();
    SetAlpha(1.0f);
}

void Projectile::InitData() {
    BaseChar* owner = Owner();
    if (owner == nullptr || fireData_ == nullptr || projectileData_ == nullptr) {
        Remove();
        return;
    }
    const ProjectileInfo& row = *projectileData_;
    CritChance = owner->GetCritChance();
    CritDamage = owner->GetCritDamage();
    Damage = engine::Mathf::RoundToInt(fireData_->ProjectileDmgRate * static_cast<float>(Damage));
    const ::CharStatData* stat = owner->CharStatData();
    Speed = row.Speed * ((stat ? stat->ProjectileSpeed : 0.0f) + 1.0f);
    SetScale(row.Scale);
    if (Speed != 0.0f) {
        const float a = FIRE_INFO::GetAngle(fireData_, Control);
        Dir = Util::TurnZ(fireData_->IsFixAngle ? Vector3::up() : Dir, a);
    } else {
        // a melee strike stands Range hundredths of a unit ahead of the fire point
        const float r = weaponData_ ? static_cast<float>(weaponData_->Range()) : 0.0f;
        SetPos(Trans->position() + Dir * (r * 0.01f));
    }

    const RowNames& names = *names_;
    Resource = TakeVisual(names.Visual);
    if (engine::Transform* visual = Resource.get()) {
        engine::GameObject* go = visual->gameObject();
        RowNames::VisualParts& parts = names.parts;
        if (!parts.known) {
            parts.particlesOnly = !go->GetComponentInChildren<engine::SpriteRenderer>(true) &&
                                  go->GetComponentInChildren<engine::ParticleSystem>(true);
            parts.sortingGroups = go->GetComponentInChildren<engine::SortingGroup>(true) != nullptr;
            parts.known = true;
        }
        if (parts.particlesOnly) visual->SetLocalScale({0.4f, 0.4f, 0.4f});
        if (auto* collider = ObjectPool::ComponentOf<engine::Collider>(visual)) collider->SetEnabled(row.IsCollision);
        PlaceOnSideLayer();
        if (parts.sortingGroups) InitSG();
    }
    if (row.IsFireProjectile) AddFireData = FireProjectileData::Create(row.AddFireID());
    if (row.IsExFireProjectile) ExAddFireData = FireProjectileData::Create(row.ExAddFireID());
    if (row.IsShadow) {
        const auto& shadow = ShotHooks::Get().CreateShadow;
        const float s = row.ShadowScale;
        if (shadow) MyShadow = shadow({s, s, s}, Trans->position());
    }
    UpdateLook();
    UpdatePosition();
}

engine::Transform* Projectile::TakeVisual(const std::string& name) {
    if (engine::Transform* parked = parked_.get()) {
        parked_.Reset();
        if (visualName_ == name && parked->parent() == Trans) {
            // placed as a spawn places it, then enabled where a spawned one would be
            parked->SetLocalPosition(Vector3::zero());
            parked->SetLocalRotation(engine::Quaternion::identity());
            parked->SetLocalScale(Vector3::one());
            ObjectPool::Unpark(parked);
            return parked;
        }
        ObjectPool::Despawn(parked);
    }
    visualName_ = name;
    return ObjectPool::Spawn(name, Vector3::zero(), engine::Quaternion::identity(), Vector3::one(), Trans);
}

void Projectile::UpdatePosition() {
    const Vector3 at = Trans->position();
    // A fire point at the origin is turned into a vector of zeros (a finite direction gives
    // a finite rotation), and a zero added to a coordinate that is not itself a zero leaves
    // it as it is: the shot stays where it stands, without the rotation.
    const Vector3& location = fireData_->Location;
    const bool unmoved = location.x == 0.0f && location.y == 0.0f && location.z == 0.0f && std::isfinite(Dir.x) &&
                         std::isfinite(Dir.y) && std::isfinite(Dir.z) && std::isfinite(at.x) && std::isfinite(at.y) &&
                         at.x != 0.0f && at.y != 0.0f;
    SetPos(unmoved ? at : at + FIRE_INFO::GetLocation(*fireData_, Dir));
}

// Groups of the visual on the object layer follow the projectile's order; the others keep
// their own.
void Projectile::InitSG() {
    std::vector<engine::SortingGroup*> groups;
    Resource->gameObject()->GetComponentsInChildren<engine::SortingGroup>(groups, true);
    if (groups.empty()) return;
    if (SG) SG->SetEnabled(false);
    const int objectLayer = SortingLayerUtil::OBJECT_ID();
    for (engine::SortingGroup* group : groups) {
        if (group->sortingLayerID() == objectLayer) ChildSGList.emplace_back(group);
    }
}

Projectile* Projectile::SetHeight(float height) {
    if (Removed) return this;
    GroundHeight = height;
    if (projectileData_ && projectileData_->IsShadow) {
        GroundFrom = GroundPos();
        if (engine::Transform* shadow = MyShadow.get()) shadow->SetPosition(GroundFrom);
    }
    return this;
}

// ---- life ----

void Projectile::Play(bool sorting) {
    if (Removed || projectileData_ == nullptr) return;
    // where the shot stands until its first step (nothing before it moves the shot)
    const Vector3 at = Trans->position();
    UpdateSorting(sorting, GroundAt(at));
    if (IsMelee()) {
        life_ = Life::Melee;
        started_ = engine::Time::time();
        SetSortingOrder(GameUtil::CalSortingOrder(GroundAt(at)));
    } else {
        life_ = Life::Flight;
        elapsed_ = 0.0f;
        last_ = engine::Time::time();
        playedAtStep_ = engine::Time::inFixedTimeStep() ? engine::Time::fixedTime() : -1.0;
        playedInStep_ = playedAtStep_ >= 0.0;
        From = at;
        GroundFrom = GroundAt(at);
        GroundDir = Dir;
        GroundTo = GroundFrom + Dir * (Speed * projectileData_->Duration);
        const ProjectileInfo& row = *projectileData_;
        if (!FliesStraight()) {
            move_ = Move::Kind;
        } else {
            const bool bare = row.Accel == 0.0f && row.Rotate == 0.0f && MyShadow.get() == nullptr;
            move_ = bare ? Move::Glide : Move::Straight;
        }
    }
    if (projectileData_->IsFireProjectile) {
        firing_ = true;
        fireFrom_ = engine::Time::time();
        UpdateFire();
    }
    SetFrameHooksOn(kUpdateHook, NeedsUpdate());
    if (life_ == Life::Flight) StepFlight();
}

void Projectile::UpdateSorting(bool sorting, const Vector3& ground) {
    if (sorting) {
        if (const BaseChar* owner = Owner()) AddOrder = engine::Mathf::RoundToInt(owner->Height() * 1000.0f);
    }
    // SetSorting's two setters, the shot's own
    SetSortingLayer(SortingLayerUtil::OBJECT_ID());
    SetSortingOrder(GameUtil::CalSortingOrder(ground));
}

void Projectile::FixedUpdate() {
    if (life_ != Life::Flight) return;
    const float now = engine::Time::time();
    // Play inside this very step already made the step's move
    if (playedInStep_) {
        if (static_cast<double>(engine::Time::fixedTime()) == playedAtStep_) return;
        playedInStep_ = false;
    }
    elapsed_ += now - last_;
    last_ = now;
    StepFlight();
}

// Inline in the physics step's hook and in Play: every flying shot takes one a step.
[[gnu::always_inline]] inline void Projectile::StepFlight() {
    const float duration = projectileData_->Duration;
    if (elapsed_ > duration) {
        EndMove();
        return;
    }
    if (move_ == Move::Glide) {
        Trans->Translate(Dir * (StepLength() * MovePower()), true);
    } else {
        UpdateAccel(elapsed_);
        if (move_ == Move::Straight) {
            MoveStraight();
        } else {
            UpdateMove(elapsed_, duration);
            if (life_ != Life::Flight) return;  // removed by its move
        }
    }
    const Vector3 p = Trans->position();
    if (p.x < bounds_.left || p.x >= bounds_.right || p.y < bounds_.bottom || p.y >= bounds_.top) {
        Remove();
        return;
    }
    SetSortingOrder(GameUtil::CalSortingOrder(GroundAt(p)));
}

void Projectile::UpdateAccel(float elapsed) {
    const ProjectileInfo& row = *projectileData_;
    if (row.Accel != 0.0f && row.AccelStartTime <= elapsed && elapsed < row.AccelEndTime) {
        Accel += StepLength() * row.Accel;
    }
}

void Projectile::Update() {
    if (life_ == Life::Melee && engine::Time::time() - started_ >= projectileData_->Duration) {
        EndMove();
        return;
    }
    if (firing_) {
        UpdateFire();
        if (!NeedsUpdate()) SetFrameHooksOn(kUpdateHook, false);
    }
}

// One group every FireTime seconds while a looping shot lives, one group once otherwise;
// a loop fires at most one group a frame.
void Projectile::UpdateFire() {
    const ProjectileInfo& row = *projectileData_;
    const float now = engine::Time::time();
    if (row.FireTime > 0.0f && now - fireFrom_ < row.FireTime) return;
    firing_ = row.IsLoopFIre;
    fireFrom_ = now;
    ObjectManager::FireProjectile(this, AddFireData.get());
}

void Projectile::Remove() {
    StopAllCoroutines();
    ResetData();
    RemoveObj();
    BaseObject::Remove();
    resetByRemove_ = true;
}

// The visual stays under the shot, parked (inactive, at a new life): the shot's next life
// takes it again when its row shows the same picture.
void Projectile::RemoveObj() {
    if (engine::Transform* visual = Resource.get()) {
        ObjectPool::Park(visual);
        parked_ = visual;
    }
    Resource = nullptr;
    if (engine::Transform* shadow = MyShadow.get()) ObjectPool::Despawn(shadow);
    MyShadow.Reset();
}

void Projectile::SetSortingLayer(int layer) {
    if (SG) SG->SetSortingLayerID(layer);
}

void Projectile::SetSortingOrder(int order) {
    if (SG) SG->SetSortingOrder(order + AddOrder);
    for (const engine::Ref<engine::SortingGroup>& group : ChildSGList) {
        if (group) group->SetSortingOrder(order + AddOrder);
    }
}

// ---- look ----

void Projectile::UpdateLook() {
    if (projectileData_ && projectileData_->IsFireFixRotate) return;
    // The same direction gives the same angle and so the same rotation: while the shot still
    // holds the one set for it, setting it again would change nothing.
    if (look_.known && std::memcmp(&look_.dir, &Dir, sizeof Dir) == 0 &&
        std::memcmp(&look_.rotation, &Trans->localRotation(), sizeof look_.rotation) == 0) {
        return;
    }
    if (!look_.known) {
        // a new life: the memo of recent looks may know the direction
        if (const engine::Quaternion* seen = Looks().Find(Dir)) {
            Trans->SetLocalRotation(*seen);
            look_ = {true, Dir, *seen};
            return;
        }
    }
    float angle;
    if (Dir.magnitude() < kTiny) {
        angle = Dir.x >= 0.0f ? 0.0f : 180.0f;
    } else {
        angle = std::atan2(Dir.y, Dir.x) * engine::Mathf::Rad2Deg;
    }
    const bool fresh = !look_.known;
    SetRot(angle);
    look_ = {true, Dir, Trans->localRotation()};
    if (fresh) Looks().Add(look_.dir, look_.rotation);
}

// Inline in the flight step (nine in ten shots fly straight); a flight step's, so the row is there.
[[gnu::always_inline]] void Projectile::MoveStraight() {
    Trans->Translate(Dir * (StepLength() * MovePower()), true);
    if (projectileData_->Rotate != 0.0f) UpdatRotate();
    UpdateMoveShadow();
}

bool Projectile::UpdatRotate() {
    if (projectileData_ == nullptr || projectileData_->Rotate == 0.0f) return false;
    const float rotate = Dir.x <= 0.0f ? -projectileData_->Rotate : projectileData_->Rotate;
    Trans->Rotate(Vector3(0.0f, 0.0f, -1.0f) * (StepLength() * rotate * 50.0f));
    return true;
}

// ---- impact ----

int Projectile::GetDamage(const Vector3& targetPos) const {
    float rate = 1.0f;
    if (IsExplosion()) {
        const float d = Vector3::Distance(Trans->position(), targetPos);
        rate = d <= static_cast<float>(projectileData_->IsExploRangeMin()) * 0.01f ? projectileData_->IsExploDmgMax
                                                                                    : projectileData_->IsExploDmgMin;
    }
    return engine::Mathf::RoundToInt(rate * static_cast<float>(Damage));
}

void Projectile::Hit(BaseObject* hitTarget) {
    Knockback(hitTarget);
    if (projectileData_ != nullptr) {
        const RowNames& names = *names_;
        const Vector3 pos = Trans->position();
        if (!names.HitSound.empty()) SOUND_INFO::Play(names.HitSound, pos, 1.0f);
        if (!names.HitFX.empty()) {
            float scale = projectileData_->HitFXScale;
            if (hitTarget && !hitTarget->IsLive()) scale *= COMMON_INFO::GetValue<float>("LAST_HITFX_SCALE");
            const Vector3 at = hitTarget ? hitTarget->Trans->position() : pos;
            if (PlayEffect* fx = PlayEffect::Create(names.HitFX, ObjectManager::Node(), false)) {
                fx->SetPos(pos).SetScale(scale).SetDir(Dir).SetSortingOrder(GameUtil::CalSortingOrder(at) + 100);
            }
        }
        if (Piercing() || IsExplosion()) {
            AddDamaged(hitTarget);
            return;
        }
    }
    Remove();
}

void Projectile::Knockback(BaseObject* hitTarget) {
    // a weapon that pushes by 0 pushes nobody, whatever their resistance: no cast
    if (weaponData_ == nullptr || weaponData_->KnockBack_Power == 0.0f) return;
    auto* target = dynamic_cast<BaseChar*>(hitTarget);
    if (target == nullptr) return;
    const float power = weaponData_->KnockBack_Power * (1.0f - target->GetResistKnockBack());
    if (!(power > 0.0f)) return;
    const Vector3 dir = GetKnockbackDir(hitTarget);
    target->Knockback(dir.magnitude() < kTiny ? Vector3::zero() : dir.normalized(), power, weaponData_->KnockBack_Time);
}

Vector3 Projectile::GetKnockbackDir(BaseObject* hitTarget) const {
    const Vector3 at = Trans->position();
    if (IsExplosion() && hitTarget && hitTarget->Trans->position() != at) return hitTarget->Trans->position() - at;
    return Dir;
}

bool Projectile::IsDamaged(const BaseObject* obj) const {
    if (obj == nullptr || damaged_.empty()) return false;
    const float now = engine::Time::time();
    for (const Victim& victim : damaged_) {
        if (victim.obj == obj && now < victim.until) return true;
    }
    return false;
}

void Projectile::AddDamaged(BaseObject* obj) {
    if (obj == nullptr || IsDamaged(obj)) return;
    // a forgotten record of the same victim is taken again rather than added twice
    std::erase_if(damaged_, [obj](const Victim& v) { return v.obj == obj || !v.obj; });
    const float until = Piercing() ? engine::Time::time() + kPierceForget : std::numeric_limits<float>::infinity();
    damaged_.push_back({obj, until});
}

void Projectile::EndMove() {
    if (IsExplosion()) {
        bool hit = false;
        int kills = 0;
        {
            BulletCollider::BlastVictims victims(this);
            kills = victims.Resolve(this, hit);
        }
        BaseChar* owner = Owner();
        if (kills > 0 && owner) owner->OnAttackExplosion(this, kills);
        PlayExplosionEff();
    }
    ObjectManager::FireProjectile(this, ExAddFireData.get());
    SetAlpha(0.0f);
    Remove();
}

void Projectile::PlayExplosionEff() {
    if (!IsExplosion()) return;
    const ProjectileInfo& row = *projectileData_;
    const RowNames& names = *names_;
    const Vector3 pos = Trans->position();
    if (!names.ExplosionFX.empty()) {
        if (PlayEffect* fx = PlayEffect::Create(names.ExplosionFX, ObjectManager::Node(), false)) {
            fx->SetPos(pos).SetScale(row.ExplosionFXScale).SetSortingOrder(GameUtil::CalSortingOrder(GroundPos()));
        }
    }
    if (!names.ExplosionSound.empty()) SOUND_INFO::Play(names.ExplosionSound, pos, 1.0f);
    const auto& mainChar = ShotHooks::Get().MainChar;
    if (BaseChar* player = mainChar ? mainChar() : nullptr) {
        const float power = PROJECTILE_INFO::GetCamSPower(row, Vector3::Distance(pos, player->Trans->position()));
        if (power > 0.0f) CameraEffector::Play(eCameraEffectType::Shake, power, row.CamSDuration);
    }
}
