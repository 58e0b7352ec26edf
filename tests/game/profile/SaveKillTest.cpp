// A process killed while it saves never leaves a profile that loads as defaults: the next
// load gives the save before the kill or the one being written.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "game/profile/ProfileFixture.h"

namespace {

class SaveKill : public profile_test::ProfileTest {};

TEST_F(SaveKill, EveryLoadAfterAKillGivesThePreviousOrTheNewProfile) {
    User* user = User::Inst();
    user->Data.TutorialID = 1;
    ASSERT_TRUE(user->SaveData(true));

    std::mt19937 timing(12345);
    std::uniform_int_distribution<int> microseconds(0, 3000);
    int previous = 1;
    for (int round = 0; round < 200; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (int k = previous + 1;; ++k) {
                user->Data.TutorialID = k;
                user->SaveData(true);
            }
        }
        usleep(static_cast<useconds_t>(microseconds(timing)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        engine::PreferenceStore::ResetShared(PrefsFile());
        user = Restart();
        ASSERT_FALSE(User::DamagedSaveNotice()) << "round " << round;
        ASSERT_GE(user->Data.TutorialID, previous) << "round " << round;
        ASSERT_EQ(user->Data.CharList.size(), 3u);
        previous = user->Data.TutorialID;
    }
    EXPECT_GT(previous, 1);
}

}  // namespace
