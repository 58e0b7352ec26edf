/*
 * Checks the seeded generator and the shared one behind the static calls. Repeatability and ranges
 * are tested with fixed seeds and many draws. Where exact results matter, a scripted source
 * replaces the shared one for the length of a block, hands out listed numbers and records the
 * bounds asked for, which are inspected afterwards.
 */
#include "engine/base/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>

#include "support/ScriptedRandom.h"

namespace {

using engine::Random;
using engine::XorShiftRandom;

TEST(Random, SameSeedSameDraws) {
    XorShiftRandom a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const int x = a.Range(0, 1000);
        EXPECT_EQ(x, b.Range(0, 1000));
        // One difference in a hundred draws is enough, since two seeds may agree on single values.
        differs |= x != c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(Random, IntegerBounds) {
    struct Case {
        int min, max;
        std::set<int> expected;  // every value the draw may give, all of them reached
    };
    const Case cases[] = {
        {0, 3, {0, 1, 2}},        // upper bound excluded
        {-2, 1, {-2, -1, 0}},
        {7, 7, {7}},              // empty range gives its bound
        {5, 2, {3, 4, 5}},        // mirrored: the lower number is the excluded end
        {0, 1, {0}},
    };
    XorShiftRandom rng(7);
    for (const Case& c : cases) {
        std::set<int> seen;
        // With 2000 draws over at most three values a missing one is practically ruled out, and
        // the fixed seed keeps the outcome the same on every run.
        for (int i = 0; i < 2000; ++i) seen.insert(rng.Range(c.min, c.max));
        EXPECT_EQ(seen, c.expected) << c.min << ", " << c.max;
    }
    for (int i = 0; i < 1000; ++i) {
        // The distance between these bounds does not fit an int, so a plain max - min would
        // overflow.
        const int wide = rng.Range(INT_MIN, INT_MAX);
        EXPECT_LT(wide, INT_MAX);
        const int mirrored = rng.Range(INT_MAX, INT_MIN);
        EXPECT_GT(mirrored, INT_MIN);
    }
}

TEST(Random, FloatDrawsStayInsideClosedRange) {
    XorShiftRandom rng(11);
    EXPECT_EQ(rng.Range(2.5f, 2.5f), 2.5f);
    for (int i = 0; i < 10000; ++i) {
        // Unlike the integer draw, the upper bound may be returned here.
        const float r = rng.Range(0.1f, 0.3f);
        EXPECT_TRUE(r >= 0.1f && r <= 0.3f) << r;
        const float m = rng.Range(1.0f, -1.0f);
        EXPECT_TRUE(m >= -1.0f && m <= 1.0f) << m;
    }
}

TEST(Random, SharedGeneratorIsSeedableAndInjectable) {
    Random::InitState(5);
    const int first = Random::Range(0, 1 << 30);
    Random::InitState(5);
    EXPECT_EQ(Random::Range(0, 1 << 30), first);

    testing_support::ScriptedRandom scripted;
    // Integer and float draws take from separate lists, so the 4 answers the first call and the
    // floats the next two.
    scripted.Ints({4}).Floats({1.0f, 0.25f});
    {
        testing_support::ScopedSharedRandom scope(scripted);
        EXPECT_EQ(Random::Range(0, 10), 4);
        EXPECT_EQ(Random::value(), 1.0f);
        // The scripted number comes back as it stands; scaled to the range it would have been 0.5.
        EXPECT_EQ(Random::Range(0.0f, 2.0f), 0.25f);
    }
    ASSERT_EQ(scripted.Count(), 3u);
    EXPECT_EQ(scripted.Draws()[1].kind, testing_support::ScriptedRandom::Kind::Float);
    EXPECT_EQ(scripted.Draws()[1].max, 1.0);  // value() is one draw over [0, 1]
    // The scripted source is a local variable, so the shared generator must have let go of it when
    // the block ended.
    EXPECT_EQ(&Random::Source() == &scripted, false);
}

TEST(Random, PointsInsideTheUnitCircleAndSphere) {
    testing_support::ScriptedRandom scripted;
    // The circle takes an angle and then a radius draw: 0 and 1 give (1, 0). The sphere takes z,
    // an angle and a radius draw: 1, 0, 1 give the north pole, and -1, 3, 0.125 give z = -1 * 0.5.
    scripted.Floats({0.0f, 1.0f, 1.0f, 0.0f, 1.0f, -1.0f, 3.0f, 0.125f});
    {
        testing_support::ScopedSharedRandom scope(scripted);
        const engine::Vector2 edge = Random::insideUnitCircle();
        EXPECT_FLOAT_EQ(edge.x, 1.0f);
        EXPECT_FLOAT_EQ(edge.y, 0.0f);
        const engine::Vector3 pole = Random::insideUnitSphere();
        EXPECT_FLOAT_EQ(pole.z, 1.0f);
        EXPECT_NEAR(pole.x, 0.0f, 1e-6f);
        const engine::Vector3 inner = Random::insideUnitSphere();
        EXPECT_NEAR(inner.z, -0.5f, 1e-6f);  // the cube root of 1/8 scales the south pole
    }
    ASSERT_EQ(scripted.Count(), 8u);  // two draws per circle point, three per sphere point
    EXPECT_EQ(scripted.Draws()[0].min, 0.0);
    EXPECT_EQ(scripted.Draws()[2].min, -1.0);
    EXPECT_EQ(scripted.Draws()[4].max, 1.0);

    Random::InitState(9);
    float farthest = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        const float circle = Random::insideUnitCircle().magnitude();
        const float ball = Random::insideUnitSphere().magnitude();
        EXPECT_LE(circle, 1.0f + 1e-6f);
        EXPECT_LE(ball, 1.0f + 1e-6f);
        // Taking the smaller of the two means that some single round must put both points beyond
        // 0.9, so neither shape may keep its points near the centre.
        farthest = std::max(farthest, std::min(circle, ball));
    }
    EXPECT_GT(farthest, 0.9f);
}

}  // namespace
