#include "core/FPSDisplay.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "support/RuntimeFixture.h"

namespace {

class FPSDisplayTest : public testing_support::RuntimeFixture {
protected:
    void TearDown() override {
        FPSDisplay::Clear();
        RuntimeFixture::TearDown();
    }
};

TEST_F(FPSDisplayTest, StartsOffAndSmoothsTheFrameTimeWhileOn) {
    EXPECT_FALSE(FPSDisplay::isEnabled()) << "made switched off";
    Frames(3);
    EXPECT_EQ(FPSDisplay::Inst()->deltaTime, 0.0f) << "an inactive overlay measures nothing";

    FPSDisplay::SetEnabled(true);
    EXPECT_TRUE(FPSDisplay::isEnabled());
    Frames(1, 0.02f);
    EXPECT_NEAR(FPSDisplay::Inst()->deltaTime, 0.002f, 1e-6f) << "a tenth of the way to 20 ms";
    for (int i = 0; i < 200; ++i) Frames(1, 0.02f);
    EXPECT_NEAR(FPSDisplay::Inst()->deltaTime, 0.02f, 1e-5f);
    EXPECT_EQ(FPSDisplay::Inst()->LabelText(), "20.0 ms (50 fps)");

    FPSDisplay::SetEnabled(false);
    EXPECT_FALSE(FPSDisplay::isEnabled());
}

TEST_F(FPSDisplayTest, TheLabelSpansTheBottomOfTheScreenThreePercentHigh) {
    engine::Screen::SetSize(1920, 1080);
    const engine::Rect r = FPSDisplay::Inst()->LabelRect();
    EXPECT_EQ(FPSDisplay::Inst()->LabelHeight(), 32);  // 1080 x 3 / 100 in integers
    EXPECT_EQ(r.x, 0.0f);
    EXPECT_EQ(r.y, 1048.0f);
    EXPECT_EQ(r.width, 1920.0f);
    EXPECT_EQ(r.height, 32.0f);
}

}  // namespace
