/*
 * Drives a monster: each frame OnUpdate settles the state, walks the current order and then plays
 * the timers. In Idle it roams around its spawn point and searches for the player; a target
 * switches it to Battle, where queued attack steps play one after another and UpdateBattle decides
 * once the queue is empty. MovePos is the standing walk order shared by the movement code. Code
 * that moves the body another way must set MovePos to where it ends, or the monster walks back
 * afterwards. SetByData stores the data rows that InitChar and most queries read, and
 * DestoryAttached releases what InitChar attached.
 */
#include "characters/EnemyChar.h"

#include <algorithm>
#include <utility>

#include "characters/CharHooks.h"
#include "characters/CharManager.h"
#include "characters/TargetManager.h"
#include "core/EnumUtil.h"
#include "core/ExtensionGeometry.h"
#include "core/UtilGeometry.h"
#include "core/UtilRandom.h"
#include "core/UtilScreen.h"
#include "data/BUFF_INFO.h"
#include "data/MONSTER_INFO.h"
#include "data/MONSTER_LV_INFO.h"
#include "data/WEAPON_INFO.h"
#include "data/records/BuffInfo.h"
#include "data/records/MonsterInfo.h"
#include "data/records/WeaponInfo.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "profile/SoundManager.h"
#include "profile/SoundSFX.h"
#include "profile/USER.h"
#include "world/BulletRemover.h"
#include "world/GameData.h"
#include "world/ObjectManager.h"
#include "world/PlayData.h"
#include "world/PlayEffect.h"

namespace {

using engine::Vector3;

// below this distance a direction is zero
constexpr float kNoDistance = 0.00001f;
// a walk ends this close to its goal
constexpr float kArrival = 0.1f;

// Two points that practically coincide give a zero vector, which keeps the division from blowing
// up; callers must accept a direction without length.
Vector3 UnitTowards(const Vector3& from, const Vector3& to) {
    const Vector3 d = to - from;
    const float length = d.magnitude();
    return length > kNoDistance ? d / length : Vector3::zero();
}

engine::Transform* EffectNode() {
    const auto& node = CharHooks::Get().EffectNode;
    return node ? node() : nullptr;
}

float EffectVolumeScale() {
    SoundManager* sound = SoundManager::Inst();
    // Without a sound manager or an effect channel the volume scale counts as 1.
    return sound && sound->SFX ? sound->SFX->Scale : 1.0f;
}

}  // namespace

// ---- timers ----

EnemyChar::AITimer::AITimer(float value, std::function<void(AITimer&)> callback)
    : Value(value), ExcuteTime(engine::Time::time() + value), Callback(std::move(callback)) {}

void EnemyChar::AITimer::Play() {
    const float now = engine::Time::time();
    if (ExcuteTime > now) return;
    if (Callback) Callback(*this);
    // The next run counts from now, not from the missed due time: with Value 2, due at 10 and
    // played at 10.3, it is next due at 12.3. A long frame therefore gives one call, not several
    // to catch up.
    ExcuteTime = engine::Time::time() + Value;
}

// Pushes the next run a full Value away without calling the callback.
void EnemyChar::AITimer::Update() { ExcuteTime = engine::Time::time() + Value; }

// ---- hooks ----

EnemyChar::Hooks& EnemyChar::GetHooks() {
    static Hooks hooks;
    return hooks;
}

void EnemyChar::ResetHooks() { GetHooks() = Hooks{}; }

// CharManager::CreateEnemy builds the same prefix on its own, so both must change together.
std::string EnemyChar::TemplateName(std::string_view behaviour) { return "Monster_" + std::string(behaviour); }

// ---- queries ----

int EnemyChar::Magazine() const {
    const WeaponInfo* weapon = CurWeaponData();
    return weapon ? weapon->Magazine() : 1;
}

bool EnemyChar::IsTargetLive() const {
    const BaseObject* target = Target.get();
    return target && target->IsLiveChar();
}

