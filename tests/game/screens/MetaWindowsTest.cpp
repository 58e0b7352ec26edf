// The lobby's meta-game windows. Training: every course in table order, its lock by the items
// of its grade, a level bought for gold after the confirmation and kept in the save, too
// little gold refused without a question, the maximum level closed. Challenges: claimable
// first, then open, then claimed; progress and badges; a claim paid once with every unit of
// its reward; Find. Their look is kept as build/meta-*.png.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/ABILITY_INFO.h"
#include "data/CHALLENGE_INFO.h"
#include "data/COLLECTION_INFO.h"
#include "data/TRANING_INFO.h"
#include "engine/render/Texture.h"
#include "game/screens/ScreensFixture.h"
#include "profile/SocialServiceManager.h"
#include "profile/User.h"
#include "profile/USER.h"
#include "profile/CollectionManager.h"
#include "screens/UIWindowChallenge.h"
#include "screens/UIWindowCollection.h"
#include "screens/UIWindowChallengeAlarm.h"
#include "screens/LobbyMain.h"
#include "core/STRING.h"
#include "screens/UIWindowTraining.h"
#include "screens/UIWindowUnlockItem.h"
#include "support/WorldScene.h"
#include "ui/UIWindowNotice.h"

namespace {

using screens_test::DrawnScreensFixture;

// Opens the meta windows by name, presses their cells and compares the widgets with the profile
// behind them. Each test enters the lobby first, then sets gold, missions or items directly in the
// profile, which a window already open shows only after it is refreshed. The two derived fixtures
// add helpers that open a window and find a cell by the id of its data; the collection test uses
// this class as it is. Where a purchase or claim is pressed, the profile is read back to prove
// that it happened once.
class MetaWindowsTest : public DrawnScreensFixture {};

// ---- training

struct TrainingWindowTest : MetaWindowsTest {
    // Gives null when the window didn't come up, so a test stops at its own assertion instead of
    // working on a hidden window.
    static UIWindowTraining* Open() {
        UIWindowManager::Show("UIWindowTraining");
        return UIWindowManager::IsShow<UIWindowTraining>() ? UIWindowManager::Find<UIWindowTraining>() : nullptr;
    }
    // A cell can be empty or have no data yet, so both are checked before the id is compared; null
    // means that no cell shows this course.
    static LayoutItemTraining* CellOf(UIWindowTraining& window, const std::string& id) {
        for (const auto& cell : window.LayoutItemList) {
            if (cell && cell->Data && cell->Data->TraningID() == id) return cell.get();
        }
        return nullptr;
    }
};

TEST_F(TrainingWindowTest, EveryCourseIsListedWithItsLevelOrItsLock) {
    ASSERT_TRUE(EnterLobby());
    UIWindowTraining* window = Open();
    ASSERT_NE(window, nullptr);
    // Compared with the table's own total, so a course added to the table but left out of the
    // window is noticed.
    ASSERT_EQ(window->DataList.size(), static_cast<std::size_t>(TRANING_INFO::Total()));
    EXPECT_EQ(window->DataList.front()->TraningID(), "T_DAMAGE") << "table order";

    LayoutItemTraining* damage = CellOf(*window, "T_DAMAGE");
    ASSERT_NE(damage, nullptr);
    EXPECT_TRUE(Shown(damage->RectLevel.get()));
    EXPECT_TRUE(Shown(damage->RectPrice.get()));
    EXPECT_EQ(damage->Level->text(), "0");
    // The number and its text are checked apart: Cost is what the window reckons with, Price what
    // the player reads.
    EXPECT_EQ(damage->Cost, 200);
    EXPECT_EQ(damage->Price->text(), "200");
    EXPECT_TRUE(damage->Btn->interactable());

    // the critical course opens with three special items; none are held
    LayoutItemTraining* crit = CellOf(*window, "T_CRIT");
    ASSERT_NE(crit, nullptr);
    EXPECT_TRUE(Shown(crit->RectLocked.get()));
    EXPECT_TRUE(Shown(crit->LockIcon.get()));
    EXPECT_FALSE(Shown(crit->RectPrice.get()));
    EXPECT_FALSE(crit->Btn->interactable());
    // Items held over items needed: none of the three, so the course stays locked and its price
    // hidden.
    EXPECT_EQ(crit->LockedValue->text(), "0/3");
    Shot("meta-training.png");

    // at the maximum level the course shows its max blocks and a tap asks nothing
    USER::GetTraining("T_HEALTH")->Lv = TRANING_INFO::Get("T_HEALTH")->TraningMaxLv();
    // The level was written straight into the profile, so the open window has to be told to draw
    // its cells again.
    window->UpdateItemAll();
    LayoutItemTraining* health = CellOf(*window, "T_HEALTH");
    EXPECT_TRUE(health->IsMax());
    EXPECT_TRUE(Shown(health->RectLevelMax.get()));
    EXPECT_TRUE(Shown(health->RectPriceMax.get()));
    EXPECT_FALSE(Shown(health->RectPrice.get()));
    // A million gold rules out a lack of money, so the missing question can only be owed to the
    // maximum level.
    USER::Data().SetGold(1'000'000);
    health->Click();
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(USER::Data().GetGold(), 1'000'000);
}

TEST_F(TrainingWindowTest, ALevelIsBoughtAfterTheQuestionAndKeptButTooLittleGoldAsksNothing) {
    ASSERT_TRUE(EnterLobby());
    UIWindowTraining* window = Open();
    ASSERT_NE(window, nullptr);
    LayoutItemTraining* damage = CellOf(*window, "T_DAMAGE");
    ASSERT_NE(damage, nullptr);

    // 199 gold for a 200 gold level: the toast, no question, nothing changes
    USER::Data().SetGold(199);
    // The price is checked before the question is asked: 199 is one short of 200, so the press
    // ends in the toast.
    damage->Click();
    EXPECT_EQ(Box(), nullptr);
    EXPECT_TRUE(NOTICE::IsShow());
    EXPECT_EQ(USER::Data().GetGold(), 199);
    EXPECT_EQ(USER::GetTrainingLv("T_DAMAGE"), 0);

    // The toast is let go first, so the later steps and pictures start without it.
    ASSERT_TRUE(RunUntil([] { return !NOTICE::IsShow(); }));

    // Cancel keeps the gold and the level
    USER::Data().SetGold(1000);
    damage->Click();
    ASSERT_NE(Box(), nullptr);
    // Close is the Cancel answer here; the frame after it gives a wrongly made purchase the chance
    // to show.
    Box()->Close();
    Frames(1);
    EXPECT_EQ(USER::Data().GetGold(), 1000);
    EXPECT_EQ(USER::GetTrainingLv("T_DAMAGE"), 0);

    // OK pays 200, raises the level and shows the next price (570)
    damage->Click();
    ASSERT_NE(Box(), nullptr);
    Shot("meta-training-ask.png");
    Box()->OnOK();
    Frames(1);
    // 1000 - 200 = 800, so the price was taken once.
    EXPECT_EQ(USER::Data().GetGold(), 800);
    EXPECT_EQ(USER::GetTrainingLv("T_DAMAGE"), 1);
    // No refresh is called here, so the purchase itself has to redraw the cell with the new level
    // and the next price.
    EXPECT_EQ(damage->Level->text(), "1");
    EXPECT_EQ(damage->Price->text(), "570");
    Shot("meta-training-bought.png");

    // the purchase was saved at once: the stored profile brings it back
    USER::GetTraining("T_DAMAGE")->Lv = 0;
    USER::Data().SetGold(0);
    // Level and gold were zeroed in memory only, so a level of 1 after the load can come only from
    // the store.
    ASSERT_TRUE(User::Inst()->LoadJson());
    EXPECT_EQ(USER::GetTrainingLv("T_DAMAGE"), 1);
}

// ---- challenges

struct ChallengeWindowTest : MetaWindowsTest {
    static UIWindowChallenge* Open() {
        UIWindowManager::Show("UIWindowChallenge");
        return UIWindowManager::IsShow<UIWindowChallenge>() ? UIWindowManager::Find<UIWindowChallenge>() : nullptr;
    }
    // Keeps the window's own order, since the tests compare positions and not just which ids are
    // present.
    static std::vector<std::string> Listed(const UIWindowChallenge& window) {
        std::vector<std::string> ids;
        for (const ChallengeInfo* row : window.DataList) ids.push_back(row->ChallengeID());
        return ids;
    }
    static LayoutItemChallenge* CellOf(UIWindowChallenge& window, const std::string& id) {
        for (const auto& cell : window.LayoutItemList) {
            if (cell && cell->Data && cell->Data->ChallengeID() == id) return cell.get();
        }
        return nullptr;
    }
    // the mission of that challenge counted as far as it asks
    static void Reach(const std::string& id) {
        // The row is used without a null check, so the id must exist in the table.
        const ChallengeInfo* row = CHALLENGE_INFO::Get(id);
        USER::SetMissionCount(row->MissionType, row->MissionValue(), row->MissionCount(), false);
        // Put on the claimable list by hand, so a test doesn't depend on the game noticing that
        // the mission was fulfilled.
        USER::Data().RewardChallenges.push_back(id);
    }
};

TEST_F(ChallengeWindowTest, ClaimableRowsComeFirstThenOpenThenClaimedWithProgressAndBadges) {
    ASSERT_TRUE(EnterLobby());
    // One row is claimed, one claimable and the other ten open. By table order CH_ALL_02 would
    // come second and CH_ALL_05 fifth, so their places at the end and the front show the sorting.
    USER::Data().CompleteChallenges = {"CH_ALL_02"};
    Reach("CH_ALL_05");
    USER::SetMissionCount(eMissionType::LiveTime, "0", 12, false);
    UIWindowChallenge* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->ChallengeType, eChallengeType::ALL);
    const std::vector<std::string> listed = Listed(*window);
    ASSERT_EQ(listed.size(), 12u) << "everyone's tab lists only everyone's challenges";
    EXPECT_EQ(listed.front(), "CH_ALL_05");
    EXPECT_EQ(listed[1], "CH_ALL_01") << "then the open ones in table order";
    EXPECT_EQ(listed.back(), "CH_ALL_02");

