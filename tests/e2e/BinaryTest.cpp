#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/runtime/Application.h"
#include "engine/storage/DataFolderLock.h"
#include "support/CommandRun.h"
#include "support/OwnDataFolder.h"

extern char** environ;

namespace {

// Runs the game binary with arguments; its exit status, or -1 when it did not exit normally.
int RunGame(const std::string& arguments) {
    std::string command = std::string("'") + ONAIR_BINARY + "' " + arguments + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Binary, HeadlessFramesRunAndExitCleanly) {
    const testing_support::OwnDataFolder data;
    EXPECT_EQ(RunGame("--headless --frames 120"), 0);
}

TEST(Binary, BadCommandLinesPrintUsageAndExitWithTwo) {
    const testing_support::OwnDataFolder data;
    EXPECT_EQ(RunGame("--no-such-option"), 2);
    EXPECT_EQ(RunGame("--headless --frames many"), 2);
    EXPECT_EQ(RunGame("--headless --set services.cloudAddress"), 2);
    EXPECT_EQ(RunGame("--headless --frames 2 --set services.cloudAddress=http://127.0.0.1:9"), 0);
}

TEST(Binary, AnInterruptedRunQuitsCleanly) {
    const testing_support::OwnDataFolder data;
    char* argv[] = {const_cast<char*>(ONAIR_BINARY), const_cast<char*>("--headless"), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, ONAIR_BINARY, &quiet, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&quiet);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ASSERT_EQ(kill(pid, SIGINT), 0);

    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by a signal, not by its own quit";
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Two instances on one data folder would overwrite each other's saves: the second says
// which process has the folder and stops, and the folder is free again once that one ends.
TEST(Binary, ASecondInstanceOnTheSameDataFolderSaysSoAndExits) {
    const testing_support::OwnDataFolder data;
    const std::filesystem::path folder = data.path() / engine::Application::kFolderName;
    const std::string game = std::string("'") + ONAIR_BINARY + "' --headless --frames 2 2>&1";
    {
        const engine::DataFolderLock first(folder);
        ASSERT_TRUE(first.held()) << first.problem();
        const testing_support::CommandRun second = testing_support::RunCommand(game);
        EXPECT_EQ(second.exitCode, 3) << second.output;
        EXPECT_NE(second.output.find("process " + std::to_string(::getpid())), std::string::npos) << second.output;
        EXPECT_NE(second.output.find(folder.string()), std::string::npos) << second.output;
    }
    const testing_support::CommandRun alone = testing_support::RunCommand(game);
    EXPECT_EQ(alone.exitCode, 0) << alone.output;
}

}  // namespace
