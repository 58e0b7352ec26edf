// The run's end on the game's own start-up and the shipped tables: the game-over window's
// revivals (gold at its limit, a rewarded ad whose answer is awaited), the ending picture
// and the result with its records, gold and save. The windows over the stage are kept as
// build/run-gameover.png, run-ending.png and run-result.png.

#include <gtest/gtest.h>

#include "core/EnumUtil.h"
#include "core/eLanguage.h"
#include "game/screens/RunFixture.h"
#include "screens/UIWindowEndingScene.h"
#include "screens/UIWindowGameOver.h"
#include "screens/UIWindowGameResult.h"
#include "ui/UIItemResultStage.h"

namespace {

using Outcome = engine::AdPresenter::Outcome;
using RunEndWindowsTest = run_test::RunFixture;

TEST_F(RunEndWindowsTest, TheGoldRevivalNeedsTwoThousandGoldAndARunHasOneRevival) {
    struct Case {
        std::int64_t gold;
        bool revives;
        std::int64_t goldAfter;
    };
    // The two sides of the limit: with 1999 the revival is refused and costs nothing, with 2000 it
    // is granted and leaves 0.
    for (const Case& c : {Case{1999, false, 1999}, Case{2000, true, 0}}) {
        SCOPED_TRACE(c.gold);
        Play(c.gold);
        UIWindowGameOver* over = Die();
        ASSERT_NE(over, nullptr);
        EXPECT_FALSE(UIWindowManager::Inst()->EnabledDialog()) << "no banner stands frozen under the window";
        over->OnRevivalGold();
        // The dialog is allowed again only when the run goes on. After a refusal the window is
        // still up and the dialog stays off.
        EXPECT_EQ(UIWindowManager::Inst()->EnabledDialog(), c.revives);
        EXPECT_EQ(USER::Data().GetGold(), c.goldAfter);
        EXPECT_EQ(World().IsRevival, c.revives);
        EXPECT_EQ(over->IsShow(), !c.revives);
        EXPECT_EQ(Toast(), c.revives ? "" : STRING::Get("txt_not_enough_gold"));
        // The refused case ends here, as only a revived character can die a second time.
        if (!c.revives) continue;
        EXPECT_TRUE(CharManager::MainCharInst()->IsMaxHP());

        // the second death has no revival: straight to the result
        CharManager::MainCharInst()->HP = 0;
        // Called directly instead of through Die(), which hands back a game-over window. This time
        // none may come up.
        World().GameOver(1.0f);
        ASSERT_TRUE(RunUntil([] { return Shown("UIWindowGameResult"); }));
        EXPECT_FALSE(Shown("UIWindowGameOver"));
    }
}

TEST_F(RunEndWindowsTest, WhileTheAdIsAwaitedTheWindowIsShutAndItsAnswerActsOnlyOnAShownWindow) {
    Play(5000);
    UIWindowGameOver* over = Die();
    ASSERT_NE(over, nullptr);
    over->OnRevivalAD();
    // The presenter only counts the ad. Its answer comes when the test calls Answer, so the
    // waiting state lasts as long as the test needs.
    ASSERT_EQ(presenter->shown, 1);
    EXPECT_TRUE(over->IsAdPending());
    EXPECT_FALSE(over->RevivalGoldBtn->IsInteractable());
    EXPECT_FALSE(over->ResultBtn->IsInteractable());
    // The three handlers are called past their disabled buttons, so each has to refuse by itself.
    // The 5000 gold would pay for a revival, so a balance left untouched proves the refusal.
    over->OnRevivalGold();
    over->OnResult();
    over->OnRevivalAD();
    Frames(2);
    EXPECT_EQ(USER::Data().GetGold(), 5000) << "no gold revival while the ad is awaited";
    EXPECT_FALSE(Shown("UIWindowGameResult"));
    EXPECT_EQ(presenter->shown, 1) << "one ad at a time";

    // an ad closed early leaves the window as it was, open again
    presenter->Answer(Outcome::ClosedEarly);
    Frames(2);
    EXPECT_FALSE(over->IsAdPending());
    EXPECT_TRUE(over->IsShow());
    EXPECT_TRUE(over->RevivalADBtn->IsInteractable());
    EXPECT_FALSE(World().IsRevival);

    // a watched ad revives
    Frames(10);
    // A second ad may be asked for once the first has been answered, which brings the count to 2.
    over->OnRevivalAD();
    ASSERT_EQ(presenter->shown, 2);
    presenter->Answer(Outcome::Watched);
    Frames(2);
    EXPECT_TRUE(World().IsRevival);
    EXPECT_FALSE(over->IsShow());
    EXPECT_TRUE(CharManager::MainCharInst()->IsMaxHP());
}

TEST_F(RunEndWindowsTest, AnAdAnswerThatArrivesAfterTheResultOpenedDoesNothing) {
    Play(0);
    UIWindowGameOver* over = Die();
    ASSERT_NE(over, nullptr);
    over->OnRevivalAD();
    ASSERT_EQ(presenter->shown, 1);
    // the run ends another way while the ad plays
    over->Close();
    // With a delay of 0 the result is up as soon as the call returns, so it is asserted without
    // waiting.
    World().GameResult(0.0f);
    ASSERT_TRUE(Shown("UIWindowGameResult"));
    // Watched is the one answer that would revive. With any other, the checks below would pass
    // even if the late answer were acted on.
    presenter->Answer(Outcome::Watched);
    Frames(5);
    EXPECT_FALSE(World().IsRevival);
    EXPECT_FALSE(over->IsShow());
    EXPECT_EQ(CharManager::MainCharInst()->HP, 0) << "no revival behind the result";
    EXPECT_TRUE(Shown("UIWindowGameResult"));
}

TEST_F(RunEndWindowsTest, TheRecordsPayTheTrophiesAndStagesNewlyPassed) {
    // the best records before the run, the run's figures, the trophy and stage gold paid
    struct Case {
        const char* what;
        int bestViewer;
        int bestStage;
        int viewer;
        int lastStage;
        bool clear;
        bool button;
        int buttonGold;
        bool stage;
        int stageGold;
    };
    // The trophy gold adds up over the limits passed. Silver alone pays 1000, Gold to Platinum
    // 9000 together, and all five 15000, which leaves 5000 for Red. The stage gold adds up the
    // same way, from the stage after the best one to the stage recorded or cleared.
    const Case cases[] = {
        {"Silver to Platinum: Gold, Diamond and Platinum", 15000, 0, 47000, 3, false, true, 9000, true, 3000},
        {"a best of 50000 stays the best", 50000, 3, 47000, 3, false, false, 0, false, 0},
        {"a first run dying in stage 3", 0, 0, 9999, 3, false, false, 0, true, 3000},
        {"a clear of stage 10 records 11 and pays 4 to 10", 0, 3, 10000, 10, true, true, 1000, true, 45000},
        {"Newbie straight to Red", 0, 0, 60000, 1, false, true, 15000, true, 500},
        {"a stage beyond the table pays nothing", 0, 10, 0, 12, false, false, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // UpdateRecords changes the records it is given, so each case works on its own local ones
        // and the profile stays untouched.
        UserScoreRecoder records;
        records.Viewer = c.bestViewer;
        records.ClearStage = c.bestStage;
        UIWindowGameResult::RunFigures run;
        run.Viewer = c.viewer;
        run.LastStage = c.lastStage;
        run.Clear = c.clear;
        const UIWindowGameResult::NewRecords made = UIWindowGameResult::UpdateRecords(records, run);
        EXPECT_EQ(made.Button, c.button);
        EXPECT_EQ(made.ButtonGold, c.buttonGold);
        // A new stage record and its gold are separate answers: reaching stage 12 with a best of
        // 10 is a record, yet pays 0.
        EXPECT_EQ(made.Stage, c.stage);
        EXPECT_EQ(made.StageGold, c.stageGold);
        // A clear counts as having reached the next stage, so clearing 10 gives 11, while dying in
        // stage 3 gives 3. The record never goes down.
        EXPECT_EQ(records.ClearStage, std::max(c.bestStage, c.clear ? c.lastStage + 1 : c.lastStage));
        // Strictly more is needed: a run that only equals the best, such as 0 viewers against 0,
        // is no record.
        EXPECT_EQ(made.Viewer, c.viewer > c.bestViewer);
    }
    // the trophies at their limits
    const std::pair<int, eCreatorButton> tiers[] = {{9999, eCreatorButton::Newbie},    {10000, eCreatorButton::Silver},
                                                    {19999, eCreatorButton::Silver},   {20000, eCreatorButton::Gold},
                                                    {29999, eCreatorButton::Gold},     {30000, eCreatorButton::Diamond},
                                                    {44999, eCreatorButton::Diamond},  {45000, eCreatorButton::Platinum},
                                                    {59999, eCreatorButton::Platinum}, {60000, eCreatorButton::Red}};
    // Every limit is tried together with the number just below it, so a limit that is off by one,
    // or a > in place of a >=, fails.
    for (const auto& [viewer, trophy] : tiers) EXPECT_EQ(GameUtil::GetCreatorButton(viewer), trophy) << viewer;
}

TEST_F(RunEndWindowsTest, GivingUpInStageOneRevealsTheRunPaysTheResultsGoldAndSavesBeforeTheLobbyButton) {
    // The earlier best of 15000 already earned Silver, so a run with 47000 viewers newly passes
    // only Gold, Diamond and Platinum.
    Play(100, [](UserData& user) { user.ScoreRecoder.Viewer = 15000; });
    PlayData* run = PlayData::Inst();
    run->SetViewer(47000);
    run->SetLike(321);
    run->Request = 4;
    run->MainCharData.SetKill(57);
    UIWindowGameOver* over = Die();
    ASSERT_NE(over, nullptr);
    Shoot("run-gameover.png");
    over->OnResult();
    ASSERT_TRUE(Shown("UIWindowGameResult"));
    auto* result = UIWindowManager::Find<UIWindowGameResult>();
    // 4700 is a tenth of the 47000 viewers set above. It is in the profile before any of the
    // reveal has run, while the record gold comes on top later.
    EXPECT_EQ(USER::Data().GetGold(), 100 + 4700) << "the bonus is paid at once";
    EXPECT_EQ(result->BonusGoldValue->text(), "+4,700");
    EXPECT_FALSE(result->LobbyBtn->gameObject()->activeSelf());
    EXPECT_FALSE(result->RectAllClear->gameObject()->activeSelf());

    // The lobby button is the sign that the reveal has finished, so the records, the gold and the
    // markers are read only after it.
    ASSERT_TRUE(RunUntil([result] { return result->LobbyBtn->gameObject()->activeSelf(); }, 900));
    const UIWindowGameResult::NewRecords& made = result->Records();
    EXPECT_TRUE(made.Button);
    EXPECT_EQ(made.ButtonGold, 9000);
    EXPECT_EQ(made.StageGold, 500);
    // 14300 in all: the 100 at the start, the bonus, the three trophies, and 500 for stage 1.
    EXPECT_EQ(USER::Data().GetGold(), 100 + 4700 + 9000 + 500);
    EXPECT_EQ(USER::ScoreRecoder().Viewer, 47000);
    EXPECT_EQ(USER::ScoreRecoder().Kill, 57);
    EXPECT_EQ(USER::ScoreRecoder().ClearStage, 1);
    EXPECT_TRUE(result->NewRecordButton->gameObject()->activeSelf());
    EXPECT_TRUE(result->NewRecordKill->gameObject()->activeSelf());
    // The gold of a record is written in short form, unlike the bonus above, which is written out
    // in full.
    EXPECT_EQ(result->NewRecordGoldButton->text(), "+9.0K");
    // only marker 1 is lit, as the last one
    EXPECT_EQ(result->ResultStages[0]->Bg->sprite(), "play_wave_bg_yellow");
    EXPECT_TRUE(result->ResultStages[0]->Focus->gameObject()->activeSelf());
    EXPECT_EQ(result->ResultStages[1]->Bg->sprite(), "play_wave_bg_blue");
    EXPECT_EQ(result->Stage->text(), "Stage 1. " + STRING::Get("txt_stage_name_1001"));
    Frames(30);
    Shoot("run-result.png");

    // the forced save holds them: the profile read back has them
    engine::PreferenceStore::ResetShared(folder_ / "prefs.json");
    // The store has just been opened anew from its file and the profile is read from it, so values
    // that were only in memory could not pass the checks below.
    ASSERT_TRUE(User::Inst()->LoadJson());
    EXPECT_EQ(USER::ScoreRecoder().Viewer, 47000);
    EXPECT_EQ(USER::Data().GetGold(), 100 + 4700 + 9000 + 500);
}

TEST_F(RunEndWindowsTest, TheEndingTakesATouchOnlyAfterItsFadeAndThenLeadsToTheResult) {
    Play(0);
    World().GameClear();
    ASSERT_TRUE(RunUntil([] { return Shown("UIWindowEndingScene"); }));
    auto* ending = UIWindowManager::Find<UIWindowEndingScene>();
    // Touched at once, while the picture is still fading in. If this touch were kept for later,
    // the window would start to leave by itself.
    ending->OnTouch();
    Frames(30);
    EXPECT_TRUE(ending->IsShow()) << "a touch during the fade-in is not taken";
    // With the 30 frames above this makes 70, enough for the fade-in to end, so the next touch is
    // taken.
    Frames(40);
    Shoot("run-ending.png");
    ending->OnTouch();
    EXPECT_TRUE(ending->IsShow()) << "it fades out first";
    ASSERT_TRUE(RunUntil([ending] { return !ending->IsShow(); }, 60));
    ASSERT_TRUE(RunUntil([] { return Shown("UIWindowGameResult"); }, 900));
    auto* result = UIWindowManager::Find<UIWindowGameResult>();
    EXPECT_TRUE(result->Figures().Clear);
    // A clear hides the stage row from the start, while the all-clear block is checked only once
    // the reveal has ended.
    EXPECT_FALSE(result->RectStage->gameObject()->activeSelf());
    ASSERT_TRUE(RunUntil([result] { return result->LobbyBtn->gameObject()->activeSelf(); }, 900));
    EXPECT_TRUE(result->RectAllClear->gameObject()->activeSelf());
    EXPECT_EQ(result->Stage->text(), STRING::Get("txt_mission_complete"));
    EXPECT_EQ(USER::ScoreRecoder().ClearStage, 2) << "a clear of stage 1 records 2";
}

TEST_F(RunEndWindowsTest, TheRunEndWindowsReadInTheLongestLanguages) {
    Play(2500);
    PlayData::Inst()->SetViewer(23456);
    UIWindowGameOver* over = Die();
    ASSERT_NE(over, nullptr);
    auto* result = UIWindowManager::Find<UIWindowGameResult>();
    ASSERT_NE(result, nullptr);
    for (eLanguage language : {eLanguage::DEU, eLanguage::RUS, eLanguage::THA, eLanguage::JPN}) {
        std::string code(EnumName(language));
        SCOPED_TRACE(code);
        // Lower case for the file names. The cast to unsigned char is needed because tolower is
        // undefined for negative values, which a plain char may hold.
        for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        USER::Option().Language = language;
        // The window is still up from Die() on the first pass. Closing and showing it again makes
        // it fill in its texts in the language just set.
        over->Close();
        over->Show();
        Frames(2);
        Shoot("run-gameover-" + code + ".png");
        over->Close();
        // Shown directly, without ending the run through the world, so that one run can serve all
        // four languages.
        result->Show();
        ASSERT_TRUE(RunUntil([result] { return result->LobbyBtn->gameObject()->activeSelf(); }, 900));
        Shoot("run-result-" + code + ".png");
        // The expected title is built from the texts of the current language, so a title left over
        // from the language before fails.
        EXPECT_EQ(result->Stage->text(), STRING::GetFormat("txt_stage_number", 1) + ". " + STRING::Get("txt_stage_name_1001"));
        result->Close();
    }
}

}  // namespace