std::string EnemyChar::TypeName() const {
    return monsterData_ ? std::string(EnumName(monsterData_->MonsterType)) : std::string();
}

void EnemyChar::Chat(std::string_view kind, std::string_view value) const {
    if (const auto& add = GetHooks().ChatAdd) add(kind, value);
}

// ---- set-up ----

void EnemyChar::SetByData(const MonsterInfo& data, int level, const Vector3& position) {
    // Kept as the centre of the idle roaming, not just as the place of creation.
    SpawnPos = position;
    SetLevel(level);
    // The row is held by address, so it must outlive the monster.
    monsterData_ = &data;
    monsterLvData_ = MONSTER_LV_INFO::Get(data.MonsterType, level);
    BaseChar::SetByData();
    SetScale(data.MonsterScale);
    SetWeapon(data.WeaponID(), true);
}

void EnemyChar::InitChar() {
    if (monsterData_) {
        // The leading :: picks the type, because inside the class the plain name means the member
        // function.
        SetCharStatData(::CharStatData(*monsterData_, monsterLvData_));
        SetCharSubData(MONSTER_INFO::GetSub(monsterData_));
    }
    // Prepared now so that OnDie can fire it; when it is not valid, the monster dies without a
    // last shot.
    DieFireData.Set(DieWeaponID());
    InitAITimer();
    InitAIBattle();
    BaseChar::InitChar();

    if (monsterData_ && monsterData_->MonsterType == eMonsterType::Elite) {
        if (const BuffInfo* buff = BUFF_INFO::Get(monsterData_->BuffID())) {
            // The attached pieces are made only when missing, so a repeated InitChar does not
            // stack a second dialog, effect or sound. DestoryAttached empties the slots for the
            // next life.
            if (!releaseEliteDialog_) {
                if (const auto& show = GetHooks().ShowEliteDialog) releaseEliteDialog_ = show(*this, buff->BuffIcon());
            }
            if (!eliteEffect_) {
                if (PlayEffect* effect = PlayEffect::Create(buff->BuffEffect(), EffectNode(), true)) {
                    // The callback holds a bare pointer to this monster, so the effect has to be
                    // removed before the monster goes; DestoryAttached does that.
                    effect->SetFollow(Trans, [this] { return GetCurFlip(); })
                        .SetScale(Scale())
                        .SetPos(Trans->position())
                        .SetSortingOrder(1000);
                    eliteEffect_ = effect;
                }
            }
        }
    }
    if (monsterData_ && !monsterData_->MoveSound().empty() && !moveSound_) {
        if (SoundManager* sound = SoundManager::Inst()) {
            moveSound_ = sound->PlayLoopSound(monsterData_->MoveSound(), Trans, 0.0f, 1.0f);
        }
        // Brings the new loop to its standing volume, since the monster is not walking yet.
        StopMoveSound();
    }
}

void EnemyChar::ResetChar() {
    BaseChar::ResetChar();
    CurState = eState::Idle;
    MoveDelay = 0.0f;
    MoveWait = false;
    // The order becomes the present place, so a goal from before the reset is not walked to.
    MovePos = Trans->position();
    TargetAtkCount = 0;
    PlayFireDatas.clear();
    // The next camera scan that sees the monster announces it again.
    IsCameraIn = false;
    FindTargetTime = 0.0f;
    // Zero lets the first battle decision happen at once instead of waiting for an old deadline.
    AIUpdateTime = 0.0f;
    ResetBehaviour();
}

void EnemyChar::DestoryAttached() {
    BaseChar::DestoryAttached();
    // The slot is emptied before the release is called, so a release that leads back here finds
    // nothing to release twice.
    if (releaseEliteDialog_) std::exchange(releaseEliteDialog_, nullptr)();
    if (PlayEffect* effect = eliteEffect_.get()) effect->Remove();
    eliteEffect_ = nullptr;
    // The whole object carrying the source is destroyed, not just the source.
    if (engine::AudioSource* source = moveSound_.get()) engine::Object::Destroy(source->gameObject());
    moveSound_ = nullptr;
}

