#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/wait.h>

namespace {

// Runs the game binary with arguments; its exit status, or -1 when it did not exit normally.
int RunGame(const std::string& arguments) {
    std::string command = std::string("'") + ONAIR_BINARY + "' " + arguments + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Binary, HeadlessFramesRunAndExitCleanly) { EXPECT_EQ(RunGame("--headless --frames 120"), 0); }

TEST(Binary, BadCommandLinesPrintUsageAndExitWithTwo) {
    EXPECT_EQ(RunGame("--no-such-option"), 2);
    EXPECT_EQ(RunGame("--headless --frames many"), 2);
}

}  // namespace
