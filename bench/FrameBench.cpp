// Frame cost of the engine's object and routine machinery as the number of units grows.
// A unit is two objects (a root and a child, each with a behaviour that moves it) and three
// routines on the root: a step routine, a timer and a condition. The scenarios:
//   Steady        nothing starts or ends; the step routine waits a frame at a time
//   PartsEnd      the step routine awaits a part that ends every frame
//   Churn         200 units destroyed and 200 instantiated every frame
//   PooledBullets every unit is a pooled copy that gives itself back after a short life;
//                 a spawner hands copies out again to keep the count
// The goal: linear growth, and under 1 ms a frame at 2,000 units in every scenario.
// BM_FrameGrowth measures the growth itself in one run: steady frames at 600 and at 10,000
// units timed one after the other in the thread's CPU time, so a busy machine slows both
// alike; growth is the cost of a 10,000-unit frame over a 600-unit one (linear: 16.7, the
// goal: at most 20).

#include <benchmark/benchmark.h>

#include <ctime>
#include <deque>
#include <memory>
#include <string>

#include "core/Pool_World.h"
#include "engine/base/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Runtime.h"
#include "world/ObjectPool.h"
#include "world/PoolTemplates.h"

namespace {

using namespace engine;

enum class Scenario { Steady, PartsEnd, Churn, PooledBullets };

struct World {
    Scenario scenario = Scenario::Steady;
    bool never = false;  // the condition routines wait on this
    int liveBullets = 0;
};

World world;

class Mover final : public Behaviour {
protected:
    void Update() override { transform()->SetLocalPosition(transform()->localPosition() + Vector3(0.001f, 0, 0)); }
};

Routine OneFramePart() { co_await NextFrame{}; }

class Unit final : public Behaviour {
protected:
    void OnEnable() override {
        ++world.liveBullets;
        if (!started_) return;
        StartRoutines();
    }
    void Start() override {
        started_ = true;
        StartRoutines();
    }
    void OnDisable() override { --world.liveBullets; }
    void Update() override { transform()->SetLocalPosition(transform()->localPosition() + Vector3(0, 0.001f, 0)); }

private:
    void StartRoutines() {
        StartCoroutine(Steps());
        StartCoroutine(Timer());
        StartCoroutine(Waiting());
        if (world.scenario == Scenario::PooledBullets) StartCoroutine(Life());
    }
    Routine Steps() {
        while (true) {
            if (world.scenario == Scenario::PartsEnd) {
                co_await OneFramePart();
            } else {
                co_await NextFrame{};
            }
        }
    }
    Routine Timer() {
        while (true) co_await WaitForSeconds{0.5f};
    }
    Routine Waiting() { co_await WaitUntil{[] { return world.never; }}; }
    Routine Life() {
        co_await WaitForSeconds{0.25f + 0.01f * static_cast<float>(GetInstanceID() % 25)};
        ObjectPool::Despawn(transform());
    }

    bool started_ = false;
};

class Spawner final : public Behaviour {
public:
    int target = 0;

protected:
    void Update() override {
        while (world.liveBullets < target) {
            if (!ObjectPool::Spawn("Unit", nullptr)) return;
        }
    }
};

void RegisterUnit() {
    Resources::RegisterTemplate("Unit", [](GameObject& root) {
        root.AddComponent<Unit>();
        GameObject* part = GameObject::Create("Part");
        part->transform()->SetParent(root.transform(), false);
        part->AddComponent<Mover>();
    });
}

void Prepare(Scenario scenario, int units, std::deque<Ref<GameObject>>& made) {
    Log::SetMinimumLevel(LogLevel::Error);
    Runtime::ResetForTests();
    world = World{};
    world.scenario = scenario;
    RegisterUnit();
    if (scenario == Scenario::PooledBullets) {
        const PoolEntry entries[] = {{"bench", "Unit", units}};
        RegisterPoolTemplates(entries, {});
        if (!Pool_World::Inst()) return;
        GameObject::Create("Spawner")->AddComponent<Spawner>()->target = units;
    } else {
        const Template* unit = Resources::Load<Template>("Unit");
        for (int i = 0; i < units; ++i) made.emplace_back(Instantiate(unit));
    }
    Headless::StepFrames(120);  // every routine started, lists grown, pools settled
}

void RunScenario(benchmark::State& state, Scenario scenario) {
    const int units = static_cast<int>(state.range(0));
    std::deque<Ref<GameObject>> made;
    Prepare(scenario, units, made);
    const Template* unit = Resources::Load<Template>("Unit");
    for (auto _ : state) {
        if (scenario == Scenario::Churn) {
            for (int i = 0; i < 200 && !made.empty(); ++i) {
                Destroy(made.front().get());
                made.pop_front();
            }
            for (int i = 0; i < 200; ++i) made.emplace_back(Instantiate(unit));
        }
        Headless::StepFrames(1);
    }
    state.counters["units"] = units;
    made.clear();
    Runtime::ResetForTests();
}

void BM_FrameSteady(benchmark::State& state) { RunScenario(state, Scenario::Steady); }
void BM_FramePartsEnd(benchmark::State& state) { RunScenario(state, Scenario::PartsEnd); }
void BM_FrameChurn(benchmark::State& state) { RunScenario(state, Scenario::Churn); }
void BM_FramePooledBullets(benchmark::State& state) { RunScenario(state, Scenario::PooledBullets); }

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// the thread CPU time of one steady frame at that many units, over frames frames
double SteadyFrameSeconds(int units, int frames) {
    std::deque<Ref<GameObject>> made;
    Prepare(Scenario::Steady, units, made);
    const double start = ThreadSeconds();
    Headless::StepFrames(frames);
    const double seconds = (ThreadSeconds() - start) / frames;
    made.clear();
    Runtime::ResetForTests();
    return seconds;
}

void BM_FrameGrowth(benchmark::State& state) {
    double small = 0.0, large = 0.0;
    for (auto _ : state) {
        small += SteadyFrameSeconds(600, 2000);
        large += SteadyFrameSeconds(10000, 120);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_600"] = small / n * 1000.0;
    state.counters["ms_10000"] = large / n * 1000.0;
    state.counters["growth"] = large / small;
}
BENCHMARK(BM_FrameGrowth)->Iterations(3)->Unit(benchmark::kMillisecond);

#define ONAIR_FRAME_BENCH(fn) BENCHMARK(fn)->Arg(600)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)
ONAIR_FRAME_BENCH(BM_FrameSteady);
ONAIR_FRAME_BENCH(BM_FramePartsEnd);
ONAIR_FRAME_BENCH(BM_FrameChurn);
ONAIR_FRAME_BENCH(BM_FramePooledBullets);

}  // namespace