// ---- BaseChar ----

float EnemyChar::Scale() const { return monsterData_ ? monsterData_->MonsterScale : BaseChar::Scale(); }

// A base radius of 0.5 at scale 2 gives 1, so reach tests follow the drawn size.
float EnemyChar::Radius() const { return BaseChar::Radius() * Scale(); }

float EnemyChar::Height() const { return BaseChar::Height() * Scale(); }

void EnemyChar::SetFlip(bool flip) {
    // A row without IsReverse ignores flips altogether, so such a monster keeps its facing
    // whatever it walks towards or aims at.
    if (!monsterData_ || monsterData_->IsReverse) BaseChar::SetFlip(flip);
}

bool EnemyChar::OnDamage(BaseObject* attacker, int damage, bool crit, bool grenade) {
    if (IsSpawning) return false;
    // Read before the base class takes the damage off, because the boss report below needs the old
    // and the new rate.
    const float before = HPRate();
    if (!BaseChar::OnDamage(attacker, damage, crit, grenade)) return false;
    // A hit gives a target only to a monster that has none, and it does so even when the attacker
    // is beyond the search radius.
    if (!Target && attacker) {
        if (attacker->IsTargetable()) {
            SetTarget(attacker);
            CurState = eState::Battle;
        } else if (const auto& petOwner = GetHooks().PetOwner) {
            // An attacker that cannot be targeted may be a pet; its owner is then taken as the
            // target.
            if (BaseObject* owner = petOwner(attacker)) {
                SetTarget(owner);
                CurState = eState::Battle;
            }
        }
    }
    if (monsterData_ && monsterData_->MonsterType == eMonsterType::Boss) {
        if (const auto& range = GetHooks().ChatAddRange) range("BossHP", HPRate(), before);
    }
    return true;
}

void EnemyChar::OnTarget() {
    // over the elite's buff icon, when it has one
    if (TargetManager::IsValid()) TargetManager::Inst()->Add(this, HasEliteDialog() ? Vector3(0.0f, 0.35f, 0.0f) : Vector3::zero());
}

void EnemyChar::OffTarget() {
    if (TargetManager::IsValid()) TargetManager::Inst()->Del(this);
}

void EnemyChar::OnEvent(engine::TrackEntry& entry, const engine::EventData& event) {
    // queued steps fire at their own event times
    if (PlayFireDatas.empty()) BaseChar::OnEvent(entry, event);
}

bool EnemyChar::Atk(bool force) {
    // Turning and aiming come first, so the shot leaves in the new direction.
    UpdateAtkAim(false);
    const bool attacked = BaseChar::Atk(force);
    // Only attacks that really happened count, and the counter stops at 0.
    if (attacked && TargetAtkCount > 0) --TargetAtkCount;
    return attacked;
}

void EnemyChar::UpdateAtkAim(bool force) {
    // TargetDir dates from the last battle decision. With force the direction is measured afresh,
    // or taken from the attack direction when there is no target.
    float x = TargetDir.x;
    if (force) x = Target ? UnitTowards(Trans->position(), Target->Trans->position()).x : GetAtkDir().x;
    UpdateMoveFlip(x, false);
    UpdateAim();
}

