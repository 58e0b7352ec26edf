/*
 * Drives the random, weighted-pick, shuffle, curve and counter helpers with values chosen in
 * advance, and compares both the results and the bounds of the draws behind them. The fixture
 * makes its scripted source the shared generator while a test runs. A test queues values with Ints
 * or Floats, calls a helper, then looks at the recorded draws. Records pile up through a test, so
 * draw indexes keep counting across its calls. Plain TEST cases use a real generator or need none.
 */
#include "core/UtilRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "engine/runtime/Headless.h"
#include "support/ScriptedRandom.h"

namespace {

using testing_support::ScriptedRandom;
using Kind = ScriptedRandom::Kind;

class UtilRandomTest : public ::testing::Test {
protected:
    ScriptedRandom random_;
    // Must stay below random_: members are built in order and destroyed in reverse, so the source
    // exists before it becomes the shared generator and outlives that role.
    testing_support::ScopedSharedRandom scope_{random_};

    // Compares one recorded draw, counted from the start of the test. The bounds are those handed
    // to the source, so an integer maximum is exclusive while a float maximum can itself be drawn.
    // The ASSERT leaves just this helper when the draw is missing, which keeps the index below in
    // range; the calling test goes on.
    void ExpectDraw(std::size_t i, Kind kind, double min, double max) {
        ASSERT_LT(i, random_.Count());
        EXPECT_EQ(random_.Draws()[i].kind, kind) << "draw " << i;
        EXPECT_EQ(random_.Draws()[i].min, min) << "draw " << i;
        EXPECT_EQ(random_.Draws()[i].max, max) << "draw " << i;
    }
};

TEST(UtilRange, CompareBounds) {
    EXPECT_FALSE(Util::Compare(5, 0, 5));  // integers: upper bound excluded
    EXPECT_TRUE(Util::Compare(0, 0, 5));
    EXPECT_TRUE(Util::Compare(4, 0, 5));
    EXPECT_FALSE(Util::Compare(-1, 0, 5));
    EXPECT_TRUE(Util::Compare(5.0f, 0.0f, 5.0f));  // floats: both included
    EXPECT_TRUE(Util::Compare(0.0f, 0.0f, 5.0f));
    EXPECT_FALSE(Util::Compare(5.0001f, 0.0f, 5.0f));
    // NaN fails both ordered comparisons, so it lies in no range.
    EXPECT_FALSE(Util::Compare(std::numeric_limits<float>::quiet_NaN(), 0.0f, 5.0f));
}

TEST_F(UtilRandomTest, IntegerChanceRolls) {
    struct Case {
        int rate, max, draw;
        bool passes;
    };
    // A roll passes when the draw is below the rate. With rate 3 of 10, a draw of 2 passes and 3
    // does not, which makes exactly three winning values out of 0..9. A negative rate can't win
    // and a rate above max can't lose.
    const Case cases[] = {
        {100, 100, 99, true}, {0, 100, 0, false}, {1, 100, 0, true},   {1, 100, 1, false},
        {-5, 100, 0, false},  {150, 100, 99, true}, {3, 10, 2, true},  {3, 10, 3, false},
    };
    for (const Case& c : cases) {
        random_.Ints({c.draw});
        EXPECT_EQ(Util::Rand(c.rate, c.max), c.passes) << c.rate << "/" << c.max << " draw " << c.draw;
    }
    // Case i matches draw i because a roll takes one draw even when its outcome is certain, as
    // with rate 0 or 150. Skipping the draw for those would shift the random sequence seen by
    // later callers.
    for (std::size_t i = 0; i < std::size(cases); ++i) ExpectDraw(i, Kind::Int, 0, cases[i].max);
}

TEST_F(UtilRandomTest, FloatChanceRolls) {
    struct Case {
        float rate, max, draw;
        bool passes;
    };
    // Here a roll passes when the draw is at or below the rate, unlike the strict comparison of
    // the integer form: 0.5 against 0.5 passes, 0.50001 does not.
    const Case cases[] = {
        {1.0f, 1.0f, 1.0f, true},      // the top of the closed range still passes
        {0.0f, 1.0f, 0.0f, true},      // rate 0 passes on a draw of exactly 0
        {0.0f, 1.0f, 1e-7f, false},
        {0.5f, 1.0f, 0.5f, true},
        {0.5f, 1.0f, 0.50001f, false},
        {2.0f, 1.0f, 1.0f, true},
    };
    for (const Case& c : cases) {
        random_.Floats({c.draw});
        EXPECT_EQ(Util::Rand(c.rate, c.max), c.passes) << c.rate << " draw " << c.draw;
    }
    for (std::size_t i = 0; i < std::size(cases); ++i) ExpectDraw(i, Kind::Float, 0, cases[i].max);
}

// The integer draw leaves out its maximum, so RandRange asks for one more than its upper bound: 1
// to 6 becomes a draw over [1, 7). Equal bounds still consume a draw, over [3, 4).
TEST_F(UtilRandomTest, RandRangeIncludesBothBounds) {
    random_.Ints({3, 6});
    EXPECT_EQ(Util::RandRange(3, 3), 3);
    EXPECT_EQ(Util::RandRange(1, 6), 6);
    ExpectDraw(0, Kind::Int, 3, 4);
    ExpectDraw(1, Kind::Int, 1, 7);
}

TEST(UtilRandom, RandRangeReachesEveryValue) {
    // The fixed starting value makes the 600 rolls the same on each run, so this test cannot fail
    // now and then by chance.
    engine::XorShiftRandom generator(3);
    testing_support::ScopedSharedRandom scope(generator);
    std::set<int> seen;
    for (int i = 0; i < 600; ++i) seen.insert(Util::RandRange(1, 6));
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4, 5, 6}));
    std::set<int> top;
    // One past the largest int does not fit in an int, so the raised upper bound must not be
    // computed in plain int arithmetic. Both values still have to turn up.
    for (int i = 0; i < 100; ++i) top.insert(Util::RandRange(std::numeric_limits<int>::max() - 1, std::numeric_limits<int>::max()));
    EXPECT_EQ(top.size(), 2u);
}

