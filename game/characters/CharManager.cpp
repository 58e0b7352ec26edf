/*
 * Keeps the stage's battle characters in a map from id to pool handle and answers lookups by
 * walking that map. Creation runs through CreateFromTemplate, which draws an id, spawns the pooled
 * copy and registers it. On scan frames Update first rebuilds the lists of enemies in view and
 * then decides about the pointer from them, so the two steps must stay in that order. The same
 * scan fills the sorted index that the in-camera find relies on. While the registry lives it also
 * serves the shooting code through ShotHooks, and it unplugs itself when destroyed.
 */
#include "characters/CharManager.h"

#include <algorithm>
#include <functional>
#include <string>

#include "characters/BaseChar.h"
#include "characters/BoxChar.h"
#include "core/EnumUtil.h"
#include "core/UtilGeometry.h"
#include "core/UtilRandom.h"
#include "core/UtilScreen.h"
#include "data/MONSTER_INFO.h"
#include "data/records/CharInfo.h"
#include "data/records/StageKeyInfo.h"
#include "engine/object/GameObject.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "profile/USER.h"
#include "profile/UserInventory.h"
#include "profile/UserItem.h"
#include "ui/UIWindowControl.h"
#include "world/GameUtil.h"
#include "world/ObjectPool.h"
#include "world/PlayData.h"
#include "world/ShotHooks.h"

namespace {

using engine::Vector3;

constexpr const char* kTemplate = "Prefab/CharManager";

// the character of a pooled copy of a template under parent at pos (z 0); none when the
// template is unknown or makes no battle character
BaseChar* SpawnChar(std::string_view templateName, const Vector3& pos, engine::Transform* parent) {
    engine::Transform* t = ObjectPool::Spawn(templateName, {pos.x, pos.y, 0.0f}, engine::Quaternion::identity(),
                                             Vector3::one(), parent);
    if (!t) return nullptr;
    auto* c = t->GetComponent<BaseChar>();
    if (!c) {
        engine::Log::Once(engine::LogLevel::Error, "charmanager-template:" + std::string(templateName),
                          "template " + std::string(templateName) + " makes no battle character");
        // A copy without a battle character goes back to its pool at once, because nobody would
        // hold it afterwards; c is null here, so the caller gets none.
        ObjectPool::Despawn(t);
    }
    return c;
}

bool IsMobRow(const BaseChar& c) { return MONSTER_INFO::IsMob(c.CharID()); }

}  // namespace

// ---- hooks ----

CharManager::Hooks& CharManager::GetHooks() {
    static Hooks hooks;
    return hooks;
}

void CharManager::ResetHooks() { GetHooks() = Hooks{}; }

// ---- the player and its pets ----

BaseChar* CharManager::MainCharInst() { return IsValid() ? Inst()->Main() : nullptr; }

BaseChar* CharManager::MainDragonInst() { return IsValid() ? Inst()->MainDragon() : nullptr; }

BaseChar* CharManager::MainPetInst() { return IsValid() ? Inst()->MainPet() : nullptr; }

Vector3 CharManager::MainCenter() {
    BaseChar* main = MainCharInst();
    if (main && !main->IsSpawning) return main->Center();
    // With neither a player nor a run, the answer is the world origin.
    return PlayData::IsValid() ? PlayData::Inst()->StageStartPos() : Vector3::zero();
}

// ---- creation ----

BaseChar* CharManager::Register(BaseChar* c, std::int64_t id) {
    // A failed spawn passes straight through, so the map never gets an entry for it.
    if (!c) return nullptr;
    // The character must carry the same id as its map key, since ClearAllEnemys erases by c->Id.
    c->Id = id;
    charDic_[id] = c;
    return c;
}

BaseChar* CharManager::CreateEnemy(eMonsterAI ai, const Vector3& pos) {
    // The enum value's spelling is part of the template key, so renaming a value without renaming
    // its template makes creation fail.
    return CreateFromTemplate("Monster_" + std::string(EnumName(ai)), pos);
}

BaseChar* CharManager::CreatePet(eMonsterAI ai, const Vector3& pos) { return CreateEnemy(ai, pos); }

BaseChar* CharManager::CreateBarrier(eMonsterAI ai, const Vector3& pos) { return CreateEnemy(ai, pos); }

BaseChar* CharManager::CreateFromTemplate(std::string_view templateName, const Vector3& pos) {
    if (!IsValid()) return nullptr;
    CharManager* registry = Inst();
    // The id is drawn before the spawn, so a character created from inside that spawn gets a
    // higher one. Id itself is written only after the spawn returns; code run by the spawn cannot
    // rely on it yet.
    const std::int64_t id = registry->GetLastId();
    return registry->Register(SpawnChar(templateName, pos, registry->transform()), id);
}

