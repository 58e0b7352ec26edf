/*
 * Runs a stage from its first wave to the clear popup. PlaySpawnOrder draws the records of all
 * waves, SpawnWave releases one wave and finds the next, and Update releases waves that are due
 * and moves between the Spawn, Boss, Find and End states. SpawnMob and DespawnMob keep the shared
 * counts, which decide both when a wave comes early and when the stage is over. Monsters appear
 * through the _Appear coroutine, at random spots found by FindSpawnPos. Each popup, music or arrow
 * step goes through a hook where one is set.
 */
#include "characters/SpawnManager.h"

#include <algorithm>
#include <utility>

#include "characters/BaseChar.h"
#include "characters/CharManager.h"
#include "characters/EnemyChar.h"
#include "core/UtilRandom.h"
#include "data/MONSTER_INFO.h"
#include "data/STAGE_INFO.h"
#include "data/records/StageInfo.h"
#include "data/records/StageKeyInfo.h"
#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Time.h"
#include "profile/SoundManager.h"
#include "world/GameUtil.h"
#include "world/PlayData.h"
#include "world/PlayEffect.h"
#include "world/ShotHooks.h"
#include "ui/UIPopupBossHP.h"
#include "ui/UIPopupClearStage.h"
#include "ui/UIPopupMonsterCount.h"
#include "ui/UIPopupNextStage.h"
#include "ui/UIPopupSpawnBoss.h"

namespace {

constexpr const char* kTemplate = "Prefab/SpawnManager";
constexpr const char* kSpawnEffect = "SPWAN_MONSTER";
// the passes of the position search never go deeper than this (a cell is then 1/4^n of
// the area); the search ends with its best cell long before in practice
constexpr int kMaxSearchPasses = 24;

// Both ends count as inside, so rectangles that only touch are treated as meeting.
bool Within(float v, float lo, float hi) { return v >= lo && v <= hi; }

// A cell that only partly overlaps the square does not count; PointOutside can still cut a usable
// strip from it.
bool WhollyInside(const engine::Rect& cell, const engine::Rect& square) {
    return cell.xMin() >= square.xMin() && cell.xMax() <= square.xMax() && cell.yMin() >= square.yMin() &&
           cell.yMax() <= square.yMax();
}

const MonsterInfo* RowOf(const std::string& mobID) { return MONSTER_INFO::Get(mobID); }


}  // namespace

SpawnManager::Hooks& SpawnManager::GetHooks() {
    // One set shared by the whole program, built on first use.
    static Hooks hooks;
    return hooks;
}

void SpawnManager::ResetHooks() { GetHooks() = Hooks{}; }

void SpawnManager::RegisterTemplate() {
    engine::Resources::RegisterTemplate(kTemplate, [](engine::GameObject& root) { root.AddComponent<SpawnManager>(); });
}

void SpawnManager::OnAwake() {
    // a shot whose fire row names a monster summons it through the waves' counting
    ShotHooks::Get().SpawnMob = [](const std::string& mobID, int level, const engine::Vector3& pos) {
        if (IsValid()) Inst()->SpawnMob(mobID, level, pos, true, eSpawnEffectType::CharAnim);
    };
    CharManager::GetHooks().IsWavePhase = [] { return IsValid() && Inst()->CurState == eState::Spawn; };
    // The hooks look the manager up on every call instead of capturing it, so a call without an
    // instance does nothing.
    EnemyChar::GetHooks().DespawnMob = [](std::int64_t id) {
        if (IsValid()) Inst()->DespawnMob(id);
    };
}

void SpawnManager::OnDestroyed() {
    // The hooks taken in OnAwake are given back before the singleton goes.
    ShotHooks::Get().SpawnMob = nullptr;
    CharManager::GetHooks().IsWavePhase = nullptr;
    EnemyChar::GetHooks().DespawnMob = nullptr;
    Singleton::OnDestroyed();
}

