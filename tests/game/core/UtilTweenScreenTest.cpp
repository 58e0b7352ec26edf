/*
 * Checks the tween helpers by stepping whole frames and reading the animated values, then the
 * screen, camera, UI depth and texture memory helpers by setting a screen or scene and comparing
 * results. Tweens advance only when Frames runs, so what is read right after a call is the start
 * value. The screen helpers read the size and DPI at each call, which lets one test go through
 * several screens. Both fixtures build on RuntimeFixture, which supplies the frame stepping.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/UtilScreen.h"
#include "core/UtilTween.h"
#include "engine/base/Log.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "support/RuntimeFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Quarter-second frames: sums stay exact.
constexpr float kQuarter = 0.25f;

class UtilTweenTest : public testing_support::RuntimeFixture {};

TEST_F(UtilTweenTest, AFadeInFromZeroBecomesVisibleAndCallsBack) {
    auto* image = engine::GameObject::Create("banner")->AddComponent<engine::Image>();
    bool done = false;
    // Fades from 0 to 1 over 0.5 s after a delay of 0.25 s, so it ends on the third quarter-second
    // frame.
    engine::Tween tween = Util::PlayTweenAlpha(image, 0.0f, 1.0f, 0.5f, 0.25f, [&] { done = true; });
    // The start alpha is applied at the call, not when the delay ends.
    EXPECT_EQ(image->color().a, 0.0f);
    Frames(2, kQuarter);  // the delay, then half the fade
    // The renderer has an alpha of its own; it must be 1 while the colour carries the fade, or the
    // image would stay unseen.
    EXPECT_FLOAT_EQ(image->canvasRenderer()->GetAlpha(), 1.0f);
    EXPECT_GT(image->color().a, 0.0f);
    EXPECT_FALSE(done);
    Frames(1, kQuarter);
    EXPECT_EQ(image->color().a, 1.0f);
    EXPECT_TRUE(done);
    // A null target gives an inactive tween, so callers need no check of their own.
    EXPECT_FALSE(Util::PlayTweenAlpha(nullptr, 0, 1, 1, 0).IsActive());
}

TEST_F(UtilTweenTest, ScaleTweensJumpToTheirStartWhateverTheCurrentScale) {
    engine::Transform* t = engine::GameObject::Create("stamp")->transform();
    t->SetLocalScale({0.2f, 0.2f, 0.2f});
    // Lasts 1 s after a delay of 0.5 s. The start scale shows at once and holds through the delay.
    Util::PlayTweenScale(t, {1.5f, 1.5f, 1.5f}, {1, 1, 1}, 1.0f, 0.5f, engine::Ease::Linear);
    EXPECT_EQ(t->localScale(), Vector3(1.5f, 1.5f, 1.5f));
    Frames(2, kQuarter);
    EXPECT_EQ(t->localScale(), Vector3(1.5f, 1.5f, 1.5f));
    Frames(2, kQuarter);
    // Halfway along a linear ease from 1.5 to 1: 1.5 - 0.5 * 0.5 = 1.25.
    EXPECT_FLOAT_EQ(t->localScale().x, 1.25f);
    Frames(2, kQuarter);
    EXPECT_EQ(t->localScale(), Vector3(1, 1, 1));
}

TEST_F(UtilTweenTest, PositionTweensOnUnscaledTimeMoveWhileTheGameStands) {
    engine::Transform* independent = engine::GameObject::Create("menu")->transform();
    engine::Transform* scaled = engine::GameObject::Create("world")->transform();
    auto* rect = engine::GameObject::Create("panel")->AddComponent<engine::RectTransform>();
    // The bool picks the clock: true follows unscaled time, false the game's scaled time.
    Util::PlayTweenPosition(independent, {0, 0, 0}, {4, 0, 0}, 1.0f, true, engine::Ease::Linear);
    Util::PlayTweenPosition(scaled, {0, 0, 0}, {4, 0, 0}, 1.0f, false, engine::Ease::Linear);
    // The z of 9 has no effect on the result, as an anchored position has two axes.
    Util::PlayUITweenPosition(rect, {0, 100, 9}, {40, 0, 9}, 1.0f, true, engine::Ease::Linear);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 100));
    // From here scaled time stands still, so only the tweens on unscaled time may move.
    engine::Time::SetTimeScale(0.0f);
    Frames(2, kQuarter);
    EXPECT_FLOAT_EQ(independent->localPosition().x, 2.0f);
    EXPECT_FLOAT_EQ(scaled->localPosition().x, 0.0f);
    // Half of the one-second move: x from 0 to 40 is at 20, y from 100 to 0 at 50.
    EXPECT_EQ(rect->anchoredPosition(), Vector2(20, 50));
}

TEST_F(UtilTweenTest, CanvasGroupFadeStartsFromTheGivenAlpha) {
    auto* group = engine::GameObject::Create("popup")->AddComponent<engine::CanvasGroup>();
    // The ease is set on the returned tween before a frame runs; a curve other than linear would
    // miss the 0.75 expected below.
    Extension::DOFade(group, 1.0f, 0.0f, 1.0f, false).SetEase(engine::Ease::Linear);
    EXPECT_EQ(group->alpha(), 1.0f);
    Frames(1, kQuarter);
    EXPECT_FLOAT_EQ(group->alpha(), 0.75f);
}

TEST_F(UtilTweenTest, StoppingTweensDisablesTheTemplateTweenComponents) {
    engine::GameObject* root = engine::GameObject::Create("window");
    engine::GameObject* child = engine::GameObject::Create("icon");
    child->transform()->SetParent(root->transform(), false);
    engine::GameObject* hidden = engine::GameObject::Create("hidden");
    hidden->transform()->SetParent(root->transform(), false);
    hidden->SetActive(false);
    auto* own = root->AddComponent<engine::TweenAnimation>();
    auto* below = child->AddComponent<engine::TweenAnimation>();
    auto* inactive = hidden->AddComponent<engine::TweenAnimation>();
    // With false only the component passed in is disabled, and its children keep theirs.
    Util::StopAllTween(own, false);
    EXPECT_FALSE(own->enabled());
    EXPECT_TRUE(below->enabled());
    // Reaches the whole subtree, including the component on the object that is not active.
    Util::StopChildAllTween(own);
    EXPECT_FALSE(below->enabled());
    EXPECT_FALSE(inactive->enabled());
}

class UtilScreenTest : public testing_support::RuntimeFixture {
protected:
    // Creates the tagged camera that the point helpers look for. The size is half the height of
    // the view, so 5 shows 10 units.
    engine::Camera* MainCamera(Vector3 at, float size) {
        engine::GameObject* go = engine::GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition(at);
        auto* camera = go->AddComponent<engine::Camera>();
        camera->SetOrthographicSize(size);
        return camera;
    }
};

TEST_F(UtilScreenTest, ScreenSizesFitTheDesignResolution) {
    struct Case {
        int width, height;
        int pixelW, pixelH;
        Vector2 used;
        Vector2 offset;
    };
    // The pixel size divides the screen by the smaller of width / 1280 and height / 720: 2340x1080
    // gives min(1.83, 1.5), so 1560x720. The used resolution is the largest 16:9 area that fits,
    // and the offset is half of what is left over: (2340 - 1920) / 2 = 210.
    const Case cases[] = {
        {2340, 1080, 1560, 720, {1920, 1080}, {210, 0}},   // wider than 16:9
        {1920, 1080, 1280, 720, {1920, 1080}, {0, 0}},
        {1280, 1024, 1280, 1024, {1280, 720}, {0, 152}},   // narrower
        {2048, 1536, 1280, 960, {2048, 1152}, {0, 192}},
    };
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.width, c.height);
        float w = 0, h = 0;
        EXPECT_TRUE(Util::GetScreenSize(w, h));
        EXPECT_EQ(w, static_cast<float>(c.width));
        int pw = 0, ph = 0;
        EXPECT_TRUE(Util::GetScreenPixel(pw, ph));
        EXPECT_EQ(pw, c.pixelW) << c.width << "x" << c.height;
        EXPECT_EQ(ph, c.pixelH) << c.width << "x" << c.height;
        EXPECT_EQ(Util::GetUsedResolution(), c.used) << c.width << "x" << c.height;
        EXPECT_EQ(Util::GetScreenOffset(), c.offset) << c.width << "x" << c.height;
    }
    engine::Screen::SetDpi(320.0f);
    // The factor is DPI / 160: 320 gives 2, and 240 gives 1.5, so 3 becomes 4.5 below.
    EXPECT_EQ(Util::bannerSizeToPixels(50), 100);
    EXPECT_EQ(Util::pixelsToBannerSize(100), 50);
    engine::Screen::SetDpi(240.0f);
    EXPECT_EQ(Util::bannerSizeToPixels(3), 4);  // 4.5 rounds to even
}

TEST_F(UtilScreenTest, CameraRectAndBoundsFollowTheScreenAspect) {
    engine::Screen::SetSize(1920, 1080);
    engine::Camera* camera = MainCamera({10, 5, -10}, 5.0f);
    engine::Rect rect = Util::GetCameraRect(camera);
    // x and y hold the camera's position, the middle of the view, not a corner of it.
    EXPECT_FLOAT_EQ(rect.x, 10.0f);
    EXPECT_FLOAT_EQ(rect.y, 5.0f);
    // The width is the height times the screen's aspect: 10 * 1920 / 1080.
    EXPECT_FLOAT_EQ(rect.width, 17.777779f);
    EXPECT_FLOAT_EQ(rect.height, 10.0f);
    EXPECT_EQ(Util::GetCameraRect(nullptr), engine::Rect());

    camera->SetNearClipPlane(0.3f);
    camera->SetFarClipPlane(100.0f);
    engine::Bounds box = Util::GetCameraBounds(camera, 1.0f, 1.1f);
    // The box spans the clip planes, so its centre lies (0.3 + 100) / 2 = 50.15 in front of the
    // camera.
    EXPECT_FLOAT_EQ(box.center.z, -10.0f + 50.15f);
    EXPECT_FLOAT_EQ(box.size().x, 17.777779f);
    // The last factor scales the height only: 10 * 1.1.
    EXPECT_FLOAT_EQ(box.size().y, 11.0f);
    EXPECT_FLOAT_EQ(box.size().z, 99.7f);
    EXPECT_EQ(Util::GetCameraBounds(camera, Vector2(1.0f, 1.1f)), box);
    EXPECT_EQ(Util::GetCameraBounds(nullptr, 1.0f, 1.0f), engine::Bounds());
    // Sizes grow around the centre, which stays where it was.
    engine::Bounds doubled = Util::SetBoundsScale(box, 2.0f);
    EXPECT_EQ(doubled.center, box.center);
    EXPECT_FLOAT_EQ(doubled.size().y, 22.0f);

    engine::Screen::SetSize(2340, 1080);  // read at the call
    EXPECT_FLOAT_EQ(Util::GetCameraRect(camera).width, 2340.0f / 1080.0f * 10.0f);
}

TEST_F(UtilScreenTest, PointsGoThroughTheMainCamera) {
    engine::Screen::SetSize(1280, 720);
    EXPECT_EQ(Util::WorldToScreenPoint({1, 1, 5}), Vector3::zero());  // no main camera
    // 7.2 units over 720 pixels make 100 pixels a unit, with the world origin at the middle of the
    // screen.
    MainCamera({0, 0, -10}, 3.6f);
    // The result's z is 0, though the point lies 15 units in front of the camera.
    EXPECT_EQ(Util::WorldToScreenPoint({0, 0, 5}), Vector3(640, 360, 0));
    Vector3 world = Util::ScreenToWorldPoint(Vector3(1280, 720, 10));
    EXPECT_NEAR(world.x, 6.4f, 1e-4f);
    EXPECT_NEAR(world.y, 3.6f, 1e-4f);
    auto* rect = engine::GameObject::Create("marker")->AddComponent<engine::RectTransform>();
    // The world position of the rect is read as a screen point: 640, 0 is the middle of the bottom
    // edge, 3.6 units below the centre.
    rect->transform()->SetPosition({640, 0, 10});
    Vector3 under = Util::ScreenToWorldPoint(rect);
    EXPECT_NEAR(under.x, 0.0f, 1e-4f);
    EXPECT_NEAR(under.y, -3.6f, 1e-4f);
}

TEST_F(UtilScreenTest, OrthographicSizeReachesActiveChildCameras) {
    engine::Camera* main = MainCamera({}, 5.0f);
    engine::GameObject* childObject = engine::GameObject::Create("UI Camera");
    childObject->transform()->SetParent(main->transform(), false);
    auto* child = childObject->AddComponent<engine::Camera>();
    // With false the child keeps its size; with true it takes the same size as its parent.
    Util::SetCameraOrthographicSize(main, 3.0f, false);
    EXPECT_EQ(child->orthographicSize(), 5.0f);
    Util::SetCameraOrthographicSize(main, 4.0f, true);
    EXPECT_EQ(main->orthographicSize(), 4.0f);
    EXPECT_EQ(child->orthographicSize(), 4.0f);
}

TEST_F(UtilScreenTest, UiParentDepthComesFromTheNearestGraphicElseTheCanvas) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>()->SetSortingOrder(12);
    engine::GameObject* panel = engine::GameObject::Create("panel");
    panel->transform()->SetParent(canvas->transform(), false);
    engine::GameObject* icon = engine::GameObject::Create("icon");
    icon->transform()->SetParent(panel->transform(), false);
    // Neither the icon nor the panel has a graphic yet, so the search goes up to the canvas and
    // takes its sorting order.
    EXPECT_EQ(Util::GetUIParentDepth(icon->transform()), 12);
    panel->AddComponent<engine::Image>()->SetDepth(7);
    EXPECT_EQ(Util::GetUIParentDepth(icon->transform()), 7);
    // With no graphic and no canvas above, the depth is 0.
    EXPECT_EQ(Util::GetUIParentDepth(engine::GameObject::Create("loose")->transform()), 0);
}

TEST_F(UtilScreenTest, TextureMemoryIsCountedInWholeKilobytes) {
    engine::Texture2D big(1024, 1024);
    engine::Texture2D small(10, 10);  // 400 bytes: no whole kilobyte
    // 1024 * 1024 pixels of 4 bytes are 4096 KB, so 4 MB.
    EXPECT_FLOAT_EQ(Extension::GetMB(&big), 4.0f);
    EXPECT_FLOAT_EQ(Extension::GetMB(&small), 0.0f);
    // Bytes are added up before cutting to kilobytes; cutting each texture first would lose all
    // three small ones.
    const engine::Texture* both[] = {&big, &small, &small, &small};  // 1200 bytes more: one kilobyte
    EXPECT_FLOAT_EQ(Extension::GetMB(both), 4.0f + 1.0f / 1024.0f);
    // Must exist before the log calls to catch them.
    engine::LogCapture log;
    Extension::LogMemorySize(&big);
    Extension::LogMemorySize(both);
    EXPECT_TRUE(log.Contains("Texture size: 4.00 MB"));
    EXPECT_TRUE(log.Contains("Textures size: 4.00 MB"));
}

}  // namespace