    LayoutItemChallenge* live = CellOf(*window, "CH_ALL_01");
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(Shown(live->Progress.get()));
    EXPECT_EQ(live->ProgressText->text(), "12/30");
    // 12 of 30 gives a fill of 0.4, the same share as the text.
    EXPECT_FLOAT_EQ(live->ProgressBar->fillAmount(), 0.4f);
    EXPECT_TRUE(Shown(CellOf(*window, "CH_ALL_05")->Reward.get()));
    EXPECT_TRUE(CellOf(*window, "CH_ALL_02")->IsComplete());
    // Only claimed challenges count towards the share; the claimable one is not yet in it.
    EXPECT_EQ(window->ProgressText->text(), "1/12");
    // Badges are indexed by tab: the first tab has a reward waiting, the second has none.
    EXPECT_TRUE(Shown(window->Notifications[0].get()));
    EXPECT_FALSE(Shown(window->Notifications[1].get()));
    EXPECT_TRUE(Shown(window->Achievements.get()));
    Shot("meta-challenge.png");

    // a character's tab lists only that character's challenges, with its avatar
    window->Tabs[static_cast<int>(eChallengeType::Leo)]->SetIsOn(true);
    EXPECT_EQ(window->ChallengeType, eChallengeType::Leo);
    EXPECT_EQ(window->CharID(), "1");
    EXPECT_EQ(Listed(*window), std::vector<std::string>{"CH_LEO_01"});
    // The achievements button belongs to everyone's tab, and the avatar takes its place in the
    // view of a single character.
    EXPECT_FALSE(Shown(window->Achievements.get()));
    EXPECT_TRUE(Shown(window->RectAvatar.get()));
    Shot("meta-challenge-leo.png");
}

