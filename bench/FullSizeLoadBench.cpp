// Start-up at shipped-game size, side by side with its floor, in one process and one run:
//   a: every table of the full-size set loaded as the start-up loads it (read, check,
//      envelope, rows);
//   b: only OpenSSL's Base64 decode and AES-256-CBC decrypt of the same file bytes;
//   c: b plus the UTF-16LE to UTF-8 conversion of the decrypted bytes.
// The counters a/b and a/c say how far the loader is from what the envelope itself costs.
// The set is written and packed by tools/benchtables into the bench build's benchset folder.

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <chrono>
#include <filesystem>
#include <fstream>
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

// OpenSSL alone: Base64 to bytes, then AES-256-CBC with PKCS#7 padding.
std::vector<unsigned char> Decrypt(const std::string& stored, const DataSecurity& security) {
    std::vector<unsigned char> cipher(stored.size() / 4 * 3);
    const int decoded = EVP_DecodeBlock(cipher.data(), reinterpret_cast<const unsigned char*>(stored.data()),
                                        static_cast<int>(stored.size()));
    const std::size_t padding = stored.ends_with("==") ? 2 : stored.ends_with("=") ? 1 : 0;
    cipher.resize(static_cast<std::size_t>(decoded) - padding);
    std::vector<unsigned char> plain(cipher.size() + 16);
    EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
    int written = 0;
    int last = 0;
    EVP_DecryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, security.Key().data(), security.IV().data());
    EVP_DecryptUpdate(ctx, plain.data(), &written, cipher.data(), static_cast<int>(cipher.size()));
    EVP_DecryptFinal_ex(ctx, plain.data() + written, &last);
    EVP_CIPHER_CTX_free(ctx);
    plain.resize(static_cast<std::size_t>(written + last));
    return plain;
}

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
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
    double a = 0, b = 0, c = 0;
    std::size_t loadedRows = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        {
            auto tables = DataManager::CreateTables();
            loadedRows = 0;
            for (const auto& table : tables) loadedRows += static_cast<std::size_t>(table->Total());
            benchmark::DoNotOptimize(tables.data());
        }
        engine::Resources::UnloadUnusedAssets();
        const auto t1 = std::chrono::steady_clock::now();
        for (const std::string& file : files) {
            auto plain = Decrypt(file, security);
            benchmark::DoNotOptimize(plain.data());
        }
        const auto t2 = std::chrono::steady_clock::now();
        for (const std::string& file : files) {
            const auto plain = Decrypt(file, security);
            std::string text;
            engine::Utf::AppendUtf16Le(text, plain.data(), plain.size());
            benchmark::DoNotOptimize(text.data());
        }
        const auto t3 = std::chrono::steady_clock::now();
        a += Milliseconds(t1 - t0);
        b += Milliseconds(t2 - t1);
        c += Milliseconds(t3 - t2);
    }
    engine::Resources::ResetForTests();
    if (DataParserError::Value) state.SkipWithError("a full-size table failed its check");
    const double n = static_cast<double>(state.iterations());
    state.counters["a_ms"] = a / n;
    state.counters["b_ms"] = b / n;
    state.counters["c_ms"] = c / n;
    state.counters["a/b"] = a / b;
    state.counters["a/c"] = a / c;
    state.counters["rows"] = static_cast<double>(loadedRows);
    state.counters["packed_rows"] = rows;
    state.counters["stored_MB"] = static_cast<double>(storedBytes) / 1e6;
}
BENCHMARK(BM_FullSizeLoadAgainstTheDecryptionFloor)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
