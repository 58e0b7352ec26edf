#include "RenderFixture.h"
#include "engine/base/Log.h"

namespace render_test {
namespace {

TEST(Texture2D, PixelsCountRowsFromTheBottomAndRefuseWrongSizes) {
    engine::Texture2D texture(3, 2);
    EXPECT_EQ(texture.GetPixel32(0, 0), engine::Color32(0, 0, 0, 0));
    texture.SetPixel32(0, 0, {255, 0, 0, 255});   // bottom-left
    texture.SetPixel(2, 1, engine::Color::blue());  // top-right
    texture.SetPixel32(7, 7, {1, 1, 1, 1});        // outside: ignored
    EXPECT_EQ(texture.rowsTopDown()[3], engine::Color32(255, 0, 0, 255));  // second image row, first pixel
    EXPECT_EQ(texture.rowsTopDown()[2], engine::Color32(0, 0, 255, 255));
    EXPECT_EQ(texture.GetPixel32(-5, 9), texture.GetPixel32(0, 1));  // reads clamp
    auto pixels = texture.GetPixels32();
    EXPECT_EQ(pixels[0], engine::Color32(255, 0, 0, 255));  // bottom row first
    engine::LogCapture log;
    texture.SetPixels32(std::vector<engine::Color32>(5));
    EXPECT_EQ(texture.GetPixel32(0, 0), engine::Color32(255, 0, 0, 255));
    EXPECT_TRUE(log.Contains("refused"));

    std::uint64_t version = texture.version();
    texture.Apply();
    EXPECT_GT(texture.version(), version);
    EXPECT_FALSE(texture.Resize(0, 4));
    EXPECT_TRUE(texture.Resize(4, 4));
    EXPECT_EQ(texture.runtimeMemorySize(), 64);
}

TEST(Texture2D, PngBytesRoundTripAndBadBytesLeaveTheTextureAlone) {
    engine::Texture2D source(2, 2);
    source.SetPixel32(1, 0, {10, 20, 30, 40});
    auto png = source.EncodeToPNG();
    ASSERT_FALSE(png.empty());
    engine::Texture2D loaded(1, 1);
    ASSERT_TRUE(loaded.LoadImage(png));
    EXPECT_EQ(loaded.width(), 2);
    EXPECT_EQ(loaded.GetPixel32(1, 0), engine::Color32(10, 20, 30, 40));
    std::vector<std::uint8_t> junk{1, 2, 3, 4, 5};
    engine::LogCapture log;
    EXPECT_FALSE(loaded.LoadImage(junk));
    EXPECT_EQ(loaded.width(), 2);
    EXPECT_EQ(engine::Texture2D::FromPng(junk, "junk"), nullptr);
    EXPECT_TRUE(log.Contains("junk"));
}

// The local x extents and uv columns of the quads a sprite renderer drew (100 px a unit).
struct Column {
    float x0, x1, u0, u1;
};

std::vector<Column> Columns(const engine::NullBackend& backend) {
    std::vector<Column> out;
    const auto& v = backend.passes()[0].list.vertices;
    for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
        Column c{(v[i].x - 640.0f) / 100.0f, (v[i + 1].x - 640.0f) / 100.0f, v[i].u, v[i + 1].u};
        bool seen = false;
        for (const Column& o : out) seen = seen || (o.x0 == c.x0 && o.x1 == c.x1);
        if (!seen) out.push_back(c);
    }
    return out;
}

TEST_F(RenderFixture, SlicedSpritesKeepTheirBordersAndTiledOnesCutTheLastTile) {
    engine::NullBackend* backend = InstallNullBackend(1280, 720);
    MakeCamera("Camera", {0, 0, -10}, 3.6f);  // 100 pixels a unit
    // a 10 x 10 pixel sprite, 10 pixels a unit, 2-pixel borders all round
    auto texture = std::make_unique<engine::Texture2D>(10, 10);
    auto sprite = engine::Sprite::Create(texture.get(), {}, {0.5f, 0.5f}, 10.0f, {2, 2, 2, 2});
    engine::SpriteRenderer* panel = MakeSprite("panel", sprite.get(), {});
    panel->SetDrawMode(engine::SpriteDrawMode::Sliced);
    panel->SetSize({4.0f, 2.0f});
    engine::Graphics::Render();
    ASSERT_EQ(backend->passes()[0].list.vertices.size(), 9u * 4u);
    auto columns = Columns(*backend);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_FLOAT_EQ(columns[0].x0, -2.0f);
    EXPECT_FLOAT_EQ(columns[0].x1, -1.8f);  // the 2-pixel border stays 0.2 units
    EXPECT_FLOAT_EQ(columns[1].x1, 1.8f);
    EXPECT_FLOAT_EQ(columns[0].u1, 0.2f);
    EXPECT_FLOAT_EQ(columns[2].u0, 0.8f);

    panel->SetDrawMode(engine::SpriteDrawMode::Tiled);
    panel->SetSize({2.5f, 1.0f});
    engine::Graphics::Render();
    columns = Columns(*backend);
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_FLOAT_EQ(columns[2].x0, 0.75f);
    EXPECT_FLOAT_EQ(columns[2].x1, 1.25f);
    EXPECT_FLOAT_EQ(columns[2].u1, 0.5f);  // the last tile shows half the sprite
    EXPECT_EQ(backend->passes()[0].list.vertices.size(), 3u * 4u);
}

}  // namespace
}  // namespace render_test
