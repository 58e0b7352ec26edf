/*
 * Checks the frame-time overlay from three sides: the smoothed time and the text made from it, the
 * rectangle derived from the screen size, and the pixels that reach an off-screen backend. The
 * overlay is driven through static calls and one shared instance, so the fixture clears it after
 * each test. Frames supplies the frame times that the overlay measures.
 */
#include "core/FPSDisplay.h"

#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture.h"
#include "engine/ui/UIRenderer.h"
#include "support/RuntimeFixture.h"

namespace {

class FPSDisplayTest : public testing_support::RuntimeFixture {
protected:
    void TearDown() override {
        // The instance is static and could carry its switch and smoothed time into the next test.
        // It is cleared while the runtime still stands.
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
    // The average starts at 0 and moves a tenth of the gap per frame: 0 + (0.02 - 0) x 0.1 =
    // 0.002.
    Frames(1, 0.02f);
    EXPECT_NEAR(FPSDisplay::Inst()->deltaTime, 0.002f, 1e-6f) << "a tenth of the way to 20 ms";
    // Each frame leaves nine tenths of the gap, so after 201 frames it is far below the tolerance.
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

// Drawn off-screen at 640 x 360: the label is the bottom 10 px (360 x 3 / 100), yellow text
// from its left, and nothing else of the frame is touched.
TEST_F(FPSDisplayTest, TheOverlayDrawsItsYellowTextInTheBottomStripOnly) {
    std::string error;
    auto backend = engine::SdlBackend::CreateOffscreen(640, 360, &error);
    ASSERT_NE(backend, nullptr) << error;
    engine::Graphics::SetBackend(std::move(backend));
    engine::UIRenderer::Install();
    FPSDisplay::SetEnabled(true);
    Frames(30, 0.02f);
    ASSERT_NE(FPSDisplay::Inst()->label(), nullptr);
    EXPECT_EQ(FPSDisplay::Inst()->label()->fontSize(), 10);

    // The size is only a start: ReadScreen must enlarge the texture for the pixel counts below to
    // hold.
    engine::Texture2D frame(1, 1);
    ASSERT_TRUE(engine::Graphics::ReadScreen(frame));
    int yellow = 0, strayAbove = 0, rightHalf = 0;
    for (int y = 0; y < frame.height(); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            const engine::Color32 p = frame.rowsTopDown()[static_cast<std::size_t>(y * frame.width() + x)];
            const bool lit = p.r > 128 || p.g > 128 || p.b > 128;
            if (!lit) continue;
            // Rows run top down, so the strip starts at row 360 - 10 = 350.
            if (y < 350) ++strayAbove;
            if (x >= 320) ++rightHalf;
            yellow += p.r > 200 && p.g > 180 && p.b < 90;
        }
    }
    EXPECT_GT(yellow, 20) << "the text shows in the overlay's colour";
    EXPECT_EQ(strayAbove, 0);
    EXPECT_EQ(rightHalf, 0) << "a short text from the left edge";

    FPSDisplay::SetEnabled(false);
    Frames(1, 0.02f);
    ASSERT_TRUE(engine::Graphics::ReadScreen(frame));
    int lit = 0;
    // Red alone is enough here, since the yellow counted above has red over 200.
    for (const engine::Color32& p : frame.rowsTopDown()) lit += p.r > 128;
    EXPECT_EQ(lit, 0) << "switched off, it draws nothing";
}

}  // namespace