// A released wave moves its monsters from pending to counted. With three waves of 5 the total is
// 15, stays 15 after the first wave (10 + 5), and falls to 13 once two monsters are gone.
int SpawnManager::TotalMobCount() const { return pendingMobs_ + countedMobs_; }

void SpawnManager::SetArea(const engine::Rect& bgRect) {
    // The inset is taken off both sides, hence twice from each length. With an inset of 1, a
    // background from -10 to 10 gives an area from -9 to 9.
    Area = engine::Rect(bgRect.x + kAreaInset, bgRect.y + kAreaInset, bgRect.width - 2.0f * kAreaInset,
                        bgRect.height - 2.0f * kAreaInset);
}

void SpawnManager::PlaySpawnOrder() { PlaySpawnOrder(PlayData::Inst()->StageID()); }

void SpawnManager::PlaySpawnOrder(const std::string& stageID) {
    // Ends the appearances still running on the manager from an earlier stage before the state is
    // reset.
    StopAllCoroutines();
    CurState = eState::Spawn;
    IsUpdate = true;
    StageMobDatas = STAGE_INFO::Get(stageID);
    StageMobOrder = 1;
    NextStageData = nullptr;
    CurStageData = nullptr;
    Boss = nullptr;
    sawBoss_ = false;
    Spawning = false;
    counted_.clear();
    countedMobs_ = 0;
    SpawnedMobCount = 0;
    // the records are drawn once per stage, so the counter counts what will really spawn
    pendingRecords_.clear();
    pendingMobs_ = 0;
    for (const auto& [order, row] : StageMobDatas) {
        std::vector<SpawnMobData> records = STAGE_INFO::GetSpawnMobDatas(*row);
        // Keeps the count between 0 and the number of records: a SpawnNum of 5 with 3 records
        // gives 3, a negative one gives 0.
        const int used = std::min(std::max(row->SpawnNum(), 0), static_cast<int>(records.size()));
        // The list only ever shrinks here; the filler record is needed for the call but never
        // added.
        records.resize(static_cast<std::size_t>(used), SpawnMobData({}, 0));
        for (const SpawnMobData& r : records) pendingMobs_ += r.IsMob() ? 1 : 0;
        pendingRecords_.emplace(order, std::move(records));
    }
    // The first wave goes out at once, without its delay. A stage without rows spawns nothing, and
    // the next Update clears it.
    SpawnWave(true);
}

void SpawnManager::SpawnWave(bool isUpdate) {
    Spawning = true;
    const auto row = StageMobDatas.find(StageMobOrder);
    if (row != StageMobDatas.end()) {
        CurStageData = row->second;
        const eSpawnEffectType appearance =
            CurStageData->StageID() == kEffectStage ? eSpawnEffectType::Effect : eSpawnEffectType::None;
        std::vector<SpawnMobData> records = std::move(pendingRecords_[StageMobOrder]);
        pendingRecords_.erase(StageMobOrder);
        // Taken off pending before the spawns, because SpawnMob adds the same monsters to
        // countedMobs_; otherwise they would count twice.
        for (const SpawnMobData& r : records) pendingMobs_ -= r.IsMob() ? 1 : 0;
        const bool group = CurStageData->SpawnType == eSpawnType::Group;
        // A group shares one location, searched for at most once per wave. Its first member stands
        // exactly there and the others 1 to 1.5 units around it.
        const engine::Vector3 groupAt =
            group && CurStageData->IsRandom ? FindSpawnPos() : CurStageData->SpawnLocation;
        for (std::size_t i = 0; i < records.size(); ++i) {
            engine::Vector3 pos = CurStageData->SpawnLocation;
            if (group) {
                pos = i == 0 ? groupAt : groupAt + Util::RandCirclePos(engine::Random::Range(1.0f, 1.5f));
            } else if (CurStageData->IsRandom) {
                // Outside a group each monster gets a search of its own.
                pos = FindSpawnPos();
            }
            SpawnMob(records[i].MobID, records[i].Level, pos, isUpdate, appearance);
        }
    }
    ++StageMobOrder;
    const auto next = StageMobDatas.find(StageMobOrder);
    NextStageData = next != StageMobDatas.end() ? next->second : nullptr;
    // a wave number without a row is passed over: the wave after it is due in its place
    if (!NextStageData && StageMobDatas.upper_bound(StageMobOrder - 1) != StageMobDatas.end()) {
        const auto after = StageMobDatas.upper_bound(StageMobOrder - 1);
        engine::Log::Once(engine::LogLevel::Warning, "spawn-gap:" + after->second->StageID(),
                          "stage " + after->second->StageID() + " has no wave " + std::to_string(StageMobOrder));
        StageMobOrder = after->first;
        NextStageData = after->second;
    }
    if (NextStageData) {
        // A boss in this very wave has already set the Boss state through SpawnMob, and Find must
        // last too, so neither is overwritten.
        if (CurState != eState::Boss && CurState != eState::Find) CurState = eState::Spawn;
        // The delay runs from the release of this wave, not from the death of its monsters.
        NextSpawnTime = engine::Time::time() + NextStageData->SpawnDelay;
    }
    Spawning = false;
}

