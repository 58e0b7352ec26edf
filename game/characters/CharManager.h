#pragma once
// CharManager: the stage's registry of battle characters (a scene singleton of "World", made
// from "Prefab/CharManager"). Every battle character is created through it from a pooled
// template, gets the next id (0, 1, 2, ... in creation order, never reused in the scene) and
// is kept by id; through it everybody finds the player character and its pets, the
// characters near a point or in a rectangle, the monsters still standing and the enemies in
// the camera view. Three times a second it refreshes the enemies in view and, when no monster
// has been in view for 5 s during the wave phase, points the player to the nearest one.
//
// Every static operation does nothing and gives none, false or an empty list while no registry
// exists. Characters are held by pool handles: one given back to its pool reads as gone.
// The registry iterates in id order; finds that sort by distance keep that order on ties.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "characters/BaseChar.h"
#include "core/Singleton.h"
#include "data/EnumsMonster.h"
#include "engine/base/Rect.h"
#include "engine/base/TypeName.h"
#include "engine/base/Vector3.h"
#include "engine/object/PoolRef.h"

class BaseObject;
class UserChar;

class CharManager final : public Singleton<CharManager> {
public:
    // What the registry asks of systems that come with their own issues; an unset hook gives
    // the stated fallback.
    struct Hooks {
        // sets the new player character up from the profile's record of its character and
        // installs its shoot test (MainChar::SetByData). Unset: the character is only created.
        std::function<void(BaseChar& main, const UserChar* saved)> SetUpMainChar;
        // gives a created pet its owner (PetChar::SetOwner); false when the character is no
        // pet, so it is not kept. Unset: every created pet is kept.
        std::function<bool(BaseChar& pet, BaseChar& owner)> SetPetOwner;
        // the wave spawner is in its wave phase (SpawnManager state Spawn). Unset: false.
        std::function<bool()> IsWavePhase;
        // the off-screen pointer from the player to a monster, and its removal
        // (TargetFinderDialog::Create / Remove). Unset: no pointer shows.
        std::function<void(BaseChar& from, BaseChar& to)> ShowPointer;
        std::function<void(BaseChar& to)> RemovePointer;
    };
    static Hooks& GetHooks();
    static void ResetHooks();

    // how long the view may hold no monster before the pointer shows, in game seconds
    static constexpr float kPointerDelay = 5.0f;

    // ---- the player and its pets ----
    static BaseChar* MainCharInst();
    static BaseChar* MainDragonInst();
    static BaseChar* MainPetInst();
    // the player's centre; the stage's start point while there is no player or it drops in
    static engine::Vector3 MainCenter();

    // ---- creation ----
    // A pooled copy of "Monster_<ai>" under the registry at pos (z 0), given the next id and
    // registered; none when the template is unknown or lacks a battle character (the id is
    // used up all the same).
    static BaseChar* CreateEnemy(eMonsterAI ai, const engine::Vector3& pos);
    static BaseChar* CreatePet(eMonsterAI ai, const engine::Vector3& pos);
    static BaseChar* CreateBarrier(eMonsterAI ai, const engine::Vector3& pos);
    // the same for the template named after T
    template <typename T>
    static T* CreateChar(const engine::Vector3& pos) {
        return dynamic_cast<T*>(CreateFromTemplate(engine::TypeName<T>(), pos));
    }
    // a pooled copy of the named template, registered as above
    static BaseChar* CreateFromTemplate(std::string_view templateName, const engine::Vector3& pos);
    // the id leaves the registry (the caller removes the character)
    static void DeleteChar(std::int64_t id);
    // every enemy and box leaves the registry and is removed (Remove releases its attached
    // pieces once)
    static void ClearAllEnemys();

    // the player character at the stage's start point, inactive until it drops in, and its pets
    void CreateMainChar();
    void CreateMainPet();

