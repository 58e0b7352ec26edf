// The options' side windows: the about picture fades in and ignores touches for its first
// second, then a touch fades it out and closes it; the other-games window opens each game's
// store page. Their look is kept as build/options-about.png and options-other-games.png.

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Texture.h"
#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "game/screens/ScreensFixture.h"
#include "screens/UIWindowAbout.h"
#include "screens/UIWindowOption.h"
#include "screens/UIWindowQuenvarold.h"
#include "support/WorldScene.h"

namespace {

using screens_test::DrawnScreensFixture;
using SideWindowsTest = DrawnScreensFixture;

TEST_F(SideWindowsTest, TheAboutPictureTakesATouchOnlyAfterItsFirstSecondAndThenFadesAway) {
    ASSERT_TRUE(EnterLobby());
    auto* options = UIWindowManager::Show<UIWindowOption>();
    ASSERT_NE(options, nullptr);
    options->OnAbout();
    auto* about = UIWindowManager::Find<UIWindowAbout>();
    ASSERT_TRUE(about && about->IsShow());
    EXPECT_FLOAT_EQ(about->Group->alpha(), 0.0f);
    EXPECT_FALSE(about->TouchBtn->interactable());
    const float opened = engine::Time::unscaledTime();
    ASSERT_TRUE(RunUntil([about] { return about->TouchBtn->interactable(); }));
    EXPECT_GE(engine::Time::unscaledTime() - opened, UIWindowAbout::kFadeIn - 0.02f) << "touches wait a second";
    EXPECT_FLOAT_EQ(about->Group->alpha(), 1.0f);
    Frames(2);
    engine::Texture2D frame(1, 1);
    testing_support::SaveShot("options-about.png", frame);

    about->OnTouch();
    EXPECT_FALSE(about->TouchBtn->interactable()) << "one touch closes it once";
    EXPECT_TRUE(about->IsShow());
    ASSERT_TRUE(RunUntil([about] { return !about->IsShow(); }));
    EXPECT_TRUE(options->IsShow()) << "back to the options";
}

TEST_F(SideWindowsTest, EachOtherGameOpensItsOwnStorePage) {
    ASSERT_TRUE(EnterLobby());
    UIWindowManager::Show("UIWindowQuenvarold");
    auto* games = UIWindowManager::Find<UIWindowQuenvarold>();
    ASSERT_TRUE(games && games->IsShow());
    Frames(3);
    engine::Texture2D frame(1, 1);
    testing_support::SaveShot("options-other-games.png", frame);
    // this platform has no store: the address reaches the opener, which says so
    engine::LogCapture log;
    games->OnStoreButton1();
    games->OnStoreButton4();
    EXPECT_TRUE(log.Contains("market://details?id=" + games->AppId1()));
    EXPECT_TRUE(log.Contains("market://details?id=" + games->AppId4()));
    EXPECT_FALSE(log.Contains("market://details?id=" + games->AppId2()));
    EXPECT_NE(games->AppId1(), games->AppId4());
}

}  // namespace
