// A world frame drawn off-screen at 1280 x 720 with SDL's software renderer: 600 sprites on
// five sorting layers, 40 particle emitters and 20 line renderers (Arg 2), and the same
// scene at half, double and four times the renderers to show how the cost grows. Counters:
// the split of a frame between sorting, batching and rasterising, and the allocations a
// steady frame makes.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Runtime.h"

#include "AllocationCount.h"

using bench::allocations;
using bench::counting;

namespace {

using namespace engine;

// Four 64 x 64 sprites of one 128 x 128 atlas, so neighbours in the order batch together.
struct Atlas {
    // Declared before the sprites, so it is destroyed after them: they are made from its raw
    // pointer.
    std::unique_ptr<Texture2D> texture;
    std::vector<std::unique_ptr<Sprite>> sprites;

    Atlas() : texture(std::make_unique<Texture2D>(128, 128)) {
        const Color32 colours[4] = {{230, 80, 60, 255}, {60, 170, 230, 255}, {250, 210, 70, 255}, {120, 220, 120, 200}};
        for (int y = 0; y < 128; ++y) {
            for (int x = 0; x < 128; ++x) {
                // Three dark pixels along each side of a 64-pixel cell: remainders 0 to 2 and 61
                // to 63.
                bool edge = x % 64 < 3 || y % 64 < 3 || x % 64 > 60 || y % 64 > 60;
                // Integer division picks the cell, row first: x = 70, y = 10 gives 0 * 2 + 1,
                // colour 1.
                Color32 c = colours[(y / 64) * 2 + x / 64];
                texture->SetPixel32(x, y, edge ? Color32(20, 20, 30, 255) : c);
            }
        }
        texture->Apply();
        for (int i = 0; i < 4; ++i) {
            // Same cell order as the colours: i = 3 gives the corner (64, 64), the cell painted
            // with colour 3.
            sprites.push_back(Sprite::Create(texture.get(), Rect(static_cast<float>(i % 2 * 64), static_cast<float>(i / 2 * 64), 64, 64)));
        }
    }
};

// Fills the world with a camera and renderers in proportion to scale. The fixed seed repeats the
// same layout on every run with the same scale. The sorting layers must be defined beforehand, and
// the atlas must outlive the scene, since it owns the sprites handed over as raw pointers.
void BuildScene(int scale, Atlas& atlas) {
    XorShiftRandom random(7);
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->SetOrthographicSize(5.0f);
    camera->SetBackgroundColor(Color(0.1f, 0.1f, 0.15f, 1.0f));
    static const char* layers[5] = {"BG", "ObjectUnder", "Object", "ObjectOver", "Frame"};
    // Multiplied before halving, so scale 1 gives 300 sprites, not zero; scale 8 gives 2400.
    for (int i = 0; i < 600 * scale / 2; ++i) {
        GameObject* go = GameObject::Create("sprite");
        go->transform()->SetPosition({random.Range(-8.5f, 8.5f), random.Range(-4.8f, 4.8f), 0});
        auto* renderer = go->AddComponent<SpriteRenderer>();
        // Relies on the integer Range leaving out its upper bound: an index of 4 would run past
        // the sprites. The layer pick below needs the same.
        renderer->SetSprite(atlas.sprites[static_cast<std::size_t>(random.Range(0, 4))].get());
        renderer->SetSortingLayerName(layers[random.Range(0, 5)]);
        renderer->SetSortingOrder(random.Range(-50, 50));
    }
    for (int i = 0; i < 40 * scale / 2; ++i) {
        GameObject* go = GameObject::Create("emitter");
        go->transform()->SetPosition({random.Range(-8.0f, 8.0f), random.Range(-4.0f, 4.0f), 0});
        auto* particles = go->AddComponent<ParticleSystem>();
        ParticleSystem::Main main = particles->main();
        // These settings change a local copy; SetMain below hands them back to the emitter.
        main.startLifetime = {0.8f, 1.2f};
        main.startSpeed = {0.5f, 1.5f};
        main.startSize = {0.1f, 0.3f};
        // Room to spare: 25 particles a second living at most 1.2 s is about 30 alive, so the cap
        // does not hold back the load.
        main.maxParticles = 64;
        particles->SetMain(main);
        particles->SetRateOverTime(25.0f);
        particles->SetSortingLayerName("ObjectOver");
    }
    for (int i = 0; i < 20 * scale / 2; ++i) {
        GameObject* go = GameObject::Create("line");
        auto* line = go->AddComponent<LineRenderer>();
        std::vector<Vector3> points;
        for (int p = 0; p < 8; ++p) points.push_back({random.Range(-8.0f, 8.0f), random.Range(-4.5f, 4.5f), 0});
        line->SetPositions(std::move(points));
        line->SetStartWidth(0.05f);
        line->SetEndWidth(0.02f);
        line->SetSortingLayerName("Frame");
    }
}

// Sets up layers, backend, atlas and scene in that order, warms the scene, then times whole frames
// and averages the split that Graphics reports for each.
void BM_WorldFrame(benchmark::State& state) {
    Log::SetMinimumLevel(LogLevel::Error);
    Runtime::ResetForTests();
    SortingLayer::Define({"Default", "BG", "ObjectUnder", "Object", "ObjectOver", "Frame", "Sky", "UI", "UIText"});
    Graphics::SetBackend(SdlBackend::CreateOffscreen(1280, 720));
    Atlas atlas;
    int scale = static_cast<int>(state.range(0));
    BuildScene(scale, atlas);
    // 120 frames of 1/60 s are 2 s, longer than the longest particle lifetime of 1.2 s.
    Headless::StepFrames(120);  // particles reach their steady count; lists reach their size

    double sort = 0, batch = 0, raster = 0;
    long frames = 0;
    // Zeroed only after the warm-up, so the allocations of building and growing the scene stay out
    // of the count.
    allocations = 0;
    counting = true;
    for (auto _ : state) {
        // The step is a fixed length of game time, so a slow machine simulates the same frames as
        // a fast one.
        Runtime::Step(Headless::kFrame);
        const Graphics::FrameStats& stats = Graphics::lastFrame();
        sort += stats.sortSeconds;
        batch += stats.batchSeconds;
        raster += stats.rasterSeconds;
        ++frames;
    }
    // Cleared before the counters are filled in, because adding entries to that map allocates too.
    counting = false;
    const Graphics::FrameStats& last = Graphics::lastFrame();
    // A rate is divided by the measured time: 120 frames in 2 s report 60.
    state.counters["fps"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["sort_ms"] = sort / static_cast<double>(frames) * 1000.0;
    state.counters["batch_ms"] = batch / static_cast<double>(frames) * 1000.0;
    state.counters["raster_ms"] = raster / static_cast<double>(frames) * 1000.0;
    // Taken from the last frame alone, unlike the times above, which are means over the run.
    state.counters["renderers"] = last.renderers;
    state.counters["batches"] = last.batches;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations.load()) / static_cast<double>(frames);
    // The fit is against the scale, not the renderer count; the two grow in proportion.
    state.SetComplexityN(state.range(0));
    // Must come before the function returns: the atlas is a local, and the scene's renderers were
    // given its sprites.
    Runtime::ResetForTests();
}
BENCHMARK(BM_WorldFrame)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace
