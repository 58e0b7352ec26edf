// Frames drawn by SDL's software renderer into memory, checked at a few known pixels.

#include "RenderFixture.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/CameraBlur.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/PointLight.h"
#include "engine/render/ScreenVignette.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextRaster.h"

#include <filesystem>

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

TEST_F(SdlOffscreen, ALineRunsBetweenItsPointsAtItsWidth) {
    auto* line = engine::GameObject::Create("line")->AddComponent<engine::LineRenderer>();
    line->SetPositions({{-5, 0, 0}, {5, 0, 0}, {5, -3, 0}});
    line->SetStartWidth(1.0f);
    line->SetEndWidth(1.0f);
    line->SetStartColor(engine::Color::red());
    line->SetEndColor(engine::Color::red());
    engine::Headless::StepFrames(1);
    EXPECT_EQ(PixelAt(40, 45), engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(PixelAt(80, 48), engine::Color32(255, 0, 0, 255));   // within half the width
    EXPECT_EQ(PixelAt(80, 52), engine::Color32(0, 0, 255, 255));   // beyond it
    EXPECT_EQ(PixelAt(130, 70), engine::Color32(255, 0, 0, 255));  // the second segment, downwards
}

TEST_F(SdlOffscreen, ACameraDrawsIntoATextureThatASpriteShows) {
    engine::RenderTexture target(32, 32);
    // the preview camera sees only layer 8: a red square
    engine::Camera* preview = MakeCamera("Preview", {100, 0, -10}, 1.6f);
    preview->SetTargetTexture(&target);
    preview->SetCullingMask(1 << 8);
    preview->SetBackgroundColor(engine::Color::green());
    engine::SpriteRenderer* red = MakeSprite("red", SolidSprite({255, 0, 0, 255}, 10, 10), {100, 0, 0});
    red->gameObject()->SetLayer(8);
    camera_->SetCullingMask(~(1 << 8));
    // the main camera shows the texture as a 3.2 x 3.2 sprite at the origin
    auto shown = engine::Sprite::Create(&target, {}, {0.5f, 0.5f}, 10.0f);
    MakeSprite("screen", shown.get(), {0, 0, 0});
    engine::Headless::StepFrames(1);
    EXPECT_EQ(PixelAt(80, 45), engine::Color32(255, 0, 0, 255));  // red in the texture's middle
    EXPECT_EQ(PixelAt(66, 31), engine::Color32(0, 255, 0, 255));   // the preview's background at its corner
    EXPECT_EQ(PixelAt(5, 5), engine::Color32(0, 0, 255, 255));
    engine::Texture2D read(1, 1);
    ASSERT_TRUE(engine::Graphics::ReadPixels(target, read));
    EXPECT_EQ(read.GetPixel32(16, 16), engine::Color32(255, 0, 0, 255));
    EXPECT_EQ(read.GetPixel32(0, 0), engine::Color32(0, 255, 0, 255));
}

TEST_F(SdlOffscreen, BlurSoftensAnEdgeWhileEnabled) {
    // white on the left half, blue on the right
    MakeSprite("white", SolidSprite({255, 255, 255, 255}, 80, 90), {-4.0f, 0.0f, 0.0f});
    auto* blur = camera_->gameObject()->AddComponent<engine::CameraBlur>();
    blur->SetEnabled(false);
    engine::Headless::StepFrames(1);
    EXPECT_EQ(PixelAt(79, 45), engine::Color32(255, 255, 255, 255));
    EXPECT_EQ(PixelAt(81, 45), engine::Color32(0, 0, 255, 255));
    blur->SetEnabled(true);
    engine::Headless::StepFrames(1);
    engine::Color32 edge = PixelAt(80, 45);
    EXPECT_GT(edge.r, 20);
    EXPECT_LT(edge.r, 235);
    EXPECT_EQ(PixelAt(20, 45), engine::Color32(255, 255, 255, 255));  // far from the edge: unchanged
    EXPECT_EQ(PixelAt(140, 45), engine::Color32(0, 0, 255, 255));
}

TEST_F(SdlOffscreen, BlurDrawsFramesOfDesktopSizes) {
    // the blurred picture is laid over the whole frame in one quad: at these sizes SDL's
    // triangles overflowed and wrote outside the frame
    MakeSprite("white", SolidSprite({255, 255, 255, 255}, 80, 90), {-4.0f, 0.0f, 0.0f});
    camera_->gameObject()->AddComponent<engine::CameraBlur>();
    for (auto [width, height] : {std::pair{1600, 900}, std::pair{1920, 1080}}) {
        std::string error;
        auto backend = engine::SdlBackend::CreateOffscreen(width, height, &error);
        ASSERT_NE(backend, nullptr) << error;
        engine::Graphics::SetBackend(std::move(backend));
        engine::Headless::StepFrames(1);
        SCOPED_TRACE(width);
        engine::Color32 edge = PixelAt(width / 2, height / 2);
        EXPECT_GT(edge.r, 20);
        EXPECT_LT(edge.r, 235);
        EXPECT_EQ(PixelAt(width / 8, height / 2), engine::Color32(255, 255, 255, 255));
        EXPECT_EQ(PixelAt(width * 7 / 8, height / 2), engine::Color32(0, 0, 255, 255));
    }
}

TEST_F(SdlOffscreen, ALightAddsAndAVignetteMultipliesTheEdges) {
    camera_->SetBackgroundColor(engine::Color(0.2f, 0.2f, 0.2f, 1.0f));
    auto* light = engine::GameObject::Create("light")->AddComponent<engine::PointLight>();
    light->SetColor(engine::Color(1.0f, 0.5f, 0.0f, 1.0f));
    light->SetRange(3.0f);
    engine::Headless::StepFrames(1);
    engine::Color32 centre = PixelAt(80, 45);
    EXPECT_GT(centre.r, 240);
    EXPECT_NEAR(centre.g, 51 + 127, 6);
    EXPECT_EQ(centre.b, 51);
    EXPECT_EQ(PixelAt(5, 5), engine::Color32(51, 51, 51, 255));

    camera_->SetBackgroundColor(engine::Color::white());
    light->SetEnabled(false);
    auto* vignette = engine::GameObject::Create("vignette")->AddComponent<engine::ScreenVignette>();
    vignette->SetColor(engine::Color(0.5f, 0.0f, 0.0f, 1.0f));
    engine::Headless::StepFrames(1);
    EXPECT_EQ(PixelAt(80, 45), engine::Color32(255, 255, 255, 255));
    engine::Color32 corner = PixelAt(1, 1);
    EXPECT_LT(corner.g, 40);
    EXPECT_GT(corner.r, corner.g);
}

// A dim scene light darkens the whole picture except the pool of light around a point light,
// which shows the picture's own colours again; at full light nothing changes.
TEST_F(SdlOffscreen, ADimSceneLightDarkensAllButThePoolsOfItsPointLights) {
    camera_->SetBackgroundColor(engine::Color(0.0f, 0.8f, 0.0f, 1.0f));
    camera_->gameObject()->SetTag("MainCamera");
    auto* sun = engine::GameObject::Create("sun")->AddComponent<engine::DirectionalLight>();
    sun->SetIntensity(0.1f);
    auto* lamp = engine::GameObject::Create("lamp")->AddComponent<engine::PointLight>();
    lamp->transform()->SetPosition({4.0f, 0.0f, 0.0f});  // pixel (120, 45)
    lamp->SetRange(3.0f);
    lamp->SetIntensity(2.0f);
    engine::Headless::StepFrames(1);
    EXPECT_NEAR(PixelAt(20, 45).g, 20, 3) << "a tenth of the light far from the lamp";
    EXPECT_GT(PixelAt(120, 45).g, 190) << "near the lamp the picture shows as it is";
    EXPECT_LT(PixelAt(140, 45).g, PixelAt(125, 45).g) << "the pool fades towards its rim";

    lamp->SetEnabled(false);
    engine::Headless::StepFrames(1);
    EXPECT_NEAR(PixelAt(120, 45).g, 20, 3) << "a light switched off lights nothing";

    sun->SetIntensity(1.0f);
    engine::Headless::StepFrames(1);
    EXPECT_EQ(PixelAt(20, 45), engine::Color32(0, 204, 0, 255)) << "full light leaves the picture alone";
}

TEST_F(SdlOffscreen, TextInTheWorldDrawsItsGlyphsInItsColour) {
    if (!std::filesystem::exists(engine::TextRaster::DefaultFontPath())) GTEST_SKIP() << "no default font";
    auto* text = engine::GameObject::Create("damage")->AddComponent<engine::TextMesh>();
    text->SetText("8888");
    text->SetFontSize(40);
    text->SetColor(engine::Color::yellow());
    engine::Headless::StepFrames(1);
    engine::Vector2 size = text->size();
    EXPECT_GT(size.x, size.y);
    int yellow = 0;
    for (int x = 60; x < 100; ++x) {
        engine::Color32 c = PixelAt(x, 45);
        if (c.r > 200 && c.g > 200 && c.b < 80) ++yellow;
    }
    EXPECT_GT(yellow, 3);
    text->SetText("");
    engine::Headless::StepFrames(1);
    EXPECT_EQ(PixelAt(80, 45), engine::Color32(0, 0, 255, 255));
}

}  // namespace
}  // namespace render_test
