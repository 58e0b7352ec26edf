// The timed gauges over characters: the reload gauge and the cast gauge fill up over their
// time, the special item's timer empties; each hides on the frame its time runs out, on game
// time, and goes back to its pool with its character.

#include <gtest/gtest.h>

#include <memory>

#include "characters/EnemyChar.h"
#include "characters/MainCharHooks.h"
#include "core/UtilScreen.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Time.h"
#include "game/ui/DialogTestSupport.h"
#include "ui/CastingDialog.h"
#include "ui/ReloadDialog.h"
#include "ui/SPUseDialog.h"
#include "world/ObjectPool.h"

namespace {

using dialog_test::Figure;

class GaugeDialogsTest : public dialog_test::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        EnemyChar::ResetHooks();
        ReloadDialog::RegisterTemplate();
        SPUseDialog::RegisterTemplate();
        CastingDialog::RegisterTemplate();
    }
    void TearDown() override {
        // The time scale is global, so it is put back here wherever a test ended; left at 0 it
        // would freeze the gauges of the tests that follow.
        engine::Time::SetTimeScale(1.0f);
        EnemyChar::ResetHooks();
        MainCharHooks::Reset();
        DialogFixture::TearDown();
    }
    // frames until the gauge hides, at most limit
    static int FramesUntilHidden(const GaugeDialog& gauge, int limit) {
        // Frames are counted from 1, so the result is the number of steps taken. A gauge still
        // shown at the limit gives -1, which fails the lower bounds in the tests.
        for (int frame = 1; frame <= limit; ++frame) {
            Frames(1);
            if (!gauge.IsShown()) return frame;
        }
        return -1;
    }
};

TEST_F(GaugeDialogsTest, TheReloadGaugeFillsOverTheReloadOnGameTimeAndHidesAtItsEnd) {
    Figure* player = MakeChar({1.0f, 0.0f, 0.0f});
    ReloadDialog* gauge = ReloadDialog::Create(player);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->transform()->parent(), Layer());
    EXPECT_EQ(gauge->Owner.get(), player->Trans);
    EXPECT_EQ(gauge->Offset, player->LocalTop) << "over the head";
    EXPECT_FALSE(gauge->IsShown()) << "hidden until a reload";

    gauge->PlayReload(1.0f);
    EXPECT_TRUE(gauge->IsShown());
    EXPECT_FLOAT_EQ(gauge->Gage->fillAmount(), 0.0f);
    // Thirty frames at 60 a second are half of the 1 s reload.
    Frames(30);
    EXPECT_NEAR(gauge->Gage->fillAmount(), 0.5f, 1e-3f) << "rising: the part done";
    engine::Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_NEAR(gauge->Gage->fillAmount(), 0.5f, 1e-3f) << "a paused game holds the gauge";
    engine::Time::SetTimeScale(1.0f);
    // The 30 paused frames must not count, so the other half of the reload is still to come: 30
    // frames, give or take one for rounding. Had the pause been counted, the gauge would hide
    // almost at once.
    const int end = FramesUntilHidden(*gauge, 40);
    EXPECT_GE(end, 29);
    EXPECT_LE(end, 31);
    EXPECT_FLOAT_EQ(gauge->Gage->fillAmount(), 1.0f);

    // a reload that is stopped, and one of no time, leave nothing on screen
    gauge->PlayReload(2.0f);
    gauge->Stop();
    EXPECT_FALSE(gauge->IsShown());
    gauge->PlayReload(0.0f);
    EXPECT_FALSE(gauge->IsShown());
    EXPECT_FLOAT_EQ(gauge->Fill(), 0.0f) << "no whole time fills 0";
}

