#include "core/ObjectShaker.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "support/RuntimeFixture.h"
#include "support/ScriptedRandom.h"

namespace {

constexpr float kHalfPi = 1.57079632679f;

class ObjectShakerTest : public testing_support::RuntimeFixture {
protected:
    ObjectShaker* MakeShaker() {
        engine::GameObject* go = engine::GameObject::Create("shaken");
        go->transform()->SetLocalPosition({1.0f, 2.0f, 3.0f});
        return go->AddComponent<ObjectShaker>();
    }
};

TEST_F(ObjectShakerTest, ShakesWithinItsBoundsForItsDurationThenSnapsBack) {
    // each frame draws a point in the unit sphere: z, angle, radius^3
    testing_support::ScriptedRandom random;
    random.Floats({0.0f, 0.0f, 1.0f,             // (1, 0, 0): x beyond Max.x + AddX
                   0.0f, 3.0f * kHalfPi, 1.0f,   // (0, -1, 0): y below Min.y, which AddY does not widen
                   1.0f, 0.0f, 1.0f});           // (0, 0, 1): z is never clamped
    testing_support::ScopedSharedRandom shared(random);
    ObjectShaker* shaker = MakeShaker();
    // moved and enabled again: home stays where the object stood when first enabled
    shaker->transform()->SetLocalPosition({9.0f, 9.0f, 9.0f});
    shaker->SetEnabled(false);
    shaker->SetEnabled(true);
    shaker->Play(0.04f, 2.0f, 0.3f, 0.4f);

    Frames(1);
    engine::Vector3 p = shaker->transform()->localPosition();
    EXPECT_NEAR(p.x, 1.0f + 0.5f + 0.3f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    Frames(1);
    p = shaker->transform()->localPosition();
    EXPECT_NEAR(p.y, 2.0f - 0.5f, 1e-5f);
    Frames(1);
    p = shaker->transform()->localPosition();
    EXPECT_NEAR(p.z, 3.0f + 2.0f, 1e-5f);
    EXPECT_TRUE(shaker->Playing);

    Frames(1);  // 0.04 s are over: no draw, back home
    EXPECT_FALSE(shaker->Playing);
    EXPECT_EQ(shaker->transform()->localPosition(), engine::Vector3(1.0f, 2.0f, 3.0f));
}

TEST_F(ObjectShakerTest, StopsAndSnapsBackAsSoonAsTheGameIsPaused) {
    testing_support::ScriptedRandom random;
    random.Floats({0.0f, kHalfPi, 0.5f});
    testing_support::ScopedSharedRandom shared(random);
    ObjectShaker* shaker = MakeShaker();
    shaker->Play(5.0f, 0.3f, 0.0f, 0.0f);
    Frames(1);
    EXPECT_NE(shaker->transform()->localPosition(), engine::Vector3(1.0f, 2.0f, 3.0f));

    engine::Time::SetTimeScale(0.0f);
    Frames(1);
    EXPECT_FALSE(shaker->Playing);
    EXPECT_EQ(shaker->transform()->localPosition(), engine::Vector3(1.0f, 2.0f, 3.0f));
}

}  // namespace
