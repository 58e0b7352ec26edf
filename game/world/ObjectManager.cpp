/*
 * Times and fires the shots of characters and projectiles. An attack step plays its clip and
 * effect, aims, then starts one routine per event time; when its wait is over, the routine checks
 * the character again and asks the pattern for a group of rows. Each row of the group becomes one
 * GameUtil::Fire call, and the flash, sound and shell follow once for the whole group. Bursts
 * repeat this for the weapon's magazine. The routines carry the character as a pool handle but the
 * pattern as a raw pointer, so the pattern has to outlive them.
 */
#include "world/ObjectManager.h"

#include <algorithm>

#include "characters/BaseChar.h"
#include "characters/PlayFireData.h"
#include "data/SHELL_INFO.h"
#include "data/SOUND_INFO.h"
#include "data/WEAPON_INFO.h"
#include "data/records/FireInfo.h"
#include "data/records/WeaponInfo.h"
#include "engine/object/GameObject.h"
#include "engine/render/ScreenVignette.h"
#include "engine/resources/Resources.h"
#include "world/BulletShell.h"
#include "world/FireData.h"
#include "world/GameUtil.h"
#include "world/PlayEffect.h"
#include "world/Projectile.h"

namespace {

constexpr const char* kTemplate = "Prefab/ObjectManager";
// a soft dark edge until the map gives its own colour
const engine::Color kVignetteColor{0.3f, 0.32f, 0.4f, 1.0f};
constexpr float kVignetteIntensity = 1.0f;
constexpr float kVignetteRadius = 0.55f;

}  // namespace

// The effect follows the character's point, turning with its facing, drawn over it.
void ObjectManager::FollowPoint(PlayEffect& fx, BaseChar* c, engine::Transform* point) {
    // The callback holds a pool handle, not the raw pointer, since the effect may outlast the
    // character; it then answers a zero direction. Scale, speed and sorting order are read once,
    // here.
    const engine::PoolRef<BaseChar> self(c);
    fx.SetFollow(point, [self] { return self ? self->GetCurDir() : engine::Vector3::zero(); })
        .SetScale(c->Scale())
        .SetPos(point->position())
        .SetDir(c->AtkDir)
        .SetSpeed(c->AnimSpeed)
        .SetSortingOrder(c->SortingOrder() + 1000);
}

ObjectManager* ObjectManager::Inst() {
    // An existing instance or an already registered template is left alone, so a template
    // registered earlier under this name is the one used.
    if (!IsValid() && !engine::Resources::HasTemplate(kTemplate)) {
        RegisterTemplate();
    }
    return Singleton::Inst();
}

void ObjectManager::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject& root) {
        // the stage's screen vignette: the edges darken towards the map's colour
        auto* vignette = root.AddComponent<engine::ScreenVignette>();
        vignette->SetColor(kVignetteColor);
        vignette->SetIntensity(kVignetteIntensity);
        vignette->SetRadius(kVignetteRadius);
        root.AddComponent<ObjectManager>();
    });
}

// ---- attack steps ----

bool ObjectManager::LiveCheck(const engine::PoolRef<BaseChar>& c, bool checkLive) {
    // Without checkLive a dead character still passes, as long as it has not gone back to its
    // pool.
    return c && (!checkLive || c->IsLive());
}

void ObjectManager::PlayFire(const PlayFireData& data) {
    // A step without event times becomes an empty span: it still animates, moves and aims, but
    // fires nothing.
    const std::span<const float> events = data.EventTimes ? std::span<const float>(*data.EventTimes)
                                                          : std::span<const float>();
    PlayFire(data.Owner.get(), data.ClipType, data.AnimTime, data.UseAnimSpeed, data.FireData, events, data.CheckLive,
             data.MoveCurve ? &*data.MoveCurve : nullptr, data.MoveDir);
}

