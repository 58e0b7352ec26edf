/*
 * Moves one pooled shot along its path, a step at a time, by its row's MoveType. ResetData and
 * InitData clear and prepare the state of a flight, and UpdateMove sends each step to the
 * straight, guided or thrown motion. A thrown flight takes its progress from the stage's curve and
 * its shape from Lerp, with a second, flat arc beside it whose height sizes the shadow. A guided
 * flight keeps a search timer and asks ShotHooks for enemies while it has no valid target.
 */
#include "world/Bullet.h"

#include <algorithm>
#include <cmath>

#include "characters/BaseChar.h"
#include "core/ProjectLayers.h"
#include "core/UtilGeometry.h"
#include "data/records/ProjectileInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "world/ObjectManager.h"
#include "world/ObjectPool.h"
#include "world/ShotHooks.h"

namespace {

using engine::Vector3;

constexpr float kTiny = 0.00001f;
// a guided shot without a target looks for one this often
constexpr float kFindInterval = 0.1f;

// v.magnitude() < kTiny ? zero : v.normalized(), with the one length normalized would take again
Vector3 Unit(const Vector3& v) {
    const float length = v.magnitude();
    return length > kTiny ? v / length : Vector3::zero();
}

// the enemies a guided shot may turn to, found in turn by every shot
std::vector<BaseChar*>& Found() {
    // One list for all shots keeps its capacity from search to search. A search clears it first,
    // so nothing may rely on what it held before.
    static std::vector<BaseChar*> list;
    return list;
}

}  // namespace

Bullet* Bullet::Create(BaseChar* owner, const Vector3& pos, const Vector3& dir, int damage, float control,
                       const WeaponInfo* weaponData, const FireInfo* fireData, BaseObject* target) {
    Bullet* bullet = ObjectPool::Spawn<Bullet>(pos, ObjectManager::Node(), false);
    if (bullet == nullptr) return nullptr;
    bullet->Init(owner, pos, dir, damage, control, weaponData, fireData, target);
    return bullet;
}

Vector3 Bullet::Lerp(const Vector3& a, const Vector3& b, float t, float p) {
    const Vector3 d = b - a;
    const float length = d.magnitude();
    // A path of no length gets a zero direction instead of a division by zero; the curve's points
    // then practically coincide with a.
    const Vector3 n = length <= kTiny ? Vector3::zero() : d / length;
    // The cosine shrinks the bow as the path steepens and turns negative for a leftward path,
    // where side points down, so the bow still goes up. From (0, 0) to (6, 0) with p = 1, h is 6 x
    // 1 / 3 = 2, the control points are (2, 2) and (4, 2), and the curve is 1.5 high halfway.
    const float h = length * p / 3.0f * std::cos(Util::GetAngle(Vector3::right(), n) * engine::Mathf::Deg2Rad);
    const Vector3 side(-n.y, n.x, 0.0f);
    const Vector3 c1 = a + d / 3.0f + side * h;
    const Vector3 c2 = a + d * (2.0f / 3.0f) + side * h;
    return Util::BezierCurve(a, c1, c2, b, t);
}

const engine::AnimationCurve* Bullet::Curve() const {
    // A missing holder and a curve without keys both count as none. MoveThrow and UpdateSimulation
    // use the result unchecked, so UpdateMove has to test it before calling them.
    const GameData* data = curve_.get();
    return data && data->CurveThrowMove.length() > 0 ? &data->CurveThrowMove : nullptr;
}

void Bullet::ResetData() {
    switch (MoveType()) {
        // Drops the holder kept from an earlier flight; InitDataThrow fetches the current one.
        case eProjectileMoveType::Throw: curve_ = nullptr; break;
        case eProjectileMoveType::Guided:
            FindTime = 0.0f;
            FindRange = 100.0f;
            break;
        case eProjectileMoveType::Straight: break;
    }
    Projectile::ResetData();
}

void Bullet::InitData() {
    Projectile::InitData();
    if (Removed) return;
    if (MoveType() == eProjectileMoveType::Throw) InitDataThrow();
}

void Bullet::InitDataThrow() {
    curve_ = GameData::Inst();
    if (Curve() == nullptr) {
        engine::Log::Once(engine::LogLevel::Warning, "bullet:no-throw-curve",
                          "a thrown shot in a stage without a throw curve (GameData CurveThrowMove) flies straight");
    }
    // a flat run of the same length, always to the right, at the height of the launch
    SimulationTo = GroundPos() + Vector3::right() * (Speed * ProjectileData()->Duration);
}