TEST_F(UtilRandomTest, RandomPositions) {
    using engine::Vector2;
    using engine::Vector3;
    // The eleven values are used strictly in call order: one for the angle, three for the circle,
    // one for the cone, then an x and a y for each of the three RandPos calls.
    random_.Floats({90.0f, 0.0f, 37.0f, 360.0f, 0.0f, 5.0f, -3.0f, 0.5f, 3.0f, -2.0f, 3.0f});
    // Turning (1, 0) by the scripted 90 degrees gives (0, 1). The turn is about the z axis, so z
    // passes through unchanged.
    const Vector3 turned = Util::RandAngle(Vector3(1.0f, 0.0f, 5.0f), 0.0f, 180.0f);
    EXPECT_NEAR(turned.x, 0.0f, 1e-6f);
    EXPECT_NEAR(turned.y, 1.0f, 1e-6f);
    EXPECT_EQ(turned.z, 5.0f);
    ExpectDraw(0, Kind::Float, 0, 180);

    for (int i = 0; i < 3; ++i) {
        const Vector3 p = Util::RandCirclePos(2.0f);  // on the circle, never inside it
        EXPECT_NEAR(p.magnitude(), 2.0f, 1e-5f);
        EXPECT_EQ(p.z, 0.0f);
        ExpectDraw(1 + i, Kind::Float, 0, 360);
    }
    // The 60 degrees are the full opening, drawn as -30 to 30 around the direction. The scripted 0
    // leaves the direction unturned, so x is 2 * 3 = 6.
    const Vector3 cone = Util::RandConePos(Vector2(2.0f, 0.0f), 60.0f, 3.0f);
    EXPECT_NEAR(cone.x, 6.0f, 1e-5f);  // the direction is not normalised
    ExpectDraw(4, Kind::Float, -30, 30);

    engine::Bounds box;
    box.center = Vector3(1.0f, 2.0f, 3.0f);
    box.extents = Vector3(4.0f, 5.0f, 6.0f);
    // The ranges are centre minus and plus extents: x is 1 - 4 to 1 + 4, y is 2 - 5 to 2 + 5. The
    // box's own z of 3 is dropped and the result has z 0.
    const Vector3 inBox = Util::RandPos(box);
    EXPECT_EQ(inBox.x, 5.0f);
    EXPECT_EQ(inBox.y, -3.0f);
    EXPECT_EQ(inBox.z, 0.0f);
    ExpectDraw(5, Kind::Float, -3, 5);  // x first, then y
    ExpectDraw(6, Kind::Float, -3, 7);

    const Vector3 inRect = Util::RandPos(Vector2(0.0f, 1.0f), Vector2(2.0f, 3.0f));
    EXPECT_EQ(inRect.x, 0.5f);
    EXPECT_EQ(inRect.y, 3.0f);
    ExpectDraw(7, Kind::Float, 0, 2);
    ExpectDraw(8, Kind::Float, 1, 3);

    // A width and a height are centred on the origin, so 4 by 6 gives x in -2..2 and y in -3..3.
    const Vector3 centred = Util::RandPos(4.0f, 6.0f);
    EXPECT_EQ(centred.x, -2.0f);
    EXPECT_EQ(centred.y, 3.0f);
    ExpectDraw(9, Kind::Float, -2, 2);
    ExpectDraw(10, Kind::Float, -3, 3);
    EXPECT_EQ(random_.Count(), 11u);
}

