// Mission counters, challenge bookkeeping, live-chat counters and best scores.

#include <gtest/gtest.h>

#include <string>

#include "data/CHALLENGE_INFO.h"
#include "game/profile/ProfileFixture.h"
#include "profile/USER.h"

namespace {

// The counts below are filtered through the fixture's challenges "ch1" to "ch3", so changing those
// rows changes what these tests keep.
class ProgressCounters : public profile_test::ProfileTest {};

TEST_F(ProgressCounters, OnlyPairsSomeChallengeCountsAreKept) {
    // "ch3" counts Revival with the value "0", so the same type with "1" matches no challenge and
    // is dropped.
    USER::AddMissionCountUp(eMissionType::Revival, "1", 1);
    USER::AddMissionCountUp(eMissionType::KillChain, "10", 1);  // a Leo challenge, not ALL
    EXPECT_TRUE(USER::MissionCounter().AllMissions.empty());
    USER::AddMissionCountUp(eMissionType::Revival, "0", 1);
    USER::AddMissionCountUp(eMissionType::Revival, "0", 1);
    EXPECT_EQ(USER::MissionCounter().GetCount(eMissionType::Revival, "0"), 2);

    // Counted for a character, KillChain "10" matches "ch2", whose scope is Leo. That scope covers
    // character "1" but not "2", so only one entry is made.
    USER::AddMissionCountUp("1", eMissionType::KillChain, "10", 1);
    USER::AddMissionCountUp("2", eMissionType::KillChain, "10", 1);
    ASSERT_EQ(USER::MissionCounter().CharMissions.size(), 1u);
    EXPECT_EQ(USER::MissionCounter().GetCount("1", eMissionType::KillChain, "10"), 1);
    EXPECT_EQ(USER::MissionCounter().GetCount("2", eMissionType::KillChain, "10"), 0);

    // With true the higher count is kept, so 1 does not replace 2. With false the value is written
    // as given, even when it is lower.
    USER::SetMissionCount(eMissionType::Revival, "0", 1, true);
    EXPECT_EQ(USER::MissionCounter().GetCount(eMissionType::Revival, "0"), 2);
    USER::SetMissionCount(eMissionType::Revival, "0", 1, false);
    EXPECT_EQ(USER::MissionCounter().GetCount(eMissionType::Revival, "0"), 1);
    USER::SetMissionCount("1", eMissionType::KillChain, "10", 7);
    EXPECT_EQ(USER::MissionCounter().GetCount("1", eMissionType::KillChain, "10"), 7);
}

TEST_F(ProgressCounters, ChallengesAreMeasuredOnTheirScopeAndCountedUntilClaimed) {
    const ChallengeInfo& leo = *CHALLENGE_INFO::Get("ch2");
    const ChallengeInfo& all = *CHALLENGE_INFO::Get("ch3");
    // Goes to the counter directly, past the filter that AddMissionCountUp applies. The global 5
    // is above the 2 that "ch2" asks for, yet it must not satisfy a character's challenge.
    USER::MissionCounter().SetCount(eMissionType::KillChain, "10", 5);  // global: not Leo's
    EXPECT_FALSE(USER::ConfirmRewardChallenge(leo));
    // Exactly the required count on character "1" is enough.
    USER::MissionCounter().SetCount("1", eMissionType::KillChain, "10", 2);
    EXPECT_TRUE(USER::ConfirmRewardChallenge(leo));
    // "ch3" is measured on the global counter and needs 2, so 1 falls short.
    USER::MissionCounter().SetCount(eMissionType::Revival, "0", 1);
    EXPECT_FALSE(USER::ConfirmRewardChallenge(all));

    // Of the three ids, "ch3" is already complete and "gone" has no table row, which leaves "ch2"
    // as the one reward to count.
    USER::Data().RewardChallenges = {"ch2", "ch3", "gone"};
    USER::Data().CompleteChallenges = {"ch3"};
    EXPECT_TRUE(USER::IsRewardChallenge("ch2"));
    EXPECT_TRUE(USER::IsCompleteChallenge("ch3"));
    EXPECT_FALSE(USER::IsCompleteChallenge("ch2"));
    EXPECT_EQ(USER::GetRewardChallengeCount(), 1);
}

// Used on its own, the counter takes any pair without asking the challenge table. The type and the
// value together form the key: "m1" adds up to 2 + 3 = 5 apart from "m2", and the same "m1" under
// another type is still 0.
TEST(UserMissionCounter, CountsAreKeptPerPairAndStopAtTheIntRange) {
    UserMissionCounter counter;
    counter.AddCount(eMissionType::Monster, "m1", 2);
    counter.AddCount(eMissionType::Monster, "m2", 1);
    counter.AddCount(eMissionType::Monster, "m1", 3);
    EXPECT_EQ(counter.GetCount(eMissionType::Monster, "m1"), 5);
    EXPECT_EQ(counter.GetCount(eMissionType::MonsterSP, "m1"), 0);
    EXPECT_EQ(counter.AllMissions.size(), 2u);
    // 5 plus the largest int would overflow, so the count must stay at the largest int.
    counter.AddCount(eMissionType::Monster, "m1", std::numeric_limits<int>::max());
    EXPECT_EQ(counter.GetCount(eMissionType::Monster, "m1"), std::numeric_limits<int>::max());
}

TEST(UserLiveCounter, AddsPerLiveId) {
    UserLiveCounter counter;
    // An id that was never added reads as 0.
    EXPECT_EQ(counter.Get("l1"), 0);
    counter.Add("l1", 1);
    counter.Add("l1", 1);
    counter.Add("l2", 4);
    EXPECT_EQ(counter.Get("l1"), 2);
    EXPECT_EQ(counter.Get("l2"), 4);
}

// A setter returns true only for a new record, so an equal value is not one: the second kill count
// of 3 and a viewer count of 0 both give false.
TEST(UserScoreRecoder, KeepsTheBestValues) {
    UserScoreRecoder scores;
    EXPECT_TRUE(scores.SetKill(3));
    EXPECT_FALSE(scores.SetKill(3));
    EXPECT_FALSE(scores.SetKill(2));
    EXPECT_TRUE(scores.SetLiveTime(0.5f));
    EXPECT_FALSE(scores.SetViewer(0));

    struct Clear {
        float value;
        bool record;
        float stored;
    };
    // A lower clear time is better, and a stored 0 means there is none yet. So 0 and -3 are
    // refused, 90 is taken although it is above 0, a second 90 and 120 change nothing, and 12.3456
    // beats 90.
    const Clear clears[] = {{0.0f, false, 0.0f}, {-3.0f, false, 0.0f}, {90.0f, true, 90.0f},
                            {90.0f, false, 90.0f}, {120.0f, false, 90.0f}, {12.3456f, true, 12.3456f}};
    for (const Clear& c : clears) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(scores.SetClearTime(c.value), c.record);
        EXPECT_EQ(scores.ClearTime, c.stored);
    }
    // The getter gives thousandths as a whole number: 12.3456 becomes 12345.6 and is rounded to
    // 12346, where cutting off would give 12345.
    EXPECT_EQ(scores.GetClearTime(), 12346);
    EXPECT_EQ(UserScoreRecoder().GetClearTime(), 0);
}

}  // namespace
