// The lobby camera: its size and bounds per screen shape, the bound rule, and a drag.

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "support/MainCamera.h"
#include "support/RuntimeFixture.h"
#include "world/CameraTouchMove.h"

namespace {

// Checks the lobby camera through one component added to a camera of size 3.6. Its static set-up
// call fits the camera's size and movement bounds to the screen shape, its bound rule limits a
// wanted position, and posted touches then drag the camera within those bounds. The screen size is
// shared by the whole process, so the tear-down puts 1280 by 720 back.
class CameraTouchMoveTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        camera = testing_support::MakeMainCamera(3.6f);
    }
    void TearDown() override {
        engine::Screen::SetSize(1280, 720);
        RuntimeFixture::TearDown();
    }
    engine::Camera* camera = nullptr;
};

TEST_F(CameraTouchMoveTest, ScreenShapeSetsTheSizeAndTheAreaBounds) {
    struct Case {
        const char* name;
        int w;
        int h;
        float size;
        float maxX;
        float maxY;
    };
    // The half width is the size times the aspect: 3.6 * 16/9 = 6.4, which leaves 7.5 - 6.4 = 1.1
    // of travel each way.
    const Case cases[] = {
        {"16:9 keeps the template size", 1280, 720, 3.6f, 7.5f - 6.4f, 0.4f},
        {"19.5:9 sees 14.4 units across", 2340, 1080, 3.3231f, 0.3f, 4.0f - 3.3231f},
        {"4:3 grows, at most 4", 1024, 768, 4.0f, 7.5f - 4.0f * 4.0f / 3.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Screen::SetSize(c.w, c.h);
        // InitMinMax changes the size, so without this line a case would start from the size the
        // last one left.
        camera->SetOrthographicSize(3.6f);
        CameraTouchMove* move = camera->gameObject()->GetComponent<CameraTouchMove>();
        if (move == nullptr) move = camera->gameObject()->AddComponent<CameraTouchMove>();
        CameraTouchMove::InitMinMax();
        EXPECT_NEAR(camera->orthographicSize(), c.size, 1e-3f);
        EXPECT_NEAR(move->Max.x, c.maxX, 1e-3f);
        EXPECT_NEAR(move->Min.x, -c.maxX, 1e-3f);
        EXPECT_NEAR(move->Max.y, c.maxY, 1e-3f);
    }
}

TEST_F(CameraTouchMoveTest, BoundsClampEachAxisAndFreeAnEqualOne) {
    CameraTouchMove* move = camera->gameObject()->AddComponent<CameraTouchMove>();
    move->Offset = {0.0f, 0.0f, -10.0f};
    move->Min = {-1.0f, 2.0f, 0.0f};
    move->Max = {1.0f, 2.0f, 0.0f};
    // Equal bounds that are not zero leave y free, so 7 passes through; z comes from Offset, not
    // from the argument.
    EXPECT_EQ(move->CheckMinMax({5.0f, 7.0f, 3.0f}), engine::Vector3(1.0f, 7.0f, -10.0f));
    EXPECT_EQ(move->CheckMinMax({-5.0f, -7.0f, 3.0f}), engine::Vector3(-1.0f, -7.0f, -10.0f));
    // Equal bounds at zero pin the axis instead, as on the 4:3 screen, where maxY is 0.
    move->Min.y = move->Max.y = 0.0f;
    EXPECT_EQ(move->CheckMinMax({0.5f, 7.0f, 0.0f}), engine::Vector3(0.5f, 0.0f, -10.0f));
}

TEST_F(CameraTouchMoveTest, DragMovesTheCameraAgainstTheFingerInsideTheArea) {
    CameraTouchMove* move = camera->gameObject()->AddComponent<CameraTouchMove>();
    move->Offset = {0.0f, 0.0f, -10.0f};
    move->xSmooth = 1000.0f;
    move->ResetCamera();  // 16:9: x within +-1.1
    engine::Input::PostTouchDown(0, {640.0f, 360.0f});
    Frames(1);
    EXPECT_TRUE(move->IsTouch);
    // 720 pixels show 7.2 units, so 50 pixels are 0.5 units.
    engine::Input::PostTouchMove(0, {690.0f, 360.0f});  // half a unit to the right
    Frames(1);
    EXPECT_NEAR(camera->transform()->position().x, -0.5f, 1e-3f);
    engine::Input::PostTouchMove(0, {1200.0f, 360.0f});
    Frames(3);
    EXPECT_NEAR(camera->transform()->position().x, -1.1f, 1e-3f) << "held inside the area";
    engine::Input::PostTouchUp(0, {1200.0f, 360.0f});
    Frames(2);
    EXPECT_FALSE(move->IsTouch);
}

}  // namespace