BaseObject* SpawnManager::SpawnMob(const std::string& mobID, int level, const engine::Vector3& pos, bool isUpdate,
                                   eSpawnEffectType spawnEffectType) {
    BaseObject* made = GameUtil::CreateMob(mobID, level, pos, isUpdate);
    if (!made) return nullptr;
    const Hooks& hooks = GetHooks();
    BaseChar* e = hooks.AsEnemy ? hooks.AsEnemy(made) : dynamic_cast<EnemyChar*>(made);
    // Whatever is not an enemy is created but not counted, so it never holds up a wave or the end
    // of the stage.
    if (!e) return made;
    const MonsterInfo* row = RowOf(mobID);
    const bool inTotal = MONSTER_INFO::IsMob(mobID);
    // The entry remembers whether the monster was in the total, so that its removal takes off
    // exactly what was added here.
    counted_[e->Id] = Counted{e, inTotal};
    ++SpawnedMobCount;
    countedMobs_ += inTotal ? 1 : 0;
    if (row && row->MonsterType == eMonsterType::Boss) EnterBoss(*e);
    StartCoroutine(_Appear(e, spawnEffectType));
    return made;
}

void SpawnManager::DespawnMob(std::int64_t id) {
    CharManager::DeleteChar(id);
    const auto it = counted_.find(id);
    // An id that is unknown or already removed stops here, so a repeated call cannot lower the
    // counts twice.
    if (it == counted_.end()) return;
    countedMobs_ -= it->second.inTotal ? 1 : 0;
    --SpawnedMobCount;
    counted_.erase(it);
    const Hooks& hooks = GetHooks();
    if (hooks.ShakeCounter) {
        hooks.ShakeCounter();
    } else {
        UIPopupMonsterCount::Shake();
    }
}

// Drops monsters whose pool reference has run out without a DespawnMob call. Left in place they
// would keep SpawnedMobCount above 0 and the stage would never clear.
void SpawnManager::PruneCounted() {
    for (auto it = counted_.begin(); it != counted_.end();) {
        if (it->second.ref) {
            ++it;
            continue;
        }
        countedMobs_ -= it->second.inTotal ? 1 : 0;
        --SpawnedMobCount;
        it = counted_.erase(it);
    }
}

