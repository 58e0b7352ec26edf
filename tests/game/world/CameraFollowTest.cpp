// The stage camera and its shake over a 1280 x 720 screen whose camera sees 12.8 x 7.2 world units: the
// follow rate, and the bounds a map's camera rectangle gives (normal, narrow, exact fit).

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Rect.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "support/MainCamera.h"
#include "support/RuntimeFixture.h"
#include "engine/runtime/Time.h"
#include "world/CameraEffector.h"
#include "world/CameraFollow.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Drives the camera through simulated frames and compares its position with values worked out by
// hand. SetUp puts the follower on the main camera's own object, so a move by the follower, a
// bound or a shake shows up on a single shared transform. The follow and bounds tests set a target
// or a map size and then read the position or the limits. The shake tests add an effector to the
// same object and measure how far it strays from a resting point.
class CameraFollowTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // Half the view's height; at 16:9 the half width is 3.6 x 16 / 9 = 6.4, and the bounds
        // expected below are built from these two numbers.
        camera = testing_support::MakeMainCamera(3.6f);
        follow = camera->gameObject()->AddComponent<CameraFollow>();
        follow->Offset = {0.0f, 0.0f, -10.0f};
        player = GameObject::Create("player")->transform();
        Frames(1);
    }

    // Leaves z out, so a test that cares about depth has to check it separately.
    void ExpectAt(float x, float y) const {
        EXPECT_NEAR(follow->transform()->position().x, x, 1e-4f);
        EXPECT_NEAR(follow->transform()->position().y, y, 1e-4f);
    }

    engine::Camera* camera = nullptr;
    CameraFollow* follow = nullptr;
    engine::Transform* player = nullptr;
};

TEST_F(CameraFollowTest, FollowClosesAShareOfTheDistancePerFrameAndJumpsWhenSlow) {
    ASSERT_NEAR(camera->aspect(), 16.0f / 9.0f, 1e-4f) << "the fixture expects a 16:9 screen";
    EXPECT_EQ(follow->MyState, CameraFollow::State::Track);
    player->SetPosition({12.0f, 0.0f, 0.0f});
    follow->SetPlayer(player, false);
    Frames(1, 1.0f / 60.0f);
    ExpectAt(1.0f, 0.0f);  // 5 x 1/60 = 1/12 of 12
    EXPECT_NEAR(follow->transform()->position().z, -10.0f, 1e-4f);

    // At 0.2 s the share is 5 x 0.2 = 1, so the remaining 11 units are covered in one frame.
    Frames(1, 0.2f);
    ExpectAt(12.0f, 0.0f);

    follow->ResetCamera({3.0f, 1.0f, -10.0f});
    player->SetPosition({-5.0f, 0.0f, 0.0f});
    Frames(3);
    ExpectAt(3.0f, 1.0f);  // None stands still

    // Reaches the player without a frame being run, even from the state that stood still.
    CameraFollow::ForceUpdate();
    ExpectAt(-5.0f, 0.0f);
}

