// The widgets on their clocks: counting numbers in whole steps to the exact end, the short
// and timer forms, the cool-down fill on game time with its end action once, the dot gauge,
// and the screen fade with its caption delays on real time.

#include <gtest/gtest.h>

#include <string>

#include "engine/object/GameObject.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "support/RuntimeFixture.h"
#include "ui/UICountText.h"
#include "ui/UIDotProgress.h"
#include "ui/UIFade.h"
#include "ui/UIFillButton.h"

namespace {

// Gives each widget a bare node with a RectTransform, added before any other component.
engine::GameObject* Node(const char* name) {
    engine::GameObject* node = engine::GameObject::Create(name);
    node->AddComponent<engine::RectTransform>();
    return node;
}

class WidgetsTest : public testing_support::RuntimeFixture {};

// Steps the counter one frame at a time, so every intermediate value is checked and not just the
// result.
TEST_F(WidgetsTest, CountMovesInWholeStepsAndEndsExactly) {
    engine::GameObject* node = Node("Count");
    auto* count = node->AddComponent<UICountText>();
    count->Value = node->AddComponent<engine::Label>();
    count->Init(0.0f, "{0:F0}");
    count->Set(10.0f, 1.0f);
    float last = 0.0f;
    int frames = 0;
    while (count->IsCounting()) {
        EXPECT_EQ(count->Cur, static_cast<float>(static_cast<int>(count->Cur))) << "whole steps";
        EXPECT_GE(count->Cur, last);
        EXPECT_LT(count->Cur, 10.0f) << "never the end before the last frame";
        last = count->Cur;
        Frames(1);
        // Keeps a counter that never finishes from hanging the test run.
        ASSERT_LT(++frames, 200);
    }
    EXPECT_EQ(count->Cur, 10.0f);
    EXPECT_EQ(count->Value->text(), "10");
    // One second is about 60 frames of 1/60 s. The bound of 59 leaves one frame of slack while
    // still catching a count that ends early.
    EXPECT_GE(frames, 59);
}

TEST_F(WidgetsTest, CountForms) {
    engine::GameObject* node = Node("Count");
    auto* count = node->AddComponent<UICountText>();
    count->Value = node->AddComponent<engine::Label>();
    count->Init(0.0f, "{0:F0}").SetType(UICountText::Type::Symbol);
    count->Set(1500.0f, 0.5f);
    // The count lasts 0.5 s, about 30 frames, so 40 frames take it past its end before the text is
    // read.
    Frames(40);
    EXPECT_EQ(count->Value->text(), "1.5K");
    // 75 seconds become one minute and 15 seconds. No frame is stepped, so Set itself must write
    // the text.
    count->SetType(UICountText::Type::Timer).Set(75.0f, 0.0f);
    EXPECT_EQ(count->Value->text(), "01:15") << "no play time: at once";
    // Hidden before Set is called, so the play time of 1 s must be skipped and both Cur and the
    // text must change within the call.
    node->SetActive(false);
    count->SetType(UICountText::Type::Normal).Set(3.0f, 1.0f);
    EXPECT_EQ(count->Cur, 3.0f) << "a hidden counter shows the target at once";
    EXPECT_EQ(count->Value->text(), "3");
}

// No label is assigned here, so the counter also has to run without one. The scale is compared
// exactly at the end, since a leftover from the pulse would stay visible.
TEST_F(WidgetsTest, CountPulsesAndComesBackToScaleOne) {
    engine::GameObject* node = Node("Count");
    auto* count = node->AddComponent<UICountText>();
    count->Init(0.0f, "{0}").SetScaleEffect(true);
    count->Set(100.0f, 1.0f);
    Frames(6);
    EXPECT_GT(node->transform()->localScale().x, 1.0f);
    Frames(60);
    EXPECT_EQ(node->transform()->localScale().x, 1.0f);
}

TEST_F(WidgetsTest, FillButtonCoolsDownOnGameTime) {
    engine::GameObject* node = Node("Btn");
    node->AddComponent<engine::Button>();
    engine::GameObject* fillNode = Node("Fill");
    fillNode->transform()->SetParent(node->transform(), false);
    auto* fillImage = fillNode->AddComponent<engine::Image>();
    auto* icon = node->AddComponent<engine::Image>();
    auto* btn = node->AddComponent<UIFillButton>();
    btn->ImgFill = fillImage;
    // Only the graphic is given. The colours keep their defaults, and the checks read them back
    // from this entry instead of repeating their values.
    btn->TargetGraphics.push_back({icon});
    int ended = 0;
    btn->StartFill(1.0f, [&] { ++ended; });
    EXPECT_TRUE(btn->IsFilling());
    EXPECT_EQ(icon->color(), btn->TargetGraphics[0].DisableColor);
    // Half of the 1 s cool-down: the fill has risen to 0.5 while the remaining time has fallen to
    // 0.5.
    Frames(30);
    EXPECT_NEAR(fillImage->fillAmount(), 0.5f, 0.02f);
    EXPECT_NEAR(btn->RemainTime(), 0.5f, 0.02f);
    engine::Time::SetTimeScale(0.0f);
    // Two seconds of frames, twice the whole cool-down, so a timer on real time would have ended
    // here.
    Frames(120);
    EXPECT_TRUE(btn->IsFilling()) << "a pause halts the cool-down";
    engine::Time::SetTimeScale(1.0f);
    // About 30 frames were left when the pause began, so 40 are enough to finish.
    Frames(40);
    EXPECT_FALSE(btn->IsFilling());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(fillImage->fillAmount(), 1.0f);
    EXPECT_EQ(icon->color(), btn->TargetGraphics[0].NormalColor);

    btn->StartFill(1.0f, [&] { ++ended; });
    btn->ResetFill();
    // Runs past the full second, so an end action still pending after the reset would have raised
    // the count to 2.
    Frames(80);
    EXPECT_EQ(ended, 1) << "a reset ends it without the action";

    btn->StartFill(0.0f, [&] { ++ended; });
    Frames(1);
    EXPECT_FALSE(btn->IsFilling());
    EXPECT_EQ(ended, 2) << "a cool-down of 0 ends full at the next frame";

    btn->EnableBtn(false);
    EXPECT_FALSE(node->GetComponent<engine::Button>()->interactable());
    EXPECT_FALSE(fillNode->activeSelf());
}

// Half of five dots is 2.5, which shows 2 with IsFloor and 3 without. A value of 1.2 is held at 1,
// so both rules show all five.
TEST_F(WidgetsTest, DotGaugeRoundsByItsRule) {
    for (const bool floor : {true, false}) {
        engine::GameObject* node = Node("Dots");
        auto* dots = node->AddComponent<UIDotProgress>();
        dots->IsFloor = floor;
        for (int i = 0; i < 5; ++i) dots->Progress.push_back(Node("Dot")->AddComponent<engine::Image>());
        const auto shown = [dots] {
            int n = 0;
            for (const auto& d : dots->Progress) n += d->gameObject()->activeSelf() ? 1 : 0;
            return n;
        };
        dots->SetValue(0.5f);
        EXPECT_EQ(shown(), floor ? 2 : 3);
        dots->SetValue(1.2f);
        EXPECT_EQ(dots->Value(), 1.0f);
        EXPECT_EQ(shown(), 5);
    }
}

class FadeTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        UIFade::RegisterTemplate();
    }
};