TEST_F(ChallengeWindowTest, AChallengeIsClaimedOnceWithEveryUnitOfItsRewardAndThenShowsClaimed) {
    ASSERT_TRUE(EnterLobby());
    Reach("CH_ALL_04");  // three units of one item
    Reach("CH_ALL_03");  // 3,000 gold
    UIWindowChallenge* window = Open();
    ASSERT_NE(window, nullptr);
    LayoutItemChallenge* gold = CellOf(*window, "CH_ALL_03");
    ASSERT_NE(gold, nullptr);
    // The claim is measured as a difference, because this test doesn't set the starting gold.
    const std::int64_t before = USER::Data().GetGold();
    gold->OnReward();
    EXPECT_EQ(USER::Data().GetGold(), before + 3000);
    // The same cell is pressed again without a refresh, so the claim itself must block a repeat.
    gold->OnReward();
    EXPECT_EQ(USER::Data().GetGold(), before + 3000) << "a claimed challenge gives nothing again";
    EXPECT_EQ(std::count(USER::Data().CompleteChallenges.begin(), USER::Data().CompleteChallenges.end(), "CH_ALL_03"), 1);
    auto* reveal = UIWindowManager::Find<UIWindowUnlockItem>();
    ASSERT_NE(reveal, nullptr);
    // The reveal is closed before the next claim, because the same window shows both rewards and
    // its data is read again through this pointer.
    reveal->Close();
    Frames(1);

    LayoutItemChallenge* items = CellOf(*window, "CH_ALL_04");
    ASSERT_NE(items, nullptr);
    items->OnReward();
    ASSERT_TRUE(UIWindowManager::IsShow<UIWindowUnlockItem>());
    // Each unit has an entry of its own, so a reward of three gives three reveals instead of one
    // with a count.
    ASSERT_EQ(reveal->MyData.Items.size(), 3u);
    // Only the first unit is new; by the second one the item is already held.
    EXPECT_TRUE(reveal->MyData.Items[0].IsNew);
    EXPECT_FALSE(reveal->MyData.Items[1].IsNew);
    EXPECT_FALSE(reveal->MyData.Items[2].IsNew);
    EXPECT_TRUE(USER::Inventory().HasItem("60002"));
    while (reveal->MyData.Remain() > 0) reveal->OnNext();
    reveal->Close();
    // Waits for both conditions, since closing the reveal must leave the challenge window open
    // behind it.
    ASSERT_TRUE(RunUntil([] { return UIWindowManager::IsShow<UIWindowChallenge>() && !UIWindowManager::IsShow<UIWindowUnlockItem>(); }));

    // back on the list: both claimed, the share counts them, the badge is gone
    window->OnEnabled();
    EXPECT_TRUE(items->IsComplete());
    EXPECT_TRUE(gold->IsComplete());
    // Both claims are in the share now, 2 of 12, and with nothing left to claim the badge goes
    // off.
    EXPECT_EQ(window->ProgressText->text(), "2/12");
    EXPECT_FALSE(Shown(window->Notifications[0].get()));
    Shot("meta-challenge-claimed.png");
}

