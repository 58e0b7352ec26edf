// Shots under battle load: projectiles of the player's side (nine straight shots to one
// guided) crossing a stage-sized field of 100 monsters, stepped at the physics rate (one
// fixed step of 0.02 s a frame) with their trigger hits, removals at the end of their
// flight or the field's edge, and new shots spawned for every one that ended, so the count
// stays put. Reports the time of a step, hits and new shots per step, what one second of
// play costs, and the heap allocations of a steady step (warm pools: none expected). The
// series grows the shots from 250 to 2,000 over the same field to show the growth.
//
// The monsters take the hits through their receivers and the damage rule; their own hit
// presentation (flash, damage clip, floating number) is left out, being the characters'
// cost rather than the shots'.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "AllocationCount.h"
#include "characters/BaseChar.h"
#include "core/GameCtrl.h"
#include "core/Pool_World.h"
#include "core/ProjectLayers.h"
#include "core/SecureConverter.h"
#include "data/DataManager.h"
#include "data/FIRE_INFO.h"
#include "data/WEAPON_INFO.h"
#include "data/records/FireInfo.h"
#include "data/records/ProjectileInfo.h"
#include "data/records/WeaponInfo.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "world/Bullet.h"
#include "world/BulletCollider.h"
#include "world/PoolTemplates.h"
#include "world/ShotHooks.h"
#include "world/ShotTemplates.h"
#include "world/SortingLayerUtil.h"

namespace {

using engine::Vector3;

constexpr float kStep = 0.02f;
constexpr float kWidth = 36.0f;   // a field of 12 x 4 map tiles
constexpr float kHeight = 12.0f;
constexpr int kMonsters = 100;

// A monster that takes hits through its receiver and the damage rule, and never dies.
class Target final : public BaseChar {
public:
    int team = 0;
    long hits = 0;
    using BaseChar::OnDamage;
    int TeamID() const override { return team; }
    bool OnDamage(BaseObject* attacker, int damage, bool crit, bool grenade) override {
        (void)attacker;
        (void)damage;
        (void)crit;
        (void)grenade;
        ++hits;
        return true;
    }
};

template <typename TTable>
std::unique_ptr<IDataParser> Table(const std::string& rows) {
    auto table = std::make_unique<TTable>();
    table->LoadText(rows);
    return table;
}

void LoadTables() {
    std::vector<std::unique_ptr<IDataParser>> tables;
    tables.push_back(Table<WeaponInfoTable>("gun|AR|AR||||||||||0|0|10|0.1|1|500|0|0|30|30|90|None|0|0|0|1|F_SHOT" +
                                            std::string(13, '|')));
    tables.push_back(Table<FireInfoTable>("1|F_SHOT|1|False|BoneGun1|(0, 0, 0)|False|0|0|P_SHOT|1|\n"
                                          "2|F_SEEK|1|False|BoneGun1|(0, 0, 0)|False|0|0|P_SEEK|1|"));
    // straight: 14 units a second for 1.5 s; guided: 9 a second, turning 6 degrees a step
    tables.push_back(Table<ProjectileInfoTable>(
        "P_SHOT|Normal|bullet_medium|1|True|False|0|False|0|Straight|0|14|0|0|0|False|1.5|0|0|0||1||False|||1|0|0|0|0|0|0|0|0|0|False||0|0|0|False||0|0|0|False|0|False||False|\n"
        "P_SEEK|Normal|missile_small|1|True|False|0|False|0|Guided|0|9|0|0|0|False|2|0|2|6||1||False|||1|0|0|0|0|0|0|0|0|0|False||0|0|0|False||0|0|0|False|0|False||False|"));
    DataManager::Clear();
    DataManager::Inst()->Load(std::move(tables));
}

Target* MakeCharacter(const char* name, int team, const Vector3& pos) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->SetTag(team == 0 ? "char" : "main");
    go->AddComponent<engine::SortingGroup>();
    go->AddComponent<BulletCollider>();
    Target* c = go->AddComponent<Target>();
    c->team = team;
    CharStatData stat;
    stat.ID = name;
    stat.Health = 1000000;
    stat.Radius = 0.4f;
    stat.Height = 1.2f;
    stat.IsMob = team == 0;
    c->SetCharStatData(stat);
    c->InitChar();
    c->LoadCollider();
    c->SetPos(pos);
    return c;
}

