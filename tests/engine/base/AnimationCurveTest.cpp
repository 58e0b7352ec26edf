/*
 * Checks curve values against results worked out by hand: first the cubic between two keys, then
 * what a curve gives before, at and after its keys, across an infinite slope, and with one key or
 * none.
 */
#include "engine/base/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {

TEST(AnimationCurve, HermiteSegmentsGiveTheEasingPolynomials) {
    const AnimationCurve smooth{Keyframe(0, 0), Keyframe(1, 1)};
    // Leaving the first key at slope 2 cancels the cubic terms: 2(t^3 - 2t^2 + t) + 3t^2 - 2t^3
    // leaves 2t - t^2.
    const AnimationCurve easeOut{Keyframe(0, 0, 2, 2), Keyframe(1, 1)};
    const AnimationCurve easeIn{Keyframe(0, 0), Keyframe(1, 1, 2, 2)};
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) {
        EXPECT_NEAR(smooth.Evaluate(t), 3 * t * t - 2 * t * t * t, 1e-6f) << t;
        EXPECT_NEAR(easeOut.Evaluate(t), 2 * t - t * t, 1e-6f) << t;
        EXPECT_NEAR(easeIn.Evaluate(t), t * t, 1e-6f) << t;
    }
    // Segments scale with the span between keys: slope 2 over a span of 4.
    const AnimationCurve line = AnimationCurve::Linear(1, 3, 5, 11);
    EXPECT_FLOAT_EQ(line.Evaluate(2), 5);
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 10, 2, 20).Evaluate(1), 15);
}

TEST(AnimationCurve, HoldsEndValuesOutsideItsKeysAndStepsOnInfiniteSlopes) {
    const float inf = std::numeric_limits<float>::infinity();
    // Keys given out of order are sorted; a repeated time is ignored.
    const AnimationCurve curve{Keyframe(1.5f, 4), Keyframe(0.5f, 2), Keyframe(1, 3, 0, inf), Keyframe(1, 9)};
    // Four keys go in, but the second one at time 1 is dropped, so its value 9 never shows.
    ASSERT_EQ(curve.length(), 3);
    EXPECT_FLOAT_EQ(curve.LastKeyTime(), 1.5f);
    EXPECT_FLOAT_EQ(curve.Evaluate(-10), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.2f), 3);  // the step after the key at 1
    EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 4);
    EXPECT_FLOAT_EQ(curve.Evaluate(99), 4);
    // NaN falls to the first key's value instead of spreading into the result.
    EXPECT_FLOAT_EQ(curve.Evaluate(std::numeric_limits<float>::quiet_NaN()), 2);

    const AnimationCurve empty;
    EXPECT_EQ(empty.Evaluate(0.5f), 0);
    EXPECT_EQ(empty.LastKeyTime(), 0);
    // A lone key gives its value even before its own time.
    EXPECT_FLOAT_EQ(AnimationCurve{Keyframe(2, 7)}.Evaluate(0), 7);
}

}  // namespace engine