// a straight row only: a thrown shot without its curve flies straight as well, but it looks
// for the curve at every step
bool Bullet::FliesStraight() const { return MoveType() == eProjectileMoveType::Straight; }

// a flight step always has its projectile row
void Bullet::UpdateMove(float elapsed, float duration) {
    switch (ProjectileData()->MoveType) {
        case eProjectileMoveType::Straight: MoveStraight(); break;
        case eProjectileMoveType::Guided: MoveGuided(elapsed); break;
        case eProjectileMoveType::Throw:
            if (Curve() != nullptr) {
                MoveThrow(elapsed, duration);
            } else {
                MoveStraight();
            }
            break;
    }
}

void Bullet::MoveGuided(float elapsed) {
    // The step goes along the direction left by the step before, so a turn made below first shows
    // in the next step.
    Trans->Translate(Dir * (StepLength() * MovePower()), true);
    const ProjectileInfo& row = *ProjectileData();
    if (row.GuidedStartTime <= elapsed && elapsed < row.GuidedEndTime) {
        BaseObject* target = Target();
        if (target != nullptr && target->IsValid()) {
            const Vector3 d = Unit(target->Center() - Trans->position());
            // A shot right on its target's centre has no direction towards it and keeps its own.
            if (d != Vector3::zero()) {
                Dir = Util::TurnZ(Dir, Util::TurnToward(Dir, d, row.GuidedAngle));
                GroundDir = Dir;
            }
            Turn();
        } else {
            const float now = engine::Time::time();
            // ResetData puts FindTime at zero, so a fresh shot can search at once. A target found
            // here is steered towards from the next step on.
            if (FindTime < now) {
                FindTime = now + kFindInterval;
                const auto& find = ShotHooks::Get().FindEnemies;
                const BaseChar* owner = Owner();
                std::vector<BaseChar*>& found = Found();
                found.clear();
                if (find && owner) find(Trans->position(), FindRange, owner->TeamID(), found);
                if (!found.empty()) SetTarget(found.front());
            }
        }
    }
    UpdateMoveShadow();
}

void Bullet::MoveThrow(float elapsed, float duration) {
    // A flight without a duration counts as finished and goes straight to the end of the curve.
    const float t = duration > 0.0f ? elapsed / duration : 1.0f;
    const engine::AnimationCurve& curve = *Curve();
    const float thrown = ProjectileData()->ThrowHeight;
    // Read before SetPos: the place comes from the whole path and not from the last step, so the
    // flight direction has to be taken from the difference between the two places.
    const Vector3 p0 = Trans->position();
    SetPos(Lerp(From, GroundTo, curve.Evaluate(t), thrown));
    Dir = Unit(Trans->position() - p0);
    Turn();
    UpdateSimulation(t);
}

void Bullet::UpdateSimulation(float t) {
    const Vector3 s = Lerp(From, SimulationTo, Curve()->Evaluate(t), ProjectileData()->ThrowHeight);
    SimulationHeight = std::abs(s.y - SimulationTo.y);
    if (engine::Transform* shadow = MyShadow.get()) {
        const Vector3 at = Trans->position();
        // The shadow shares the shot's x, but its y runs evenly with time between the two ground
        // heights. The clamp keeps it from running past GroundTo.
        shadow->SetPosition({at.x, GroundFrom.y + std::clamp(t, 0.0f, 1.0f) * (GroundTo.y - GroundFrom.y), 0.0f});
        // The higher the simulated arc, the smaller the shadow, down to 60 %: at height 0.6 the
        // factor is 1 - 0.2 = 0.8, and from height 1.2 upwards it stays at 0.6.
        const float k = (1.0f - std::min(SimulationHeight / 3.0f, 0.4f)) * ProjectileData()->ShadowScale;
        shadow->SetLocalScale({k, k, k});
    }
}

// a flight step's: its row is there
void Bullet::Turn() {
    if (ProjectileData()->Rotate != 0.0f) {
        UpdatRotate();
    } else {
        UpdateLook();
    }
}

void Bullet::RegisterTemplate() {
    engine::Resources::RegisterTemplate("Bullet", [](engine::GameObject& root) {
        root.SetLayer(ProjectLayers::kProjectileLayer);
        root.AddComponent<engine::SortingGroup>();
        root.AddComponent<Bullet>();
    });
}
