/*
 * Checks texture scaling against a gradient whose colours reveal which source pixels were read.
 * Since red encodes the column and green the row, each expected value can be worked out by hand
 * from the filter's sampling positions. One form of Run takes a scale and hands back an owned
 * texture, the other takes a target size and changes the texture in place.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "core/TextureScale.h"

namespace {

// r grows by 20 a column, g by 40 a row (y from the bottom).
std::unique_ptr<engine::Texture2D> Gradient(int width, int height) {
    auto texture = std::make_unique<engine::Texture2D>(width, height);
    texture->SetName("gradient");
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The values must fit in a byte: at most 13 columns (12 * 20 = 240) and 7 rows (6 * 40
            // = 240) before the gradient wraps.
            texture->SetPixel32(x, y, engine::Color32(static_cast<std::uint8_t>(x * 20), static_cast<std::uint8_t>(y * 40), 7, 255));
        }
    }
    return texture;
}

TEST(TextureScaleTest, HalvingAveragesTheTwoColumnsAndRowsEndingAtTheTargetsDoublePosition) {
    auto half = TextureScale::Run(Gradient(8, 4), 0.5f, ScaleFilterMode::Average);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->width(), 4);
    EXPECT_EQ(half->height(), 2);
    EXPECT_EQ(half->name(), "gradient");
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) {
            const engine::Color32 pixel = half->GetPixel32(x, y);
            // For x = 3 the source columns are 5 and 6: (100 + 120) / 2 = 110, which is 40 * 3 -
            // 10. At x = 0 there is no column -1, and the result is that of column 0 alone.
            EXPECT_EQ(pixel.r, x == 0 ? 0 : 40 * x - 10) << x << "," << y;  // columns 2x-1 and 2x
            EXPECT_EQ(pixel.g, y == 0 ? 0 : 80 * y - 20) << x << "," << y;  // rows 2y-1 and 2y
            EXPECT_EQ(pixel.b, 7);
        }
    }
    EXPECT_FALSE(TextureScale::Run(nullptr, 0.5f, ScaleFilterMode::Average));
}

TEST(TextureScaleTest, PointAndBilinearSampleWhereTheirRatiosSay) {
    auto point = Gradient(8, 4);
    TextureScale::Run(*point, 4, 2, ScaleFilterMode::Point);
    // The ratio is 8 / 4 = 2 across and 4 / 2 = 2 up, so target (3, 1) reads source (6, 2).
    EXPECT_EQ(point->GetPixel32(3, 1).r, 6 * 20);
    EXPECT_EQ(point->GetPixel32(3, 1).g, 2 * 40);

    auto smooth = Gradient(5, 2);
    TextureScale::Run(*smooth, 2, 1, ScaleFilterMode::Bilinear);  // ratio (5 - 1) / 2 = 2
    EXPECT_EQ(smooth->GetPixel32(1, 0).r, 2 * 20);
    EXPECT_EQ(smooth->GetPixel32(0, 0).g, 0);

    auto lerp = Gradient(3, 1);
    TextureScale::Run(*lerp, 4, 1, ScaleFilterMode::Bilinear);  // ratio 0.5: halfway pixels
    // Target 1 falls at 0.5, between red 0 and 20, giving 10; target 3 falls at 1.5, between 20
    // and 40, giving 30.
    EXPECT_EQ(lerp->GetPixel32(1, 0).r, 10);
    EXPECT_EQ(lerp->GetPixel32(3, 0).r, 30);
}

TEST(TextureScaleTest, AOneRowTargetAndALargeTextureScaleTheSameOnAnyNumberOfThreads) {
    auto row = Gradient(6, 4);
    TextureScale::Run(*row, 3, 1, ScaleFilterMode::Average);
    EXPECT_EQ(row->height(), 1);
    EXPECT_EQ(row->GetPixel32(1, 0).r, 30);  // columns 1 and 2

    auto big = std::make_unique<engine::Texture2D>(1024, 512);
    // With one colour everywhere, averaging cannot change a pixel, so a wrong value points to a
    // pixel that was not written, wherever the work was split.
    big->Fill(engine::Color32(200, 100, 50, 255));
    auto half = TextureScale::Run(std::move(big), 0.5f, ScaleFilterMode::Average);
    EXPECT_EQ(half->width(), 512);
    EXPECT_EQ(half->height(), 256);
    EXPECT_EQ(half->GetPixel32(511, 255).r, 200);
    EXPECT_EQ(half->GetPixel32(0, 128).g, 100);
}

// Scales that are not a positive number, or would make a texture too large to hold, keep the
// texture's size instead of converting an undefined value or allocating without bound.
TEST(TextureScaleTest, ABadScaleOrSizeKeepsTheTexturesSize) {
    // The last scale is finite and positive, but 8 * 1e9 does not fit in an int.
    for (float scale : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(),
                        -std::numeric_limits<float>::infinity(), -0.5f, 0.0f, 1e9f}) {
        SCOPED_TRACE(scale);
        auto kept = TextureScale::Run(Gradient(8, 4), scale, ScaleFilterMode::Average);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->width(), 8);
        EXPECT_EQ(kept->height(), 4);
        // Column 3 still has red 3 * 20 = 60, so the pixels are untouched as well as the size.
        EXPECT_EQ(kept->GetPixel32(3, 2).r, 60);
    }
    auto texture = Gradient(8, 4);
    // One texture serves all pairs, because each refused size must leave it at 8 by 4 for the
    // next.
    for (auto [w, h] : {std::pair{0, 4}, std::pair{4, -1}, std::pair{100000, 2}, std::pair{2, 1 << 30}}) {
        TextureScale::Run(*texture, w, h, ScaleFilterMode::Point);
        EXPECT_EQ(texture->width(), 8) << w << " x " << h;
        EXPECT_EQ(texture->height(), 4);
    }
}

}  // namespace