void CharManager::DeleteChar(std::int64_t id) {
    // Erasing an id that is not registered does nothing.
    if (IsValid()) Inst()->charDic_.erase(id);
}

void CharManager::ClearAllEnemys() {
    if (!IsValid()) return;
    CharManager* registry = Inst();
    // A copy, so removing while walking is safe. Remove releases the attached pieces itself
    // (DestoryAttached), so each character's pieces are released once, not twice.
    const std::vector<BaseChar*> all = registry->All();
    for (BaseChar* c : all) {
        // Boxes are tested separately, so they are cleared whatever side they are on.
        if (!c->IsEnemy() && !c->IsBox()) continue;
        // The entry leaves before Remove runs, so lookups made during the removal no longer find
        // the character.
        registry->charDic_.erase(c->Id);
        c->Remove();
    }
}

void CharManager::CreateMainChar() {
    PlayData* run = PlayData::IsValid() ? PlayData::Inst() : nullptr;
    const CharInfo* row = run ? run->MainCharData.CharData : nullptr;
    // Without a character row no player is made, yet CreateMainPet below still runs and works with
    // whatever Main() already holds.
    if (row) {
        const Vector3 start = run->StageKeyData ? run->StageKeyData->StartPoint : Vector3::zero();
        BaseChar* main = CreateFromTemplate("MainChar", start);
        // A failed spawn sets the player to none here, which also makes CreateMainPet return
        // early.
        SetMain(main);
        if (main) {
            if (const auto& setUp = GetHooks().SetUpMainChar) setUp(*main, USER::GetChar(row->CharID()));
            // Assigned after the set-up hook, so this test replaces one the hook may have put
            // there. It looks the control window up on each call and reads as not pressed while
            // there is none.
            main->UnderAttack = [] {
                const UIWindowControl* control = UIWindowControl::This.get();
                return control && control->IsPressShoot();
            };
            // the drop-in shows it
            main->gameObject()->SetActive(false);
        }
    }
    CreateMainPet();
}

void CharManager::CreateMainPet() {
    BaseChar* owner = Main();
    if (!owner) return;
    PlayData* run = PlayData::IsValid() ? PlayData::Inst() : nullptr;
    const Vector3 start = run && run->StageKeyData ? run->StageKeyData->StartPoint : Vector3::zero();
    for (eItemType kind : {eItemType::Dragon, eItemType::Pet}) {
        const UserItem* item = USER::Inventory().GetEquiped(kind, "ALL");
        // The item's id doubles as the monster id, so an equipped item without a monster row gives
        // no companion.
        if (!item || !MONSTER_INFO::Valid(item->Id)) continue;
        // Both companions start around the stage's start point, each with its own random offset.
        BaseChar* pet = GameUtil::CreateMob(item->Id, 1, start + Util::RandCirclePos(1.0f), true);
        if (!pet) continue;
        const auto& setOwner = GetHooks().SetPetOwner;
        if (setOwner && !setOwner(*pet, *owner)) continue;
        (kind == eItemType::Dragon ? mainDragon_ : mainPet_) = pet;
    }
}

// ---- state ----

void CharManager::SetAllUpdate(bool isUpdate) {
    // The reset runs when unlocking as well as when locking. For an EnemyChar that drops its
    // target search times, its walk order and its queued attack steps both times.
    for (BaseChar* c : All()) c->ResetChar();
    BaseChar::Locked = !isUpdate;
}

// Entries whose character went back to its pool are skipped but stay in the map, so Count() can be
// larger than this list.
std::vector<BaseChar*> CharManager::All() const {
    std::vector<BaseChar*> all;
    all.reserve(charDic_.size());
    for (const auto& [id, ref] : charDic_) {
        if (BaseChar* c = ref.get()) all.push_back(c);
    }
    return all;
}

BaseChar* CharManager::Get(std::int64_t id) const {
    const auto found = charDic_.find(id);
    // None stands for an unknown id as well as for a character that has gone back to its pool.
    return found != charDic_.end() ? found->second.get() : nullptr;
}

// ---- finds ----

