/*
 * Takes the lock on one data folder, then tries it again from the same process, from a forked
 * child and after the release, and expects a refused attempt to name the holding process and the
 * folder.
 */
#include "engine/storage/DataFolderLock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "support/TempFolder.h"

namespace engine {
namespace {

// One holder at a time, in this process or another; the folder is free once it lets go.
TEST(DataFolderLockTest, OneHolderAtATimeAndTheOthersAreToldWho) {
    const testing_support::TempFolder temp("lock");
    const std::filesystem::path folder = temp / "data" / "onair";
    auto first = std::make_unique<DataFolderLock>(folder);
    ASSERT_TRUE(first->held()) << first->problem();
    EXPECT_TRUE(first->problem().empty());
    EXPECT_TRUE(std::filesystem::exists(folder / DataFolderLock::kFileName)) << "the folder is made";

    const DataFolderLock second(folder);
    EXPECT_FALSE(second.held());
    EXPECT_NE(second.problem().find("process " + std::to_string(::getpid())), std::string::npos) << second.problem();
    EXPECT_NE(second.problem().find(folder.string()), std::string::npos) << second.problem();

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, so neither the inherited first lock nor the temporary folder
    // is destroyed in it. Code 0 means the lock was refused.
    if (child == 0) ::_exit(DataFolderLock(folder).held() ? 1 : 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "another process got the held folder";

    // Destroying the holder is what frees the folder, so this comes before the next attempt.
    first.reset();
    const DataFolderLock after(folder);
    EXPECT_TRUE(after.held()) << after.problem();
    EXPECT_TRUE(DataFolderLock(temp / "elsewhere").held()) << "another folder is another lock";
}

}  // namespace
}  // namespace engine
