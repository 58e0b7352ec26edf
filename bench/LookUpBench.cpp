// Typed look-ups among many objects: the main camera (read every frame by drawing and input)
// and a manager type that is absent (a singleton's first use asks until it exists).

#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"

namespace {

using namespace engine;

class Prop final : public Behaviour {};
class AbsentManager final : public Behaviour {};

void Populate(int objects) {
    Log::SetMinimumLevel(LogLevel::Error);
    Runtime::ResetForTests();
    for (int i = 0; i < objects; ++i) GameObject::Create("Prop")->AddComponent<Prop>();
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<Camera>();
}

void BM_MainCamera(benchmark::State& state) {
    Populate(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(Camera::main());
    Runtime::ResetForTests();
}
BENCHMARK(BM_MainCamera)->Arg(600)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_FindAbsentType(benchmark::State& state) {
    Populate(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(FindObjectOfType<AbsentManager>());
    Runtime::ResetForTests();
}
BENCHMARK(BM_FindAbsentType)->Arg(600)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
