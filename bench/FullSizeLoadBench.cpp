// Start-up at shipped-game size, side by side with its floor, in one process and one run:
//   a: every table of the full-size set loaded as the start-up loads it (read, check,
//      envelope, rows);
//   b: only OpenSSL's Base64 decode and AES-256-CBC decrypt of the same file bytes, with
//      buffers and cipher context made once (the floor no loader can go below);
//   c: b plus the UTF-16LE to UTF-8 conversion of the decrypted bytes into one kept text.
// The counters a/b and a/c say how far the loader is from what the envelope itself costs.
// Freeing the loaded tables again is timed apart (free_ms): it is no part of a start-up.
// Beside the wall times, a_cpu_ms is the CPU time of the whole process during the load (all
// its threads) and b_cpu_ms that of the floor; their ratio is the work the loader does,
// whatever the machine's load and however many threads it uses.
// The set is written and packed by tools/benchtables into the bench build's benchset folder.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "core/DataSecurity.h"
#include "data/DataManager.h"
#include "data/DataParserChecker.h"
#include "data/DataParserError.h"
#include "data/TableSchema.h"
#include "engine/base/Log.h"
#include "engine/base/Utf.h"
#include "engine/resources/Resources.h"

namespace {

namespace fs = std::filesystem;

const fs::path kBenchSet = ONAIR_BENCHSET_DIR;

// The codes the packer reported for the set ("<Record>\t<n> rows\tcode <code>" per line).
std::vector<std::pair<std::string, std::int32_t>> PackedCodes(int& rows) {
    std::vector<std::pair<std::string, std::int32_t>> codes;
    std::ifstream in(kBenchSet / "codes.txt");
    std::string line;
    rows = 0;
    while (std::getline(in, line)) {
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos) continue;
        rows += std::stoi(line.substr(tab + 1));
        codes.emplace_back(line.substr(0, tab), static_cast<std::int32_t>(std::stol(line.substr(line.rfind(' ') + 1))));
    }
    return codes;
}

std::vector<std::string> StoredFiles() {
    std::vector<std::string> files;
    for (const DataTableSchema& table : DataTableSchemas()) {
        if (!table.Built) continue;
        std::ifstream in(kBenchSet / "resources" / "Data" / std::string(table.Record), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!text.str().empty()) files.push_back(text.str());
    }
    return files;
}

// OpenSSL alone: Base64 to bytes, then AES-256-CBC with PKCS#7 padding, as fast as OpenSSL
// goes: the buffers, the cipher context and its key schedule are made once for every file
// (only the initial vector is set again per file), and nothing is zero-filled.
class DecryptionFloor {
public:
    DecryptionFloor(const std::vector<std::string>& files, const DataSecurity& security) : ctx_(EVP_CIPHER_CTX_new()) {
        std::size_t largest = 0;
        for (const std::string& file : files) largest = std::max(largest, file.size());
        cipher_.reset(new unsigned char[largest / 4 * 3 + 3]);
        plain_.reset(new unsigned char[largest / 4 * 3 + 3 + 16]);
        iv_.assign(security.IV().begin(), security.IV().end());
        EVP_DecryptInit_ex(ctx_, EVP_aes_256_cbc(), nullptr, security.Key().data(), iv_.data());
    }
    ~DecryptionFloor() { EVP_CIPHER_CTX_free(ctx_); }
    DecryptionFloor(const DecryptionFloor&) = delete;
    DecryptionFloor& operator=(const DecryptionFloor&) = delete;