void SpawnManager::EnterBoss(BaseChar& boss) {
    const Hooks& hooks = GetHooks();
    CloseCounter();
    if (hooks.ShowBossArrival) {
        hooks.ShowBossArrival(boss);
    } else {
        // The callback runs later than this call, so it holds a pool reference rather than the
        // bare pointer.
        const engine::PoolRef<BaseChar> arrived(&boss);
        UIPopupSpawnBoss::Show([arrived] { UIPopupBossHP::Show(arrived.get()); });
    }
    Boss = &boss;
    sawBoss_ = true;
    CurState = eState::Boss;
    PlayStageMusic(true);
    // Old arrows go first, so the boss arrow made below is not cleared with them.
    if (hooks.ClearArrows) hooks.ClearArrows();
    BaseChar* main = CharManager::MainCharInst();
    if (main && hooks.CreateArrow) hooks.CreateArrow(*main, boss, true);
}

void SpawnManager::CloseCounter() {
    if (const auto& close = GetHooks().CloseCounter) {
        close(nullptr);
    } else {
        UIPopupMonsterCount::Close(nullptr);
    }
}

void SpawnManager::PlayStageMusic(bool boss) {
    const StageKeyInfo* key = PlayData::IsValid() ? PlayData::Inst()->StageKeyData : nullptr;
    // Without a stage key there is no clip to choose, and the music stays as it is.
    if (!key) return;
    const std::string clip = boss ? key->BGM_BOSS() : key->BGM();
    if (const Hooks& hooks = GetHooks(); hooks.PlayBGM) {
        hooks.PlayBGM(clip);
    } else {
        SoundManager::Inst()->PlayBGM(clip, 1.0f);
    }
}

bool SpawnManager::IsWaveDue() const {
    if (!NextStageData || Spawning) return false;
    // Time or a thinned field is enough. With a delay of 30 seconds and a RemainMob of 2, the wave
    // comes after 30 seconds or as soon as 2 or fewer monsters are left.
    return engine::Time::time() >= NextSpawnTime || SpawnedMobCount <= NextStageData->RemainMob();
}

void SpawnManager::UpdateDueWave() {
    // rbegin needs a map with entries. IsWaveDue is asked first and is true only with a next row,
    // which comes from that map.
    if (IsWaveDue() && StageMobOrder <= StageMobDatas.rbegin()->first) SpawnWave(true);
}

void SpawnManager::Update() {
    if (!IsUpdate) return;
    // Comes before the state checks, which rely on the current count.
    PruneCounted();
    const Hooks& hooks = GetHooks();
    switch (CurState) {
        case eState::Spawn:
            UpdateDueWave();
            // a stage without a boss clears once its waves are out and its monsters gone
            if (CurState == eState::Spawn && !NextStageData && !Spawning && SpawnedMobCount == 0) StartEndProsess();
            break;
        case eState::Boss:
            UpdateDueWave();
            // The boss phase lasts as long as the boss is valid; waves that fall due still come
            // out meanwhile.
            if (Boss && Boss->IsValid()) break;
            if (BaseChar* main = CharManager::MainCharInst(); main && hooks.CreateArrow && CharManager::IsValid()) {
                // With the boss gone, arrows lead the player to the monsters that are left.
                for (BaseChar* mob : CharManager::Inst()->GetRemainMobs()) hooks.CreateArrow(*main, *mob, false);
            }
            CurState = eState::Find;
            PlayStageMusic(false);
            break;
        case eState::Find:
            UpdateDueWave();
            // Find ends like Spawn, with no wave to come and no monster left. A further boss would
            // first lead back to Boss through EnterBoss.
            if (!NextStageData && !Spawning && SpawnedMobCount == 0) StartEndProsess();
            break;
        case eState::End:
            StartEndProsess();
            break;
    }
}

void SpawnManager::StartEndProsess() {
    CurState = eState::End;
    // Stops Update from the next frame on, so the clear popup is not opened again every frame.
    IsUpdate = false;
    const Hooks& hooks = GetHooks();
    CloseCounter();
    auto shown = [] {
        // The popup answers later, when the manager may already be gone.
        if (IsValid()) Inst()->OnClearShown();
    };
    if (hooks.ShowClear) {
        hooks.ShowClear(shown);
    } else {
        UIPopupClearStage::Show(shown);
    }
}

