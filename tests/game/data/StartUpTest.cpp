// The game binary at start-up: the shipped tables pass their checks, and a data file
// damaged between two starts is found at the next one.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/OwnDataFolder.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Starts the real game binary through a shell, for two frames without a window, and judges the
// tables by what it prints. RunHeadless points the game at a resource folder, merges stderr into
// the captured output and expects exit status 0, also for damaged data. The test runs it on an
// intact copy and again after changing one character.
std::string RunHeadless(const fs::path& resources) {
    const std::string command = "ONAIR_RESOURCES=" + resources.string() + " " + ONAIR_BINARY +
                                " --headless --frames 2 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "cannot start " << ONAIR_BINARY;
        return output;
    }
    std::array<char, 512> buffer{};
    while (fgets(buffer.data(), buffer.size(), pipe) != nullptr) output += buffer.data();
    EXPECT_EQ(pclose(pipe), 0) << output;
    return output;
}

TEST(StartUp, ShippedTablesPassAndADamagedOneIsFoundAtTheNextStart) {
    const testing_support::OwnDataFolder data;
    const fs::path shipped = fs::path(ONAIR_BINARY).parent_path() / "resources";
    const testing_support::TempFolder folder("startup");
    const fs::path copy = folder / "resources";
    // The damage is done to a copy, so the shipped resources stay intact for other tests.
    fs::copy(shipped, copy, fs::copy_options::recursive);

    EXPECT_EQ(RunHeadless(copy).find("integrity check"), std::string::npos);

    const fs::path texts = copy / "Data" / "TextData";
    std::string stored;
    {
        std::ifstream in(texts, std::ios::binary);
        std::stringstream content;
        content << in.rdbuf();
        stored = content.str();
    }
    ASSERT_GT(stored.size(), 10u);
    // Picks a character that differs from the stored one, and the length stays the same.
    stored[10] = stored[10] == 'A' ? 'B' : 'A';
    // The temporary stream closes at the end of the statement, so the bytes are on file before the
    // next start.
    std::ofstream(texts, std::ios::binary | std::ios::trunc) << stored;

    const std::string damaged = RunHeadless(copy);
    EXPECT_NE(damaged.find("Data/TextData failed its integrity check"), std::string::npos) << damaged;
}

}  // namespace