TEST_F(UtilRandomTest, IntegerWeightedPicks) {
    struct Case {
        std::vector<int> weights;
        int draw;
        int drawMax;  // the bound the pick must draw under
        int expected;
    };
    // The pick draws below the sum of the weights and takes the first index whose running sum
    // exceeds the draw. For {3, 1}, a draw of 2 is below 3 and gives index 0, while 3 needs the
    // next sum, 4, and gives index 1. Negative weights still count: {5, -5, 3} sums to 3, yet its
    // first running sum of 5 already covers each possible draw.
    const Case cases[] = {
        {{0, 0}, 1, 2, 1},          // no weight: uniform over the indexes
        {{}, 0, 0, 0},              // no weights at all: 0
        {{0, 5, 0}, 0, 5, 1},       // zero weights are never chosen
        {{0, 5, 0}, 4, 5, 1},
        {{3, 1}, 2, 4, 0},
        {{3, 1}, 3, 4, 1},
        {{-4, -1}, 1, 2, 1},        // negative sum: uniform
        {{-2, 3}, 0, 1, 1},
        {{5, -5, 3}, 2, 3, 0},
    };
    for (const Case& c : cases) {
        random_.Ints({c.draw});
        EXPECT_EQ(Util::RandRate(std::span<const int>(c.weights)), c.expected) << "draw " << c.draw;
    }
    // Even the empty list consumes a draw, with both bounds 0.
    ASSERT_EQ(random_.Count(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) ExpectDraw(i, Kind::Int, 0, cases[i].drawMax);
}

TEST_F(UtilRandomTest, FloatWeightedPicks) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::vector<float> weights;
        bool uniform;     // drawn by the integer draw over [0, length)
        float draw;
        float drawMax;
        int expected;
    };
    // The float walk stops once the running sum reaches the draw, not when it passes it. A sum
    // that is not above zero, NaN included, falls back to the uniform integer draw. In the last
    // case floats near 1e8 are 8 apart, so adding 1 changes nothing, while the double sum
    // 100000005 rounds up. The result 6 is the list's length, so a caller must check it before
    // indexing.
    const Case cases[] = {
        {{0.0f, 1.0f}, false, 0.0f, 1.0f, 0},    // a draw of exactly 0 takes index 0 despite weight 0
        {{0.0f, 1.0f}, false, 1e-7f, 1.0f, 1},
        {{0.25f, 0.75f}, false, 0.25f, 1.0f, 0},  // reaching the running sum is enough
        {{0.25f, 0.75f}, false, 1.0f, 1.0f, 1},
        {{0.0f, 0.0f}, true, 1, 2, 1},
        {{-1.0f, 0.5f}, true, 0, 2, 0},
        {{nan, 1.0f}, true, 1, 2, 1},
        {{}, true, 0, 0, 0},
        // The running float sum stays at 1e8 while the sum taken in double narrows to
        // 100000008: a draw at the very top finds no index.
        {{1e8f, 1, 1, 1, 1, 1}, false, 100000008.0f, 100000008.0f, 6},
    };
    std::size_t i = 0;
    for (const Case& c : cases) {
        if (c.uniform) random_.Ints({static_cast<int>(c.draw)});
        else random_.Floats({c.draw});
        EXPECT_EQ(Util::RandRate(std::span<const float>(c.weights)), c.expected) << "case " << i;
        ExpectDraw(i, c.uniform ? Kind::Int : Kind::Float, 0, c.drawMax);
        ++i;
    }
}