void ObjectManager::PlayFire(BaseChar* c, eAnimClipType clipType, float animTime, bool useAnimSpeed,
                             FireData* fireData, std::span<const float> eventTimes, bool checkLive,
                             const engine::AnimationCurve* moveCurve, const engine::Vector3& moveDir) {
    if (fireData == nullptr || c == nullptr) return;
    const engine::PoolRef<BaseChar> self(c);
    if (!LiveCheck(self, checkLive)) return;
    if (clipType != eAnimClipType::None) {
        const float len = c->GetClipLength(clipType);
        // The third argument is half the clip, capped at 0.1 s: a 0.12 s clip gives 0.06, a 1 s
        // clip gives 0.1.
        c->PlayOnce(clipType, c->AnimTrackPlay1(), std::min(len * 0.5f, 0.1f), 0.0f);
        // Stretched to last exactly animTime; a clip or a time of no length keeps its speed.
        const float speed = useAnimSpeed && len > 0.0f && animTime > 0.0f ? len / animTime : 1.0f;
        // A 0.8 s clip with an animTime of 0.4 runs at speed 2, and the attack time below becomes
        // 0.8 / 2 = 0.4 s. The speed cannot be 0, so that division holds.
        c->SetSpeed(speed, c->AnimTrackPlay1());
        c->SetAtkAnimTime(len / speed);
        PlayAttackFX(c, fireData);
    }
    if (moveCurve != nullptr) c->MoveAI(*moveCurve, moveDir);
    c->UpdateAtkDir();
    // Each event waits from the start of the step, not from the event before: times 0.2 and 0.5
    // fire at 0.2 s and 0.5 s. The times are copied into the routines, so the span only has to
    // last for this call.
    for (const float t : eventTimes) StartCoroutine(_PlayFireEvent(self, fireData, t, checkLive));
}

engine::Routine ObjectManager::_PlayFireEvent(engine::PoolRef<BaseChar> c, FireData* fireData, float t,
                                              bool checkLive) {
    co_await engine::WaitForSeconds{t};
    // Checked again because the character may have died or been pooled during the wait. The shot
    // uses the aim and target of this moment, not those at the start of the step.
    if (LiveCheck(c, checkLive)) Fire(c.get(), *fireData);
}

void ObjectManager::PlayAttackFX(BaseChar* c, const FireData* fireData) {
    if (c == nullptr || fireData == nullptr || fireData->Data() == nullptr) return;
    const WeaponInfo& weapon = *fireData->Data();
    if (WEAPON_INFO::UseAttackFX(weapon)) {
        if (PlayEffect* fx = PlayEffect::Create(weapon.AttackFX(), c->GetPoint(eCharPointType::Root), false)) {
            fx->SetScale(1.0f).SetDir({-1.0f, 0.0f, 0.0f}).SetSpeed(c->AnimSpeed).SetSortingOrder(c->SortingOrder());
            const eFireBone bone = fx->FollowFireBone();
            if (bone != eFireBone::None) {
                // An effect that follows a bone leaves the character's root for the stage's node;
                // FollowPoint then replaces the scale, direction and sorting order set above.
                fx->transform()->SetParent(Node(), true);
                FollowPoint(*fx, c, c->GetPoint(bone));
            }
        }
    }
    // Independent of the effect: the sound plays even when no effect was created.
    if (WEAPON_INFO::UseAttackSound(weapon)) SOUND_INFO::Play(weapon.AttackSound(), c->Center(), 1.0f);
}

// ---- one fire ----

bool ObjectManager::Fire(BaseChar* c, FireData& data) {
    const FireData::Group* group = nullptr;
    // The character is tested first, so without one the pattern is not asked for a group.
    if (c == nullptr || !data.Fire(group)) return false;
    // Read once before the loop, so every shot of the group shares the same direction, damage,
    // control and target.
    const engine::Vector3 dir = c->AtkDir;
    const int damage = c->GetDamage();
    const float control = c->GetControl();
    BaseObject* target = c->Target.get();
    eFireBone bone = eFireBone::BoneGun1;
    for (const FireInfo* row : *group) {
        // The last row's bone remains for PlayFireFX; an empty group leaves BoneGun1. Two rows on
        // two bones make two shots but a single flash, on the second bone.
        bone = row->FireBone;
        GameUtil::Fire(c, c->GetShootPoint(bone), dir, damage, control, data.Data(), row, target, 0.0f);
    }
    PlayFireFX(c, data, bone);
    return true;
}

bool ObjectManager::Fire(BaseChar* c, FireData& data, int damage, const engine::Vector3& fixPoint) {
    const FireData::Group* group = nullptr;
    if (c == nullptr || !data.Fire(group)) return false;
    eFireBone bone = eFireBone::BoneGun1;
    for (const FireInfo* row : *group) {
        bone = row->FireBone;
        // Only the start point and damage come from the caller; direction, control and target are
        // still the character's. The row's bone serves the effects alone.
        GameUtil::Fire(c, fixPoint, c->AtkDir, damage, c->GetControl(), data.Data(), row, c->Target.get(), 0.0f);
    }
    PlayFireFX(c, data, bone);
    return true;
}

