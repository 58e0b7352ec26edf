// Frame cost of the engine's object and routine machinery as the number of units grows.
// A unit is two objects (a root and a child, each with a behaviour that moves it) and three
// routines on the root: a step routine, a timer and a condition. The scenarios:
//   Steady        nothing starts or ends; the step routine waits a frame at a time
//   PartsEnd      the step routine awaits a part that ends every frame
//   Churn         200 units destroyed and 200 instantiated every frame
//   PooledBullets every unit is a pooled copy that gives itself back after a short life;
//                 a spawner hands copies out again to keep the count
// The goal: linear growth, and under 1 ms a frame at 2,000 units in every scenario.
// BM_FrameGrowth measures the growth itself in one run: growth is the cost of one steady
// 10,000-unit frame over one 600-unit frame (linear: 16.7, the goal: at most 20). Both sizes
// are made, warmed and timed alike, in alternating rounds, and each keeps the least time its
// frames took, not their mean: a busy machine only ever adds to a frame (the thread taken off
// its core, interrupts, caches refilled after a neighbour ran), and what it adds is no cost of
// this code. A mean of one long stretch turns that into noise in the ratio, and unfairly so:
// a 600-unit frame is about 20 us, so one interruption is a large share of it and a small one
// of a 10,000-unit frame. The least time is what the frame costs when nothing else intrudes,
// and it still counts every cache miss the frame's own memory causes.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <limits>
#include <numeric>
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

// Steady frames repeat every kCycle frames: every unit's timer is due in the same frame once
// a WaitForSeconds{0.5f} period (30 frames of 1/60 s), and the fixed steps of 0.02 s fall
// into the frames in a pattern that repeats within it (30 frames are 25 steps).
constexpr int kCycle = 30;

// The least time one steady frame at that many units takes: each place in the cycle keeps
// the least time it took over cycles cycles, and the frame's cost is their mean. Wall time
// per frame (the thread's CPU clock costs half a microsecond to read, 2% of a small frame);
// a frame the thread was taken off its core for is simply not the least.
double LeastSteadyFrameSeconds(int units, int cycles) {
    std::deque<Ref<GameObject>> made;
    Prepare(Scenario::Steady, units, made);
    std::array<double, kCycle> least;
    least.fill(std::numeric_limits<double>::infinity());
    for (int cycle = 0; cycle < cycles; ++cycle) {
        for (double& place : least) {
            const auto start = std::chrono::steady_clock::now();
            Headless::StepFrames(1);
            place = std::min(place, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
    }
    made.clear();
    Runtime::ResetForTests();
    return std::accumulate(least.begin(), least.end(), 0.0) / kCycle;
}

void BM_FrameGrowth(benchmark::State& state) {
    constexpr int kRounds = 5;
    double small = std::numeric_limits<double>::infinity(), large = small;
    for (auto _ : state) {
        for (int round = 0; round < kRounds; ++round) {
            small = std::min(small, LeastSteadyFrameSeconds(600, 40));
            large = std::min(large, LeastSteadyFrameSeconds(10000, 8));
        }
    }
    state.counters["ms_600"] = small * 1000.0;
    state.counters["ms_10000"] = large * 1000.0;
    state.counters["growth"] = large / small;
}
BENCHMARK(BM_FrameGrowth)->Iterations(1)->Unit(benchmark::kMillisecond);

#define ONAIR_FRAME_BENCH(fn) BENCHMARK(fn)->Arg(600)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond)
ONAIR_FRAME_BENCH(BM_FrameSteady);
ONAIR_FRAME_BENCH(BM_FramePartsEnd);
ONAIR_FRAME_BENCH(BM_FrameChurn);
ONAIR_FRAME_BENCH(BM_FramePooledBullets);

}  // namespace
