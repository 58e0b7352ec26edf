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

#include <SDL.h>

#include <cmath>
#include <cstring>
#include <filesystem>

namespace render_test {
namespace {

// A window of SDL's dummy video driver, which has no hardware renderer: a backend made for it
// draws its frames in software and copies each into the window's own surface.
class DummyWindow {
public:
    DummyWindow(int width, int height) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        videoUp_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        if (videoUp_) window_ = SDL_CreateWindow("test", 0, 0, width, height, 0);
    }
    ~DummyWindow() {
        if (window_) SDL_DestroyWindow(window_);
        if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    SDL_Window* handle() const { return window_; }
    // a pixel of what the window shows, from the top
    engine::Color32 Shown(int x, int y) const {
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        if (!surface || x < 0 || y < 0 || x >= surface->w || y >= surface->h) return {};
        SDL_LockSurface(surface);
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        std::uint32_t value = 0;
        std::memcpy(&value, row + static_cast<std::ptrdiff_t>(x) * surface->format->BytesPerPixel, surface->format->BytesPerPixel);
        SDL_UnlockSurface(surface);
        std::uint8_t r = 0, g = 0, b = 0;
        SDL_GetRGB(value, surface->format, &r, &g, &b);
        return engine::Color32(r, g, b, 255);
    }

private:
    SDL_Window* window_ = nullptr;
    bool videoUp_ = false;
};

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
        if (x < 0 || yFromTop < 0 || x >= frame.width() || yFromTop >= frame.height()) {
            ADD_FAILURE() << "(" << x << ", " << yFromTop << ") lies outside the frame";
            return {};
        }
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

// Added up, every pixel a shape covers shows one layer: quads filled as one shape (a turned
// parallelogram) and as two triangles (a trapezoid) leave no pixel twice along the diagonal
// between their halves, and no gap.
TEST_F(SdlOffscreen, AddedQuadsCoverEachPixelOnceTurnedOrNot) {
    camera_->SetBackgroundColor(engine::Color::black());
    auto additive = engine::Material::Create(engine::Shader::Find("Sprites/Additive"));
    const engine::Color32 layer(100, 40, 0, 255);
    auto mesh = engine::Mesh::Create();
    mesh->SetVertices({{-7, -2, 0}, {-1, -2, 0}, {-2, 2, 0}, {-6, 2, 0}});  // a trapezoid on the left
    mesh->SetColors32({layer, layer, layer, layer});
    mesh->SetTriangles({0, 1, 2, 0, 2, 3}, 0);
    auto* trapezoid = engine::GameObject::Create("trapezoid")->AddComponent<engine::MeshRenderer>();
    trapezoid->SetMesh(mesh);
    trapezoid->SetSharedMaterial(additive);
    engine::SpriteRenderer* turned = MakeSprite("turned", SolidSprite({255, 255, 255, 255}, 30, 30), {4.0f, 0.0f, 0.0f});
    turned->transform()->SetEulerAngles({0.0f, 0.0f, 20.0f});
    turned->SetColor(engine::Color(100 / 255.0f, 40 / 255.0f, 0.0f, 1.0f));
    turned->SetSharedMaterial(additive);
    engine::Headless::StepFrames(1);
    engine::Texture2D frame(1, 1);
    ASSERT_TRUE(engine::Graphics::ReadScreen(frame));
    int covered = 0, other = 0;
    for (const engine::Color32& pixel : frame.rowsTopDown()) {
        if (pixel == engine::Color32(0, 0, 0, 255)) continue;
        if (std::abs(pixel.r - 100) <= 1 && std::abs(pixel.g - 40) <= 1 && pixel.b == 0) {
            ++covered;
        } else {
            ++other;
        }
    }
    EXPECT_EQ(other, 0) << "pixels covered twice or not at all inside";
    EXPECT_NEAR(covered, (60 + 40) / 2 * 40 + 30 * 30, 40) << "the trapezoid's and the square's areas";
    for (int x = 16; x < 64; ++x) EXPECT_NE(PixelAt(x, 45), engine::Color32(0, 0, 0, 255)) << "a row through the trapezoid";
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

// Frames of 2560 x 1440, drawn off-screen and in a window without hardware: SDL's triangle
// rasteriser overflowed on triangles this large (the full-screen vignette, a big sprite
// turned), drew wrong triangles and read outside their textures (which only pixels show).
class SdlLargeFrame : public SdlOffscreen {
protected:
    static constexpr int kWidth = 2560, kHeight = 1440;

    // runs check with frames drawn off-screen, then in a window
    template <class Check>
    void InBoth(Check check) {
        {
            SCOPED_TRACE("off-screen");
            std::string error;
            auto backend = engine::SdlBackend::CreateOffscreen(kWidth, kHeight, &error);
            ASSERT_NE(backend, nullptr) << error;
            engine::Graphics::SetBackend(std::move(backend));
            check(nullptr);
        }
        DummyWindow window(kWidth, kHeight);
        ASSERT_NE(window.handle(), nullptr) << SDL_GetError();
        {
            SCOPED_TRACE("window");
            std::string error;
            auto backend = engine::SdlBackend::CreateForWindow(window.handle(), &error);
            ASSERT_NE(backend, nullptr) << error;
            EXPECT_EQ(backend->width(), kWidth);
            engine::Graphics::SetBackend(std::move(backend));
            check(&window);
        }
        engine::Graphics::SetBackend(engine::SdlBackend::CreateOffscreen(160, 90));  // before the window goes
    }
};

TEST_F(SdlLargeFrame, TheVignetteCoversTheWholeFrameAsItDoesASmallOne) {
    camera_->SetBackgroundColor(engine::Color::white());
    auto* vignette = engine::GameObject::Create("vignette")->AddComponent<engine::ScreenVignette>();
    vignette->SetColor(engine::Color(0.2f, 0.4f, 0.0f, 1.0f));
    // the same picture at half the size: each of its pixels is the texel the large frame shows
    // at the middle of the matching 2 x 2 pixels
    auto small = engine::SdlBackend::CreateOffscreen(kWidth / 2, kHeight / 2);
    engine::Graphics::SetBackend(std::move(small));
    engine::Headless::StepFrames(1);
    engine::Texture2D reference(1, 1);
    ASSERT_TRUE(engine::Graphics::ReadScreen(reference));
    EXPECT_EQ(reference.rowsTopDown()[static_cast<std::size_t>(kHeight / 4 * reference.width() + kWidth / 4)],
              engine::Color32(255, 255, 255, 255));
    InBoth([&](const DummyWindow* window) {
        engine::Headless::StepFrames(1);
        engine::Texture2D frame(1, 1);
        ASSERT_TRUE(engine::Graphics::ReadScreen(frame));
        ASSERT_EQ(frame.width(), kWidth);
        int wrong = 0;
        for (int y = 0; y < kHeight / 2; y += 7) {
            for (int x = 0; x < kWidth / 2; x += 7) {
                const engine::Color32 want = reference.rowsTopDown()[static_cast<std::size_t>(y * reference.width() + x)];
                const engine::Color32 got = frame.rowsTopDown()[static_cast<std::size_t>((2 * y + 1) * kWidth + 2 * x + 1)];
                if (std::abs(got.r - want.r) > 1 || std::abs(got.g - want.g) > 1 || std::abs(got.b - want.b) > 1) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
        EXPECT_LT(PixelAt(1, 1).g, 120) << "the corners darken";
        EXPECT_LT(PixelAt(kWidth - 2, kHeight - 2).g, 120);
        if (window) {
            EXPECT_EQ(window->Shown(kWidth / 2, kHeight / 2), engine::Color32(255, 255, 255, 255));
            EXPECT_EQ(window->Shown(kWidth - 2, kHeight - 2), PixelAt(kWidth - 2, kHeight - 2)) << "the window shows the frame";
        }
    });
}

TEST_F(SdlLargeFrame, ABigSpriteTurnedThirtyDegreesShowsEachQuarterOfItsPictureInPlace) {
    // a 512 x 512 picture in four quarters, shown 12 units wide turned 30 degrees
    // anticlockwise; the camera shows 100 pixels a unit with the origin in the middle
    camera_->SetOrthographicSize(7.2f);
    const engine::Color32 red(220, 30, 30, 255), green(30, 200, 60, 255), blue(40, 60, 230, 255), yellow(240, 220, 40, 255);
    auto texture = std::make_unique<engine::Texture2D>(512, 512);
    for (int y = 0; y < 512; ++y) {
        for (int x = 0; x < 512; ++x) texture->SetPixel32(x, y, y >= 256 ? (x < 256 ? red : green) : (x < 256 ? blue : yellow));
    }
    texture->Apply();
    texture->SetFilterMode(engine::FilterMode::Point);
    sprites_.push_back(engine::Sprite::Create(texture.get(), {}, {0.5f, 0.5f}, 512.0f / 12.0f));
    textures_.push_back(std::move(texture));
    engine::SpriteRenderer* big = MakeSprite("big", sprites_.back().get(), {0.0f, 0.0f, 0.0f});
    big->transform()->SetEulerAngles({0.0f, 0.0f, 30.0f});
    struct Sample {
        float x, y;  // in the sprite, units from its centre
        engine::Color32 colour;
    };
    const engine::Color32 background(0, 0, 255, 255);
    const Sample samples[] = {{-3, 3, red},      {3, 3, green},        {-3, -3, blue},      {3, -3, yellow},
                              {-5.6f, 5.6f, red}, {5.6f, -5.6f, yellow}, {5.6f, 4.6f, green}, {-5.6f, -4.6f, blue},
                              {-0.2f, 0.2f, red}, {0.2f, -0.2f, yellow}, {6.4f, 0, background}, {0, -6.4f, background},
                              {-6.4f, 5, background}};
    const float c = std::cos(30.0f * 3.14159265f / 180.0f), s = std::sin(30.0f * 3.14159265f / 180.0f);
    InBoth([&](const DummyWindow* window) {
        engine::Headless::StepFrames(1);
        for (const Sample& sample : samples) {
            const float wx = sample.x * c - sample.y * s, wy = sample.x * s + sample.y * c;
            const int px = static_cast<int>(std::floor(kWidth / 2 + wx * 100.0f));
            const int py = static_cast<int>(std::floor(kHeight / 2 - wy * 100.0f));
            EXPECT_EQ(PixelAt(px, py), sample.colour) << "at (" << sample.x << ", " << sample.y << ") of the sprite";
            if (window) EXPECT_EQ(window->Shown(px, py), sample.colour);
        }
    });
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