TEST_F(GaugeDialogsTest, TheSpecialItemTimerEmptiesAndCallsBackOnceOnTheFrameItEnds) {
    Figure* player = MakeChar({0.0f, 0.0f, 0.0f});
    SPUseDialog* timer = SPUseDialog::Create(player);
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->Offset, engine::Vector3::zero()) << "at the feet";
    int calls = 0;
    timer->Play("icon_spusetank", 0.5f, [&calls] { ++calls; });
    EXPECT_TRUE(timer->IsShown());
    EXPECT_FLOAT_EQ(timer->Gage->fillAmount(), 1.0f);
    // Fifteen frames are 0.25 s, half of the timer's 0.5 s, so about 15 more are expected before
    // it hides.
    Frames(15);
    EXPECT_NEAR(timer->Gage->fillAmount(), 0.5f, 1e-3f) << "falling: the part left";
    EXPECT_EQ(calls, 0);
    const int end = FramesUntilHidden(*timer, 30);
    EXPECT_GE(end, 14);
    EXPECT_LE(end, 16);
    EXPECT_EQ(calls, 1) << "on the frame it hid";
    Frames(30);
    EXPECT_EQ(calls, 1) << "once";

    // Both plays add to the same counter, so a late call from the stopped one would show as 2. The
    // 60 frames run well past its 0.5 s.
    timer->Play("icon_spusetank", 0.5f, [&calls] { ++calls; });
    timer->Stop();
    Frames(60);
    EXPECT_EQ(calls, 1) << "a stopped timer does not call back";
    EXPECT_FALSE(timer->IsShown());
}

TEST_F(GaugeDialogsTest, AMonstersCastGaugeRunsThroughItsHookAndGoesBackToThePoolOnce) {
    EnemyChar* radio = MakeChar<EnemyChar>({2.0f, 0.0f, 0.0f}, "radio");
    ASSERT_TRUE(EnemyChar::GetHooks().CreateCastGauge);
    std::unique_ptr<EnemyChar::CastGauge> hold = EnemyChar::GetHooks().CreateCastGauge(*radio);
    ASSERT_NE(hold, nullptr);
    // The handle from the hook does not give out its dialog, so the test finds it by type on the
    // layer to see what the handle's calls do to it.
    CastingDialog* gauge = Layer()->GetComponentInChildren<CastingDialog>(true);
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->Offset, engine::Vector3(0.0f, -0.2f, 0.0f)) << "just under the feet";
    EXPECT_FALSE(gauge->IsShown());

    hold->Play(5.0f);
    EXPECT_TRUE(gauge->IsShown());
    // 150 frames, half of the 5 s cast.
    Seconds(2.5f);
    EXPECT_NEAR(gauge->Fill(), 0.5f, 1e-3f);
    hold->Release();
    EXPECT_TRUE(gauge->Removed);
    EXPECT_FALSE(gauge->IsShown());
    EXPECT_FALSE(gauge->IsRemain()) << "given back stopped";

    // the copy's next owner does not hear the old monster
    CastingDialog* next = CastingDialog::Create(radio);
    ASSERT_EQ(next, gauge) << "the same copy from the pool";
    // Release gives back the dialog but leaves the handle alive, so an old monster can still call
    // it. If it kept its link to the dialog, this Play would show the new owner's gauge and the
    // second Release would take it away.
    hold->Play(5.0f);
    hold->Release();
    EXPECT_FALSE(next->IsShown());
    EXPECT_FALSE(next->Removed);
}

// the stage camera's follow, moving after every dialog's update in the frame
class LateCamera final : public engine::Behaviour {
public:
    void Update() override {
        // With no main camera it does nothing; otherwise it shifts the view a little every frame,
        // so a position worked out before this step is out of date by the end of the frame.
        if (engine::Camera* camera = engine::Camera::main()) {
            camera->transform()->SetPosition(camera->transform()->position() + engine::Vector3(0.05f, 0.02f, 0.0f));
        }
    }
};

TEST_F(GaugeDialogsTest, AGaugeStaysOnItsOwnerWhenTheCameraMovesLaterInTheFrame) {
    Figure* player = MakeChar({1.0f, 0.0f, 0.0f});
    ReloadDialog* gauge = ReloadDialog::Create(player);
    ASSERT_NE(gauge, nullptr);
    gauge->PlayReload(5.0f);
    // The high update order puts the camera's move behind the dialogs' own updates, the case where
    // a gauge placed during Update would lag by one shift of 0.05 by 0.02 units.
    engine::GameObject::Create("follow")->AddComponent<LateCamera>()->SetUpdateOrder(1000);
    Frames(10);
    // Both points are taken in screen space after the last camera move. The tolerance of 0.01 is
    // far tighter than a one-frame lag would allow.
    const engine::Vector3 at = Util::ScreenPointOf(gauge->MyRect());
    const engine::Vector3 want = Util::WorldToScreenPoint(player->Trans->position() + player->LocalTop);
    EXPECT_NEAR(at.x, want.x, 0.01f) << "no frame behind the camera";
    EXPECT_NEAR(at.y, want.y, 0.01f);
}

}  // namespace
