/*
 * Checks the turning speed and axis of the spinner, and that a stopped clock or a cleared flag
 * halts it.
 */
#include "core/RotateObject.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "support/RuntimeFixture.h"

namespace {

class RotateObjectTest : public testing_support::RuntimeFixture {};

TEST_F(RotateObjectTest, TurnsSevenDegreesASecondOfGameTimeAboutItsOwnVerticalAxis) {
    engine::GameObject* go = engine::GameObject::Create("spinner");
    go->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});  // its own vertical now lies along world x
    auto* spinner = go->AddComponent<RotateObject>();
    Frames(60);
    EXPECT_NEAR(go->transform()->up().x, -1.0f, 1e-4f) << "the axis itself does not move";
    const engine::Vector3 forward = go->transform()->forward();
    // Forward starts level and at right angles to the axis, so after a turn by an angle its height
    // is the sine of that angle. The arcsine, converted to degrees, gives 7 after 60 frames, or
    // one second.
    EXPECT_NEAR(std::asin(std::fabs(forward.y)) * 57.2957795f, 7.0f, 0.05f);

    engine::Time::SetTimeScale(0.0f);
    Frames(30);
    EXPECT_NEAR(go->transform()->forward().y, forward.y, 1e-6f) << "stands while paused";
    engine::Time::SetTimeScale(1.0f);
    spinner->rotate = false;
    Frames(30);
    EXPECT_NEAR(go->transform()->forward().y, forward.y, 1e-6f);
}

}  // namespace
