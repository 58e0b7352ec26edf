// The pair test of two circles without Box2D's general distance routine must say what
// b2TestOverlap says for every pair, to the last bit of the distance: a contact that came a
// step earlier or later would change the game.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include <box2d/b2_collision.h>

#include "engine/base/Random.h"
#include "engine/physics/ColliderShape.h"

namespace physics_test {
namespace {

using engine::ColliderShape;

struct CirclePair {
    b2Vec2 centerA, centerB;  // the pieces' centres in their colliders
    float radiusA, radiusB;
    b2Vec2 atA, atB;  // where the colliders stand
    float turnA = 0.0f, turnB = 0.0f;
};

b2CircleShape Circle(const b2Vec2& center, float radius) {
    b2CircleShape circle;
    circle.m_p = center;
    circle.m_radius = radius;
    return circle;
}

// both ways round, as the world may hand the pair either way
void ExpectSameAsBox2D(const CirclePair& c, int& overlapping, int& apart) {
    const b2CircleShape a = Circle(c.centerA, c.radiusA);
    const b2CircleShape b = Circle(c.centerB, c.radiusB);
    const b2Transform xfA(c.atA, b2Rot(c.turnA));
    const b2Transform xfB(c.atB, b2Rot(c.turnB));
    const bool expected = b2TestOverlap(&a, 0, &b, 0, xfA, xfB);
    ASSERT_EQ(ColliderShape::CirclesOverlap(a, xfA, b, xfB), expected)
        << "A at (" << c.atA.x << ", " << c.atA.y << ") r " << c.radiusA << ", B at (" << c.atB.x << ", " << c.atB.y
        << ") r " << c.radiusB;
    ASSERT_EQ(ColliderShape::CirclesOverlap(b, xfB, a, xfA), b2TestOverlap(&b, 0, &a, 0, xfB, xfA));
    ++(expected ? overlapping : apart);
}

TEST(ColliderShapeTest, CirclesOverlapExactlyWhereBox2DSaysSoAcrossTheTouchingEdge) {
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // shots against characters' caps where the stage stands, at its far ends, at zero and far out
    const std::vector<CirclePair> bases = {
        {{0.0f, 0.0f}, {0.0f, 0.2f}, 0.15f, 0.4f, {3.7f, 5.1f}, {4.0f, 5.0f}},
        {{0.0f, 0.0f}, {0.0f, -0.2f}, 0.1f, 0.4f, {35.9f, 11.95f}, {35.3f, 11.6f}},
        {{0.01f, -0.02f}, {0.0f, 0.0f}, 0.2f, 0.2f, {0.0f, 0.0f}, {0.3f, 0.0f}},
        {{0.0f, 0.0f}, {0.0f, 0.0f}, 1e-3f, 2.5f, {-1200.5f, 77.25f}, {-1198.0f, 77.0f}},
        {{0.0f, 0.0f}, {0.0f, 0.0f}, 0.5f, 0.5f, {1.0e6f, -3.0e5f}, {1.0e6f + 0.7f, -3.0e5f}},
        {{0.0f, 0.0f}, {0.0f, 0.0f}, 3e-7f, 2e-7f, {1.0f, 1.0f}, {1.0f, 1.0f}},
        // turned colliders: the centres go through the rotation as Box2D turns them
        {{0.3f, 0.1f}, {0.0f, 0.25f}, 0.2f, 0.3f, {2.0f, 2.0f}, {2.4f, 2.5f}, 0.7f, -2.1f},
    };
    engine::XorShiftRandom random(77u);
    int overlapping = 0, apart = 0;
    for (const CirclePair& base : bases) {
        // B slid along the line of centres, through the touching distance and ten epsilons
        // around it, one float step at a time, and in coarser strides further out
        const b2Vec2 from = b2Mul(b2Transform(base.atA, b2Rot(base.turnA)), base.centerA);
        b2Vec2 axis = base.atB - base.atA;
        if (axis.LengthSquared() == 0.0f) axis.Set(1.0f, 0.0f);
        axis.Normalize();
        const b2Vec2 offsetB = b2Mul(b2Rot(base.turnB), base.centerB);
        const float touching = base.radiusA + base.radiusB;
        for (float scale : {1.0f, 64.0f, 4096.0f}) {
            float along = touching;
            for (int k = 0; k < 600; ++k) along = std::nextafter(along, 0.0f);
            for (int k = 0; k < 1200; ++k) {
                CirclePair c = base;
                c.atB = from + along * axis - offsetB;
                ExpectSameAsBox2D(c, overlapping, apart);
                for (int s = 0; s < static_cast<int>(scale); ++s) along = std::nextafter(along, inf);
            }
        }
        // and scattered around it in both coordinates
        for (int k = 0; k < 2000; ++k) {
            CirclePair c = base;
            const float jitter = touching * 1e-4f;
            c.atB = from + touching * axis - offsetB + b2Vec2(random.Range(-jitter, jitter), random.Range(-jitter, jitter));
            ExpectSameAsBox2D(c, overlapping, apart);
        }
    }
    // coincident centres, a zero radius, signed zeros and values that are not finite
    const std::vector<CirclePair> odd = {
        {{0.0f, 0.0f}, {0.0f, 0.0f}, 0.3f, 0.3f, {5.0f, 5.0f}, {5.0f, 5.0f}},
        {{0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, 0.0f, {5.0f, 5.0f}, {5.0f, 5.0f}},
        {{0.0f, 0.0f}, {0.0f, 0.0f}, 0.0f, 0.0f, {5.0f, 5.0f}, {5.0f + 1e-6f, 5.0f}},
        {{-0.0f, 0.0f}, {0.0f, -0.0f}, 0.1f, 0.1f, {-0.0f, -0.0f}, {0.2f, -0.0f}},
        {{0.0f, 0.0f}, {0.0f, 0.0f}, 0.1f, 0.1f, {inf, 0.0f}, {inf, 0.0f}},
        {{0.0f, 0.0f}, {0.0f, 0.0f}, 0.1f, 0.1f, {inf, 0.0f}, {0.0f, 0.0f}},
        {{0.0f, 0.0f}, {0.0f, 0.0f}, inf, 0.1f, {0.0f, 0.0f}, {1.0e30f, 0.0f}},
        {{0.0f, 0.0f}, {0.0f, 0.0f}, 0.1f, 0.1f, {nan, 0.0f}, {0.0f, 0.0f}},
        {{0.0f, nan}, {0.0f, 0.0f}, 0.1f, 0.1f, {0.0f, 0.0f}, {0.0f, 0.0f}},
        {{0.0f, 0.0f}, {0.0f, 0.0f}, nan, 0.1f, {0.0f, 0.0f}, {0.0f, 0.0f}},
        {{0.0f, 0.0f}, {0.0f, 0.0f}, 0.1f, 0.1f, {3.0e19f, 0.0f}, {-3.0e19f, 0.0f}},
        {{0.0f, 0.0f}, {0.0f, 0.0f}, 1e-38f, 1e-38f, {0.0f, 0.0f}, {1e-45f, 0.0f}},
    };
    for (const CirclePair& c : odd) ExpectSameAsBox2D(c, overlapping, apart);
    // both answers came up plenty of times: the edge was crossed, not missed
    EXPECT_GT(overlapping, 5000);
    EXPECT_GT(apart, 5000);
}

}  // namespace
}  // namespace physics_test
