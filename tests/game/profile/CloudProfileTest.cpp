// The profile meets the cloud: the stamped cloud JSON, a fetched copy taken over at the next
// start, and the remove-ads row that skips every advertisement.

#include <gtest/gtest.h>

#include "engine/runtime/Application.h"
#include "engine/services/Services.h"
#include "game/profile/ProfileFixture.h"
#include "profile/FirebaseManager.h"
#include "profile/USER.h"
#include "profile/UserBuyedItem.h"
#include "support/TempFolder.h"
#include "world/GameUtil.h"

namespace {

// The data path points at a temporary folder for the length of a test. The base class is torn down
// while the override still holds, and the folder is a member, so it is removed only after TearDown
// has finished.
class CloudProfileTest : public profile_test::ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        engine::Application::SetDataPathOverride(services.path());
    }
    void TearDown() override {
        ProfileTest::TearDown();
        engine::Application::SetDataPathOverride({});
    }

    // The cloud manager started and signed in on the embedded cloud.
    FirebaseManager* SignedInCloud() {
        // Start-up and sign-in are asynchronous: a frame is run after each request so that it can
        // be answered before the next step. The check is an EXPECT because an ASSERT cannot be
        // used in a function that returns a value, so a failed sign-in is reported and the test
        // goes on.
        FirebaseManager* cloud = FirebaseManager::Inst();
        cloud->Init([](bool) {});
        Frames(1);
        cloud->SetupAuth("the-players-code", [](std::optional<std::string>) {});
        Frames(1);
        EXPECT_TRUE(cloud->IsValidUser());
        return cloud;
    }

    testing_support::TempFolder services{"cloudprofile"};
};

TEST_F(CloudProfileTest, TheCloudJsonCarriesTheStampWhileTheLiveProfileKeepsItsOwn) {
    ASSERT_TRUE(USER::Data().ServerSavedTime.empty());
    const std::string json = USER::ToJson("1734780000000");
    EXPECT_NE(json.find(R"("ServerSavedTime":"1734780000000")"), std::string::npos);
    EXPECT_TRUE(USER::Data().ServerSavedTime.empty()) << "taken only once an upload succeeds";
}

TEST_F(CloudProfileTest, AFetchedCopyIsTakenOverByTheNextStartAndForgottenEitherWay) {
    FirebaseManager* cloud = SignedInCloud();
    USER::AddGold(777, false);
    // Empty means not answered yet, which keeps a missing callback apart from a refused upload.
    std::optional<bool> saved;
    cloud->SetAsync(USER::ToJson("1734780000000"), [&](bool ok) { saved = ok; });
    Frames(1);
    ASSERT_EQ(saved, true);

    // Makes the two copies differ. From a start of 0 gold the cloud holds 777 and the local save
    // 77, so the amount after the restart tells which one was used.
    USER::AddGold(-700, false);
    USER::SAVE(true);
    // Fetching only parks the copy in LoadedData; the restart below is what takes it over and
    // empties the slot.
    cloud->GetAsync([](bool) {});
    Frames(1);
    ASSERT_TRUE(FirebaseManager::LoadedData);
    EXPECT_EQ(Restart()->Data.GetGold(), USER::Data().GetGold());
    EXPECT_GE(USER::Data().GetGold(), 777) << "the cloud copy replaced the local save";
    EXPECT_FALSE(FirebaseManager::LoadedData);

    FirebaseManager::LoadedData = CloudSnapshot{std::string("not a profile")};
    const int gold = USER::Data().GetGold();
    EXPECT_EQ(Restart()->Data.GetGold(), gold) << "an unreadable copy changes nothing";
    EXPECT_FALSE(FirebaseManager::LoadedData) << "and is dropped all the same";
}

TEST_F(CloudProfileTest, AnOwnerOfTheRemoveAdsRowIsRewardedAtOnceWithoutAnAd) {
    std::vector<bool> answers;
    // The row has to be owned before the ad is asked for. The answer is expected before any frame
    // has run, and the 30 frames afterwards show that no second answer follows.
    USER::Data().BuyedItems.emplace_back("3003", "");
    GameUtil::ShowRewardAds([&](bool earned) { answers.push_back(earned); });
    EXPECT_EQ(answers, std::vector<bool>{true});
    Frames(30);
    EXPECT_EQ(answers, std::vector<bool>{true});
}

}  // namespace
