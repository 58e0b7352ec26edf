// The toast, the busy overlay and the tooltip on the window manager.

#include <gtest/gtest.h>

#include <cmath>

#include "core/GameCtrl.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "game/ui/WindowFixture.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindowMessage.h"
#include "ui/UIWindowNotice.h"
#include "ui/UIWindowTooltip.h"
#include "ui/UIWindowWaiting.h"

namespace {

// Checks the shared windows by running them for set spans of real time and reading their position,
// alpha, fill and drawing order. The windows are opened through static calls such as NOTICE::Show
// or UIWindowWaiting::SHOW, and the test then gets the same instance from UIWindowManager::Find.
// SetUp registers the four templates first, since the windows are made from them on demand.
class CommonWindows : public window_test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        UIWindowNotice::RegisterTemplate();
        UIWindowWaiting::RegisterTemplate();
        UIWindowTooltip::RegisterTemplate();
        UIWindowMessage::RegisterTemplate();
    }
    // frames of 0.05 s of real time for a span of seconds
    static void RunFor(float seconds) { Frames(static_cast<int>(std::lround(seconds / 0.05f)), 0.05f); }
};

TEST_F(CommonWindows, ANewToastRestartsTheOldOneAndRunsItsWholeCourseWhilePaused) {
    GameCtrl::SetPause(true);
    // With game time at a standstill, the toast can move only if it runs on real time.
    engine::Time::SetTimeScale(0.0f);
    NOTICE::Show("first");
    RunFor(0.5f);
    NOTICE::Show("second");
    UIWindowNotice* toast = UIWindowManager::Find<UIWindowNotice>();
    EXPECT_EQ(toast->Note->text(), "second");
    // Half a second in, the first toast had already moved up, so a y of 100 shows that the course
    // began again.
    EXPECT_FLOAT_EQ(toast->Bg->transform()->localPosition().y, 100.0f);
    RunFor(0.5f);
    // The toast rises from 100 to 130 in about a second, so half a second puts it near 115.
    EXPECT_NEAR(toast->Bg->transform()->localPosition().y, 115.0f, 1.0f);
    EXPECT_FLOAT_EQ(toast->Group->alpha(), 1.0f);
    RunFor(1.1f);  // moved, held, half faded
    EXPECT_TRUE(NOTICE::IsShow());
    EXPECT_FLOAT_EQ(toast->Bg->transform()->localPosition().y, 130.0f);
    EXPECT_LT(toast->Group->alpha(), 1.0f);
    RunFor(0.3f);
    EXPECT_FALSE(NOTICE::IsShow());
    // the box fits the text
    EXPECT_NEAR(toast->Bg->GetComponent<engine::RectTransform>()->sizeDelta().x, toast->Note->preferredWidth() + 100.0f, 0.01f);
}

// What is drawn later is drawn over: the manager's children in order
TEST_F(CommonWindows, ToastsDrawOverTheBusyOverlayAndItOverOrdinaryWindowsWhateverOrderTheyAreMade) {
    // Made in the reverse of the drawing order, toast first and message last, so the order of
    // creation alone would fail the checks below.
    NOTICE::Show("Saved");
    UIWindowWaiting::SHOW("Connecting...");
    MESSAGE::Show(eMessageType::OK, "Ready?", nullptr);
    auto index = [](auto* window) { return window->transform()->GetSiblingIndex(); };
    auto* toast = UIWindowManager::Find<UIWindowNotice>();
    auto* waiting = UIWindowManager::Find<UIWindowWaiting>();
    auto* message = UIWindowManager::Find<UIWindowMessage>();
    EXPECT_GT(index(toast), index(waiting));
    EXPECT_GT(index(waiting), index(message));
    // This first Find makes the tooltip, which is therefore younger than the toast.
    UIWindowManager::Find<UIWindowTooltip>();
    EXPECT_GT(index(UIWindowManager::Find<UIWindowTooltip>()), index(toast)) << "equal orders: the later made on top";
}

TEST_F(CommonWindows, TheBusyOverlayLoopsItsFillUntilClosed) {
    UIWindowWaiting::SHOW("Connecting...");
    ASSERT_TRUE(UIWindowWaiting::IsWaiting());
    UIWindowWaiting* waiting = UIWindowManager::Find<UIWindowWaiting>();
    EXPECT_EQ(waiting->Desc->text(), "Connecting...");
    RunFor(1.0f);
    // The fill takes 2 s, stays full for about half a second and starts over. So 1.0 s gives 0.5,
    // 2.2 s is in the full stretch, and 2.7 s is 0.2 s into the next round, or 0.1.
    EXPECT_NEAR(waiting->Fill->fillAmount(), 0.5f, 0.03f);
    RunFor(1.2f);
    EXPECT_FLOAT_EQ(waiting->Fill->fillAmount(), 1.0f);
    RunFor(0.5f);
    EXPECT_NEAR(waiting->Fill->fillAmount(), 0.1f, 0.03f);
    UIWindowWaiting::SHOW("");
    EXPECT_EQ(waiting->Desc->text(), "");
    // SHOW has been called twice by now, and a single CLOSE ends the wait: the calls are not
    // counted.
    UIWindowWaiting::CLOSE();
    EXPECT_FALSE(UIWindowWaiting::IsWaiting());
}

TEST_F(CommonWindows, ATooltipSitsOnItsEdgeAndStaysInsideTheWindow) {
    UIWindowManager* manager = UIWindowManager::Inst();
    engine::RectTransform* target =
        UIBuilder::Rect(*manager->gameObject(), "target", {0.5f, 0.5f}, {100.0f, 40.0f}, {0.0f, 0.0f});
    UIWindowTooltip* tooltip = UIWindowManager::Find<UIWindowTooltip>();
    ASSERT_NE(tooltip, nullptr);
    tooltip->Show("Fire rate up", target, eTooltipEdge::Top);
    engine::RectTransform* box = tooltip->Bg->GetComponent<engine::RectTransform>();
    const engine::Vector2 size = box->sizeDelta();
    EXPECT_NEAR(size.x, tooltip->Contents->preferredWidth() + 40.0f, 0.01f);
    // The two centres are half of both heights apart, plus a gap of 5.
    EXPECT_NEAR(box->transform()->localPosition().y, (size.y + 40.0f) * 0.5f + 5.0f, 0.01f);
    EXPECT_NEAR(box->transform()->localPosition().x, 0.0f, 0.01f);

    // near the right edge of the 1280-wide window, shown on the right: pushed back inside
    target->SetAnchoredPosition({600.0f, 0.0f});
    tooltip->Show("Fire rate up", target, eTooltipEdge::Right);
    // The target's right edge is at 650, beyond the window's 640, so the box is held 5 inside the
    // window. A box 200 wide would be centred at 535, with its right edge at 635.
    EXPECT_NEAR(box->transform()->localPosition().x, (1280.0f - size.x - 10.0f) * 0.5f, 0.01f);
}

}  // namespace
