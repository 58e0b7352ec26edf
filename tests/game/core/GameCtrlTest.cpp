/*
 * Checks the static game controls: pause and time scale, the quality settings, and the screen's
 * sleep mode. Options reach GameCtrl through a replaceable source function, which UpdateSpec and
 * UpdateSleep consult, so a test sets the source first and then calls the update. The results are
 * read from engine and pool state that is shared by the whole process, which is why the fixture
 * resets it before and after each test.
 */
#include "core/GameCtrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/runtime/SleepTimeout.h"
#include "engine/runtime/Time.h"
#include "engine/sprites/SpritePlatform.h"
#include "support/RuntimeFixture.h"
#include "world/ObjectPool.h"

namespace {

class GameCtrlTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        GameCtrl::Reset();
        ObjectPool::LowSpec = false;
    }
    void TearDown() override {
        GameCtrl::Reset();
        ObjectPool::LowSpec = false;
        RuntimeFixture::TearDown();
    }
};

// The steps run from a fresh state, and the last three fields are what must hold afterwards. Pause
// state and audio are listed apart because they can differ: a scale of 0 reports a pause with the
// audio running, and a scale of 0.6 set during a pause reports none with the audio still paused.
struct PauseCase {
    std::string name;
    std::function<void()> steps;
    float timeScale;
    bool isPause;
    bool audioPaused;
};

TEST_F(GameCtrlTest, PauseAndTimeScaleFollowTheirRules) {
    const std::vector<PauseCase> cases = {
        {"resume returns to the scale set before the pause",
         [] {
             GameCtrl::SetTimeScale(0.5f);
             GameCtrl::SetPause(true);
             GameCtrl::SetPause(false);
         },
         0.5f, false, false},
        {"pauses are not counted",
         [] {
             GameCtrl::SetPause(true);
             GameCtrl::SetPause(true);
             GameCtrl::SetPause(false);
         },
         1.0f, false, false},
        {"a new scale while paused runs at once, the audio stays paused",
         [] {
             GameCtrl::SetPause(true);
             GameCtrl::SetTimeScale(0.6f);
         },
         0.6f, false, true},
        {"a scale of 0 counts as paused without a pause",
         [] { GameCtrl::SetTimeScale(0.0f); }, 0.0f, true, false},
        {"pausing stops time and audio", [] { GameCtrl::SetPause(true); }, 0.0f, true, true},
    };
    for (const PauseCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one test, so SetUp runs only once. Without both resets a case that ends
        // paused would leak its scale and audio state into the next.
        engine::Runtime::ResetForTests();
        GameCtrl::Reset();
        c.steps();
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.timeScale);
        EXPECT_EQ(GameCtrl::IsPause(), c.isPause);
        EXPECT_EQ(engine::AudioListener::Pause(), c.audioPaused);
    }
}

TEST_F(GameCtrlTest, PausedGameTimeStandsWhileRealTimeRuns) {
    GameCtrl::SetPause(true);
    Frames(30);
    EXPECT_FLOAT_EQ(engine::Time::time(), 0.0f);
    EXPECT_GT(engine::Time::unscaledTime(), 0.4f);
    GameCtrl::SetPause(false);
    Frames(30);
    // Only the second 30 frames count: 30 steps of 1/60 s make 0.5 s, with nothing caught up from
    // the pause.
    EXPECT_NEAR(engine::Time::time(), 0.5f, 1e-4f);
}

struct SpecCase {
    eSpec spec;
    bool lowSpecBefore;
    std::string platformBefore;
    bool lowSpec;
    std::string platform;
    int frameRate;
};

TEST_F(GameCtrlTest, UpdateSpecAppliesEachQuality) {
    // each case starts from values its quality must change; None must change none of them
    const std::vector<SpecCase> cases = {
        {eSpec::High, true, "1x", false, "2x", 60},
        {eSpec::Low, false, "2x", true, "1x", 30},
        {eSpec::None, true, "1x", true, "1x", 45},
    };
    for (const SpecCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.spec));
        ObjectPool::LowSpec = c.lowSpecBefore;
        engine::SpritePlatform::SetCurrent(c.platformBefore);
        // Neither High (60) nor Low (30) sets 45, so it shows whether None left the rate alone.
        engine::Time::SetTargetFrameRate(45);
        // Vertical sync starts on because every quality, None included, must switch it off.
        engine::Time::SetVSyncCount(1);
        // The lambda refers to the current case, so the source must not be asked once the table is
        // gone. Each pass replaces it.
        GameCtrl::SetOptionSource([&c] { return GameCtrl::Options{c.spec, true}; });

        GameCtrl::UpdateSpec();
        EXPECT_EQ(engine::Time::vSyncCount(), 0);
        EXPECT_EQ(ObjectPool::LowSpec, c.lowSpec);
        EXPECT_EQ(engine::SpritePlatform::Current(), c.platform);
        EXPECT_EQ(engine::Time::targetFrameRate(), c.frameRate);
    }
}

TEST_F(GameCtrlTest, UpdateSleepKeepsTheScreenOnOnlyWhenSleepIsOff) {
    GameCtrl::UpdateSleep();
    EXPECT_EQ(engine::SleepTimeout::Current(), engine::SleepTimeout::Mode::SystemSetting) << "the default IsSleep";
    GameCtrl::SetOptionSource([] { return GameCtrl::Options{eSpec::None, false}; });
    GameCtrl::UpdateSleep();
    EXPECT_EQ(engine::SleepTimeout::Current(), engine::SleepTimeout::Mode::NeverSleep);
}

}  // namespace