TEST_F(FadeTest, CaptionDelaysAndTouchBlocking) {
    // The returned number is a delay in seconds: 0.4 for fading out with a caption, 0.3 for fading
    // in while a caption is showing, and 0 for fading out with an empty one.
    EXPECT_FLOAT_EQ(UIFade::Set(eFadeType::Out, 0.5f, "Stage 2", nullptr), 0.4f);
    UIFade* fade = UIFade::Inst();
    ASSERT_NE(fade, nullptr);
    EXPECT_TRUE(fade->Screen->raycastTarget());
    Frames(40);
    EXPECT_FLOAT_EQ(fade->Group->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(fade->Label->color().a, 1.0f);
    int done = 0;
    EXPECT_FLOAT_EQ(UIFade::Set(eFadeType::In, 0.5f, "ignored", [&] { ++done; }), 0.3f);
    // Twelve frames are 0.2 s, inside the 0.3 s delay: the caption is already fading but the
    // screen has not started.
    Frames(12);
    EXPECT_FLOAT_EQ(fade->Group->alpha(), 1.0f) << "the caption goes first";
    EXPECT_LT(fade->Label->color().a, 1.0f);
    // Brings the total to 52 frames, past the 48 needed for the 0.3 s delay and the 0.5 s fade.
    Frames(40);
    EXPECT_FLOAT_EQ(fade->Group->alpha(), 0.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(fade->Screen->raycastTarget());
    EXPECT_FLOAT_EQ(UIFade::Set(eFadeType::Out, 0.5f, "", nullptr), 0.0f);
    UIFade::Set(0.25f);
    // Stepping on shows that the earlier fade out no longer writes the alpha; otherwise it would
    // have moved away from 0.25.
    Frames(10);
    EXPECT_FLOAT_EQ(fade->Group->alpha(), 0.25f) << "Set(alpha) kills the running fade";
}

// The flag is held by reference across the suspension, so the caller's variable must outlive the
// routine. It turns true only once the awaited fade has ended.
engine::Routine WaitFade(bool& ended) {
    co_await UIFade::_Set(eFadeType::Out, 1.0f, "");
    ended = true;
}

TEST_F(FadeTest, SetRoutineEndsOnRealTimeWhilePaused) {
    engine::GameObject* host = Node("Host");
    auto* behaviour = host->AddComponent<engine::CanvasGroup>();
    (void)behaviour;
    bool ended = false;
    engine::Time::SetTimeScale(0.0f);
    UIFade::Inst()->StartCoroutine(WaitFade(ended));
    // The fade takes 1 s, or 60 frames. At 55 it must still be running and at 65 it must be over,
    // although game time stands still.
    Frames(55);
    EXPECT_FALSE(ended);
    Frames(10);
    EXPECT_TRUE(ended);
    EXPECT_FLOAT_EQ(UIFade::Inst()->Group->alpha(), 1.0f);
    // The time scale is static state, so it is put back to normal speed.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace
