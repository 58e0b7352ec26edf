// A whole stage played headless: the game starts, the run enters the stage scene, and the
// heaviest shipped stage (the most monsters over its waves) is spawned and fought at a fixed
// step of 1/60 s without drawing, by the scripted player of the stage tests
// (tests/support/StageFighter.h: the keyboard only, real shots), kept from dying so that the
// fight lasts its whole time. Reports simulated seconds per wall second on this thread, and the
// same with four times the monsters (each monster the waves bring comes with three more of its
// kind).

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <set>
#include <string>

#include "app/GameMap.h"
#include "characters/CharManager.h"
#include "characters/MainChar.h"
#include "characters/SpawnManager.h"
#include "core/GameCtrl.h"
#include "core/Loading.h"
#include "core/ProjectLayers.h"
#include "core/SecureConverter.h"
#include "data/DataManager.h"
#include "data/DataParserChecker.h"
#include "data/STAGE_INFO.h"
#include "data/TableAccess.h"
#include "data/records/StageInfo.h"
#include "engine/base/Random.h"
#include "engine/render/Graphics.h"
#include "engine/render/NullBackend.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Window.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRenderer.h"
#include "profile/USER.h"
#include "support/StageFighter.h"
#include "support/TempFolder.h"
#include "ui/UIWindowLoadingMain.h"
#include "ui/UIWindowManager.h"
#include "world/PlayData.h"
#include "world/WorldMain.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kPlaySeconds = 120.0f;

std::string HeaviestStage() {
    std::map<std::string, int> totals;
    for (const StageInfo* row : table_access::Where<StageInfoTable>([](const StageInfo&) { return true; })) {
        totals[row->StageID()] += row->SpawnNum();
    }
    std::string best;
    int most = -1;
    for (const auto& [stage, total] : totals) {
        if (total > most) {
            most = total;
            best = stage;
        }
    }
    return best;
}

// the data folder of the stage being played
std::optional<testing_support::TempFolder> dataFolder;

// the stage scene of a one-stage run, started and past its drop-in, drawn with the backend
// given (none: the null backend). Every stage is a new player's first run, the same fight in
// every repetition: an empty data folder of its own (never the desktop's profile, nor the
// profile the last repetition saved), and the per-run masking code, which the game draws from
// the shared generator on its first use in a process, drawn before the seed.
bool EnterStage(std::unique_ptr<engine::RenderBackend> backend = nullptr) {
    engine::Runtime::ResetForTests();
    dataFolder.reset();
    dataFolder.emplace("stagebench");
    engine::Application::SetDataPathOverride(dataFolder->path());
    engine::PreferenceStore::ResetShared(*dataFolder / "prefs.json");
    SecureConverter::XorCode();
    engine::Graphics::SetBackend(backend ? std::move(backend) : std::make_unique<engine::NullBackend>(1280, 720));
    GameCtrl::Reset();
    ProjectLayers::Define();
    engine::UIRenderer::Install();
    engine::EventSystem::Enable();
    GameMap::Register();
    engine::Random::InitState(39);
    engine::SceneManager::LoadScene("Load");
    engine::Headless::StepFrames(1);
    USER::Data().Option.ChooseSpec = true;
    USER::Data().Opening = true;
    for (int i = 0; i < 1200 && engine::SceneManager::GetActiveScene().name() != "Intro"; ++i) {
        engine::Headless::StepFrames(1, kStep);
    }
    PlayData* run = PlayData::Inst();
    run->ResetData();
    run->SetChar("1");
    run->SetDifficulty("1");
    run->IsPlaying = true;
    if (run->StageOrders.empty()) return false;
    std::queue<int> first;
    first.push(run->StageOrders.front());
    run->StageOrders = first;
    Loading<UIWindowLoadingMain>::NowLoading(eScene::World);
    bool chosen = false;
    for (int i = 0; i < 2400 && !(WorldMain::IsValid() && WorldMain::Inst()->IsStart); ++i) {
        if (!chosen) chosen = testing_support::StageFighter::ChooseWeapon();
        engine::Headless::StepFrames(1, kStep);
    }
    return WorldMain::IsValid() && WorldMain::Inst()->IsStart;
}

void LeaveStage() {
    engine::SkeletonAnimation::SetBuildMeshes(true);
    engine::Runtime::ResetForTests();
    engine::Graphics::Reset();
    engine::PreferenceStore::ResetShared();
    dataFolder.reset();
}