void SpawnManager::OnClearShown() {
    const Hooks& hooks = GetHooks();
    const bool remain = PlayData::IsValid() && PlayData::Inst()->IsRemainNextStage();
    // After the last stage the game is cleared; otherwise the next-stage popup gets the reload as
    // its callback.
    if (!remain) {
        if (hooks.GameClear) hooks.GameClear();
        return;
    }
    auto reload = [] {
        if (GetHooks().ReloadStage) GetHooks().ReloadStage();
    };
    if (hooks.ShowNextStage) {
        hooks.ShowNextStage(kNextStageTime, reload);
    } else {
        UIPopupNextStage::Show(kNextStageTime, reload);
    }
}

// Keeps a monster idle until its entrance is over. It holds a pool reference and tests it again
// after the waits, since the monster may leave the pool meanwhile. Type None has no wait, so the
// flags are set and cleared in one go.
engine::Routine SpawnManager::_Appear(engine::PoolRef<BaseChar> e, eSpawnEffectType type) {
    if (!e) co_return;
    e->IsUpdate = false;
    e->IsSpawning = true;
    bool effect = type == eSpawnEffectType::Effect;
    if (type == eSpawnEffectType::CharAnim) {
        const Hooks& hooks = GetHooks();
        auto* enemy = dynamic_cast<EnemyChar*>(e.get());
        // The fall comes first, then the Spawn clip. A monster with neither, or without anything
        // to run its fall, gets the effect instead.
        if (e->GetClipLength("Fall_Loop") > 0.0f && (hooks.StartFall || enemy)) {
            co_await (hooks.StartFall ? hooks.StartFall(*e) : enemy->StartCoroutine(enemy->_MoveFall()));
        } else if (const float length = e->GetClipLength("Spawn"); length > 0.0f) {
            e->PlayOnce("Spawn", e->AnimTrackPlay2(), 0.1f, 0.0f);
            co_await engine::WaitForSeconds{length};
        } else {
            effect = true;
        }
    }
    if (effect && e) {
        // The body stays hidden for the first half of the effect, which is created with twice
        // kSpawnEffectTime, and shows again in the middle of it. The wait belongs to the manager's
        // coroutine, not to the inactive monster.
        e->gameObject()->SetActive(false);
        if (PlayEffect* fx = PlayEffect::Create(kSpawnEffect, kSpawnEffectTime * 2.0f, transform())) {
            fx->SetPos(e->transform()->position()).SetScale(e->GetScale()).SetSortingOrder(e->SortingOrder() + 1000);
            fx->SetFollow(e->transform(), nullptr);
        }
        co_await engine::WaitForSeconds{kSpawnEffectTime};
        if (e) e->gameObject()->SetActive(true);
    }
    if (!e) co_return;
    e->IsSpawning = false;
    e->IsUpdate = true;
}

// ---- the position search ----

engine::Rect SpawnManager::KeepOut() const {
    // SpawnRangeMin is in hundredths of a unit and gives the full side, not a radius: 300 makes a
    // square of side 3 that reaches 1.5 from the player's centre. Without a stage row the square
    // has no size.
    const float side = CurStageData ? static_cast<float>(CurStageData->SpawnRangeMin()) * 0.01f : 0.0f;
    const engine::Vector3 c = CharManager::MainCenter();
    return engine::Rect(c.x - side / 2.0f, c.y - side / 2.0f, side, side);
}

int SpawnManager::EnemiesIn(const engine::Rect& cell) const {
    if (!CharManager::IsValid()) return 0;
    return static_cast<int>(CharManager::Inst()->Find(cell, true, false).size());
}

