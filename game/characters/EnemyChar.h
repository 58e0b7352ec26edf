#pragma once
// EnemyChar: the hostile battle character (team 0): every monster, elite and boss of a stage,
// driven by its monster row and the level row of its type. Each frame it runs a two-state
// decision loop:
// - Idle: it wanders round its spawn point and looks for the player at most twice a second;
//   with a target it turns to Battle.
// - Battle: it runs its first-in-first-out queue of attack steps. With the queue empty it
//   measures the distance and direction to its target and calls UpdateBattle, every frame
//   while it stands and at most once a second while it walks, waits or dashes. UpdateBattle is
//   the whole personality of a monster: the behaviour classes (game/characters/monsters/)
//   override it and answer with move orders and attack steps.
//
// Movement is by move orders: a goal clamped into the walkable rectangle, optionally after a
// stand-still wait. A monster that cannot walk (mobility 0) still counts its wait down, and an
// order it cannot walk ends at once; a walking step never carries past the goal.
//
// What belongs to systems that come with their own issues (the live chat, the drops, the wave
// spawner, the dialogs over a monster's head, the parachute, the cargo plane, the pets) is
// reached through Hooks; an unset hook does nothing.
//
// Life: a pooled object, set up again by SetByData for each life. The reset clears the
// decision state, the queue and the move order; a behaviour's own counters are cleared by
// ResetBehaviour, which every life runs too, so a reused monster uses its specials again.

#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "characters/BaseChar.h"
#include "characters/PlayFireData.h"
#include "engine/base/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace engine {
class AudioSource;
}
class MonsterInfo;
class MonsterLvInfo;
class PlayEffect;

class EnemyChar : public BaseChar {
public:
    enum class eState { Idle = 0, Battle = 1 };

    // A periodic AI callback: runs when due, then waits its period again.
    class AITimer {
    public:
        float Value = 0.0f;
        float ExcuteTime = 0.0f;
        std::function<void(AITimer&)> Callback;

        AITimer(float value, std::function<void(AITimer&)> callback);
        void Play();
        void Update();
    };

    // A cast gauge over a monster's head (the radio monsters' summon).
    class CastGauge {
    public:
        virtual ~CastGauge() = default;
        virtual void Play(float duration) = 0;
        // back to its pool; called once
        virtual void Release() = 0;
    };

    struct Hooks {
        // the live chat (UIChat::Add, AddRange for a boss's health, AddLoop, AddRequest,
        // CountUpRequest)
        std::function<void(std::string_view kind, std::string_view value)> ChatAdd;
        std::function<void(std::string_view kind, float after, float before)> ChatAddRange;
        std::function<void(std::string_view kind, std::function<bool()> ended)> ChatAddLoop;
        std::function<void(std::string_view kind, std::string_view value)> ChatAddRequest;
        std::function<void(std::string_view kind, std::string_view value, int count)> ChatCountUpRequest;
        // the kill's gold, equipment, item and gacha drops (ObjectManager::Drop)
        std::function<void(const engine::Vector3& pos, const MonsterInfo& row, const MonsterLvInfo* lvRow, int gold)>
            Drop;
        // the wave spawner's count of living enemies (SpawnManager::DespawnMob)
        std::function<void(std::int64_t id)> DespawnMob;
        // the elite's buff icon over its head; gives what releases it (BuffDialog)
        std::function<std::function<void()>(EnemyChar& enemy, const std::string& icon)> ShowEliteDialog;
        // the cast gauge of a summoning monster (CastingDialog)
        std::function<std::unique_ptr<CastGauge>(EnemyChar& enemy)> CreateCastGauge;
        // the parachute of the drop-in, and its fold on landing (Parachute)
        std::function<void(EnemyChar& enemy)> AttachParachute;
        std::function<void(EnemyChar& enemy)> EndParachute;
        // the cargo plane crossing the view after a summon (ObjectManager::SpawnCargoOrc)
        std::function<void(int kind)> SpawnCargoOrc;
        // the owner of an attacker that is a pet; none for anything else (PetChar::Owner)
        std::function<BaseObject*(BaseObject* attacker)> PetOwner;
    };
    static Hooks& GetHooks();
    static void ResetHooks();

    // the template of a behaviour's class, "Monster_<behaviour>"
    static std::string TemplateName(std::string_view behaviour);

    // ---- state ----
    eState CurState = eState::Idle;
    float FindTargetTime = 0.0f;
    engine::Vector3 SpawnPos;
    float MoveDelay = 0.0f;
    bool MoveWait = false;
    engine::Vector3 MovePos;
    float AIUpdateTime = 0.0f;
    engine::Vector3 TargetPos;
    engine::Vector3 TargetDir;
    float TargetLen = 0.0f;
    int TargetAtkCount = 0;
    FireData DieFireData;
    bool IsCameraIn = false;
    std::vector<std::shared_ptr<AITimer>> AITimers;
    std::deque<PlayFireData> PlayFireDatas;