void EnemyChar::OnDie(BaseObject* attacker, bool crit, bool grenade, float delay) {
    const MonsterInfo* row = monsterData_;
    if (row && !row->DieEffect().empty()) {
        if (PlayEffect* effect = PlayEffect::Create(row->DieEffect(), EffectNode(), false)) {
            // One sorting step above the monster, so the effect is drawn over the body.
            effect->SetPos(Trans->position()).SetScale(Scale()).SetSortingOrder(SortingOrder() + 1);
        }
    }
    if (row && !row->DieSound().empty()) {
        if (SoundManager* sound = SoundManager::Inst()) sound->PlaySound(row->DieSound(), Trans->position(), 1.0f);
    }
    BaseChar::OnDie(attacker, crit, grenade, delay);

    const std::string type = TypeName();
    // Monsters of type Object give no kill messages or monster counts, but experience, missions
    // and drops below still apply to them.
    if (row && row->MonsterType != eMonsterType::Object) {
        Chat("Kill", "1");
        Chat("TypeKill", type);
        Chat("SPKill", row->MonsterID());
        if (const auto& count = GetHooks().ChatCountUpRequest) {
            count("Monster", "0", 1);
            count("MonsterType", type, 1);
        }
    }
    // Steps still waiting must not fire after death.
    PlayFireDatas.clear();
    const ::CharStatData* stat = CharStatData();
    if (PlayData::IsValid() && stat) PlayData::Inst()->SetExp(stat->Exp, true, crit, grenade);

    if (stat) {
        if (BaseChar* main = CharManager::MainCharInst()) {
            USER::AddMissionCountUp(main->CharId(), eMissionType::MonsterSP, stat->ID, 1);
            USER::AddMissionCountUp(main->CharId(), eMissionType::MonsterType, type, 1);
        }
    }
    if (row) USER::AddMissionCountUp(eMissionType::MonsterSubType, EnumName(row->eMonsterSubType), 1);

    if (DieFireData.Valid()) {
        if (ObjectManager* manager = ObjectManager::Inst()) {
            // OnUpdate stops at a dead monster, so its step queue would never play these shots;
            // the object manager plays them instead.
            manager->PlayFireAll(this, eAnimClipType::None, &DieFireData, 0.0f, false);
        }
    }
    if (row && row->MonsterType == eMonsterType::Boss) BulletRemover::Create(Center(), 1, 6.0f, 0.75f);
    DelayRemove(delay);
    if (const auto& despawn = GetHooks().DespawnMob) despawn(Id);
    if (row) {
        // The drop gets 0 gold when there is no stat data.
        if (const auto& drop = GetHooks().Drop) drop(Trans->position(), *row, monsterLvData_, stat ? stat->GoldNum : 0);
    }
}

void EnemyChar::UpdateKnockbackMove(const Vector3& step) {
    BaseChar::UpdateKnockbackMove(step);
    // The walk order follows the push, so the monster does not walk back to where it was hit.
    // While it is not able to move, the old order stays.
    if (MoveAble()) MovePos = Trans->position();
}

void EnemyChar::AdjustPos() {
    // A monster with mobility 0 stays exactly where it was placed.
    if (Mobility() != 0.0f) BaseChar::AdjustPos();
}

void EnemyChar::PlayMoveSound() {
    // The effect volume is read on each call, so a changed setting takes hold at the next start or
    // stop of walking.
    if (engine::AudioSource* source = moveSound_.get()) source->SetVolume(EffectVolumeScale());
}

void EnemyChar::StopMoveSound() {
    // Standing still keeps the loop running at a quarter: an effect scale of 0.8 gives 0.8 while
    // walking and 0.2 here.
    if (engine::AudioSource* source = moveSound_.get()) source->SetVolume(EffectVolumeScale() * 0.25f);
}

void EnemyChar::OnCameraIn() {
    // The camera scan calls this again and again while the monster is in view; the announcements
    // go out once per reset.
    if (IsCameraIn) return;
    IsCameraIn = true;
    if (!monsterData_) return;
    const std::string type = TypeName();
    Chat("TypeSpawn", type);
    Chat("SPSpawn", monsterData_->MonsterID());
    if (monsterData_->MonsterType == eMonsterType::Boss) {
        if (const auto& loop = GetHooks().ChatAddLoop) {
            // A pool handle instead of the bare pointer, because the test may be asked after the
            // boss has gone back to its pool. It then gives true, just as for a dead boss.
            engine::PoolRef<BaseChar> self(this);
            loop("BossLoop", [self] { return !self || !self->IsLive(); });
        }
    }
    if (const auto& request = GetHooks().ChatAddRequest) request("TypeSpawn", type);
}

