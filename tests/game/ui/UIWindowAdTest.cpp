// The on-screen advertisement: a countdown on real time, an early close, and no window.

#include <gtest/gtest.h>

#include "engine/object/Objects.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "game/ui/WindowFixture.h"
#include "ui/UIBuilder.h"
#include "ui/UIWindowAd.h"
#include "ui/UIWindowManager.h"

namespace {

using Outcome = engine::AdPresenter::Outcome;

class UIWindowAdTest : public window_test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        ASSERT_TRUE(UIWindowManager::Inst());
    }

    // Returns a copy of the answers given during the call itself, while seen keeps the live list
    // that later frames add to. The callback holds its own share of that list, so a late answer
    // still has somewhere to go.
    std::vector<Outcome> Present(float seconds) {
        auto outcomes = std::make_shared<std::vector<Outcome>>();
        presenter.Present(engine::AdKind::Rewarded, seconds, [outcomes](Outcome outcome) { outcomes->push_back(outcome); });
        seen = outcomes;
        return *outcomes;
    }

    UIAdPresenter presenter;
    std::shared_ptr<std::vector<Outcome>> seen;
};

TEST_F(UIWindowAdTest, AnAdCountsDownOnRealTimeAndAnswersOnce) {
    UIWindowAd::RegisterTemplate();
    engine::Time::SetTimeScale(0);  // a paused game still plays its ads
    EXPECT_TRUE(Present(2).empty());
    UIWindowAd* window = engine::FindObjectOfType<UIWindowAd>();
    ASSERT_TRUE(window && window->IsShow());
    // Thirty frames of 0.05 s make 1.5 s; the twenty below bring the total to 2.5 s, past the 2 s
    // asked for.
    Frames(30, 0.05f);
    EXPECT_TRUE(seen->empty()) << "1.5 s of 2";
    EXPECT_FALSE(window->Countdown->text().empty());
    Frames(20, 0.05f);
    EXPECT_EQ(*seen, std::vector<Outcome>{Outcome::Watched});
    EXPECT_FALSE(window->IsShow());
    Frames(20, 0.05f);
    EXPECT_EQ(seen->size(), 1u);
}

TEST_F(UIWindowAdTest, TheCloseButtonEndsItEarly) {
    UIWindowAd::RegisterTemplate();
    Present(2);
    Frames(5, 0.05f);
    UIWindowAd* window = engine::FindObjectOfType<UIWindowAd>();
    ASSERT_TRUE(window);
    // The first call fetches the click handler and the second runs it, so the answer is there
    // without a frame passing.
    window->CloseBtn->onClick()();
    EXPECT_EQ(*seen, std::vector<Outcome>{Outcome::ClosedEarly});
    // Three seconds outlast the 2 s countdown, which must not add Watched after the early close.
    Frames(60, 0.05f);
    EXPECT_EQ(seen->size(), 1u);
}

TEST(UIAdPresenterTest, WithoutAWindowManagerAnAdFailsToOpen) {
    // No fixture runs here, so the reset leaves the presenter without a window manager and the
    // answer comes inside Present.
    engine::Runtime::ResetForTests();
    UIAdPresenter presenter;
    std::vector<Outcome> outcomes;
    presenter.Present(engine::AdKind::Rewarded, 1, [&](Outcome outcome) { outcomes.push_back(outcome); });
    EXPECT_EQ(outcomes, std::vector<Outcome>{Outcome::FailedToOpen});
}

}  // namespace