TEST_F(CameraFollowTest, MapRectangleBoundsTheViewAndANarrowAxisHoldsItsCentre) {
    follow->xSmooth = 1000.0f;  // one step reaches the target
    struct Case {
        const char* name;
        engine::Rect rect;
        Vector3 target;
        float x;
        float y;
    };
    // The wide map spans -20 to 20 by -10 to 10, which leaves the centre 20 - 6.4 = 13.6 and 10 -
    // 3.6 = 6.4. A 10 x 4 map is smaller than the view, so the target is ignored in favour of 2 +
    // 5 = 7 and 1 + 2 = 3.
    const Case cases[] = {
        {"inside a wide map", {-20, -10, 40, 20}, {5, 2, 0}, 5, 2},
        {"past the right and top", {-20, -10, 40, 20}, {30, 30, 0}, 13.6f, 6.4f},
        {"past the left and bottom", {-20, -10, 40, 20}, {-30, -30, 0}, -13.6f, -6.4f},
        {"narrower and lower than the view", {2, 1, 10, 4}, {30, -30, 0}, 7, 3},
        {"narrow only across", {2, -10, 10, 20}, {-30, 2, 0}, 7, 2},
        {"exactly one view: free", {0, 0, 12.8f, 7.2f}, {30, -5, 0}, 30, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bounds must be in place before the step, which starts from wherever the previous
        // case left the camera.
        CameraFollow::UpdateMinMax(c.rect);
        follow->SetPos(c.target);
        ExpectAt(c.x, c.y);
        // a second step stays put: no flicker between the bounds
        follow->transform()->SetPosition(follow->CalPos(c.target));
        ExpectAt(c.x, c.y);
    }
}

TEST_F(CameraFollowTest, MapSizeBoundsAreCentredOnTheOriginOrTheOffset) {
    CameraFollow::UpdateMinMax(10, 2.0f, 1.0f);  // a 20 x 10 map
    EXPECT_NEAR(follow->Max.x, 10.0f - 6.4f, 1e-4f);
    EXPECT_NEAR(follow->Max.y, 5.0f - 3.6f, 1e-4f);
    EXPECT_NEAR(follow->Min.x, -follow->Max.x, 1e-4f);
    // The offset shifts both limits: the half ranges are 10 - 6.4 = 3.6 and 5 - 3.6 = 1.4, so x
    // starts at -2.6 and y ends at 0.4.
    CameraFollow::UpdateMinMax(20.0f, 10.0f, {1.0f, -1.0f});
    EXPECT_NEAR(follow->Min.x, 1.0f - 3.6f, 1e-4f);
    EXPECT_NEAR(follow->Max.y, -1.0f + 1.4f, 1e-4f);
    EXPECT_EQ(follow->Max.z, 0.0f);
}

TEST_F(CameraFollowTest, ShakeStaysWithinItsAmountForItsDurationAndNotWhilePaused) {
    follow->xSmooth = 1000.0f;
    follow->SetPlayer(player, true);  // follow position (0, 0, -10)
    CameraEffector* effector = camera->gameObject()->AddComponent<CameraEffector>();
    auto offCentre = [&] { return (follow->transform()->position() - Vector3(0, 0, -10)).magnitude(); };

    engine::Time::SetTimeScale(0.0f);
    CameraEffector::Play(eCameraEffectType::Shake, 3.0f, 0.1f);
    Frames(10);
    EXPECT_EQ(offCentre(), 0.0f) << "a paused game does not shake";
    // The request outlasts ten paused frames with its duration intact.
    ASSERT_EQ(effector->DataList.size(), 1u);
    EXPECT_FLOAT_EQ(effector->DataList[0].Duration, 0.1f);

    engine::Time::SetTimeScale(1.0f);
    float largest = 0.0f;
    // Six frames of 1/60 s fill the 0.1 s; an amount of 3 allows 0.03 units.
    for (int frame = 0; frame < 6; ++frame) {
        Frames(1, 1.0f / 60.0f);
        EXPECT_LE(offCentre(), 0.03f + 1e-5f) << frame;
        largest = std::max(largest, offCentre());
    }
    // Without this, a camera that never moved would pass the limit above.
    EXPECT_GT(largest, 0.0f);
    Frames(4, 1.0f / 60.0f);
    EXPECT_FALSE(effector->enabled()) << "no entry left";
    EXPECT_TRUE(effector->DataList.empty());
    EXPECT_NEAR(offCentre(), 0.0f, 1e-5f);

    // Ten seconds cannot run out in one frame, so only the stop can empty the list.
    CameraEffector::Play(eCameraEffectType::Shake, 3.0f, 10.0f);
    CameraEffector::Stop();
    Frames(1);
    EXPECT_TRUE(effector->DataList.empty());
    EXPECT_FALSE(effector->enabled());
}

// With no player to follow, nothing else brings the camera back: the shake jitters about the
// place it began from, also when a second shake starts during the first or one is stopped.
TEST_F(CameraFollowTest, AShakeWithNoFollowedPlayerReturnsToWhereItBegan) {
    CameraEffector* effector = camera->gameObject()->AddComponent<CameraEffector>();
    const Vector3 start(1.5f, -2.0f, -10.0f);
    camera->transform()->SetLocalPosition(start);
    auto offStart = [&] { return (camera->transform()->localPosition() - start).magnitude(); };

    CameraEffector::Play(eCameraEffectType::Shake, 50.0f, 0.5f);
    float largest = 0.0f;
    for (int frame = 0; frame < 40; ++frame) {
        // Starts about 0.17 s into the first shake, while the camera may be displaced. Taking that
        // spot as the new origin could carry it beyond 0.5 from the start.
        if (frame == 10) CameraEffector::Play(eCameraEffectType::Shake, 50.0f, 0.5f);
        Frames(1, 1.0f / 60.0f);
        EXPECT_LE(offStart(), 0.5f + 1e-5f) << frame;
        largest = std::max(largest, offStart());
    }
    EXPECT_GT(largest, 0.0f);
    Frames(30, 1.0f / 60.0f);
    EXPECT_FALSE(effector->enabled());
    EXPECT_EQ(camera->transform()->localPosition(), start);

    CameraEffector::Play(eCameraEffectType::Shake, 50.0f, 10.0f);
    Frames(5, 1.0f / 60.0f);
    // Cuts the shake long before its 10 s are up, so the return cannot come from expiry.
    CameraEffector::Stop();
    Frames(2, 1.0f / 60.0f);
    EXPECT_FALSE(effector->enabled());
    EXPECT_EQ(camera->transform()->localPosition(), start) << "stopped, back in place";
}

}  // namespace