TEST_F(UtilRandomTest, GenericPicksGiveTheDefaultOutsideTheList) {
    const std::vector<std::string> names = {"a", "b"};
    const std::vector<int> threeWeights = {0, 3, 9};
    const std::vector<float> floatWeights = {1e8f, 1, 1, 1, 1, 1};
    // The weights sum to 12 with running sums 0, 3 and 12: draw 1 gives index 1, and draw 5 gives
    // index 2. The third integer serves the empty lists; the float serves the last pick.
    random_.Ints({1, 5, 0}).Floats({100000008.0f});
    EXPECT_EQ(Util::RandRate(names, threeWeights), "b");
    EXPECT_EQ(Util::RandRate(names, threeWeights), "");  // index 2 is past the list
    EXPECT_EQ(Util::RandRate(std::vector<int>{}, std::span<const int>()), 0);
    EXPECT_EQ(Util::RandRate(std::vector<int>{7, 8}, floatWeights), 0);  // the walk found no index
    EXPECT_EQ(random_.Count(), 4u);
}

TEST_F(UtilRandomTest, UniformPicks) {
    EXPECT_EQ(Util::Rand(std::vector<int>{}), 0);
    EXPECT_EQ(Util::Rand(std::vector<const char*>{}), nullptr);
    EXPECT_EQ(random_.Count(), 0u);  // an empty array draws nothing

    random_.Ints({2, 0});
    EXPECT_EQ(Util::Rand(std::vector<std::string>{"x", "y", "z"}), "z");
    EXPECT_EQ(Util::RandParams(5, 6, 7, 8), 5);
    ExpectDraw(0, Kind::Int, 0, 3);
    ExpectDraw(1, Kind::Int, 0, 4);
}

TEST_F(UtilRandomTest, RandomRemovalKeepsOrderAndTheList) {
    std::vector<std::string> list = {"a", "b", "c", "d", "e"};
    // The second argument is how many elements to keep. Removing index 1 takes "b", index 3 of the
    // remaining four takes "e", and index 0 takes "a", leaving "c" and "d". The bound shrinks with
    // the list: 5, 4, 3.
    random_.Ints({1, 3, 0});
    std::vector<std::string>& result = Util::Rand(list, 2);
    EXPECT_EQ(&result, &list);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "d"}));
    ExpectDraw(0, Kind::Int, 0, 5);
    ExpectDraw(1, Kind::Int, 0, 4);
    ExpectDraw(2, Kind::Int, 0, 3);

    std::vector<int> small = {1, 2};
    // A list already shorter than the count is left alone and draws nothing, so the final total is
    // three draws above plus two below.
    Util::Rand(small, 10);
    EXPECT_EQ(small.size(), 2u);
    random_.Ints({1, 0});
    Util::Rand(small, 0);
    EXPECT_TRUE(small.empty());
    EXPECT_EQ(random_.Count(), 5u);
}

TEST_F(UtilRandomTest, RandomIndexes) {
    const std::vector<int> one = {42};
    // With its single index excluded there is nothing else to choose, and 0 comes back anyway. An
    // empty list gives 0 too, so the result does not prove that an element exists or that the
    // exclusion held.
    EXPECT_EQ(Extension::GetRandIndex(one, 0), 0);
    EXPECT_EQ(Extension::GetRandIndex(std::vector<int>{}, -1), 0);
    EXPECT_EQ(random_.Count(), 0u);

    const std::vector<char> four = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(Extension::GetIndexes(four), (std::vector<int>{0, 1, 2, 3}));
    random_.Ints({2, 3});
    EXPECT_EQ(Extension::GetRandIndex(four, 1), 3);  // picked among 0, 2, 3
    EXPECT_EQ(Extension::GetRandIndex(four, -1), 3);
    ExpectDraw(0, Kind::Int, 0, 3);
    ExpectDraw(1, Kind::Int, 0, 4);
}

TEST_F(UtilRandomTest, ShuffleUsesItsOwnGenerator) {
    ScriptedRandom shuffle;
    engine::RandomSource* previous = Extension::SetShuffleSource(&shuffle);
    // The shuffle works from the end with bounds 4, 3, 2. Draw 0 swaps the first and last (d b c
    // a), draw 2 swaps the third with itself, and draw 0 swaps the first two (b d c a).
    shuffle.Ints({0, 2, 0});
    std::vector<char> list = {'a', 'b', 'c', 'd'};
    Extension::Shuffle(list);
    EXPECT_EQ(list, (std::vector<char>{'b', 'd', 'c', 'a'}));
    ASSERT_EQ(shuffle.Count(), 3u);
    EXPECT_EQ(shuffle.Draws()[0].max, 4);
    EXPECT_EQ(shuffle.Draws()[2].max, 2);

    std::vector<char> single = {'x'};
    Extension::Shuffle(single);
    EXPECT_EQ(shuffle.Count(), 3u);
    EXPECT_EQ(random_.Count(), 0u);  // the shared generator is left alone
    // The source is held by pointer, so the earlier one goes back before the local generator
    // leaves scope.
    Extension::SetShuffleSource(previous);
}

