// The audio layer's cost while a battle is loud: 32 positioned sources at once, each a
// looping effect clip at 44.1 kHz resampled to the device's 48 kHz stereo.
//   Mix32Positioned    the device thread's work for one 1024-frame block
//   Steer32Positioned  the main thread's work per frame: every source's distance, pan and
//                      listener factors sent to the mixer
// The goal: mixing under 2% of one core (the "core_%" counter: the block's mixing time
// against the block's playing time, 21.3 ms).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Runtime.h"

namespace {

using namespace engine;

constexpr int kSources = 32;
constexpr int kBlock = 1024;

std::unique_ptr<AudioClip> Clip() {
    auto data = std::make_shared<AudioClipData>();
    data->sampleRate = 44100;
    data->channels = 1;
    for (int i = 0; i < 44100 / 2; ++i) data->samples.push_back(0.3f * std::sin(float(i) * 0.05f));
    return std::make_unique<AudioClip>("loop", data);
}

std::vector<AudioSource*> Sources(AudioClip* clip) {
    std::vector<AudioSource*> sources;
    for (int i = 0; i < kSources; ++i) {
        GameObject* go = GameObject::Create("One shot audio");
        go->transform()->SetPosition({float(i % 8) - 4.0f, float(i / 8), 0.0f});
        auto* source = go->AddComponent<AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetSpatialBlend(1.0f);
        source->SetMinDistance(5.0f);
        source->SetMaxDistance(8.0f);
        source->SetLoop(true);
        source->SetPitch(1.0f + 0.01f * float(i));
        source->SetClip(clip);
        source->Play();
        sources.push_back(source);
    }
    return sources;
}

void Mix32Positioned(benchmark::State& state) {
    Runtime::ResetForTests();
    auto clip = Clip();
    Sources(clip.get());
    Audio::Frame();
    std::vector<float> block(2 * kBlock);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        Audio::mixer().Mix(block.data(), kBlock);
        benchmark::DoNotOptimize(block.data());
    }
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double blockSeconds = double(kBlock) / double(Audio::mixer().outputRate());
    state.counters["core_%"] = 100.0 * elapsed / double(state.iterations()) / blockSeconds;
    state.counters["voices"] = Audio::mixer().PlayingCount();
    Runtime::ResetForTests();
}
BENCHMARK(Mix32Positioned);

void Steer32Positioned(benchmark::State& state) {
    Runtime::ResetForTests();
    auto clip = Clip();
    std::vector<AudioSource*> sources = Sources(clip.get());
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.01f;
        for (AudioSource* source : sources) source->transform()->SetPosition({x, 0.0f, 0.0f});
        Audio::Frame();
    }
    Runtime::ResetForTests();
}
BENCHMARK(Steer32Positioned);

}  // namespace