// ---- the decision loop ----

float EnemyChar::SearchRadius() const { return monsterData_ ? static_cast<float>(monsterData_->Range()) : 1000.0f; }

bool EnemyChar::UseIdleMove() const { return monsterData_ ? monsterData_->UseIdleMove : true; }

void EnemyChar::OnUpdate() {
    BaseChar::OnUpdate();
    // The base update above still runs while locked or dead; only decisions, walking and timers
    // stop.
    if (!IsUpdate || BaseChar::Locked || !IsLive()) return;
    // The state comes before the walk, so an order given without a delay is already followed in
    // the same frame.
    UpdateState();
    UpdateMove();
    // a copy, so a callback may remove timers
    const std::vector<std::shared_ptr<AITimer>> timers = AITimers;
    // The copied pointers also keep a timer alive while its own callback removes it. A timer
    // removed by an earlier callback still gets its turn in this pass.
    for (const auto& timer : timers) timer->Play();
}

void EnemyChar::UpdateState() {
    if (CurState == eState::Battle) {
        if (!IsTargetLive()) {
            // Idle behaviour starts with the next frame, since this one returns here.
            CurState = eState::Idle;
            return;
        }
        if (!PlayFireDatas.empty()) {
            // The front step runs until its Update gives false. The next step, or the next
            // decision, then follows a frame later.
            if (!PlayFireDatas.front().Update()) PlayFireDatas.pop_front();
            return;
        }
        const float now = engine::Time::time();
        // While walking, waiting or dashing, decisions are a second apart. A monster that decided
        // at 10.0 and arrives at 10.4 may decide again at 10.4, not only at 11.0.
        if ((IsMoving || MoveWait || IsDash) && now < AIUpdateTime) return;
        AIUpdateTime = now + 1.0f;
        // These three are also read outside UpdateBattle, for example by UpdateAtkAim, and stay
        // unchanged until the next decision.
        TargetPos = Target->Trans->position();
        const Vector3 pos = Trans->position();
        TargetLen = Vector3::Distance(pos, TargetPos);
        TargetDir = UnitTowards(pos, TargetPos);
        UpdateBattle(TargetLen, TargetPos, TargetDir);
    } else {
        UpdateIdle();
    }
}

void EnemyChar::UpdateIdle() {
    // The goal is picked around the spawn point rather than the present place, so repeated roaming
    // does not drift away.
    if (UseIdleMove() && MoveAble()) MoveTo(SpawnPos + Util::RandCirclePos(1.0f), 2.0f, false);
    FindTarget();
    if (Target) {
        // Drops the roaming order, so the battle starts from a standing monster.
        EndMove();
        CurState = eState::Battle;
    }
}

void EnemyChar::FindTarget() {
    const float now = engine::Time::time();
    // At most one search every half second. The time is noted whether or not somebody is found.
    if (now - FindTargetTime <= 0.5f) return;
    FindTargetTime = now;
    BaseChar* main = CharManager::IsValid() ? CharManager::Inst()->FindMainChar(Center(), SearchRadius()) : nullptr;
    // A search that finds nobody clears the target. Only the player is looked for here; others
    // become targets through OnDamage.
    SetTarget(main);
}

void EnemyChar::RemoveTimer(const AITimer& timer) {
    // Timers are compared by address, so two with the same interval stay distinct and a callback
    // can pass the timer it was given.
    std::erase_if(AITimers, [&timer](const std::shared_ptr<AITimer>& t) { return t.get() == &timer; });
}

// Makes no decision of its own: in Battle such a monster stands until something queues steps or
// gives a walk order.
void EnemyChar::UpdateBattle(float targetLen, const Vector3& targetPos, const Vector3& targetDir) {
    (void)targetLen;
    (void)targetPos;
    (void)targetDir;
}

// ---- movement ----

