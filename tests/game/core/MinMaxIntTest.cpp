/*
 * Checks which ranges count as valid and which bounds a draw requests.
 */
#include "core/MinMaxInt.h"

#include <gtest/gtest.h>

#include "support/ScriptedRandom.h"

namespace {

TEST(MinMaxIntTest, ValidNeedsAPositiveUpperEndAndRandDrawsFromMinToMaxExclusive) {
    EXPECT_TRUE((MinMaxInt{-5, 1}).Valid());
    EXPECT_FALSE((MinMaxInt{3, 0}).Valid());
    EXPECT_FALSE((MinMaxInt{0, -1}).Valid());

    testing_support::ScriptedRandom random;
    // The script answers 4, and Draws records the request, whose bounds must arrive unchanged as 2
    // and 5.
    random.Ints({4});
    testing_support::ScopedSharedRandom shared(random);
    EXPECT_EQ((MinMaxInt{2, 5}).Rand(), 4);
    ASSERT_EQ(random.Draws().size(), 1u);
    EXPECT_EQ(random.Draws()[0].min, 2.0);
    EXPECT_EQ(random.Draws()[0].max, 5.0);
}

}  // namespace
