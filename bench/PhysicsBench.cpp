// Trigger world under battle load: characters (upright capsules) walking about and small
// round projectiles crossing the stage, every collider moved before each physics step, as
// a stage does at 50 steps a second. Reports the time per step and the contacts reported
// per step; the "Crowd" series grows the counts over a stage that grows with them (the same
// crowding), to show how the step scales.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "engine/base/Random.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriggerListener.h"
#include "engine/runtime/Runtime.h"

namespace {

using namespace engine;

std::uint64_t gCallbacks = 0;

// a projectile receiver: takes bullets only, as the characters' receivers do
class Receiver : public Behaviour, public TriggerListener {
public:
    bool AcceptsTrigger(const Collider& other) const override { return other.CompareTag("bullet"); }
    void OnTriggerEnter(Collider*) override { ++gCallbacks; }
    void OnTriggerStay(Collider*) override { ++gCallbacks; }
    void OnTriggerExit(Collider*) override { ++gCallbacks; }
};

struct Mover {
    Transform* transform;
    Vector2 velocity;  // units per step
};

// 600 colliders on a stage 40 x 8 units
constexpr float kStageHeight = 8.0f;
float gStageWidth = 40.0f;

std::vector<Mover> BuildStage(int characters, int projectiles, XorShiftRandom& random) {
    gStageWidth = 40.0f * static_cast<float>(characters + projectiles) / 600.0f;
    std::vector<Mover> movers;
    for (int i = 0; i < characters; ++i) {
        GameObject* go = GameObject::Create("char");
        go->SetTag("char");
        go->transform()->SetPosition({random.Range(0.0f, gStageWidth), random.Range(0.0f, kStageHeight), 0.0f});
        auto* capsule = go->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.3f);
        capsule->SetHeight(1.6f);
        capsule->SetOffset({0.0f, 0.8f});
        go->AddComponent<Receiver>();
        movers.push_back({go->transform(), {random.Range(-0.04f, 0.04f), random.Range(-0.02f, 0.02f)}});
    }
    for (int i = 0; i < projectiles; ++i) {
        GameObject* go = GameObject::Create("bullet");
        go->SetTag("bullet");
        go->transform()->SetPosition({random.Range(0.0f, gStageWidth), random.Range(0.0f, kStageHeight), 0.0f});
        go->AddComponent<CircleCollider>()->SetRadius(0.08f);
        const float speed = random.Range(0.1f, 0.3f);  // 5 to 15 units a second
        movers.push_back({go->transform(), {random.Range(0.0f, 1.0f) < 0.5f ? -speed : speed, 0.0f}});
    }
    return movers;
}

void Move(std::vector<Mover>& movers) {
    for (Mover& m : movers) {
        Vector3 p = m.transform->position();
        p.x += m.velocity.x;
        p.y += m.velocity.y;
        if (p.x < 0.0f) p.x += gStageWidth;
        if (p.x > gStageWidth) p.x -= gStageWidth;
        if (p.y < 0.0f || p.y > kStageHeight) m.velocity.y = -m.velocity.y;
        m.transform->SetPosition(p);
    }
}

void RunSteps(benchmark::State& state, int characters, int projectiles) {
    Runtime::ResetForTests();
    XorShiftRandom random(7u);
    std::vector<Mover> movers = BuildStage(characters, projectiles, random);
    for (int i = 0; i < 50; ++i) {  // one second to settle
        Move(movers);
        Physics::Simulate();
    }
    gCallbacks = 0;
    std::int64_t steps = 0;
    for (auto _ : state) {
        Move(movers);
        Physics::Simulate();
        ++steps;
    }
    state.counters["callbacks/step"] = static_cast<double>(gCallbacks) / static_cast<double>(steps);
    state.counters["colliders"] = characters + projectiles;
    state.SetComplexityN(characters + projectiles);
    Runtime::ResetForTests();
}

// 100 characters and 500 projectiles for 60 s of game time at 50 steps a second
void BM_BattleStep(benchmark::State& state) { RunSteps(state, 100, 500); }
BENCHMARK(BM_BattleStep)->Iterations(3000)->Unit(benchmark::kMicrosecond);

// the same mix (1 character to 5 projectiles) at growing counts
void BM_CrowdStep(benchmark::State& state) {
    const int total = static_cast<int>(state.range(0));
    RunSteps(state, total / 6, total - total / 6);
}
BENCHMARK(BM_CrowdStep)->RangeMultiplier(2)->Range(150, 4800)->Iterations(1000)->Unit(benchmark::kMicrosecond)->Complexity();

}  // namespace
