// A process killed while it saves never leaves a profile that loads as defaults or loses a
// save it finished: the next load gives the last save the process completed or the one it
// was writing. The child reports each completed save through a pipe and is killed at a
// random point after one, so the check holds on a fast, loaded or sanitized machine alike.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <random>

#include "game/profile/ProfileFixture.h"

namespace {

class SaveKill : public profile_test::ProfileTest {};

// Reads the count of one report; false once the child is gone and the pipe is drained.
bool ReadReport(int fd, std::int32_t& saved) {
    std::int32_t value = 0;
    const ssize_t n = read(fd, &value, sizeof value);
    if (n != static_cast<ssize_t>(sizeof value)) return false;
    saved = value;
    return true;
}

TEST_F(SaveKill, EveryLoadAfterAKillGivesTheLastCompletedSaveOrTheNextOne) {
    User* user = User::Inst();
    user->Data.TutorialID = 1;
    ASSERT_TRUE(user->SaveData(true));

    std::mt19937 random(12345);
    std::uniform_int_distribution<int> savesBeforeKill(1, 3);
    std::uniform_int_distribution<int> spinsAfterReport(0, 20000);
    int previous = 1;
    for (int round = 0; round < 100; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(reports[0]);
            for (std::int32_t k = previous + 1;; ++k) {
                user->Data.TutorialID = k;
                if (!user->SaveData(true)) _exit(3);
                if (write(reports[1], &k, sizeof k) != static_cast<ssize_t>(sizeof k)) _exit(4);
            }
        }
        close(reports[1]);
        // wait for the child's first few completed saves, then kill it a little later
        std::int32_t completed = previous;
        const int wanted = savesBeforeKill(random);
        for (int n = 0; n < wanted; ++n) ASSERT_TRUE(ReadReport(reports[0], completed)) << "round " << round;
        for (volatile int spin = spinsAfterReport(random); spin > 0; spin = spin - 1) {
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped saving on its own, round " << round;
        while (ReadReport(reports[0], completed)) {
        }
        close(reports[0]);

        engine::PreferenceStore::ResetShared(PrefsFile());
        user = Restart();
        ASSERT_FALSE(User::DamagedSaveNotice()) << "round " << round;
        ASSERT_GE(user->Data.TutorialID, completed) << "a completed save was lost, round " << round;
        ASSERT_LE(user->Data.TutorialID, completed + 1) << "round " << round;
        ASSERT_EQ(user->Data.CharList.size(), 3u);
        previous = user->Data.TutorialID;
    }
}

}  // namespace
