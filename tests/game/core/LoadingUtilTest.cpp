// The background scene load: the fill of the bar, the minimum time, the held activation.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameCtrl.h"
#include "core/LoadingUtil.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "support/RuntimeFixture.h"
#include "ui/UIWindowLoadingMain.h"
#include "ui/UIWindowManager.h"

namespace {

// The fill is the smaller of t / minTime and progress / 0.9, capped at 1. With t 1.5, minimum 1
// and progress 0.6, the clock gives 1.5 and the load 0.667, so the bar shows 0.667. With a minimum
// time of 0 the clock sets no limit.
TEST(LoadingUtilFill, FollowsTheProgressButNotAheadOfTheMinimumTime) {
    struct Case {
        const char* name;
        // A progress of 0.9 means loaded and waiting for activation, so it already fills the bar;
        // 1.0 would give 1.11 and is capped.
        float t, minTime, progress, fill;
    };
    const Case cases[] = {
        {"a fast load follows the clock", 0.3f, 1.0f, 0.9f, 0.3f},
        {"a fast load is full at the minimum time", 1.0f, 1.0f, 0.9f, 1.0f},
        {"a slow load follows its progress", 3.0f, 1.0f, 0.45f, 0.5f},
        {"the clock holds back a load ahead of it", 0.2f, 1.0f, 0.6f, 0.2f},
        {"the progress holds back a clock ahead of it", 1.5f, 1.0f, 0.6f, 0.6f / 0.9f},
        {"minimum time 2, ready at 0.5 s: half at 1 s", 1.0f, 2.0f, 0.9f, 0.5f},
        {"no minimum time", 0.0f, 0.0f, 0.45f, 0.5f},
        {"an activated load counts as ready", 0.5f, 0.25f, 1.0f, 1.0f},
        {"nothing loaded yet", 0.5f, 1.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FLOAT_EQ(LoadingUtil::Fill(c.t, c.minTime, c.progress), c.fill);
    }
}

class LoadingUtilLoad : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        GameCtrl::Reset();
        UIWindowManager::RegisterTemplate();
        UIWindowLoadingMain::RegisterTemplate();
        engine::SceneManager::RegisterScene("From", [] { engine::GameObject::Create("FromMain"); });
        engine::SceneManager::RegisterScene("To", [] { engine::GameObject::Create("ToMain"); });
        engine::SceneManager::LoadScene("From");
        // Lets the first scene settle as the active one before a test starts loading the second.
        Frames(1);
    }
    void TearDown() override {
        GameCtrl::Reset();
        RuntimeFixture::TearDown();
    }
    static std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
};

TEST_F(LoadingUtilLoad, TheSceneActivatesOnlyAtEndAfterTheBarIsFull) {
    LoadingUtil* loader = engine::GameObject::Create("Loader")->AddComponent<LoadingUtil>();
    std::vector<float> fills;
    int callbacks = 0;
    GameCtrl::SetTimeScale(0.0f);  // the bar moves on unscaled time
    loader->LoadSceneAsync("To", 1.0f, [&](float f) { fills.push_back(f); }, [&] { ++callbacks; });
    // The bar is reported during the call itself, before a frame has run, and begins at 0.
    ASSERT_GE(fills.size(), 2u);
    EXPECT_EQ(fills[0], 0.0f);
    EXPECT_FALSE(loader->IsDone);

    // With a minimum of 1 s and frames of 0.1 s, nine frames reach only 0.9. The tenth sets
    // IsDone, and the callback follows one frame later, so a caller must not expect both together.
    Frames(9, 0.1f);
    EXPECT_FALSE(loader->IsDone);
    EXPECT_EQ(callbacks, 0);
    Frames(1, 0.1f);
    EXPECT_TRUE(loader->IsDone);
    EXPECT_EQ(callbacks, 0);
    Frames(1, 0.1f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(fills.back(), 1.0f);

    // Three more seconds change nothing: the loaded scene is held until End is called, and the
    // callback does not repeat.
    Frames(30, 0.1f);
    EXPECT_EQ(Active(), "From");
    EXPECT_EQ(callbacks, 1);
    loader->End();
    Frames(1);
    EXPECT_EQ(Active(), "To");
}

TEST_F(LoadingUtilLoad, TheLoadingWindowFillsItsBarThenRunsTheCallerBeforeTheSceneActivates) {
    UIWindowLoadingMain* window = UIWindowManager::Find<UIWindowLoadingMain>();
    ASSERT_NE(window, nullptr);
    // The reference turns false once the window is destroyed, which the raw pointer could not
    // show.
    const engine::Ref<UIWindowLoadingMain> held(window);
    window->Show();
    std::string sceneAtCallback;
    int callbacks = 0;
    window->LoadSceneAsync("To", [&] {
        ++callbacks;
        // The scene name is taken inside the callback, because by the time the test looks again
        // the new scene is already active.
        sceneAtCallback = Active();
    });
    EXPECT_EQ(window->Bar->fillAmount(), 0.0f);
    Frames(5, 0.1f);
    EXPECT_NEAR(window->Bar->fillAmount(), 0.5f, 1e-4f) << "held back by the minimum time of 1 s";
    EXPECT_EQ(callbacks, 0);

    // This makes 13 frames in all: ten cover the minimum time, and the rest leave room for the
    // callback and the activation.
    Frames(8, 0.1f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(sceneAtCallback, "From") << "the caller runs before the scene activates";
    EXPECT_EQ(Active(), "To");
    EXPECT_FALSE(held) << "the windows are cleared";
}

TEST_F(LoadingUtilLoad, TheHiddenLoadingWindowShowsItselfAndLoadsWithoutACallerCallback) {
    UIWindowLoadingMain* window = UIWindowManager::Find<UIWindowLoadingMain>();
    ASSERT_NE(window, nullptr);
    // Show is not called first, so the load has to open the window, and the omitted callback must
    // not stop the scene from activating.
    window->LoadSceneAsync("To");
    EXPECT_TRUE(window->IsShow());
    Frames(13, 0.1f);
    EXPECT_EQ(Active(), "To");
}

}  // namespace
