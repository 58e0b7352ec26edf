/*
 * Tests the camera's conversions between screen, viewport and world, and the choice and order of
 * cameras when a frame is rendered. The conversion tests set a screen size, rectangle or target
 * texture and compare points with hand-worked values. The frame tests install a recording backend
 * first, call Graphics::Render and then read the passes it recorded. Screen size and backend are
 * shared engine state, so each test sets those it depends on.
 */
#include "RenderFixture.h"

namespace render_test {
namespace {

using engine::Vector3;

// The tolerance is a thousandth in whatever unit is compared, pixels as well as world units, so it
// absorbs float rounding but not an error of one pixel.
void ExpectNear(const Vector3& actual, const Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// One screen size with the results expected for orthographic size 5: halfWidth is 5 x aspect, so
// 2340 x 1080 gives 5 x 2.1666667 = 10.833333.
struct ScreenCase {
    int width;
    int height;
    float aspect;
    float halfWidth;  // world units from the centre to the right edge
};

class CameraScreens : public RenderFixture, public ::testing::WithParamInterface<ScreenCase> {};

// Camera at (10, 5) with orthographic size 5: the view is 10 high and aspect x 10 wide.
TEST_P(CameraScreens, ConvertsBetweenScreenViewportAndWorld) {
    const ScreenCase& c = GetParam();
    engine::Screen::SetSize(c.width, c.height);
    engine::Camera* camera = MakeCamera("Main Camera", {10.0f, 5.0f, -10.0f}, 5.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), c.aspect);

    float w = static_cast<float>(c.width), h = static_cast<float>(c.height);
    // The z of a screen point is the distance from the camera: world z 0 seen from -10 gives 10.
    ExpectNear(camera->WorldToScreenPoint({10.0f, 5.0f, 0.0f}), {w / 2, h / 2, 10.0f});
    ExpectNear(camera->WorldToScreenPoint({10.0f + c.halfWidth, 10.0f, 0.0f}), {w, h, 10.0f});
    ExpectNear(camera->ScreenToWorldPoint({0.0f, 0.0f, 10.0f}), {10.0f - c.halfWidth, 0.0f, 0.0f});
    // A distance of 0 lands on the camera's own plane, z -10, while x and y still reach the view's
    // corner because an orthographic view does not narrow towards the camera.
    ExpectNear(camera->ScreenToWorldPoint({w, h, 0.0f}), {10.0f + c.halfWidth, 10.0f, -10.0f});
    ExpectNear(camera->WorldToViewportPoint({10.0f, 0.0f, 0.0f}), {0.5f, 0.0f, 10.0f});
    ExpectNear(camera->ViewportToWorldPoint({1.0f, 0.5f, 10.0f}), {10.0f + c.halfWidth, 5.0f, 0.0f});
    ExpectNear(camera->ScreenToViewportPoint({w / 4, h, 0.0f}), {0.25f, 1.0f, 0.0f});
    ExpectNear(camera->ViewportToScreenPoint({0.25f, 1.0f, 0.0f}), {w / 4, h, 0.0f});

    engine::Ray ray = camera->ScreenPointToRay({w / 2, 0.0f, 0.0f});
    // The ray starts on the near clip plane, not at the camera's position.
    ExpectNear(ray.origin, {10.0f, 0.0f, -10.0f + camera->nearClipPlane()});
    ExpectNear(ray.direction, {0.0f, 0.0f, 1.0f});
}

INSTANTIATE_TEST_SUITE_P(Screens, CameraScreens,
                         ::testing::Values(ScreenCase{1920, 1080, 1.7777778f, 8.888889f},
                                           ScreenCase{2340, 1080, 2.1666667f, 10.833333f},
                                           ScreenCase{1280, 720, 1.7777778f, 8.888889f}));

// The camera is made before either size is set, so a cached aspect would fail here.
TEST_F(RenderFixture, AspectFollowsTheScreenAtTheTimeOfTheCall) {
    engine::Camera* camera = MakeCamera("Main Camera", {}, 5.0f);
    engine::Screen::SetSize(1920, 1080);
    EXPECT_FLOAT_EQ(camera->aspect(), 1920.0f / 1080.0f);
    engine::Screen::SetSize(1080, 1080);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);
}

TEST_F(RenderFixture, AViewportRectAndATargetTextureSetTheCamerasPixels) {
    engine::Screen::SetSize(1920, 1080);
    engine::Camera* camera = MakeCamera("Right Half", {0.0f, 0.0f, -10.0f}, 5.0f);
    camera->SetRect({0.5f, 0.0f, 0.5f, 1.0f});
    EXPECT_FLOAT_EQ(camera->aspect(), 960.0f / 1080.0f);
    // The right half spans pixels 960 to 1920, so its centre is 960 + 480 = 1440: screen points
    // count from the screen's left edge, not from the rectangle's.
    ExpectNear(camera->WorldToScreenPoint({0.0f, 0.0f, 0.0f}), {1440.0f, 540.0f, 10.0f});

    engine::RenderTexture target(512, 256);
    // The full rectangle is restored first, so that the aspect below is the texture's own, 512 /
    // 256 = 2.
    camera->SetRect({0.0f, 0.0f, 1.0f, 1.0f});
    camera->SetTargetTexture(&target);
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    // The view's 10 units of height fill 256 pixels, 25.6 a unit, so x 5 lands at 256 + 128 = 384.
    // The screen's size no longer counts.
    ExpectNear(camera->WorldToScreenPoint({5.0f, 0.0f, 0.0f}), {256.0f + 5.0f * 25.6f, 128.0f, 10.0f});
}

TEST_F(RenderFixture, WithoutAScreenCameraTheFrameIsClearedAndScreenDrawersStillDraw) {
    engine::NullBackend* backend = InstallNullBackend(200, 100);
    std::vector<std::string> calls;
    // Added first but given the higher order, so the calls recorded below show that the order
    // value decides, not the order of adding.
    int late = engine::Graphics::AddScreenDrawer(5, [&](engine::DrawBuilder&) { calls.push_back("late"); });
    engine::Graphics::AddScreenDrawer(-1, [&](engine::DrawBuilder& out) {
        calls.push_back("early");
        // screen pixels from the bottom-left come out y down
        engine::Vector2 at = out.ToTarget({10.0f, 10.0f, 0.0f});
        EXPECT_FLOAT_EQ(at.x, 10.0f);
        EXPECT_FLOAT_EQ(at.y, 90.0f);
    });
    engine::Graphics::Render();
    ASSERT_EQ(backend->passes().size(), 1u);
    EXPECT_TRUE(backend->passes()[0].info.clear);
    EXPECT_EQ(calls, (std::vector<std::string>{"early", "late"}));
    engine::Graphics::RemoveScreenDrawer(late);
    calls.clear();
    engine::Graphics::Render();
    EXPECT_EQ(calls, (std::vector<std::string>{"early"}));
}

// Enabling and activity both count: disabling the first tagged camera hands over to the second,
// and deactivating the second's object leaves none, since the untagged one does not qualify.
TEST_F(RenderFixture, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(engine::Camera::main(), nullptr);
    engine::Camera* other = MakeCamera("Other", {}, 5.0f);
    engine::Camera* first = MakeCamera("Main", {}, 5.0f);
    first->gameObject()->SetTag("MainCamera");
    engine::Camera* second = MakeCamera("Main 2", {}, 5.0f);
    second->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(engine::Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(engine::Camera::main(), second);
    second->gameObject()->SetActive(false);
    EXPECT_EQ(engine::Camera::main(), nullptr);
    (void)other;
}

TEST_F(RenderFixture, CamerasDrawByDepthWithTextureTargetsFirst) {
    engine::NullBackend* backend = InstallNullBackend();
    engine::RenderTexture target(64, 64);
    // Made before the world camera but drawn after it, since depth 10 is above -1; creation order
    // would swap the last two passes.
    MakeCamera("UI", {}, 5.0f)->SetDepth(10.0f);
    engine::Camera* world = MakeCamera("World", {}, 5.0f);
    world->SetDepth(-1.0f);
    world->SetBackgroundColor(engine::Color::red());
    MakeCamera("Preview", {}, 5.0f)->SetTargetTexture(&target);
    engine::Graphics::Render();
    const auto& passes = backend->passes();
    ASSERT_EQ(passes.size(), 3u);  // no screen-space drawer: no screen-space pass
    EXPECT_EQ(passes[0].info.target, &target);
    EXPECT_EQ(passes[1].info.clearColor, engine::Color::red());
    EXPECT_EQ(passes[2].info.target, nullptr);
}

}  // namespace
}  // namespace render_test
