#pragma once
// SpawnManager: fills a stage with its monsters, wave by wave, and decides when the stage is
// cleared (a scene singleton of "World", made from "Prefab/SpawnManager").
//
// A stage is its wave rows keyed by wave number. Wave 1 comes at once; every later wave comes
// when its delay after the previous one has passed, or earlier once no more than its RemainMob
// spawned monsters are left. Monsters stand at the wave's fixed point or at points searched
// away from the player. The boss's arrival switches to the boss music and points an arrow at
// it; once it falls, arrows point at the survivors; once every counted monster is gone the
// clear banner shows and the stage flow either builds the next stage or ends the run.
//
// What a caller may rely on:
// - every stage ends: once the boss is in, the state never goes back to the wave phase; a
//   stage whose waves are all spawned and whose counted monsters are all gone clears, boss or
//   not; a counted monster is held by a pool handle, so one that leaves its pool life without
//   DespawnMob is uncounted all the same;
// - TotalMobCount counts the monster records the waves will still spawn plus the counted
//   fighting monsters alive, from the records actually drawn: it never drifts or goes below 0;
// - the banners call back even when they cannot show, so the stage never waits on one.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/EnumUtil.h"
#include "core/Singleton.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector3.h"
#include "engine/object/PoolRef.h"
#include "engine/runtime/Routine.h"
#include "world/SpawnMobData.h"

class BaseChar;
class BaseObject;
class StageInfo;

ONAIR_ENUM(eSpawnEffectType, None = 0, CharAnim, Effect)
ONAIR_ENUM(SpawnManagerState, Spawn = 0, Boss, Find, End)

class SpawnManager final : public Singleton<SpawnManager> {
public:
    using eState = SpawnManagerState;

    // What the spawner asks of the systems that come with their own issues; an unset hook
    // gives the stated fallback.
    struct Hooks {
        // the counted kind of a made monster. Unset: an EnemyChar.
        std::function<BaseChar*(BaseObject* made)> AsEnemy;
        // starts the monster's own drop-in from the sky and gives its handle. Unset: an
        // EnemyChar's _MoveFall.
        std::function<engine::Coroutine(BaseChar& e)> StartFall;
        // the finder arrows (TargetFinderDialog): one from the player to a monster, and all of
        // them cleared. Unset: no arrow shows.
        std::function<void(BaseChar& from, BaseChar& to, bool isBoss)> CreateArrow;
        std::function<void()> ClearArrows;
        // the banners (unset: the monster counter, the boss banner then the boss bar, the
        // clear banner and the next-stage countdown; a banner that cannot show calls back at once)
        std::function<void(std::function<void()> done)> CloseCounter;
        std::function<void()> ShakeCounter;
        std::function<void(BaseChar& boss)> ShowBossArrival;
        std::function<void(std::function<void()> done)> ShowClear;
        std::function<void(float playTime, std::function<void()> done)> ShowNextStage;
        // the stage flow: the run is cleared, or the next stage is built (WorldMain)
        std::function<void()> GameClear;
        std::function<void()> ReloadStage;
        // the stage music (the music player). Unset: the sound manager's music player.
        std::function<void(const std::string& clip)> PlayBGM;
    };
    static Hooks& GetHooks();
    static void ResetHooks();

    // the side lost on every edge of the stage background to give the spawn area
    static constexpr float kAreaInset = 1.5f;
    // the countdown before the next stage, in seconds
    static constexpr float kNextStageTime = 15.0f;
    // how long a monster stays hidden under its spawn effect
    static constexpr float kSpawnEffectTime = 0.5f;
    // the stage whose waves enter with the spawn effect
    static constexpr const char* kEffectStage = "10201";

    engine::Rect Area;
    std::map<int, const StageInfo*> StageMobDatas;
    int StageMobOrder = 1;
    float NextSpawnTime = 0.0f;
    const StageInfo* NextStageData = nullptr;
    eState CurState = eState::Spawn;
    bool IsUpdate = false;
    int SpawnedMobCount = 0;
    const StageInfo* CurStageData = nullptr;
    engine::PoolRef<BaseChar> Boss;
    bool Spawning = false;

    int TotalMobCount() const;

    void SetArea(const engine::Rect& bgRect);
    // resets the spawner for the run's current stage and spawns wave 1
    void PlaySpawnOrder();
    // the same for the waves of a named stage (the run's stage is read from the run state)
    void PlaySpawnOrder(const std::string& stageID);
    // One monster, counted when it is a fighting character of the waves' kind; none when the
    // id gives no character.
    BaseObject* SpawnMob(const std::string& mobID, int level, const engine::Vector3& pos, bool isUpdate,
                         eSpawnEffectType spawnEffectType);
    // an enemy's death: it leaves the registry and is uncounted (nothing for an uncounted id)
    void DespawnMob(std::int64_t id);

    // A random ground point for the next monster of the current wave: in the least crowded
    // part of the area away from the player, outside the keep-out square around the player
    // whenever the chosen cell reaches beyond it.
    engine::Vector3 FindSpawnPos() const;
    // the point rule of the search on its own: a point of cell outside keepOut when a strip
    // of the cell lies beside it, else anywhere in the cell
    static engine::Vector3 PointOutside(const engine::Rect& cell, const engine::Rect& keepOut);

    // the template "Prefab/SpawnManager"
    static void RegisterTemplate();

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void Update() override;

private:
    struct Counted {
        engine::PoolRef<BaseChar> ref;
        bool inTotal = false;
    };

    void SpawnWave(bool isUpdate);
    void UpdateDueWave();
    bool IsWaveDue() const;
    void EnterBoss(BaseChar& boss);
    void StartEndProsess();
    static void CloseCounter();
    // the stage key row's battle or boss music
    static void PlayStageMusic(bool boss);
    void OnClearShown();
    // counted monsters given back to their pool without DespawnMob are dropped
    void PruneCounted();
    engine::Rect KeepOut() const;
    int EnemiesIn(const engine::Rect& cell) const;
    engine::Routine _Appear(engine::PoolRef<BaseChar> e, eSpawnEffectType type);

    // the drawn records of every wave not yet spawned, by wave number
    std::map<int, std::vector<SpawnMobData>> pendingRecords_;
    int pendingMobs_ = 0;
    std::map<std::int64_t, Counted> counted_;
    int countedMobs_ = 0;
    bool sawBoss_ = false;
};