TEST_F(ChallengeWindowTest, FindOpensEveryonesTabOnTheChallengeAndAnUnknownIdOnlyShowsTheWindow) {
    ASSERT_TRUE(EnterLobby());
    UIWindowChallenge* window = Open();
    ASSERT_NE(window, nullptr);
    // Closed first, so that Find has to show the window itself.
    window->Close();
    Frames(1);
    ASSERT_FALSE(UIWindowManager::IsShow<UIWindowChallenge>());
    window->Find("CH_NOPE");
    EXPECT_TRUE(UIWindowManager::IsShow<UIWindowChallenge>());
    // An unknown id must not make a cell blink, not even the first one as a fallback.
    for (const auto& cell : window->LayoutItemList) EXPECT_FALSE(Shown(cell->Blink.get()));

    // Another tab is chosen beforehand, so the return to everyone's tab is a real change made by
    // Find.
    window->Tabs[static_cast<int>(eChallengeType::Kali)]->SetIsOn(true);
    window->Find("CH_ALL_11");
    EXPECT_EQ(window->ChallengeType, eChallengeType::ALL);
    EXPECT_TRUE(window->Tabs[0]->isOn());
    LayoutItemChallenge* found = CellOf(*window, "CH_ALL_11");
    ASSERT_NE(found, nullptr);
    EXPECT_TRUE(Shown(found->Blink.get()));

    // the skin window's way to the challenge that rewards a skin lands on it
    window->Close();
    Frames(1);
    // Looks the challenge up by the item it rewards, the reverse of the lookups by id used above.
    const ChallengeInfo* skin = CHALLENGE_INFO::FindByItemID("40004");
    ASSERT_NE(skin, nullptr);
    UIWindowChallenge::ShowOn(skin->ChallengeID());
    ASSERT_TRUE(UIWindowManager::IsShow<UIWindowChallenge>());
    EXPECT_TRUE(Shown(CellOf(*window, skin->ChallengeID())->Blink.get()));
}

TEST_F(ChallengeWindowTest, ThreeAchievedChallengesShowThreeBannersInTurnSignedOutToo) {
    ASSERT_TRUE(EnterLobby());
    games_->signedIn = false;
    // The alarm is a callable held by LobbyMain, so it is checked for being set before it is
    // called.
    ASSERT_TRUE(LobbyMain::ChallengeAlarm);
    auto* alarm = UIWindowManager::Find<UIWindowChallengeAlarm>();
    ASSERT_NE(alarm, nullptr);
    const std::vector<std::string> ids{"CH_ALL_01", "CH_ALL_03", "CH_ALL_05"};
    for (const std::string& id : ids) LobbyMain::ChallengeAlarm(*CHALLENGE_INFO::Get(id));
    // All three are queued within one frame, and the banner on show stays in the queue until it is
    // done.
    ASSERT_EQ(alarm->Datas.size(), 3u);
    EXPECT_TRUE(alarm->gameObject()->activeSelf());
    for (std::size_t shown = 0; shown < ids.size(); ++shown) {
        SCOPED_TRACE(ids[shown]);
        // Read in the very frame the queue shrank, so the next title and the starting height must
        // be set together with the removal.
        EXPECT_EQ(alarm->Title->text(), STRING::Get(CHALLENGE_INFO::Get(ids[shown])->Name()));
        EXPECT_FLOAT_EQ(alarm->Body->anchoredPosition().y, UIWindowChallengeAlarm::kRestY) << "it starts above the top edge";
        // An exact comparison: the slide has to end on 0 and not merely come close to it.
        ASSERT_TRUE(RunUntil([alarm] { return alarm->Body->anchoredPosition().y == 0.0f; }));
        if (shown == 0) Shot("meta-challenge-alarm.png");
        // Banners still waiting after this one: 2, then 1, then 0.
        const std::size_t left = ids.size() - shown - 1;
        ASSERT_TRUE(RunUntil([alarm, left] { return alarm->Datas.size() == left; }));
    }
    ASSERT_TRUE(RunUntil([alarm] { return !alarm->gameObject()->activeSelf(); })) << "the window closes with the last banner";
}