TEST(UtilCurves, SharedCurvesAreThePolynomials) {
    // At 0.25 the three curves give 0.15625, 0.4375 and 0.0625. Changes to keys or tangents must
    // keep these shapes between the end points too.
    for (const float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        EXPECT_NEAR(Util::Curve.Evaluate(t), 3 * t * t - 2 * t * t * t, 1e-6f) << t;
        EXPECT_NEAR(Util::UpCurve.Evaluate(t), 2 * t - t * t, 1e-6f) << t;
        EXPECT_NEAR(Util::UnderCurve.Evaluate(t), t * t, 1e-6f) << t;
    }
    EXPECT_EQ(Util::Curve.LastKeyTime(), 1.0f);
}

TEST(UtilCounters, CountersAndSmoothing) {
    EXPECT_EQ(Util::AddCount(1, 3, 1), 2);
    EXPECT_EQ(Util::AddCount(2, 3, 1), 0);  // wraps to zero, not modulo
    // 2 + 5 is 7, which modulo 3 would be 1; reaching the maximum gives 0 whatever the overshoot.
    EXPECT_EQ(Util::AddCount(2, 3, 5), 0);

    EXPECT_EQ(Util::IncrementTowards(0, 1, 10, 0.2f), 1.0f);  // stops at the target, not 2
    EXPECT_EQ(Util::IncrementTowards(0, 1, 1, 0.25f), 0.25f);
    EXPECT_EQ(Util::IncrementTowards(1, 0, 1, 0.25f), 0.75f);
    // The sign of the step comes from the target's side, so the speed stays positive when moving
    // down. A step of 10 from -1 would pass -3 and is cut there.
    EXPECT_EQ(Util::IncrementTowards(-1, -3, 10, 1), -3.0f);
    EXPECT_EQ(Util::IncrementTowards(5, 5, 100, 1), 5.0f);
    engine::Headless::StepFrames(1, 0.2f);  // the one-step forms read the frame's delta
    EXPECT_EQ(Util::IncrementTowards(0, 1, 10), 1.0f);
    EXPECT_FLOAT_EQ(Util::IncrementSpeed(0, 1, 1), 0.2f);

    struct LerpCase {
        std::int64_t a, b;
        double t;
        std::int64_t expected;
    };
    // The fraction becomes a whole number N of millionths, and the result is a + (b - a) * N /
    // 1000000, truncated. With b at one million the result is N itself, which exposes the
    // rounding. In the last case the product is 4e18 * 750000, far beyond 64 bits, and the answer
    // must still be exact.
    const LerpCase lerps[] = {
        {0, 100, 0.5, 50},
        {0, 100, 1.5, 100},
        {0, 3, 0.5, 1},            // 1.5 truncated
        {0, -3, 0.5, -1},          // toward zero
        {0, 1'000'000, 0.0000005, 0},  // N = 0.5 rounds to even 0
        {0, 1'000'000, 0.0000025, 2},  // N = 2.5 rounds to even 2
        {10, 0, -1, 20},           // t below 0 is not guarded
        {0, 4'000'000'000'000'000'000, 0.75, 3'000'000'000'000'000'000},
    };
    for (const LerpCase& c : lerps) EXPECT_EQ(Util::Lerp(c.a, c.b, c.t), c.expected) << c.t;

    EXPECT_EQ(Util::MinuteToSecond(2), 120.0f);
    EXPECT_EQ(Extension::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Extension::Clamp(-1, 0, 3), 0);
    EXPECT_EQ(Extension::Clamp(2.5f, 0.0f, 3.0f), 2.5f);
    EXPECT_EQ(Extension::Clamp(std::numeric_limits<float>::quiet_NaN(), 0.0f, 3.0f), 0.0f);  // NaN compares lowest
    // A NaN minimum also sorts below 2.0, so it does not raise the value.
    EXPECT_EQ(Extension::Clamp(2.0, std::numeric_limits<double>::quiet_NaN(), 3.0), 2.0);
}

}  // namespace
