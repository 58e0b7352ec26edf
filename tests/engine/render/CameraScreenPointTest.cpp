/*
 * Checks how an orthographic camera turns screen pixels into rays and world points, comparing them
 * with hand-worked positions for a camera placed off the origin. The screen size is set before the
 * conversions, because the visible width follows from it while the height stays at twice the
 * orthographic size.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/RuntimeFixture.h"

namespace engine {
namespace {

class CameraScreenPointTest : public testing_support::RuntimeFixture {};

TEST_F(CameraScreenPointTest, ScreenPointsMapOntoTheOrthographicView) {
    Screen::SetSize(1920, 1080);
    GameObject* go = GameObject::Create("Main Camera");
    go->transform()->SetPosition({2.0f, 1.0f, -10.0f});
    auto* camera = go->AddComponent<Camera>();
    camera->SetOrthographicSize(3.6f);

    struct Case {
        float sx, sy;
        float wx, wy;
    };
    const Case cases[] = {
        {960.0f, 540.0f, 2.0f, 1.0f},      // centre
        {0.0f, 0.0f, -4.4f, -2.6f},        // bottom-left: 3.6 x 16/9 = 6.4 to the side
        {1920.0f, 1080.0f, 8.4f, 4.6f},    // top-right
        {480.0f, 810.0f, -1.2f, 2.8f},
    };
    for (const Case& c : cases) {
        const Ray ray = camera->ScreenPointToRay({c.sx, c.sy});
        EXPECT_NEAR(ray.origin.x, c.wx, 1e-4f) << c.sx << ", " << c.sy;
        EXPECT_NEAR(ray.origin.y, c.wy, 1e-4f) << c.sx << ", " << c.sy;
        EXPECT_GT(ray.direction.z, 0.0f) << "into the scene";
    }

    Screen::SetSize(2340, 1080);  // a wider phone sees more to the sides
    // Half the view is now 3.6 x 2340/1080 = 7.8 wide, so the left edge is at 2 - 7.8 = -5.8. The
    // z of 10 is a distance in front of the camera at -10, which gives world z 0 below.
    EXPECT_NEAR(camera->ScreenToWorldPoint({0.0f, 540.0f, 10.0f}).x, 2.0f - 3.6f * 2340.0f / 1080.0f, 1e-4f);
    EXPECT_NEAR(camera->ScreenToWorldPoint({0.0f, 540.0f, 10.0f}).z, 0.0f, 1e-5f);
}

}  // namespace
}  // namespace engine