void ObjectManager::PlayFireFX(BaseChar* c, const FireData& data, eFireBone bone) {
    const WeaponInfo* weapon = data.Data();
    // The weapon row names the flash, sound and shell, so without it there is nothing to play.
    if (weapon == nullptr) return;
    engine::Transform* point = c->GetPoint(bone);
    if (WEAPON_INFO::UseMuzzleFX(*weapon)) {
        if (PlayEffect* fx = PlayEffect::Create(weapon->MuzzleFX(), Node(), false)) FollowPoint(*fx, c, point);
    }
    if (WEAPON_INFO::UseFireSound(*weapon)) {
        SOUND_INFO::Play(WEAPON_INFO::GetFireSound(*weapon, data.SoundNum()), point->position(), 1.0f);
    }
    const ShellInfo* shell = SHELL_INFO::Get(weapon->ShellResource());
    if (shell && SHELL_INFO::IsShoot(*shell)) {
        BulletShell::CreateShell(c, shell, c->GetShellPoint(bone), c->SortingOrder());
    }
}

// ---- magazines ----

void ObjectManager::FireAll(BaseChar* c, FireData* data, int damage, const engine::Vector3& targetPos, float delay) {
    // The raw pointer turns into a pool handle as the routine is made, so the character may go
    // back to its pool during the delay.
    StartCoroutine(_FireAll(c, data, damage, targetPos, delay));
}

engine::Routine ObjectManager::_FireAll(engine::PoolRef<BaseChar> c, FireData* data, int damage,
                                        engine::Vector3 targetPos, float delay) {
    co_await engine::WaitForSeconds{delay};
    if (!c || data == nullptr) co_return;
    // Aimed after the delay and once for the whole burst.
    c->UpdateAtkDir();
    const WeaponInfo* w = data->Data();
    const int magazine = w ? w->Magazine() : 0;
    // The handle is tested before every shot, but not whether the character lives, so a dead one
    // keeps firing until it is pooled. Without a weapon row the magazine is 0, which keeps w from
    // being used when null. A magazine of 3 at a fire rate of 0.1 fires 0, 0.1 and 0.2 s after the
    // delay.
    for (int i = 0; i < magazine && c; ++i) {
        Fire(c.get(), *data, damage, targetPos);
        co_await engine::WaitForSeconds{w->FireRate};
    }
}

void ObjectManager::PlayFireAll(BaseChar* c, eAnimClipType clipType, FireData* fireData, float eventTime,
                                bool checkLive) {
    StartCoroutine(_PlayFireAll(c, clipType, fireData, eventTime, checkLive));
}

engine::Routine ObjectManager::_PlayFireAll(engine::PoolRef<BaseChar> c, eAnimClipType clipType, FireData* fireData,
                                            float eventTime, bool checkLive) {
    if (!c || fireData == nullptr || !LiveCheck(c, checkLive)) co_return;
    // Aimed once for the burst; the clips that follow do not call this again from here.
    c->UpdateAtkDir();
    const WeaponInfo* w = fireData->Data();
    const int magazine = w ? w->Magazine() : 0;
    for (int i = 0; i < magazine; ++i) {
        // a shooter that has died runs out of its burst at once
        if (!LiveCheck(c, checkLive)) continue;
        if (clipType != eAnimClipType::None) {
            const float wait = c->PlayAtkAnim(w->FireRate, clipType);
            PlayAttackFX(c.get(), fireData);
            // The fire event runs beside the burst, so eventTime does not lengthen the interval:
            // with a wait of 0.5 and an eventTime of 0.2 the shots come at 0.2, 0.7 and 1.2 s.
            StartCoroutine(_PlayFireEvent(c, fireData, eventTime, checkLive));
            co_await engine::WaitForSeconds{wait};
        } else {
            StartCoroutine(_PlayFireEvent(c, fireData, eventTime, checkLive));
            // Without a clip the fire rate alone spaces the shots, each still delayed by
            // eventTime.
            co_await engine::WaitForSeconds{w->FireRate};
        }
    }
}

// ---- follow-up shots ----

bool ObjectManager::FireProjectile(Projectile* p, FireProjectileData* data) {
    const FireProjectileData::Group* group = nullptr;
    if (p == nullptr || data == nullptr || !data->Fire(group)) return false;
    BaseChar* owner = p->Owner();
    // The owner may be gone; the shots then go out with no owner and no target.
    BaseObject* target = owner ? owner->Target.get() : nullptr;
    for (const FireInfo* row : *group) {
        if (row == nullptr) continue;
        // Damage and control are the projectile's own, so later changes to the owner's stats do
        // not reach its follow-up shots through these arguments.
        GameUtil::Fire(owner, p->Trans->position(), p->Dir, p->Damage, p->Control, p->WeaponData(), row, target,
                       0.0f);
    }
    return true;
}