class Field {
public:
    explicit Field(int shots) : random_(11u) {
        engine::Runtime::ResetForTests();
        ProjectLayers::Define();
        SortingLayerUtil::Init();
        SecureConverter::XorCode();
        GameCtrl::Reset();
        BaseChar::ResetShared();
        engine::Time::SetFixedDeltaTime(kStep);
        LoadTables();
        RegisterShotTemplates();
        RegisterPoolTemplates({}, {});
        Pool_World::Inst();
        Projectile::SetArea(engine::Rect(0.0f, 0.0f, kWidth, kHeight));
        shooter_ = MakeCharacter("player", 1, {-0.5f, kHeight * 0.5f, 0.0f});
        for (int i = 0; i < kMonsters; ++i) {
            monsters_.push_back(MakeCharacter("monster", 0, RandomPoint()));
        }
        ShotHooks::Reset();
        ShotHooks::Get().FindEnemies = [this](const Vector3& pos, float range, int notTeam, std::vector<BaseChar*>& out) {
            BaseChar* nearest = nullptr;
            float best = 0.0f;
            for (Target* m : monsters_) {
                if (m->TeamID() == notTeam) continue;
                const float d = Vector3::Distance(pos, m->Center());
                if (d <= m->Radius() + range && (!nearest || d < best)) {
                    nearest = m;
                    best = d;
                }
            }
            if (nearest) out.push_back(nearest);
        };
        shot_ = FIRE_INFO::Get("F_SHOT").front();
        seek_ = FIRE_INFO::Get("F_SEEK").front();
        weapon_ = WEAPON_INFO::Get("gun");
        bullets_.resize(static_cast<std::size_t>(shots));
        ended_.reserve(bullets_.size());
        Refill();
        for (int i = 0; i < 150; ++i) Step();  // three seconds: every first shot has ended, pools are warm
        respawns_ = 0;
    }
    ~Field() {
        ShotHooks::Reset();
        Projectile::ClearArea();
        engine::Runtime::ResetForTests();
        DataManager::Clear();
    }

    void Step() {
        engine::Headless::StepFrames(1, kStep);
        Refill();
    }

    long Hits() const {
        long hits = 0;
        for (const Target* m : monsters_) hits += m->hits;
        return hits;
    }
    long Respawns() const { return respawns_; }

private:
    Vector3 RandomPoint() { return {random_.Range(0.0f, kWidth), random_.Range(0.0f, kHeight), 0.0f}; }

    // A new shot for every one that has ended, from a random point, left or right, slot by slot.
    // The ended slots are listed before any spawn: a spawn may hand a shot ended this step to an
    // earlier slot, which clears its Removed flag.
    void Refill() {
        ended_.clear();
        for (std::size_t i = 0; i < bullets_.size(); ++i) {
            if (!bullets_[i] || bullets_[i]->Removed) ended_.push_back(i);
        }
        for (const std::size_t i : ended_) {
            const bool seeking = i % 10 == 0;
            const Vector3 dir = random_.Range(0, 2) == 0 ? Vector3(1, 0, 0) : Vector3(-1, 0, 0);
            Bullet* b = Bullet::Create(shooter_, RandomPoint(), dir, 10, 0.0f, weapon_, seeking ? seek_ : shot_,
                                       seeking ? monsters_[i % monsters_.size()] : nullptr);
            bullets_[i] = b;
            if (b == nullptr) continue;
            b->Play(true);
            ++respawns_;
        }
    }

    engine::XorShiftRandom random_;
    Target* shooter_ = nullptr;
    std::vector<Target*> monsters_;
    // each slot's shot, none before its first; a shot back in the pool reads Removed until its next spawn
    std::vector<Bullet*> bullets_;
    std::vector<std::size_t> ended_;
    const FireInfo* shot_ = nullptr;
    const FireInfo* seek_ = nullptr;
    const WeaponInfo* weapon_ = nullptr;
    long respawns_ = 0;
};

void BM_ShotsStep(benchmark::State& state) {
    const int shots = static_cast<int>(state.range(0));
    Field field(shots);
    const long hits0 = field.Hits();
    std::int64_t steps = 0;
    bench::allocations = 0;
    bench::counting = true;
    for (auto _ : state) {
        field.Step();
        ++steps;
    }
    bench::counting = false;
    const double n = static_cast<double>(steps);
    state.counters["shots"] = shots;
    state.counters["hits/step"] = static_cast<double>(field.Hits() - hits0) / n;
    state.counters["new shots/step"] = static_cast<double>(field.Respawns()) / n;
    state.counters["allocs/step"] = static_cast<double>(bench::allocations.load()) / n;
    // one second of play is 50 steps
    state.counters["ms per s of play"] =
        benchmark::Counter(n / 50000.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.SetComplexityN(shots);
}
BENCHMARK(BM_ShotsStep)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Iterations(1000)->Unit(benchmark::kMicrosecond)->Complexity(benchmark::oN);

}  // namespace