// plays the heaviest stage for `seconds` of game time; the wall seconds it took. Without a
// window nothing is drawn; with one, every frame is drawn in it and its events are handled.
double PlayStage(int copies, int& spawned, double& alive, float seconds = kPlaySeconds, engine::Window* window = nullptr) {
    if (!window) {
        // no drawing from here on (the screen keeps the size the null backend gave it), and so
        // no meshes for the rigs
        engine::Graphics::SetBackend(nullptr);
        engine::SkeletonAnimation::SetBuildMeshes(false);
    }
    SpawnManager* spawner = SpawnManager::Inst();
    spawner->PlaySpawnOrder(HeaviestStage());
    std::set<std::int64_t> seen;
    spawned = 0;
    long long aliveFrames = 0;
    long long frames = 0;
    testing_support::StageFighter fighter;
    if (auto* main = dynamic_cast<MainChar*>(CharManager::MainCharInst())) main->SetInvincible(2.0f * seconds);
    const auto start = std::chrono::steady_clock::now();
    const float end = engine::Time::time() + seconds;
    while (engine::Time::time() < end) {
        if (window) window->PumpEvents();
        fighter.Step();
        engine::Headless::StepFrames(1, kStep);
        ++frames;
        BaseChar* main = CharManager::MainCharInst();
        if (!main || !CharManager::IsValid()) continue;
        for (BaseChar* c : CharManager::Inst()->All()) {
            if (c != main && c->IsEnemy() && c->IsLive()) ++aliveFrames;
            if (c == main || !c->IsEnemy() || !seen.insert(c->Id).second) continue;
            ++spawned;
            if (copies <= 1 || !c->CharStatData()) continue;
            const std::string id = c->CharStatData()->ID;
            const engine::Vector3 at = c->transform()->position();
            for (int k = 1; k < copies; ++k) {
                // a copy is marked seen at once, so copies bring no copies of their own
                BaseObject* made = spawner->SpawnMob(id, 1, at + engine::Vector3(0.4f * static_cast<float>(k), 0.0f, 0.0f),
                                                     true, eSpawnEffectType::None);
                if (auto* copy = dynamic_cast<BaseChar*>(made)) {
                    seen.insert(copy->Id);
                    ++spawned;
                }
            }
        }
    }
    alive = frames > 0 ? static_cast<double>(aliveFrames) / static_cast<double>(frames) : 0.0;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_StagePlay(benchmark::State& state) {
    const int copies = static_cast<int>(state.range(0));
    double wall = 0.0;
    int spawned = 0;
    double alive = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!EnterStage()) {
            state.SkipWithError("the stage scene did not start");
            return;
        }
        state.ResumeTiming();
        wall = PlayStage(copies, spawned, alive);
    }
    state.counters["sim_s_per_wall_s"] = kPlaySeconds / wall;
    state.counters["monsters"] = spawned;
    // monsters standing in an average frame: the load the fight carried
    state.counters["alive_avg"] = alive;
    state.counters["wall_s"] = wall;
    LeaveStage();
}

// The full-size table set (tools/benchtables), loaded as the start-up loads tables and kept;
// empty when the set was not built.
std::vector<std::unique_ptr<IDataParser>> LoadFullSizeSet() {
    const std::filesystem::path set = ONAIR_BENCHSET_DIR;
    std::vector<std::pair<std::string, std::int32_t>> codes;
    std::ifstream in(set / "codes.txt");
    for (std::string line; std::getline(in, line);) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        codes.emplace_back(line.substr(0, tab), static_cast<std::int32_t>(std::stol(line.substr(line.rfind(' ') + 1))));
    }
    if (codes.empty()) return {};
    engine::Resources::SetRootFolder(set / "resources");
    DataParserChecker::ScopedList list(codes);
    auto tables = DataManager::CreateTables();
    engine::Resources::ResetForTests();
    return tables;
}

// Peak resident memory of a stage: the heaviest stage fought for a minute of game time
// (half a minute in the window), headless with the full-size table set held beside the shipped tables (argument 0), or drawn
// in a window (argument 1; skipped without a display). peak_MB is the process's peak resident
// set (VmHWM, the loading of the full-size set included): run one alone for its own figure
// (scripts/bench does). heap_MB is the largest heap in use at the end of a frame of the stage.
void BM_StageMemory(benchmark::State& state) {
    const bool windowed = state.range(0) == 1;
    std::unique_ptr<engine::Window> window;
    std::vector<std::unique_ptr<IDataParser>> fullSize;
    if (windowed) {
        std::string error;
        window = engine::Window::Open(engine::Window::Options{}, &error);
        if (!window) {
            state.SkipWithError(("no window: " + error).c_str());
            return;
        }
    } else {
        fullSize = LoadFullSizeSet();
        if (fullSize.empty()) {
            state.SkipWithError("no full-size set: build the onair_benchset target");
            return;
        }
    }
    int spawned = 0;
    double alive = 0.0;
    std::size_t heapPeak = 0;
    for (auto _ : state) {
        std::unique_ptr<engine::RenderBackend> backend;
        if (window) backend = engine::SdlBackend::CreateForWindow(window->handle());
        if (!EnterStage(std::move(backend))) {
            state.SkipWithError("the stage scene did not start");
            return;
        }
        const int sampler = engine::Runtime::AddHook(engine::FramePhase::AfterLateUpdate, [&heapPeak] {
            const struct mallinfo2 heap = mallinfo2();
            heapPeak = std::max(heapPeak, heap.uordblks + heap.hblkhd);
        });
        // drawn, a stage plays far slower than headless: half a minute has loaded its sprites
        PlayStage(1, spawned, alive, window ? 30.0f : 60.0f, window.get());
        engine::Runtime::RemoveHook(sampler);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    state.counters["heap_MB"] = static_cast<double>(heapPeak) / (1024.0 * 1024.0);
    state.counters["monsters"] = spawned;
    state.counters["full_size_tables"] = static_cast<double>(fullSize.size());
    LeaveStage();
}

}  // namespace

BENCHMARK(BM_StagePlay)->Arg(1)->Arg(4)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK(BM_StageMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);
