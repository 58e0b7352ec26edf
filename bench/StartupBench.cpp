// Start-up cost: every shipped data table decrypted, checked and parsed, as the bootstrap
// scene does on each pass. Reads the packed resources of the build this binary belongs to.

#include <benchmark/benchmark.h>

#include "data/DataManager.h"
#include "data/DataParserError.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"

namespace {

void BM_LoadEveryTable(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    std::size_t tables = 0;
    for (auto _ : state) {
        auto built = DataManager::CreateTables();
        tables = built.size();
        benchmark::DoNotOptimize(built.data());
        engine::Resources::UnloadUnusedAssets();
    }
    state.counters["tables"] = static_cast<double>(tables);
    if (DataParserError::Value) state.SkipWithError("a shipped table failed its check");
}
BENCHMARK(BM_LoadEveryTable)->Unit(benchmark::kMillisecond);

}  // namespace