void EnemyChar::MoveTo(const Vector3& position, float delay, bool force) {
    if (!force && !MoveAble()) return;
    // The goal is fitted to MoveRect here, so the walk itself needs no further limit on it.
    MovePos = Util::AdjustPos(position, BaseChar::MoveRect, true);
    // A delay of 0 does not cancel one already running: with 1.5 s left from an earlier order, the
    // new goal also waits these 1.5 s.
    if (delay > 0.0f) {
        MoveDelay = delay;
        MoveWait = true;
    }
}

void EnemyChar::MoveTo(const Vector3& dir, float angleMin, float angleMax, float length, float delay) {
    const float angle = engine::Random::Range(angleMin, angleMax);
    // dir is not normalised here, so the goal lies length times dir's own length away. The order
    // is never forced and is dropped when the monster cannot move.
    MoveTo(Trans->position() + Extension::Rotate(dir, angle) * length, delay, false);
}

void EnemyChar::UpdateMove() {
    // A dash or a curve movement sets the position itself; walking in the same frame would pull
    // against it.
    if (IsDash || IsAIMoving) return;
    if (MoveDelay > 0.0f) {
        // a monster that cannot walk still waits its order out
        MoveDelay = std::max(0.0f, MoveDelay - engine::Time::deltaTime());
        return;
    }
    // Cleared on the frame after the delay reaches 0, which until then also holds back new battle
    // decisions.
    MoveWait = false;
    const Vector3 from = Trans->position();
    if (Mobility() == 0.0f) {
        // the order cannot be walked: it ends where the monster stands
        if (IsMoving) EndMove();
        MovePos = from;
        return;
    }
    const Vector3 goal = MovePos;
    if (Vector3::Distance(from, goal) >= kArrival) {
        const Vector3 dir = UnitTowards(from, goal);
        Move({dir.x, dir.y}, false);
        // the step is cut at the goal, so a fast walker arrives instead of swinging round it
        const Vector3 to = Trans->position();
        // The product turns negative once the step has passed the goal. With the goal at 10 and a
        // step from 9.8 to 10.3 it is 0.3 x -0.2 = -0.06, so the monster is put on 10; a step to
        // 9.9 gives +0.02 and the walk goes on.
        if (Vector3::Dot(to - goal, from - goal) <= 0.0f) {
            Trans->SetPosition({goal.x, goal.y, to.z});
            EndMove();
        }
    } else if (IsMoving) {
        EndMove();
    }
}

void EnemyChar::EndMove() {
    // The present place becomes the order, otherwise UpdateMove would set off again on the next
    // frame.
    MovePos = Trans->position();
    StopMove();
}

engine::Routine EnemyChar::_MoveAI(engine::AnimationCurve curve, Vector3 dir) {
    co_await BaseChar::_MoveAI(std::move(curve), dir);
    // The curve movement left the old order untouched; without this the monster would walk back to
    // it.
    MovePos = Trans->position();
}

void EnemyChar::DashAtk(const Vector3& targetPos) {
    // A second dash during a running one would have two routines setting the position.
    if (!IsLive() || IsDash) return;
    StartCoroutine(_DashAtk(targetPos));
}