    // ---- state ----
    std::int64_t GetLastId() { return LastId++; }
    std::int64_t PeekLastId() const { return LastId; }
    // ResetChar on everyone, and the global lock set to !isUpdate
    void SetAllUpdate(bool isUpdate);
    BaseChar* Main() const { return main_.get(); }
    void SetMain(BaseChar* c) { main_ = c; }
    BaseChar* MainDragon() const { return mainDragon_.get(); }
    void SetMainDragon(BaseChar* c) { mainDragon_ = c; }
    BaseChar* MainPet() const { return mainPet_.get(); }
    void SetMainPet(BaseChar* c) { mainPet_ = c; }
    BaseChar* NearEnemy() const { return nearEnemy_.get(); }
    void SetNearEnemy(BaseChar* c) { nearEnemy_ = c; }
    float NearEnemyFindTime() const { return nearEnemyFindTime_; }
    const std::vector<engine::PoolRef<BaseChar>>& InCameraEnemys() const { return inCameraEnemys_; }
    const std::vector<engine::PoolRef<BaseChar>>& InCameraOnlyMobs() const { return inCameraOnlyMobs_; }
    // the registered characters still alive in their pool life, in id order
    std::vector<BaseChar*> All() const;
    BaseChar* Get(std::int64_t id) const;
    int Count() const { return static_cast<int>(charDic_.size()); }

    // ---- finds (each walks the registry; results are new lists) ----
    // valid, alive, not of teamID, centre within radius + its stat radius; nearest position first
    std::vector<BaseObject*> Find(const engine::Vector3& centre, float radius, int teamID) const;
    // valid, alive, targetable T whose position lies within radius + its Radius; with
    // isInCamera only those of the last scan's view; registry order
    template <typename T = BaseChar>
    std::vector<T*> Find(const engine::Vector3& centre, float radius, bool isInCamera) const;
    // the player when it is there, not dropping in, within radius + its stat radius
    BaseChar* FindMainChar(const engine::Vector3& centre, float radius) const;
    // whose IsEnemy differs from isEnemy, centre inside the arc (Util::IsInArc)
    std::vector<BaseChar*> Find(const engine::Vector3& centre, const engine::Vector3& forward, float radius, float angle,
                                bool isEnemy) const;
    // whose IsEnemy equals isEnemy, position in the rectangle (maximum edges outside); isMob
    // does not narrow the list
    std::vector<BaseChar*> Find(const engine::Rect& rect, bool isEnemy, bool isMob) const;
    // whose stat id is a fighting monster's (normal, elite, boss)
    std::vector<BaseChar*> GetRemainMobs() const;

    // ---- the scans ----
    // frames between scans: a third of the target frame rate, at least 1
    static int ScanInterval();
    void RecordInCameraEnemys();
    void RecordNearEnemy();

    // the template "Prefab/CharManager"
    static void RegisterTemplate();

protected:
    void OnAwake() override;
    void OnDestroyed() override;
    void Update() override;

private:
    // registry-order candidates of Find<T>
    bool Matches(const BaseChar& c, const engine::Vector3& centre, float radius, bool isInCamera) const;
    BaseChar* Register(BaseChar* c, std::int64_t id);

    std::int64_t LastId = 0;
    std::map<std::int64_t, engine::PoolRef<BaseChar>> charDic_;
    engine::PoolRef<BaseChar> main_;
    engine::PoolRef<BaseChar> mainDragon_;
    engine::PoolRef<BaseChar> mainPet_;
    engine::PoolRef<BaseChar> nearEnemy_;
    float nearEnemyFindTime_ = 0.0f;
    std::vector<engine::PoolRef<BaseChar>> inCameraEnemys_;
    std::vector<engine::PoolRef<BaseChar>> inCameraOnlyMobs_;
    // inCameraEnemys_ by character: (character, its place in the list), sorted, so that a find
    // in view looks each candidate up instead of walking the whole view
    std::vector<std::pair<const BaseChar*, std::size_t>> inCameraIndex_;
};

template <typename T>
std::vector<T*> CharManager::Find(const engine::Vector3& centre, float radius, bool isInCamera) const {
    std::vector<T*> found;
    for (const auto& [id, ref] : charDic_) {
        BaseChar* c = ref.get();
        if (!c || !Matches(*c, centre, radius, isInCamera)) continue;
        if (T* typed = dynamic_cast<T*>(c)) found.push_back(typed);
    }
    return found;
}
