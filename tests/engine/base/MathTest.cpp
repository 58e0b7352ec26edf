/*
 * Checks the scalar helpers and the quaternion, vector, rectangle, bounds and colour types. Most
 * cases compare with values worked out by hand, with a tolerance where an angle has been through
 * trigonometry. Integer rounding and the turn about z are instead held against a slower
 * calculation made in the test itself, the latter bit for bit.
 */
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/base/Bounds.h"
#include "engine/base/Color.h"
#include "engine/base/Color32.h"
#include "engine/base/Mathf.h"
#include "engine/base/Quaternion.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

namespace engine {
namespace {

TEST(Mathf, RoundToIntRoundsHalfToEvenAndGuardsNonFiniteValues) {
    struct Case {
        float value;
        int expected;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // The rows sit where quick methods slip: 0.49999997f plus 0.5f rounds up to 1 in float
    // arithmetic, though the answer is 0. 16777217 does not fit a float's 24 bits, so the literal
    // is already 16777216. 2147483520 is the largest float below the int limit.
    const Case cases[] = {
        {0.5f, 0},  {1.5f, 2},   {2.5f, 2},   {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2}, {2.4999f, 2}, {2.5001f, 3},
        {1e10f, 2147483647}, {-1e10f, -2147483647 - 1}, {inf, 0}, {-inf, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0}, {-std::numeric_limits<float>::quiet_NaN(), 0},
        {-0.0f, 0}, {0.49999997f, 0}, {-0.49999997f, 0}, {1.4e-45f, 0},
        // the largest halves a float holds, and the ends of the int range
        {8388606.5f, 8388606}, {8388607.5f, 8388608}, {-8388607.5f, -8388608}, {16777217.0f, 16777216},
        {2147483520.0f, 2147483520}, {2147483648.0f, 2147483647}, {-2147483648.0f, -2147483647 - 1},
        {-2147483904.0f, -2147483647 - 1},
    };
    for (const Case& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.value), c.expected) << c.value;
    // Across the floats (every 4093rd bit pattern, both signs, NaNs and infinities among them):
    // the nearest integer with ties to even, saturated at the int range, 0 when not finite.
    auto expected = [](float value) {
        // A double holds each float exactly, and nearbyint sends ties to the even neighbour in the
        // default rounding mode.
        const double r = std::nearbyint(static_cast<double>(value));
        // Must come before the limits: infinity gives 0 and does not saturate, and casting NaN to
        // int is undefined.
        if (!std::isfinite(r)) return 0;
        if (r >= 2147483647.0) return 2147483647;
        if (r <= -2147483648.0) return -2147483647 - 1;
        return static_cast<int>(r);
    };
    int mismatches = 0;
    // The counter has 64 bits because a 32-bit one could never exceed 0xffffffff and the loop
    // would not end.
    for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += 4093) {
        const float value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
        // Only the first five mismatches are printed, but all are counted.
        if (Mathf::RoundToInt(value) != expected(value) && ++mismatches <= 5) ADD_FAILURE() << value;
    }
    EXPECT_EQ(mismatches, 0);
    // Floor goes down, not towards zero, so -0.5 gives -1.
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(0.1f), 1);
}

TEST(Mathf, ClampLerpAndApproximately) {
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(-1.0f), 0.0f);
    // The factor 2 is clamped to 1 here and so gives the end value 4; unclamped, 2 + 2 * 2 gives
    // 6.
    EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
    EXPECT_TRUE(Mathf::Approximately(0.1f + 0.2f, 0.3f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
    // Zero counts as positive.
    EXPECT_FLOAT_EQ(Mathf::Sign(0.0f), 1.0f);
    // 10 - 350 is -340, and a full turn more gives the short way of 20.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 360.0f), 359.0f);
}

// Euler angles of the shortest rotation between two x-y plane directions.
TEST(Quaternion, FromToRotationInThePlaneTurnsAboutZ) {
    struct Case {
        Vector3 from, to;
        float z;
    };
    // Angles come back in [0, 360), so a quarter turn clockwise reads 270. Opposite directions
    // leave the axis open, and the half turn is expected about z.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, 90.0f},  {{1, 0, 0}, {0, -1, 0}, 270.0f}, {{1, 0, 0}, {1, 0, 0}, 0.0f},
        {{1, 0, 0}, {1, 1, 0}, 45.0f},  {{0, 1, 0}, {-1, 0, 0}, 90.0f},  {{1, 0, 0}, {-1, 0, 0}, 180.0f},
        {{2, 0, 0}, {0, 5, 0}, 90.0f},
    };
    for (const Case& c : cases) {
        Vector3 euler = Quaternion::FromToRotation(c.from, c.to).eulerAngles();
        EXPECT_NEAR(euler.x, 0.0f, 1e-3f);
        EXPECT_NEAR(euler.y, 0.0f, 1e-3f);
        EXPECT_NEAR(euler.z, c.z, 1e-3f) << c.to.x << "," << c.to.y;
        // A rotation keeps length, so both directions are normalised; the last row has lengths 2
        // and 5.
        Vector3 turned = Quaternion::FromToRotation(c.from, c.to) * c.from.normalized();
        EXPECT_TRUE(turned == c.to.normalized());
    }
}