engine::Routine EnemyChar::_DashAtk(Vector3 targetPos) {
    ConfirmAtkDelay(true);
    // Stays set until the very end, rest included, so UpdateMove keeps out and no other dash
    // starts.
    IsDash = true;
    IsMoving = true;
    const Vector3 from = Trans->position();
    const Vector3 dir = UnitTowards(from, targetPos);
    UpdateMoveFlip(dir.x, false);
    // never backwards: a target closer than the stop distance is attacked from where it stands
    const float dist = std::max(0.0f, Vector3::Distance(from, targetPos) - 0.5f);
    // With the target 3 away the dash covers 2.5; at 0.3 away dist is 0 and the monster stays in
    // place.
    const Vector3 to = from + dir * dist;
    GameData* data = GameData::Inst();
    const engine::AnimationCurve linear = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    const engine::AnimationCurve& curve = data ? data->CurveDashAtk : linear;
    // Mobility sets the duration here: 2 gives half a second. With 0 the loop is skipped and the
    // attack follows from the starting place.
    const float total = Mobility() / 4.0f;
    float t = 0.0f;
    while (t < total && IsLive()) {
        // Clamped, so a curve that rises above 1 cannot carry the monster past the stopping point.
        const float share = std::clamp(curve.Evaluate(t / total), 0.0f, 1.0f);
        // Each place is worked out from the start and not from the previous frame, so no error
        // builds up.
        const Vector3 p = from + (to - from) * share;
        Trans->SetPosition({p.x, p.y, 0.0f});
        t = std::min(t + engine::Time::deltaTime(), total);
        UpdateSorting();
        Play(AnimClip_Run(), AnimTrackBase(), true);
        // Guards the division when the dash covers no distance.
        if (dist > 0.0f) SetSpeed(Mobility() / dist, 0);
        co_await engine::NextFrame{};
    }
    if (IsLive() && total > 0.0f) {
        // the last frame lands on the curve's end, not one frame short of it
        const Vector3 p = from + (to - from) * std::clamp(curve.Evaluate(1.0f), 0.0f, 1.0f);
        Trans->SetPosition({p.x, p.y, 0.0f});
    }
    // Set even when the monster died on the way, so no old goal remains.
    MovePos = Trans->position();
    SetSpeed(1.0f, 0);
    if (IsLive()) {
        StopMove();
        Atk(true);
        SetAtkDir(dir);
        // Half a second of rest after the blow, with IsDash still set.
        co_await engine::WaitForSeconds{0.5f};
    }
    IsDash = false;
}

bool EnemyChar::AtkDie(bool force) {
    // An attack that is refused leaves the monster alive, so the caller can try again later.
    const bool attacked = Atk(force);
    if (attacked) {
        // it is gone: nothing may hit or target the blown-up monster before it leaves
        HP = 0;
        // Called directly and with no attacker, since nobody dealt the damage.
        OnDie(nullptr, false, false, 0.0f);
    }
    return attacked;
}

// ---- attack steps ----

PlayFireData& EnemyChar::PlayFire(eAnimClipType clip, float animTime, bool useAnimSpeed, ::FireData* data,
                                  bool updateAim, std::vector<float> eventTimes) {
    // The returned reference is good until UpdateState pops the step or the queue is cleared.
    // PlayFireCount collects such addresses while adding more steps, so the queue must be a
    // container whose elements stay in place when it grows.
    PlayFireData& step = PlayFireDatas.emplace_back();
    step.Owner = this;
    step.ClipType = clip;
    step.AnimTime = animTime;
    step.UseAnimSpeed = useAnimSpeed;
    // The step borrows the fire data, which must live until the step has played; the slots of
    // Pattern do.
    step.FireData = data;
    step.UpdateAim = updateAim;
    step.EventTimes = std::move(eventTimes);
    return step;
}

PlayFireData& EnemyChar::PlayFire(eAnimClipType clip, float animTime, bool useAnimSpeed, ::FireData* data,
                                  bool updateAim, std::initializer_list<float> eventTimes) {
    return PlayFire(clip, animTime, useAnimSpeed, data, updateAim, std::vector<float>(eventTimes));
}

PlayFireData& EnemyChar::PlayFire(eAnimClipType clip, ::FireData* data, bool updateAim, std::vector<float> eventTimes) {
    // The step lasts as long as the clip itself.
    return PlayFire(clip, GetClipLength(clip), false, data, updateAim, std::move(eventTimes));
}

std::vector<PlayFireData*> EnemyChar::PlayFireCount(int count, eAnimClipType clip, float animTime, bool useAnimSpeed,
                                                    ::FireData* data, bool updateAim,
                                                    const std::vector<float>& eventTimes) {
    std::vector<PlayFireData*> steps;
    // Each step gets its own copy of the event times; a count of 0 or less queues nothing.
    for (int i = 0; i < count; ++i) steps.push_back(&PlayFire(clip, animTime, useAnimSpeed, data, updateAim, eventTimes));
    return steps;
}