    const MonsterInfo* MonsterData() const { return monsterData_; }
    void SetMonsterData(const MonsterInfo* data) { monsterData_ = data; }
    const MonsterLvInfo* MonsterLvData() const { return monsterLvData_; }
    void SetMonsterLvData(const MonsterLvInfo* data) { monsterLvData_ = data; }
    bool HasEliteDialog() const { return static_cast<bool>(releaseEliteDialog_); }
    PlayEffect* EliteEffect() const { return eliteEffect_.get(); }
    engine::AudioSource* MoveSound() const { return moveSound_.get(); }

    // not walking, waiting or dashing
    bool MoveAble() const { return !IsMoving && !MoveWait && !IsDash; }
    // HP / MaxHP x 100
    float HealthRate() const { return HPRate() * 100.0f; }
    // the current weapon's magazine; 1 without one
    int Magazine() const;
    bool IsTargetLive() const;

    // ---- set-up ----
    // the enemy placed at position and set up from its row at level (GameUtil::CreateMob)
    void SetByData(const MonsterInfo& data, int level, const engine::Vector3& position);

    // ---- orders ----
    void MoveTo(const engine::Vector3& position, float delay, bool force);
    // along dir turned by an angle drawn over [angleMin, angleMax] degrees, length long
    void MoveTo(const engine::Vector3& dir, float angleMin, float angleMax, float length, float delay);
    void DashAtk(const engine::Vector3& targetPos);
    // attacks and, when it did, blows itself up
    bool AtkDie(bool force);

    // ---- attack steps (each appended to the queue and given) ----
    PlayFireData& PlayFire(eAnimClipType clip, float animTime, bool useAnimSpeed, ::FireData* data, bool updateAim,
                           std::initializer_list<float> eventTimes);
    PlayFireData& PlayFire(eAnimClipType clip, float animTime, bool useAnimSpeed, ::FireData* data, bool updateAim,
                           std::vector<float> eventTimes);
    // timed by the clip's own length
    PlayFireData& PlayFire(eAnimClipType clip, ::FireData* data, bool updateAim, std::vector<float> eventTimes);
    std::vector<PlayFireData*> PlayFireCount(int count, eAnimClipType clip, float animTime, bool useAnimSpeed,
                                             ::FireData* data, bool updateAim, const std::vector<float>& eventTimes);
    // one step per round of the pattern's magazine, each a fire interval long
    void PlayFireAll(eAnimClipType clip, ::FireData* data, float eventTime, bool checkLive);
    PlayFireData& PlayDelay(float delay, bool updateAim);

    // The pattern of a weapon id, from its first shot group; it lives as long as the enemy.
    // An id without a weapon row gives an empty pattern (magazine 0, rate 0).
    ::FireData* Pattern(std::string_view weaponID);

    // the drop-in by parachute (the wave spawner's presentation starts it)
    engine::Routine _MoveFall();

    // ---- hooks of the decision loop ----
    virtual float SearchRadius() const;
    virtual std::string DieWeaponID() const { return {}; }
    virtual bool UseIdleMove() const;
    virtual void FindTarget();
    virtual void UpdateState();
    virtual void UpdateIdle();
    virtual void InitAITimer() { AITimers.clear(); }
    virtual void RemoveTimer(const AITimer& timer);
    virtual void InitAIBattle() {}
    virtual void UpdateBattle(float targetLen, const engine::Vector3& targetPos, const engine::Vector3& targetDir);
    virtual void UpdateMove();
    virtual void EndMove();
    // a behaviour's counters and cool-downs back to their start values (each life)
    virtual void ResetBehaviour() {}

    // ---- BaseChar ----
    using BaseChar::OnDamage;
    float Scale() const override;
    float Radius() const override;
    float Height() const override;
    float ShadowScale() const override { return 0.8f; }
    bool IsTargetable() const override { return BaseChar::IsTargetable() && !IsSpawning; }
    void SetFlip(bool flip) override;
    bool OnDamage(BaseObject* attacker, int damage, bool crit, bool grenade) override;
    void OnTarget() override;
    void OffTarget() override;
    void OnEvent(engine::TrackEntry& entry, const engine::EventData& event) override;
    bool Atk(bool force) override;
    void UpdateAtkAim(bool force) override;
    void OnDie(BaseObject* attacker, bool crit, bool grenade, float delay) override;
    void UpdateKnockbackMove(const engine::Vector3& step) override;
    void AdjustPos() override;
    void PlayMoveSound() override;
    void StopMoveSound() override;
    void ResetChar() override;
    void DestoryAttached() override;
    void InitChar() override;
    void OnUpdate() override;
    void OnCameraIn() override;

protected:
    engine::Routine _MoveAI(engine::AnimationCurve curve, engine::Vector3 dir) override;
    engine::Routine _DashAtk(engine::Vector3 targetPos);

    // the type name the chat and missions read ("Nomal", "Elite", "Boss", ...)
    std::string TypeName() const;
    void Chat(std::string_view kind, std::string_view value) const;

private:
    const MonsterInfo* monsterData_ = nullptr;
    const MonsterLvInfo* monsterLvData_ = nullptr;
    std::function<void()> releaseEliteDialog_;
    engine::Ref<PlayEffect> eliteEffect_;
    engine::Ref<engine::AudioSource> moveSound_;
    std::unordered_map<std::string, std::unique_ptr<::FireData>> patterns_;
};
