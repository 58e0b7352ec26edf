// The intro's start-up steps: the order of their texts, what a restart through "Load"
// skips and what it offers again, and a service that never answers.

#include <gtest/gtest.h>

#include "core/Loading.h"
#include "core/STRING.h"
#include "core/VersionChecker.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Time.h"
#include "game/screens/ScreensFixture.h"
#include "profile/AdMobManager.h"
#include "profile/FirebaseManager.h"
#include "screens/IntroMain.h"
#include "screens/UIWindowIntroMain.h"
#include "screens/UIWindowSpec.h"
#include "ui/UIWindowLoadingMain.h"

namespace {

using screens_test::ScreensFixture;

class IntroMainTest : public ScreensFixture {
protected:
    // the title once the intro runs (a box over it hides it but it stays the title)
    static UIWindowIntroMain* Title() {
        return Active() == "Intro" && UIWindowManager::IsValid() ? UIWindowManager::Find<UIWindowIntroMain>() : nullptr;
    }
    static bool Ready() {
        UIWindowIntroMain* title = Title();
        return title && title->IsShow() && title->TouchBtn->interactable();
    }
    // the title's step text while the title waits
    static std::string StepText() { return Title() ? Title()->LoadText->text() : std::string(); }
};

TEST_F(IntroMainTest, ARestartSkipsTheStepsWhoseManagersSurvivedAndOffersTheNewVersionAgain) {
    VersionChecker::Data = VersionData{"999.0.0", ""};
    VersionChecker::VersionChecked = true;
    StartGame();
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        ASSERT_TRUE(RunUntil([] { return Box() != nullptr; })) << "the newer version is offered";
        EXPECT_EQ(Box()->Content->text(), STRING::Get("txt_update_latest_version"));
        EXPECT_EQ(StepText(), STRING::Get("txt_intro_version"));
        EXPECT_FALSE(Ready()) << "the start-up waits for the answer";
        Box()->Close();
        ASSERT_TRUE(RunUntil(&IntroMainTest::Ready));
        EXPECT_FALSE(Title()->LoadText->gameObject()->activeSelf());
        EXPECT_TRUE(Title()->TabToStart->gameObject()->activeSelf());
        EXPECT_TRUE(Title()->LanguageBtn->gameObject()->activeSelf());
        if (pass == 1) break;

        // the cloud, ads and sign-in managers live on: the second pass finds them
        const engine::Ref<FirebaseManager> cloud(FirebaseManager::Inst());
        const engine::Ref<AdMobManager> ads(AdMobManager::Inst());
        ASSERT_TRUE(cloud && ads && games_->signedIn);
        const int signIns = games_->signIns;
        Loading<UIWindowLoadingMain>::NowLoading(eScene::Load);
        ASSERT_TRUE(RunUntil([] { return Title() != nullptr; }));
        EXPECT_TRUE(cloud && ads);
        EXPECT_EQ(FirebaseManager::Inst(), cloud.get());
        EXPECT_EQ(AdMobManager::Inst(), ads.get());
        EXPECT_EQ(games_->signIns, signIns) << "no second sign-in";
    }
    EXPECT_FALSE(UIWindowManager::IsShow<UIWindowSpec>()) << "the quality was chosen";
}

TEST_F(IntroMainTest, ASignInThatNeverAnswersHoldsTheTitleOnlyUntilItsTimeOut) {
    games_->answersSignIn = false;
    StartGame();
    ASSERT_TRUE(RunUntil([] { return StepText() == STRING::Get("txt_intro_login_aos"); }));
    const float from = engine::Time::unscaledTime();
    ASSERT_TRUE(RunUntil(&IntroMainTest::Ready, 60 * 20));
    const float waited = engine::Time::unscaledTime() - from;
    EXPECT_GE(waited, IntroMain::kDefaultStepTimeout - 0.2f);
    EXPECT_LE(waited, IntroMain::kDefaultStepTimeout + 0.5f);
    ASSERT_EQ(games_->pending.size(), 1u);
    // the answer that comes after all changes nothing
    games_->pending.front()(true);
    Frames(10);
    EXPECT_TRUE(Ready());
}

}  // namespace
