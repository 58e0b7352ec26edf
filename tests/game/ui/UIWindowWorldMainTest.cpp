// The status window's rules: count-up durations and fills that never divide by zero.

#include <gtest/gtest.h>

#include "support/RuntimeFixture.h"
#include "ui/UIWindowWorldMain.h"

namespace {

class UIWindowWorldMainTest : public testing_support::RuntimeFixture {};

// The time is the gap divided by 100, whatever the direction: 500 down to 0 gives 5. A gap of 1000
// gives 2 to 3, not 10.
TEST_F(UIWindowWorldMainTest, CountUpLastsByTheGap) {
    EXPECT_FLOAT_EQ(UIWindowWorldMain::GetCountTextPlayTime(0.0f, 999.0f), 9.99f);
    EXPECT_FLOAT_EQ(UIWindowWorldMain::GetCountTextPlayTime(500.0f, 0.0f), 5.0f);
    // Repeated because the result may differ between calls; each one must stay within the range.
    for (int i = 0; i < 20; ++i) {
        const float t = UIWindowWorldMain::GetCountTextPlayTime(0.0f, 1000.0f);
        EXPECT_GE(t, 2.0f);
        EXPECT_LE(t, 3.0f);
    }
}

// Plain float division would give infinity for 50 / 0 and NaN for 0 / 0; both must read 0. 150 /
// 100 is capped at 1.
TEST_F(UIWindowWorldMainTest, FillsWithoutADenominatorAreEmpty) {
    EXPECT_FLOAT_EQ(UIWindowWorldMain::Ratio(50.0f, 100.0f), 0.5f);
    EXPECT_FLOAT_EQ(UIWindowWorldMain::Ratio(50.0f, 0.0f), 0.0f) << "experience need 0";
    EXPECT_FLOAT_EQ(UIWindowWorldMain::Ratio(0.0f, 0.0f), 0.0f) << "maximum health 0";
    EXPECT_FLOAT_EQ(UIWindowWorldMain::Ratio(150.0f, 100.0f), 1.0f);
}

}  // namespace