// Looks for a spot with few enemies by dividing the area again and again. Each pass takes the cell
// with the fewest enemies, splits it into quarters and collects those that are empty and not
// wholly in the keep-out square. If there are none, the quarters become the cells of the next
// pass.
engine::Vector3 SpawnManager::FindSpawnPos() const {
    const float w = Area.width;
    const float h = Area.height;
    // Starts with cells that are roughly square: an area of 20 by 10 gives 2 columns and 1 row, a
    // square one a single cell.
    const int cols = h > 0.0f && w / h > 1.0f ? engine::Mathf::RoundToInt(w / h) : 1;
    const int rows = w > 0.0f && h / w > 1.0f ? engine::Mathf::RoundToInt(h / w) : 1;
    const engine::Rect keepOut = KeepOut();
    std::vector<engine::Rect> cells = GameUtil::DivideRect(Area, cols, rows);
    engine::Rect candidate = Area;
    std::vector<engine::Rect> result;
    for (int pass = 1; pass <= kMaxSearchPasses && result.empty(); ++pass) {
        bool chose = false;
        if (cells.size() > 1) {
            std::vector<const engine::Rect*> eligible;
            for (const engine::Rect& cell : cells) {
                if (!WhollyInside(cell, keepOut)) eligible.push_back(&cell);
            }
            if (eligible.size() > 1) {
                int fewest = -1;
                for (const engine::Rect* cell : eligible) {
                    const int n = EnemiesIn(*cell);
                    // On a tie the earlier cell wins. The choice is copied, because the pointers
                    // in eligible lose their target when cells is replaced below.
                    if (fewest < 0 || n < fewest) {
                        fewest = n;
                        candidate = *cell;
                    }
                }
                chose = true;
            }
        }
        cells = GameUtil::DivideRect(candidate, 2, 2);
        for (const engine::Rect& cell : cells) {
            if (!WhollyInside(cell, keepOut) && EnemiesIn(cell) == 0) result.push_back(cell);
        }
        // From the second pass on, fewer than two eligible cells leave nothing to compare, so the
        // search settles for the last candidate.
        if (result.empty() && (pass >= 2 && !chose)) result.push_back(candidate);
    }
    if (result.empty()) result.push_back(candidate);
    // The upper bound is exclusive for whole numbers, so the index stays within the list, which is
    // never empty here.
    const engine::Rect& chosen = result[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(result.size())))];
    return PointOutside(chosen, keepOut);
}

// Cuts from q the strips left, right, above and below k and draws a point from one of them. With q
// from 0 to 4 on both axes and k from 3 to 7 in x and 1 to 5 in y, the strips are x 0 to 3 and y 0
// to 1, each across the full other side.
engine::Vector3 SpawnManager::PointOutside(const engine::Rect& q, const engine::Rect& k) {
    const float qx0 = q.xMin(), qx1 = q.xMax(), qy0 = q.yMin(), qy1 = q.yMax();
    const float kx0 = k.xMin(), kx1 = k.xMax(), ky0 = k.yMin(), ky1 = k.yMax();
    const bool yMeets = Within(qy0, ky0, ky1) || Within(qy1, ky0, ky1);
    const bool xMeets = Within(qx0, kx0, kx1) || Within(qx1, kx0, kx1);
    engine::Rect strips[4];
    int count = 0;
    if (Within(kx0, qx0, qx1) && yMeets) strips[count++] = engine::Rect(qx0, qy0, kx0 - qx0, q.height);
    if (Within(kx1, qx0, qx1) && yMeets) strips[count++] = engine::Rect(kx1, qy0, qx1 - kx1, q.height);
    if (Within(ky1, qy0, qy1) && xMeets) strips[count++] = engine::Rect(qx0, ky1, q.width, qy1 - ky1);
    if (Within(ky0, qy0, qy1) && xMeets) strips[count++] = engine::Rect(qx0, qy0, q.width, ky0 - qy0);
    // Strips are equally likely whatever their size. Without a strip, as when the two do not meet,
    // the point comes from the whole of q.
    const engine::Rect& area = count > 0 ? strips[engine::Random::Range(0, count)] : q;
    return {engine::Random::Range(area.xMin(), area.xMax()), engine::Random::Range(area.yMin(), area.yMax()), 0.0f};
}
