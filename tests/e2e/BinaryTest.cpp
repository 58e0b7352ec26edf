/*
 * Runs the built game as a child process and judges it from outside, by its exit status, its
 * output and the files it leaves. RunGame serves where the status is enough; RunCommand also
 * captures output, and the order of the redirections picks which stream a test sees. The interrupt
 * test spawns the game directly, because it needs the process id to match against the lock file
 * and to signal. The statuses expected here are 0 for a normal end, 1 for missing resources, 2 for
 * a bad command line and 3 for a data folder already held.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "engine/runtime/Application.h"
#include "engine/storage/DataFolderLock.h"
#include "support/CommandRun.h"
#include "support/OwnDataFolder.h"
#include "support/TempFolder.h"

extern char** environ;

namespace {

// Runs the game binary with arguments; its exit status, or -1 when it did not exit normally.
int RunGame(const std::string& arguments) {
    // The quotes keep a binary path with spaces as one word, while the arguments stay unquoted so
    // that the shell splits them.
    std::string command = std::string("'") + ONAIR_BINARY + "' " + arguments + " >/dev/null 2>&1";
    int status = std::system(command.c_str());
    // std::system gives a wait status, not an exit code: on Linux an exit with 2 arrives as 512,
    // so it must be unpacked. A shell that outlives a crashed game may itself exit with 128 plus
    // the signal number, so a crash can show as 139 instead of -1, but not as 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Binary, HeadlessFramesRunAndExitCleanly) {
    const testing_support::OwnDataFolder data;
    EXPECT_EQ(RunGame("--headless --frames 120"), 0);
}

TEST(Binary, BadCommandLinesSayWhatIsWrongAndExitWithTwo) {
    const testing_support::OwnDataFolder data;
    struct Case {
        const char* arguments;
        const char* says;  // on standard error
    };
    // The misspelled key 'cloudAdress' and group 'service' are deliberate; correcting them would
    // make the rows valid. Of the frame counts, 1000000001 is one past the limit, and the
    // twenty-digit number overflows even 64 bits yet must get the same range message.
    const Case cases[] = {
        {"--no-such-option", "unknown option '--no-such-option'"},
        {"--headless --frames many", "--frames takes a whole number"},
        {"--headless --frames", "--frames needs a value"},
        {"--headless --set", "--set needs a value"},
        {"--headless --screenshot", "--screenshot needs a value"},
        {"--headless --frames -1", "not '-1'"},
        {"--headless --frames 1000000001", "from 0 to 1000000000"},
        {"--headless --frames 99999999999999999999", "from 0 to 1000000000"},
        {"--headless --set services.cloudAddress", "--set takes GROUP.KEY=VALUE"},
        {"--headless --set services.cloudAdress=http://127.0.0.1:9", "no key 'cloudAdress' (known: cloudAddress,"},
        {"--headless --set service.cloudAddress=http://127.0.0.1:9", "no settings group 'service' (known: "},
        {"--headless --screenshot frame.jpg", "ending in .png, not 'frame.jpg'"},
        {"--headless --scene", "--scene needs a value"},
        {"--headless --scene World", "--scene takes a developers' scene (known: AnimTool), not 'World'"},
    };
    for (const Case& c : cases) {
        // Standard error is pointed at the captured pipe before standard output is discarded, so
        // the message must be on standard error to be found. Swapping the two redirections would
        // discard both.
        testing_support::CommandRun run =
            testing_support::RunCommand(std::string("'") + ONAIR_BINARY + "' " + c.arguments + " 2>&1 >/dev/null");
        EXPECT_EQ(run.exitCode, 2) << c.arguments;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << c.arguments << ": " << run.output;
        EXPECT_NE(run.output.find("usage: onair"), std::string::npos) << c.arguments;
    }
    // The counterpart to the misspelled rows: the same setting, spelled correctly, is accepted.
    EXPECT_EQ(RunGame("--headless --frames 2 --set services.cloudAddress=http://127.0.0.1:9"), 0);
}

TEST(Binary, TheRigPreviewOpensAsItsOwnScene) {
    const testing_support::OwnDataFolder data;
    const testing_support::TempFolder folder("animtool");
    const std::string shot = (folder.path() / "animtool.png").string();
    testing_support::CommandRun run = testing_support::RunCommand(
        std::string("'") + ONAIR_BINARY + "' --headless --scene AnimTool --frames 30 --screenshot '" + shot + "' 2>&1");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(shot));
    EXPECT_NE(run.output.find("screenshot written"), std::string::npos) << run.output;
}

TEST(Binary, VersionAndHelpGoToStandardOutputAndExitWithZero) {
    const testing_support::OwnDataFolder data;
    testing_support::CommandRun version = testing_support::RunCommand(std::string("'") + ONAIR_BINARY + "' --version 2>/dev/null");
    EXPECT_EQ(version.exitCode, 0);
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(version.output.rfind("onair ", 0), 0u) << version.output;
    EXPECT_EQ(std::count(version.output.begin(), version.output.end(), '\n'), 1) << version.output;
    const std::string cloud = (std::filesystem::path(ONAIR_BINARY).parent_path() / "onair-cloud").string();
    for (const std::string& binary : {std::string(ONAIR_BINARY), cloud}) {
        // Help runs twice per binary: here only standard error is captured and must be empty, then
        // only standard output, which must hold the usage.
        testing_support::CommandRun help = testing_support::RunCommand("'" + binary + "' --help 2>&1 >/dev/null");
        EXPECT_EQ(help.exitCode, 0) << binary;
        EXPECT_EQ(help.output, "") << binary << ": nothing on standard error";
        help = testing_support::RunCommand("'" + binary + "' --help 2>/dev/null");
        EXPECT_NE(help.output.find("usage: "), std::string::npos) << binary;
    }
}

TEST(Binary, WithoutItsResourcesTheGameSaysWhereItLookedAndLeavesTheProfileAlone) {
    testing_support::TempFolder folder("binary");
    std::filesystem::create_directories(folder / "empty");
    // Two ways to have no Data folder: the resources path doesn't exist, or it exists but is
    // empty.
    for (const std::string& resources : {(folder / "missing").string(), (folder / "empty").string()}) {
        testing_support::CommandRun run = testing_support::RunCommand(
            "XDG_DATA_HOME='" + (folder / "data").string() + "' ONAIR_RESOURCES='" + resources + "' '" + ONAIR_BINARY +
            "' --headless --frames 2 2>&1");
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_NE(run.output.find("resources were not found (no readable Data folder in " + resources + ")"), std::string::npos)
            << run.output;
        EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << "said once, nothing else: " << run.output;
    }
    EXPECT_FALSE(std::filesystem::exists(folder / "data" / "onair")) << "no profile was made";
}

TEST(Binary, AnInterruptedRunQuitsCleanly) {
    const testing_support::OwnDataFolder data;
    char* argv[] = {const_cast<char*>(ONAIR_BINARY), const_cast<char*>("--headless"), nullptr};
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    // Applies in the child only, so the test's own standard error stays visible.
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    ASSERT_EQ(posix_spawn(&pid, ONAIR_BINARY, &quiet, nullptr, argv, environ), 0);
    posix_spawn_file_actions_destroy(&quiet);
    // The game takes its data folder's lock after it set up its interrupt handling: once the
    // lock names it, an interrupt must end it by its own quit, however slow its start was.
    const std::filesystem::path lock =
        data.path() / engine::Application::kFolderName / engine::DataFolderLock::kFileName;
    // The whole text is compared, newline included, so a missing, empty or half-written lock file
    // doesn't count: for process 1234, "123" is no match.
    const std::string holder = std::to_string(pid) + "\n";
    bool running = false;
    // 12000 tries with 5 ms sleeps allow at least a minute for the start.
    for (int tries = 0; tries < 12000 && !running; ++tries) {
        std::ifstream in(lock);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        running = text == holder;
        int status = 0;
        // With WNOHANG, waitpid returns 0 while the child runs and its id once it has ended, so an
        // early exit fails at once instead of using up the tries.
        if (!running && waitpid(pid, &status, WNOHANG) == pid) FAIL() << "the game ended before it started";
        if (!running) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(running) << "the game never took its data folder";
    ASSERT_EQ(kill(pid, SIGINT), 0);

    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    // Had SIGINT's default action ended the game, WIFEXITED would be false and there would be no
    // exit status to read.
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
        // The test process itself plays the first instance, which is why the message must name
        // getpid(). The lock lives until the end of this block, so the run after it finds the
        // folder free.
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