void EnemyChar::PlayFireAll(eAnimClipType clip, ::FireData* data, float eventTime, bool checkLive) {
    if (!data || !data->Valid()) return;
    for (int i = 0; i < data->Count(); ++i) {
        // A count of 3 queues three steps, each lasting FireRate() with a single event at
        // eventTime. CheckLive is set on the queued step itself through the returned reference.
        PlayFire(clip, data->FireRate(), true, data, false, {eventTime}).CheckLive = checkLive;
    }
}

// A step without clip or fire data. While it is in the queue UpdateState does not reach
// UpdateBattle, so the pause also holds back new decisions.
PlayFireData& EnemyChar::PlayDelay(float delay, bool updateAim) {
    PlayFireData& step = PlayFireDatas.emplace_back();
    step.Owner = this;
    step.ClipType = eAnimClipType::None;
    step.AnimTime = delay;
    step.UpdateAim = updateAim;
    return step;
}

::FireData* EnemyChar::Pattern(std::string_view weaponID) {
    auto& slot = patterns_[std::string(weaponID)];
    // Each weapon id has one slot, held by pointer so that its address stays the same when more
    // ids are added; queued steps keep that address.
    if (!slot) slot = std::make_unique<::FireData>();
    // Runs for a known id too, so steps already queued with this slot see the newly set data.
    slot->Set(weaponID);
    return slot.get();
}

// ---- drop-in ----

engine::Routine EnemyChar::_MoveFall() {
    const engine::Bounds view = Util::GetCameraBounds(engine::Camera::main(), engine::Vector2(1.0f, 1.1f));
    // The monster already stands on its landing place, so that has to be noted before it is moved
    // up.
    const Vector3 to = Trans->position();
    // measured from the view's top, not from the world's origin
    const float viewTop = view.center.y + view.extents.y;
    const float dx = engine::Random::Range(-6.0f, 6.0f);
    const float dy = engine::Random::Range(0.0f, 1.0f);
    // With the view's top at 7, a landing height of 1 and dy 0.5 the fall starts at 7.5. For a
    // landing place above the view, say at 9, it starts at 9.5, so the fall never goes upwards.
    const Vector3 from(to.x + dx, std::max(to.y, viewTop) + dy, to.z);
    Trans->SetPosition(from);
    if (const auto& attach = GetHooks().AttachParachute) attach(*this);
    Play(eAnimClipType::Fall_Loop, 0, true);
    const float d = engine::Random::Range(1.0f, 4.0f);
    const float h = engine::Random::Range(4.0f, 6.0f);
    // Faces the way it drifts; a straight drop counts as not flipped.
    SetFlip(UnitTowards(from, to).x > 0.0f);
    const float start = engine::Time::time();
    for (;;) {
        const float t = engine::Time::time() - start;
        if (t > d) break;
        Trans->SetPosition(from + (to - from) * std::min(t / d, 1.0f));
        // The shadow's height shrinks as the body comes down: with h 5 and a fall of 2 s it is 2.5
        // after one second. The shadow is fetched anew each frame and may be none.
        if (Shadow* shadow = GetShadow()) shadow->Height = h * (1.0f - t / d);
        co_await engine::NextFrame{};
    }
    // The loop ends on the first frame past d, so its last step usually stops a little short; this
    // lands exactly.
    Trans->SetPosition(to);
    if (Shadow* shadow = GetShadow()) shadow->Height = 0.0f;
    PlayOnce(eAnimClipType::Fall_End, 0, 0.1f, 0.0f);
    if (const auto& end = GetHooks().EndParachute) end(*this);
    // The routine ends only after the landing clip, so whoever awaits it goes on with a monster
    // that has finished landing.
    co_await engine::WaitForSeconds{GetClipLength(eAnimClipType::Fall_End)};
}