TEST(Quaternion, EulerRoundTripsAndComposesZThenXThenY) {
    const Vector3 angles[] = {{0, 0, 30}, {10, 20, 30}, {80, 200, 300}, {0, 90, 0}, {359, 1, 180}};
    for (const Vector3& a : angles) {
        Quaternion q = Quaternion::Euler(a);
        // Rotations are compared and not angles, because different angle triples can describe the
        // same rotation.
        EXPECT_TRUE(Quaternion::Euler(q.eulerAngles()) == q) << a.x << " " << a.y << " " << a.z;
        // The rightmost factor acts first, which gives the order z, x, y.
        Quaternion composed = Quaternion::AngleAxis(a.y, Vector3::up()) * Quaternion::AngleAxis(a.x, Vector3::right()) *
                              Quaternion::AngleAxis(a.z, Vector3::forward());
        EXPECT_TRUE(composed == q);
    }
    // A turn about z alone takes a shorter way: it must be the general composition to the
    // bit, zero signs and NaN included; x or y of -0 keep the general way.
    const float zTurns[] = {0.0f, -0.0f, 30.0f, -30.0f, 90.0f, 180.0f, -180.0f, 359.9f, 1e-40f, -1e30f,
                            std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()};
    // Compares raw bits, since == treats 0 and -0 as equal and NaN as different from itself. The
    // copy relies on the four floats lying next to each other from x on.
    auto bits = [](const Quaternion& q) {
        std::array<std::uint32_t, 4> out;
        std::memcpy(out.data(), &q.x, sizeof(out));
        return out;
    };
    for (float x : {0.0f, -0.0f}) {
        for (float z : zTurns) {
            const Quaternion general = Quaternion::AngleAxis(0.0f, Vector3::up()) *
                                       (Quaternion::AngleAxis(x, Vector3::right()) * Quaternion::AngleAxis(z, Vector3::forward()));
            EXPECT_EQ(bits(Quaternion::Euler(x, 0.0f, z)), bits(general)) << x << " " << z;
        }
    }
    Vector3 e = Quaternion::Euler(0, 0, -45).eulerAngles();
    EXPECT_NEAR(e.z, 315.0f, 1e-3f);
    // counter-clockwise for positive z
    Vector3 turned = Quaternion::Euler(0, 0, 90) * Vector3(1, 0, 0);
    EXPECT_TRUE(turned == Vector3(0, 1, 0));
}

TEST(Quaternion, LookRotationAlongAPlaneDirectionGivesTheXAngle) {
    // x angle = -asin(dir.y / |dir|), in [0, 360)
    struct Case {
        Vector3 dir;
        float x;
    };
    // For (1, 1, 0) the sine is 1 / sqrt(2), so the angle is -45, read as 315. Turning x round
    // changes nothing, as only y and the length count.
    const Case cases[] = {{{1, 1, 0}, 315.0f}, {{-1, 1, 0}, 315.0f}, {{1, -1, 0}, 45.0f}, {{1, 0, 0}, 0.0f}};
    for (const Case& c : cases) {
        EXPECT_NEAR(Quaternion::LookRotation(c.dir, Vector3::up()).eulerAngles().x, c.x, 1e-3f) << c.dir.x << "," << c.dir.y;
    }
}

TEST(Vectors, AnglesProductsAndTolerantEquality) {
    EXPECT_FLOAT_EQ(Vector3::Angle({1, 0, 0}, {0, 1, 0}), 90.0f);
    // A zero vector has no direction; the angle is then 0 and not NaN.
    EXPECT_FLOAT_EQ(Vector3::Angle({0, 0, 0}, {0, 1, 0}), 0.0f);
    EXPECT_TRUE(Vector3::Cross({1, 0, 0}, {0, 1, 0}) == Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(Vector2::SignedAngle({1, 0}, {0, -1}), -90.0f);
    // Vector equality has a tolerance: a difference of about 0.000001 passes and one of 0.001 does
    // not.
    EXPECT_TRUE(Vector3(1, 1, 0) == Vector3(1.000001f, 1, 0));
    EXPECT_FALSE(Vector3(1, 1, 0) == Vector3(1.001f, 1, 0));
    EXPECT_TRUE(Vector3(0, 0, 0).normalized() == Vector3::zero());
    // Converting to two dimensions drops z, and converting back fills in 0.
    Vector2 flat = Vector3(1, 2, 3);
    EXPECT_EQ(Vector3(flat).z, 0.0f);
}

TEST(Shapes, RectBoundsAndColours) {
    Rect r(0, 0, 2, 1);
    EXPECT_TRUE(r.Contains({0, 0}));
    // The lower edges belong to a rectangle and the upper ones do not; bounds, tested below,
    // include theirs.
    EXPECT_FALSE(r.Contains({2, 0.5f}));
    EXPECT_TRUE(r.Overlaps(Rect(1, 0.5f, 5, 5)));
    // The second vector is the full size, so the box runs from -1 to 1 and taking in x = 3 moves
    // only that side.
    Bounds b({0, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(b.Contains({1, 1, 1}));
    b.Encapsulate(Vector3(3, 0, 0));
    EXPECT_TRUE(b.max() == Vector3(3, 1, 1));

    // Channels are clamped to [0, 1] and scaled by 255: 0.5 gives 127.5, which becomes 128, while
    // -1 and 2 end at 0 and 255.
    Color32 c = Color(1.0f, 0.5f, -1.0f, 2.0f);
    EXPECT_EQ(c, Color32(255, 128, 0, 255));
    Color back = Color32(255, 0, 51, 255);
    EXPECT_FLOAT_EQ(back.b, 0.2f);
    EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 0.5f) == Color(0.5f, 0.5f, 0.5f, 1.0f));
}

}  // namespace
}  // namespace engine
