/*
 * Checks that a keyed message is reported once until the keys are reset, and that of two nested
 * captures the inner one takes the messages for as long as it lives.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace engine {

TEST(Log, OnceReportsAKeyOnlyTheFirstTime) {
    LogCapture capture;
    // Keys outlive a test, so one left over could make the first call return false.
    Log::ResetOnce();
    EXPECT_TRUE(Log::Once(LogLevel::Warning, "table:Row7", "bad cell in row 7"));
    EXPECT_FALSE(Log::Once(LogLevel::Warning, "table:Row7", "bad cell in row 7"));
    EXPECT_TRUE(Log::Once(LogLevel::Warning, "table:Row8", "bad cell in row 8"));
    EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(capture.Contains("row 8"));
}

TEST(Log, CaptureRestoresThePreviousSinkWhenNested) {
    LogCapture outer;
    {
        LogCapture inner;
        Log::Error("inner only");
        EXPECT_TRUE(inner.Contains("inner only"));
    }
    Log::Error("outer again");
    EXPECT_FALSE(outer.Contains("inner only"));
    EXPECT_TRUE(outer.Contains("outer again"));
}

}  // namespace engine
