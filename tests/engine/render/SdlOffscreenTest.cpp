// Frames drawn by SDL's software renderer into memory, checked at a few known pixels.

#include "RenderFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SdlBackend.h"

namespace render_test {
namespace {

class SdlOffscreen : public RenderFixture {
protected:
    // A 160 x 90 frame; a camera of orthographic size 4.5 at the origin: 10 pixels a unit,
    // world (0, 0) at pixel (80, 45).
    void SetUp() override {
        RenderFixture::SetUp();
        std::string error;
        auto backend = engine::SdlBackend::CreateOffscreen(160, 90, &error);
        ASSERT_NE(backend, nullptr) << error;
        engine::Graphics::SetBackend(std::move(backend));
        camera_ = MakeCamera("Main Camera", {0.0f, 0.0f, -10.0f}, 4.5f);
        camera_->SetBackgroundColor(engine::Color(0.0f, 0.0f, 1.0f, 1.0f));
    }

    engine::Color32 PixelAt(int x, int yFromTop) {
        engine::Texture2D frame(1, 1);
        EXPECT_TRUE(engine::Graphics::ReadScreen(frame));
        return frame.rowsTopDown()[static_cast<std::size_t>(yFromTop * frame.width() + x)];
    }

    engine::Camera* camera_ = nullptr;
};

TEST_F(SdlOffscreen, SpritesLandWhereTheCameraPutsThemInTheirSortingOrder) {
    // red: a 2x2 unit square at (-3, 0): pixels x 40..59, y 35..54 from the top
    MakeSprite("red", SolidSprite({255, 0, 0, 255}, 20, 20), {-3.0f, 0.0f, 0.0f});
    // green over red's right half, drawn later through a higher order, though enabled first
    engine::SpriteRenderer* green = MakeSprite("green", SolidSprite({0, 255, 0, 255}, 20, 20), {-2.0f, 1.0f, 0.0f});
    green->SetSortingOrder(1);
    // half-transparent white at (4, -2), flipped (a flip keeps the square in place)
    engine::SpriteRenderer* faint = MakeSprite("faint", SolidSprite({255, 255, 255, 128}, 20, 20), {4.0f, -2.0f, 0.0f});
    faint->SetFlipX(true);
    engine::Headless::StepFrames(1);

    EXPECT_EQ(PixelAt(5, 5), engine::Color32(0, 0, 255, 255));      // background
    EXPECT_EQ(PixelAt(42, 52), engine::Color32(255, 0, 0, 255));    // red alone
    EXPECT_EQ(PixelAt(55, 40), engine::Color32(0, 255, 0, 255));    // green over red
    EXPECT_EQ(PixelAt(62, 50), engine::Color32(0, 0, 255, 255));    // just right of red
    engine::Color32 blend = PixelAt(120, 65);                       // white at 50% over blue
    EXPECT_NEAR(blend.r, 128, 2);
    EXPECT_GE(blend.b, 250);
}

TEST_F(SdlOffscreen, EffectsTintGreyAndPaintOneColour) {
    engine::Sprite* red = SolidSprite({255, 0, 0, 255}, 20, 20);
    auto grey = engine::Material::Create(engine::Shader::Find("Sprites/GrayScale"));
    grey->SetFloat("_EffectAmount", 1.0f);
    MakeSprite("grey", red, {-5.0f, 0.0f, 0.0f})->SetSharedMaterial(grey);
    auto single = engine::Material::Create(engine::Shader::Find("Sprites/SingleColor"));
    single->SetColor(engine::Color(1.0f, 1.0f, 0.0f, 1.0f));
    MakeSprite("yellow", red, {0.0f, 0.0f, 0.0f})->SetSharedMaterial(single);
    engine::SpriteRenderer* tinted = MakeSprite("half", SolidSprite({255, 255, 255, 255}, 20, 20), {5.0f, 0.0f, 0.0f});
    tinted->SetColor(engine::Color(0.5f, 1.0f, 1.0f, 1.0f));
    engine::Headless::StepFrames(1);

    engine::Color32 g = PixelAt(30, 45);
    EXPECT_NEAR(g.r, 76, 2);
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
    EXPECT_EQ(PixelAt(80, 45), engine::Color32(255, 255, 0, 255));
    engine::Color32 t = PixelAt(130, 45);
    EXPECT_NEAR(t.r, 128, 1);
    EXPECT_EQ(t.g, 255);
}

TEST_F(SdlOffscreen, AMeshDrawsItsTrianglesWithVertexColours) {
    auto mesh = engine::Mesh::Create();
    mesh->SetVertices({{-2, -2, 0}, {2, -2, 0}, {2, 2, 0}, {-2, 2, 0}});
    mesh->SetColors32({{255, 0, 255, 255}, {255, 0, 255, 255}, {255, 0, 255, 255}, {255, 0, 255, 255}});
    mesh->SetTriangles({0, 1, 2}, 0);  // only the lower-right half
    engine::GameObject* go = engine::GameObject::Create("mesh");
    go->AddComponent<engine::MeshRenderer>()->SetMesh(mesh);
    engine::Headless::StepFrames(1);

    EXPECT_EQ(PixelAt(95, 60), engine::Color32(255, 0, 255, 255));  // below the diagonal
    EXPECT_EQ(PixelAt(65, 30), engine::Color32(0, 0, 255, 255));    // above it: background
}

TEST_F(SdlOffscreen, AScreenshotIsAPngOfTheLastFrame) {
    MakeSprite("red", SolidSprite({255, 0, 0, 255}, 20, 20), {0.0f, 0.0f, 0.0f});
    engine::Headless::StepFrames(1);
    engine::Texture2D frame(1, 1);
    ASSERT_TRUE(engine::Graphics::ReadScreen(frame));
    auto png = frame.EncodeToPNG();
    auto decoded = engine::Texture2D::FromPng(png, "frame");
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width(), 160);
    EXPECT_EQ(decoded->height(), 90);
    EXPECT_EQ(decoded->GetPixel32(80, 45), engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(decoded->GetPixel32(0, 0), engine::Color32(0, 0, 255, 255));
}

}  // namespace
}  // namespace render_test