std::vector<BaseObject*> CharManager::Find(const Vector3& centre, float radius, int teamID) const {
    std::vector<std::pair<float, BaseObject*>> near;
    for (const auto& [id, ref] : charDic_) {
        BaseChar* c = ref.get();
        if (!c || !c->IsValid() || !c->IsLive() || c->TeamID() == teamID) continue;
        const float statRadius = c->CharStatData() ? c->CharStatData()->Radius : 0.0f;
        // The stat radius widens the reach: with radius 5 and stat radius 0.5, a centre 5.5 away
        // still counts and one 5.6 away does not.
        if (Vector3::Distance(centre, c->Center()) > radius + statRadius) continue;
        // Reach is tested at the centre but the sort key is the distance to the position, so the
        // order can differ from that of the centres.
        near.emplace_back(Vector3::Distance(centre, c->Trans->position()), c);
    }
    // Only the distances are compared; comparing whole pairs would order ties by address instead
    // of by id.
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<BaseObject*> found;
    found.reserve(near.size());
    for (const auto& [distance, c] : near) found.push_back(c);
    return found;
}

bool CharManager::Matches(const BaseChar& c, const Vector3& centre, float radius, bool isInCamera) const {
    if (!c.IsValid() || !c.IsLive() || !c.IsTargetable()) return false;
    // This test uses the position and the virtual-style Radius() of the character, unlike the team
    // find above, which uses the centre and the stat row's radius.
    if (Vector3::Distance(centre, c.Trans->position()) > radius + c.Radius()) return false;
    if (!isInCamera) return true;
    // The lookup must order addresses just as the sort in RecordInCameraEnemys does, or the binary
    // search misses entries.
    auto seen = std::lower_bound(inCameraIndex_.begin(), inCameraIndex_.end(), &c,
                                 [](const auto& entry, const BaseChar* key) { return std::less<>()(entry.first, key); });
    for (; seen != inCameraIndex_.end() && seen->first == &c; ++seen) {
        // A matching address is not enough: the object may have gone back to its pool and been
        // spawned again since the scan. The handle stored by the scan then reads as gone, so the
        // new life does not count as seen.
        if (inCameraEnemys_[seen->second].get() == &c) return true;
    }
    return false;
}

BaseChar* CharManager::FindMainChar(const Vector3& centre, float radius) const {
    BaseChar* main = Main();
    if (!main || main->IsSpawning) return nullptr;
    const float statRadius = main->CharStatData() ? main->CharStatData()->Radius : 0.0f;
    return Vector3::Distance(centre, main->Trans->position()) <= radius + statRadius ? main : nullptr;
}

std::vector<BaseChar*> CharManager::Find(const Vector3& centre, const Vector3& forward, float radius, float angle,
                                         bool isEnemy) const {
    std::vector<BaseChar*> found;
    for (BaseChar* c : All()) {
        // isEnemy is the asker's own side here, so true finds characters that are not enemies.
        // Neither life nor targetability is tested.
        if (c->IsEnemy() != isEnemy && Util::IsInArc(centre, c->Center(), forward, radius, angle)) found.push_back(c);
    }
    return found;
}

std::vector<BaseChar*> CharManager::Find(const engine::Rect& rect, bool isEnemy, bool isMob) const {
    (void)isMob;
    std::vector<BaseChar*> found;
    for (BaseChar* c : All()) {
        const Vector3 at = c->Trans->position();
        // A rectangle at x 0 with width 10 takes x from 0 up to but not including 10, so two
        // rectangles sharing an edge never both claim a character.
        const bool inside = at.x >= rect.x && at.x < rect.x + rect.width && at.y >= rect.y && at.y < rect.y + rect.height;
        if (c->IsEnemy() == isEnemy && inside) found.push_back(c);
    }
    return found;
}

std::vector<BaseChar*> CharManager::GetRemainMobs() const {
    std::vector<BaseChar*> found;
    for (BaseChar* c : All()) {
        if (IsMobRow(*c)) found.push_back(c);
    }
    return found;
}

// ---- the scans ----

int CharManager::ScanInterval() {
    // The engine's default target rate is -1 (a quality left unset): scan every frame then.
    return std::max(1, engine::Time::targetFrameRate() / 3);
}

void CharManager::Update() {
    // At a target rate of 60 the interval is 20, so scans fall on frames 0, 20, 40 and so on.
    if (engine::Time::frameCount() % ScanInterval() != 0) return;
    RecordInCameraEnemys();
    RecordNearEnemy();
}

