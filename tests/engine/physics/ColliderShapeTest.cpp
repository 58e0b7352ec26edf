// The pair test of two circles without Box2D's general distance routine must say what
// b2TestOverlap says for every pair, to the last bit of the distance, and so must the test of
// two shapes, whichever way it takes through their pieces: a contact that came a step earlier
// or later would change the game.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include <box2d/b2_collision.h>

#include "engine/base/Mathf.h"
#include "engine/base/Random.h"
#include "engine/physics/ColliderShape.h"

namespace physics_test {
namespace {

using engine::ColliderShape;
using engine::LinearMap2;
using engine::ShapeBuilder;
using engine::Vector2;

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


// Some piece of a against some piece of b, every pair through b2TestOverlap.
bool AnyPiecesOverlap(const ColliderShape& a, const ColliderShape& b) {
    bool overlap = false;
    a.ForEachPiece([&](const b2Shape& pa) {
        b.ForEachPiece([&](const b2Shape& pb) { overlap = overlap || b2TestOverlap(&pa, 0, &pb, 0, a.xf, b.xf); });
    });
    return overlap;
}

struct ShapeCase {
    const char* name;
    void (*build)(ShapeBuilder&);
    LinearMap2 map;
};

LinearMap2 Turned(float degrees, float scale = 1.0f) {
    const float c = std::cos(degrees * engine::Mathf::Deg2Rad) * scale;
    const float s = std::sin(degrees * engine::Mathf::Deg2Rad) * scale;
    return LinearMap2{{c, s}, {-s, c}};
}

ColliderShape Built(const ShapeCase& c, const b2Vec2& at) {
    ColliderShape shape;
    ShapeBuilder builder(c.map, shape);
    c.build(builder);
    shape.Built();
    shape.PlaceAt(at);
    return shape;
}

TEST(ColliderShapeTest, ShapesOverlapExactlyWhereSomePairOfTheirPiecesDoes) {
    // characters' capsules and boxes, a polygon of several pieces, and shots: one circle
    // (which takes its own way through the other's pieces) or a small capsule
    const std::vector<ShapeCase> shapes = {
        {"standing capsule", [](ShapeBuilder& b) { b.VerticalCapsule({0.0f, 0.6f}, 0.3f, 1.2f); }, {}},
        {"lying capsule, turned and scaled",
         [](ShapeBuilder& b) { b.HorizontalCapsule({0.1f, 0.0f}, 0.25f, 1.4f); }, Turned(33.0f, 1.3f)},
        {"mirrored box", [](ShapeBuilder& b) { b.Box({0.2f, -0.1f}, {0.9f, 0.5f}); },
         LinearMap2{{-1.0f, 0.0f}, {0.0f, 1.0f}}},
        {"concave polygon and a circle",
         [](ShapeBuilder& b) {
             b.Polygon({{0.0f, 0.0f}, {1.0f, 0.0f}, {1.0f, 0.3f}, {0.3f, 0.3f}, {0.3f, 1.0f}, {0.0f, 1.0f}});
             b.Circle({0.8f, 0.8f}, 0.15f);
         },
         Turned(-71.0f)},
        {"shot", [](ShapeBuilder& b) { b.Circle({0.0f, 0.0f}, 0.12f); }, {}},
        {"shot off its centre, turned", [](ShapeBuilder& b) { b.Circle({0.05f, -0.02f}, 0.2f); }, Turned(140.0f)},
        {"long shot", [](ShapeBuilder& b) { b.HorizontalCapsule({0.0f, 0.0f}, 0.08f, 0.5f); }, Turned(15.0f)},
    };
    const float inf = std::numeric_limits<float>::infinity();
    engine::XorShiftRandom random(9u);
    int overlapping = 0, apart = 0;
    const auto expectSame = [&](const ShapeCase& ca, const b2Vec2& at, const ShapeCase& cb, const b2Vec2& atB) {
        const ColliderShape a = Built(ca, at);
        const ColliderShape b = Built(cb, atB);
        const bool expected = AnyPiecesOverlap(a, b);
        ASSERT_EQ(a.Overlaps(b), expected)
            << ca.name << " against " << cb.name << " at (" << atB.x << ", " << atB.y << ")";
        ++(expected ? overlapping : apart);
    };
    // near the origin, where a float step is far below the touching tolerance, and where the
    // stage stands
    for (const b2Vec2& at : {b2Vec2(0.75f, -0.4f), b2Vec2(35.3f, 11.6f)}) {
        for (const ShapeCase& ca : shapes) {
            for (const ShapeCase& cb : shapes) {
                // scattered over the boxes' reach
                const b2AABB reach = Built(ca, at).box;
                for (int k = 0; k < 400; ++k) {
                    const b2Vec2 atB(random.Range(reach.lowerBound.x - 0.6f, reach.upperBound.x + 0.6f),
                                     random.Range(reach.lowerBound.y - 0.6f, reach.upperBound.y + 0.6f));
                    expectSame(ca, at, cb, atB);
                }
                // and through the touching edge from 32 sides (along the axes too, where boxes and
                // circles touch together), a float step at a time: the edge found by halving the
                // distance from where they overlap to where they are apart
                const b2Vec2 middle = 0.5f * (reach.lowerBound + reach.upperBound);
                for (int side = 0; side < 32; ++side) {
                    const float off = side % 2 == 0 ? 0.0f : 0.1f;
                    const float angle = static_cast<float>(side / 2) * 22.5f * engine::Mathf::Deg2Rad + off;
                    const b2Vec2 direction(std::cos(angle), std::sin(angle));
                    const auto overlapsAt = [&](float d) {
                        return AnyPiecesOverlap(Built(ca, at), Built(cb, middle + d * direction));
                    };
                    float in = 0.0f, out = 4.0f;
                    if (!overlapsAt(in) || overlapsAt(out)) continue;
                    for (int k = 0; k < 40; ++k) {
                        const float half = 0.5f * (in + out);
                        (overlapsAt(half) ? in : out) = half;
                    }
                    float d = in;
                    for (int k = 0; k < 100; ++k) d = std::nextafter(d, 0.0f);
                    for (int k = 0; k < 200; ++k, d = std::nextafter(d, inf)) {
                        expectSame(ca, at, cb, middle + d * direction);
                    }
                }
            }
        }
    }
    // both answers came up plenty of times: the edges were crossed, not missed
    EXPECT_GT(overlapping, 10000);
    EXPECT_GT(apart, 10000);
}

}  // namespace
}  // namespace physics_test
