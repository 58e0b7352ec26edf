// The options' side windows: the about picture fades in and ignores touches for its first
// second, then a touch fades it out and closes it; the other-games window opens each game's
// store page. Their look is kept as build/options-about.png and options-other-games.png.
// A window closed by its close button, or any other way, sounds its close, once a frame however
// many windows close in it.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/base/Log.h"
#include "engine/runtime/Time.h"
#include "data/SOUND_INFO.h"
#include "game/screens/ScreensFixture.h"
#include "engine/audio/Audio.h"
#include "screens/UIWindowAbout.h"
#include "screens/UIWindowOption.h"
#include "screens/UIWindowQuenvarold.h"
#include "support/WorldScene.h"

namespace {

using screens_test::DrawnScreensFixture;

class SideWindowsTest : public DrawnScreensFixture {
protected:
    // how many times the close sound's clip has played so far
    std::function<long()> CloseSounds() {
        const SoundInfo* row = SOUND_INFO::Get(UIWindow::kCloseSound);
        EXPECT_NE(row, nullptr);
        EXPECT_NE(engine::Audio::recorder(), nullptr);
        if (!row || !engine::Audio::recorder()) return [] { return -1L; };
        return [clip = row->Sound()] {
            const auto& played = engine::Audio::recorder()->played();
            return static_cast<long>(std::count_if(played.begin(), played.end(),
                                                   [&clip](const engine::AudioPlayRecord& r) { return r.clip == clip; }));
        };
    }
};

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

TEST_F(SideWindowsTest, AWindowWithACloseButtonSoundsItsCloseOnceWhenItCloses) {
    ASSERT_TRUE(EnterLobby());
    const auto closes = CloseSounds();
    for (const char* name : {"UIWindowShop", "UIWindowCharacter", "UIWindowTraining", "UIWindowOption", "UIWindowQuenvarold"}) {
        SCOPED_TRACE(name);
        UIWindow* window = UIWindowManager::Show(name);
        ASSERT_TRUE(window && window->IsShow());
        Frames(2);
        std::vector<engine::Button*> buttons;
        window->gameObject()->GetComponentsInChildren(buttons);
        auto close = std::find_if(buttons.begin(), buttons.end(), [](const engine::Button* b) {
            return b->gameObject()->name() == "BtnClose" || b->gameObject()->name() == "CloseBtn";
        });
        ASSERT_NE(close, buttons.end());
        const auto before = closes();
        (*close)->Click();
        EXPECT_FALSE(window->IsShow());
        EXPECT_EQ(closes(), before + 1);
        window->Close();  // already closed: silent
        EXPECT_EQ(closes(), before + 1);
    }
}

TEST_F(SideWindowsTest, WindowsClosedInTheSameFrameSoundTheirCloseOnce) {
    ASSERT_TRUE(EnterLobby());
    const auto closes = CloseSounds();
    UIWindow* shop = UIWindowManager::Show("UIWindowShop");
    UIWindow* options = UIWindowManager::Show("UIWindowOption");
    ASSERT_TRUE(shop && options && options->IsShow());
    Frames(2);
    const long before = closes();
    options->Close();  // the shop under it shows again ...
    ASSERT_TRUE(shop->IsShow());
    shop->Close();  // ... and closes in the same frame
    EXPECT_FALSE(shop->IsShow());
    EXPECT_EQ(closes(), before + 1);
    Frames(1);
    UIWindowManager::Show("UIWindowShop");
    Frames(1);
    shop->Close();
    EXPECT_EQ(closes(), before + 2) << "the next frame sounds again";
}

}  // namespace
