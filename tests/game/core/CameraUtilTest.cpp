/*
 * Checks that the helper sizes and moves the camera tagged MainCamera, and that without such a
 * camera its reads give zero and its writes are dropped. Each test creates its own camera object
 * first, because the helper is given none and has to find it by tag.
 */
#include "core/CameraUtil.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "support/RuntimeFixture.h"

namespace {

class CameraUtilTest : public testing_support::RuntimeFixture {};

TEST_F(CameraUtilTest, NarrowScreensSeeMoreHeightSoTheWidthStaysThatOfSixteenByNine) {
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    go->SetTag("MainCamera");
    go->AddComponent<engine::Camera>();
    struct Case {
        float aspect;
        float size;
    };
    // Below 16:9 the size is 3.6 * (16/9) / aspect: 4:3 gives 4.8 and a square screen 6.4. From
    // 16:9 upwards it stays 3.6.
    const Case cases[] = {{4.0f / 3.0f, 4.8f}, {2.0f, 3.6f}, {16.0f / 9.0f, 3.6f}, {1.0f, 6.4f}};
    for (const Case& c : cases) {
        CameraUtil::UpdateMainOrthographicSize(c.aspect);
        EXPECT_NEAR(CameraUtil::MainOrthographicSize(), c.size, 1e-5f) << c.aspect;
    }
    CameraUtil::SetMainWorldPos({1.0f, 2.0f, -10.0f});
    EXPECT_EQ(go->transform()->position(), engine::Vector3(1.0f, 2.0f, -10.0f));
    EXPECT_EQ(CameraUtil::MainWorldPos(), engine::Vector3(1.0f, 2.0f, -10.0f));
}

TEST_F(CameraUtilTest, WithoutAMainCameraReadsAreZeroAndWritesDoNothing) {
    engine::GameObject::Create("Other")->AddComponent<engine::Camera>();  // not tagged MainCamera
    CameraUtil::UpdateMainOrthographicSize(1.0f);
    CameraUtil::SetMainWorldPos({1.0f, 1.0f, 1.0f});
    EXPECT_EQ(CameraUtil::MainOrthographicSize(), 0.0f);
    EXPECT_EQ(CameraUtil::MainWorldPos(), engine::Vector3::zero());
}

}  // namespace
