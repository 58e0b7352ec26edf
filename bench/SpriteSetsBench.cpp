// Start-up cost of the shipped art: every sprite set at 1x and at 2x decoded from its PNG
// pages and uploaded by drawing one sprite of each page off-screen. Counters: the sets, the
// pages and the texture memory they take (bytes of RGBA pixels).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Runtime.h"
#include "engine/sprites/SpriteCollectionData.h"
#include "engine/sprites/SpritePlatform.h"

namespace {

// Times a cold load of one platform's sprite sets, once for 1x and once for 2x. The set names come
// from the .txt files in that platform's folder; each pass then rebuilds the runtime off the
// clock, loads the sets by name, makes sprite renderers for them and steps one frame. The platform
// string picks both the folder and the current sprite platform, so the two agree.
std::vector<std::string> SetNames(const std::string& platform) {
    std::vector<std::string> names;
    const auto dir = std::filesystem::path(ONAIR_RESOURCES_DIR) / "Sprites" / platform;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.path().extension() == ".txt") names.push_back(entry.path().stem().string());
    }
    return names;
}

void LoadEverySet(benchmark::State& state, const std::string& platform) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    const std::vector<std::string> names = SetNames(platform);
    std::int64_t bytes = 0;
    int pages = 0;
    for (auto _ : state) {
        // Setup stays off the clock, and the reset with a fresh backend keeps one pass from
        // building on the objects of the last.
        state.PauseTiming();
        engine::Runtime::ResetForTests();
        engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
        engine::SpritePlatform::SetCurrent(platform);
        engine::Graphics::SetBackend(engine::SdlBackend::CreateOffscreen(64, 64, nullptr));
        engine::GameObject::Create("camera")->AddComponent<engine::Camera>()->transform()->SetPosition({0, 0, -10});
        state.ResumeTiming();

        // Cleared on each pass, so the counters report a single pass however many the library
        // runs.
        bytes = 0;
        pages = 0;
        for (const std::string& name : names) {
            auto set = engine::SpriteCollections::Load(name);
            if (!set) continue;
            bytes += set->sheet().textureMemory();
            // The page index restarts with each set while pages runs on: sets of 2 and 3 pages
            // give 5.
            for (int page = 0; page < set->sheet().pageCount(); ++page, ++pages) {
                auto* shown = engine::GameObject::Create(name)->AddComponent<engine::SpriteRenderer>();
                shown->SetSprite(set->GetSprite(set->definitions()[0].name));
            }
        }
        // Still on the clock, so the time includes the frame that draws the new renderers.
        engine::Headless::StepFrames(1);
    }
    state.counters["sets"] = static_cast<double>(names.size());
    state.counters["pages"] = pages;
    // 4,194,304 bytes read as 4.0.
    state.counters["textureMB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    engine::Runtime::ResetForTests();
}

void BM_SpriteSets1x(benchmark::State& state) { LoadEverySet(state, "1x"); }
void BM_SpriteSets2x(benchmark::State& state) { LoadEverySet(state, "2x"); }

}  // namespace

BENCHMARK(BM_SpriteSets1x)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpriteSets2x)->Unit(benchmark::kMillisecond);