void CharManager::RecordInCameraEnemys() {
    inCameraEnemys_.clear();
    inCameraOnlyMobs_.clear();
    for (BaseChar* c : All()) {
        // The collider is needed for its bounds, so an enemy without one never counts as in view.
        if (!c->IsValid() || !c->IsEnemy() || !c->CharCollider) continue;
        if (!Util::IsInCameraView(c->CharCollider->bounds())) continue;
        inCameraEnemys_.push_back(c);
        // Called on each scan while the enemy stays in view, not just on entry; EnemyChar guards
        // itself with IsCameraIn.
        c->OnCameraIn();
        if (IsMobRow(*c)) inCameraOnlyMobs_.push_back(c);
    }
    inCameraIndex_.clear();
    // The index stores places in inCameraEnemys_, so it has to be rebuilt whenever that list
    // changes.
    for (std::size_t i = 0; i < inCameraEnemys_.size(); ++i) inCameraIndex_.emplace_back(inCameraEnemys_[i].get(), i);
    std::sort(inCameraIndex_.begin(), inCameraIndex_.end(),
              [](const auto& a, const auto& b) { return std::less<>()(a.first, b.first) || (a.first == b.first && a.second < b.second); });
}

void CharManager::RecordNearEnemy() {
    BaseChar* main = Main();
    if (!main) return;
    const Hooks& hooks = GetHooks();
    // A monster seen by the scan may already be back in its pool, so only handles that still
    // resolve count.
    if (std::any_of(inCameraOnlyMobs_.begin(), inCameraOnlyMobs_.end(), [](const auto& c) { return c.get(); })) {
        // Zero means that no wait is running; the next scan without a monster in view starts a new
        // one.
        nearEnemyFindTime_ = 0.0f;
        if (BaseChar* near = NearEnemy()) {
            if (hooks.RemovePointer) hooks.RemovePointer(*near);
            nearEnemy_ = nullptr;
        }
        return;
    }
    // Outside the wave phase the deadline and the chosen monster stay as they are.
    if (!hooks.IsWavePhase || !hooks.IsWavePhase()) return;
    const float now = engine::Time::time();
    if (nearEnemyFindTime_ == 0.0f) {
        // The first scan that gets here only sets the deadline: at time 12 it becomes 17, and
        // scans before 17 return below.
        nearEnemyFindTime_ = now + kPointerDelay;
        return;
    }
    if (now < nearEnemyFindTime_) return;
    if (!nearEnemy_) {
        std::vector<std::pair<float, BaseChar*>> mobs;
        for (BaseChar* c : All()) {
            if (IsMobRow(*c)) mobs.emplace_back(Vector3::Distance(main->Center(), c->Center()), c);
        }
        std::stable_sort(mobs.begin(), mobs.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        if (mobs.empty()) return;
        // The choice is kept across scans, so the pointer does not jump when another monster comes
        // nearer.
        nearEnemy_ = mobs.front().second;
        if (hooks.ShowPointer) hooks.ShowPointer(*main, *mobs.front().second);
    } else if (!nearEnemy_->IsValid()) {
        // A monster that is no longer valid but still held restarts the full wait. One whose
        // handle already reads as gone takes the branch above instead, and a new one is chosen at
        // once.
        nearEnemy_ = nullptr;
        nearEnemyFindTime_ = 0.0f;
    }
}

// ---- life ----

void CharManager::OnAwake() {
    // the boxes in reach of an earlier scene are gone
    BoxChar::ClearList();
    ShotHooks& shots = ShotHooks::Get();
    shots.MainChar = [] { return MainCharInst(); };
    shots.FindEnemies = [](const Vector3& pos, float range, int notTeam, std::vector<BaseChar*>& out) {
        // The hook may be called when no registry exists; out is then left as it was. Results are
        // appended, so the caller has to clear the list.
        if (!IsValid()) return;
        // The cast holds because Find fills its list from the registry, which has BaseChar entries
        // only.
        for (BaseObject* o : Inst()->Find(pos, range, notTeam)) out.push_back(static_cast<BaseChar*>(o));
    };
    shots.FindAround = [](const Vector3& pos, float range, std::vector<BaseChar*>& out) {
        if (!IsValid()) return;
        for (BaseChar* c : Inst()->Find<BaseChar>(pos, range, false)) out.push_back(c);
    };
}

void CharManager::OnDestroyed() {
    BoxChar::ClearList();
    // Taken before the map is cleared, so the loop below has its characters while lookups already
    // find none.
    const std::vector<BaseChar*> all = All();
    charDic_.clear();
    // the characters still under the registry go with it; others go back to their pool
    for (BaseChar* c : all) {
        if (!c->Trans->IsChildOf(transform())) c->Remove();
    }
    ShotHooks& shots = ShotHooks::Get();
    // The hooks outlive this object, so they are emptied here for the next scene's registry to
    // fill again.
    shots.MainChar = nullptr;
    shots.FindEnemies = nullptr;
    shots.FindAround = nullptr;
    Singleton::OnDestroyed();
}

void CharManager::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject& root) { root.AddComponent<CharManager>(); });
}