TEST_F(ChallengeWindowTest, EarnedAchievementsAreReportedAtEachSignInAndLobbyEntryAndOnlyWhileSignedIn) {
    ASSERT_TRUE(EnterLobby([](UserData& user) { user.CompleteChallenges = {"CH_ALL_01"}; }));
    // Returns a count and not just a hit, so an achievement reported twice in one round is caught.
    const auto reported = [this](const std::string& id) {
        return std::count(games_->achievements.begin(), games_->achievements.end(), id);
    };
    // a lobby entry while signed in reports the claimed challenge's achievement
    games_->signedIn = true;
    // The record is emptied before the step under test, so only what this entry reports is
    // counted.
    games_->achievements.clear();
    ASSERT_TRUE(ReenterLobby());
    EXPECT_EQ(reported("ach_going_live"), 1);
    EXPECT_EQ(reported("ach_crowd_pleaser"), 0);

    // earned while signed out: nothing reaches the services until the next sign-in
    games_->signedIn = false;
    games_->achievements.clear();
    // Earned but not yet claimed; that is enough for its achievement to be reported.
    USER::Data().RewardChallenges.push_back("CH_ALL_02");
    ASSERT_TRUE(ReenterLobby());
    EXPECT_TRUE(games_->achievements.empty());
    // Signing in reports all that was earned so far, so CH_ALL_01, already sent at an earlier
    // entry, comes again next to the new one.
    SocialServiceManager::Inst()->Login(nullptr);
    EXPECT_EQ(reported("ach_crowd_pleaser"), 1);
    EXPECT_EQ(reported("ach_going_live"), 1);
    EXPECT_EQ(reported("ach_collector"), 0) << "an open challenge reports nothing";
}

// ---- collections

TEST_F(MetaWindowsTest, TheCollectionWindowListsTheGradesSetsAndTheBonusesOfTheCompletedOnes) {
    ASSERT_TRUE(EnterLobby());
    for (const char* id : {"11001", "10001", "20001", "21001"}) USER::Inventory().AddItem(id);
    // Called after the items are in the inventory and before the window opens, so the completed
    // sets are worked out from what is held.
    CollectionManager::Inst()->MakeCollection();
    UIWindowManager::Show("UIWindowCollection");
    ASSERT_TRUE(UIWindowManager::IsShow<UIWindowCollection>());
    auto* window = UIWindowManager::Find<UIWindowCollection>();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->DataList.empty());
    // The window opens on the normal grade without a tab being pressed.
    for (const CollectionInfo* row : window->DataList) EXPECT_EQ(row->CollectionType, eItemGrade::Normal);
    EXPECT_EQ(window->DataList.front()->CollectionID(), "C001");
    ASSERT_FALSE(window->LayoutItemList.empty());
    LayoutItemCollection* first = window->LayoutItemList.front().get();
    EXPECT_TRUE(Shown(first->Complete.get())) << "every item of the set is owned";
    // damage is a whole-number stat: the set adds two points of it
    EXPECT_EQ(first->Title->text(), ABILITY_INFO::GetName(eOptionType::Damage).value_or("?") + " + 2");
    EXPECT_FALSE(window->OptionItems.empty()) << "its bonus is listed";
    Shot("meta-collection.png");

    window->Tabs[static_cast<int>(eItemGrade::Rare)]->SetIsOn(true);
    // The list must not be empty, or the loops below would pass without checking a row.
    ASSERT_FALSE(window->DataList.empty());
    for (const CollectionInfo* row : window->DataList) EXPECT_EQ(row->CollectionType, eItemGrade::Rare);
    // The four items added above complete no rare set, so no cell here may show the mark.
    for (const auto& cell : window->LayoutItemList) EXPECT_FALSE(Shown(cell->Complete.get()));
}

}  // namespace
