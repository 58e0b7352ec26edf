// The pinned battle of the determinism test (DeterminismTest.cpp) played again in a real window
// on a virtual X server: this test binary runs that test once more in a child process with
// ONAIR_E2E_WINDOW set, so the game draws every frame in its window, and the child's battle
// must hash to the same pinned value as the headless play. Skipped when Xvfb is not installed.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "support/CommandRun.h"
#include "support/OwnDataFolder.h"
#include "support/VirtualDisplay.h"

namespace {

TEST(WindowedRun, TheSeededBattlePlayedInAWindowIsTheHeadlessOne) {
    if (!testing_support::VirtualDisplay::Installed()) GTEST_SKIP() << "Xvfb is not installed";
    testing_support::VirtualDisplay x;
    if (x.display().empty()) GTEST_SKIP() << "the virtual X server did not start";
    const testing_support::OwnDataFolder data;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    const testing_support::CommandRun run = testing_support::RunCommand(
        "ONAIR_E2E_WINDOW=1 DISPLAY=" + x.display() + " SDL_AUDIODRIVER=dummy '" + self +
        "' --gtest_filter='Determinism.TheSeededBattleIsThePinnedOne' 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.output.substr(run.output.size() > 4000 ? run.output.size() - 4000 : 0);
    EXPECT_NE(run.output.find("[  PASSED  ] 1 test"), std::string::npos);
}

}  // namespace