    // the plain bytes of one stored file, valid until the next call
    std::span<const unsigned char> Decrypt(const std::string& stored) {
        const int decoded = EVP_DecodeBlock(cipher_.get(), reinterpret_cast<const unsigned char*>(stored.data()),
                                            static_cast<int>(stored.size()));
        const int padding = stored.ends_with("==") ? 2 : stored.ends_with("=") ? 1 : 0;
        int written = 0, last = 0;
        EVP_DecryptInit_ex(ctx_, nullptr, nullptr, nullptr, iv_.data());
        EVP_DecryptUpdate(ctx_, plain_.get(), &written, cipher_.get(), decoded - padding);
        EVP_DecryptFinal_ex(ctx_, plain_.get() + written, &last);
        return {plain_.get(), static_cast<std::size_t>(written + last)};
    }

private:
    EVP_CIPHER_CTX* ctx_;
    std::unique_ptr<unsigned char[]> cipher_;
    std::unique_ptr<unsigned char[]> plain_;
    std::vector<unsigned char> iv_;
};

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

double ProcessCpuMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

void BM_FullSizeLoadAgainstTheDecryptionFloor(benchmark::State& state) {
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);
    int rows = 0;
    const auto codes = PackedCodes(rows);
    if (codes.empty()) {
        state.SkipWithError("no full-size set: build the onair_benchset target");
        return;
    }
    const std::vector<std::string> files = StoredFiles();
    std::size_t storedBytes = 0;
    for (const std::string& file : files) storedBytes += file.size();
    const DataSecurity security = DataSecurity::ForTables();

    DataParserError::ResetForTests();
    engine::Resources::SetRootFolder(kBenchSet / "resources");
    DataParserChecker::ScopedList list(codes);
    DecryptionFloor floor(files, security);
    std::string text;
    double a = 0, b = 0, c = 0, freed = 0, aCpu = 0, bCpu = 0;
    std::size_t loadedRows = 0;
    for (auto _ : state) {
        const double cpu0 = ProcessCpuMilliseconds();
        const auto t0 = std::chrono::steady_clock::now();
        auto tables = DataManager::CreateTables();
        const auto tLoaded = std::chrono::steady_clock::now();
        aCpu += ProcessCpuMilliseconds() - cpu0;
        loadedRows = 0;
        for (const auto& table : tables) loadedRows += static_cast<std::size_t>(table->Total());
        benchmark::DoNotOptimize(tables.data());
        const auto tCounted = std::chrono::steady_clock::now();
        tables.clear();
        engine::Resources::UnloadUnusedAssets();
        const double cpu1 = ProcessCpuMilliseconds();
        const auto t1 = std::chrono::steady_clock::now();
        for (const std::string& file : files) {
            const auto plain = floor.Decrypt(file);
            benchmark::DoNotOptimize(plain.data());
        }
        const auto t2 = std::chrono::steady_clock::now();
        bCpu += ProcessCpuMilliseconds() - cpu1;
        for (const std::string& file : files) {
            const auto plain = floor.Decrypt(file);
            text.clear();
            engine::Utf::AppendUtf16Le(text, plain.data(), plain.size());
            benchmark::DoNotOptimize(text.data());
        }
        const auto t3 = std::chrono::steady_clock::now();
        a += Milliseconds(tLoaded - t0);
        freed += Milliseconds(t1 - tCounted);
        b += Milliseconds(t2 - t1);
        c += Milliseconds(t3 - t2);
    }
    engine::Resources::ResetForTests();
    if (DataParserError::Value) state.SkipWithError("a full-size table failed its check");
    const double n = static_cast<double>(state.iterations());
    state.counters["a_ms"] = a / n;
    state.counters["b_ms"] = b / n;
    state.counters["c_ms"] = c / n;
    state.counters["free_ms"] = freed / n;
    state.counters["a/b"] = a / b;
    state.counters["a/c"] = a / c;
    state.counters["a_cpu_ms"] = aCpu / n;
    state.counters["b_cpu_ms"] = bCpu / n;
    state.counters["cpu a/b"] = aCpu / bCpu;
    state.counters["rows"] = static_cast<double>(loadedRows);
    state.counters["packed_rows"] = rows;
    state.counters["stored_MB"] = static_cast<double>(storedBytes) / 1e6;
}
BENCHMARK(BM_FullSizeLoadAgainstTheDecryptionFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
