/*
 * Checks how dates become millisecond stamps and back, and how remaining seconds become display
 * text. Stamps count from the 1970 epoch in UTC, so the conversions run again under several time
 * zones set through the TZ variable. The text tests are tables of seconds and exact results,
 * including negative, NaN and infinite input. Both the time zone and the text lookup belong to the
 * whole process, so the tests that change them put them back.
 */
#include "core/UtilTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <limits>

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// Runs the scope under another time zone and restores the previous one.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        const char* old = std::getenv("TZ");
        had_ = old != nullptr;
        // Copied before setenv runs, since the pointer from getenv may no longer be valid once the
        // variable changes.
        if (had_) old_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    // Runs on an early return too, so a failed assertion cannot leave the zone changed for later
    // tests.
    ~ScopedTimeZone() {
        if (had_) ::setenv("TZ", old_.c_str(), 1);
        else ::unsetenv("TZ");
        ::tzset();
    }

private:
    // Tells a variable that was not set from one set to an empty string; the first must be unset
    // again, not set to "".
    bool had_ = false;
    std::string old_;
};

// A tick is 100 nanoseconds, so one millisecond is 10'000 ticks.
constexpr std::int64_t kEpoch = DateTime::kUnixEpochTicks;

TEST(UtilTime, StampsAreTruncatedMillisecondsSince1970) {
    struct Case {
        DateTime date;
        const char* stamp;
    };
    const Case cases[] = {
        {DateTime(kEpoch + 9'000, DateTimeKind::Utc), "0"},       // 0.9 ms
        {DateTime(kEpoch - 9'000, DateTimeKind::Utc), "0"},       // toward zero, not down
        {DateTime(1970, 1, 1, 0, 0, 1, 0, DateTimeKind::Utc), "1000"},
        {DateTime(2000, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc), "946684800000"},
        {DateTime(1969, 12, 31, 23, 59, 59, 0, DateTimeKind::Utc), "-1000"},
        {DateTime(2026, 12, 26, 7, 45, 0, 123, DateTimeKind::Utc), "1798271100123"},
    };
    for (const Case& c : cases) {
        // The two text forms and the numeric one must agree on each date.
        EXPECT_EQ(Util::DateTimeToTicks(c.date), c.stamp);
        EXPECT_EQ(Extension::GetTicks(c.date), c.stamp);
        EXPECT_EQ(std::to_string(Util::DateTimeToMs(c.date)), c.stamp);
    }
}

TEST(UtilTime, ReadingStamps) {
    const auto y2k = Util::TicksToDateTime("946684800000");
    ASSERT_TRUE(y2k);
    EXPECT_EQ(*y2k, DateTime(2000, 1, 1, 0, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(y2k->Kind(), DateTimeKind::Utc);

    // An empty stamp is a valid "no date": the optional holds a value with zero ticks and no kind.
    // Malformed text gives an empty optional instead.
    const auto none = Util::TicksToDateTime("");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->Ticks(), 0);
    EXPECT_EQ(none->Kind(), DateTimeKind::Unspecified);
    EXPECT_FALSE(Util::ValidTime(""));
    // ValidTime looks only for text being there, not for a number.
    EXPECT_TRUE(Util::ValidTime("x"));

    // Blanks around the number and a leading sign are accepted: -1000 ms is 10'000'000 ticks
    // before the epoch.
    EXPECT_EQ(Util::TicksToDateTime(" -1000 ")->Ticks(), kEpoch - 10'000'000);
    EXPECT_EQ(Util::TicksToDateTime("+5")->Ticks(), kEpoch + 50'000);
    EXPECT_EQ(Util::MsToDateTime(1000), DateTime(1970, 1, 1, 0, 0, 1, 0, DateTimeKind::Utc));
    EXPECT_EQ(Util::MsToDateTime(1000).Kind(), DateTimeKind::Utc);

    // Outside text is never trusted to be a number.
    for (const char* bad : {"abc", "1.5", "12a", "1e3", "1,000", "- 5", "99999999999999999999", "9223372036854775807",
                            "-62135596800001"}) {
        // The list ends with three range cases: twenty digits overflow 64 bits, the largest 64-bit
        // number overflows once turned into ticks, and the last is one millisecond before year 1.
        EXPECT_FALSE(Util::TicksToDateTime(bad)) << bad;
        EXPECT_FALSE(Extension::GetDateTime(bad)) << bad;
    }
    EXPECT_TRUE(Util::TicksToDateTime("-62135596800000"));  // 0001-01-01 itself
}

TEST(UtilTime, StampsDoNotDependOnTheTimeZone) {
    // 2000-01-01 00:00:00 UTC as the wall clock of each zone shows it
    struct Zone {
        const char* tz;
        DateTime local;
    };
    // In these POSIX zone strings the sign is reversed: KST-9 is nine hours ahead of UTC. The
    // third zone has summer time, the last a half-hour offset.
    const Zone zones[] = {
        {"UTC0", DateTime(2000, 1, 1, 0, 0, 0, 0, DateTimeKind::Local)},
        {"KST-9", DateTime(2000, 1, 1, 9, 0, 0, 0, DateTimeKind::Local)},
        {"EST5EDT,M3.2.0,M11.1.0", DateTime(1999, 12, 31, 19, 0, 0, 0, DateTimeKind::Local)},
        {"Asia/Kolkata", DateTime(2000, 1, 1, 5, 30, 0, 0, DateTimeKind::Local)},
    };
    for (const Zone& zone : zones) {
        // Must come before the conversions below; it ends with each pass, so zones do not pile up.
        ScopedTimeZone scope(zone.tz);
        EXPECT_EQ(Util::DateTimeToTicks(zone.local), "946684800000") << zone.tz;
        // an unspecified date counts as local time
        EXPECT_EQ(Util::DateTimeToTicks(zone.local.WithKind(DateTimeKind::Unspecified)), "946684800000") << zone.tz;

        // The offset must be the one in force on the date itself: in the third zone July is four
        // hours behind UTC, January five.
        const DateTime summer = Util::TicksToDateTime("962409600000")->ToLocalTime();  // 2000-07-01 UTC
        EXPECT_EQ(Util::DateTimeToTicks(summer), "962409600000") << zone.tz;

        // CurTimeTicks gives the start of the local day, so it divides evenly into days and lies
        // less than one day back.
        const std::int64_t midnight = Util::CurTimeTicks();
        const std::int64_t now = DateTime::Now().Ticks();
        EXPECT_EQ(midnight % DateTime::kTicksPerDay, 0);
        EXPECT_LE(midnight, now);
        EXPECT_GT(midnight + DateTime::kTicksPerDay, now);
    }
}

TEST(UtilTime, RemainingTimeTexts) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        std::string (*text)(double);
        double seconds;
        const char* expected;
    };
    // Fractions are cut, not rounded, and a leading unit that is zero is dropped: 3599.99 gives
    // "59:59" with no hours. Infinity is held at 4'000'000'000'000'000 seconds, which is the day
    // count shown.
    const Case cases[] = {
        {Util::GetTimeText_MS, 59.9, "00:59"},
        {Util::GetTimeText_MS, 3725, "62:05"},       // minutes not capped
        {Util::GetTimeText_MS, 0, "00:00"},
        {Util::GetTimeText_MS, -3, "00:00"},
        {Util::GetTimeText_MS, nan, "00:00"},
        {Util::GetTimeText_MS, 6000 * 60 + 1, "6000:01"},
        {Util::GetTimeText_HMS, 3600, "01:00:00"},
        {Util::GetTimeText_HMS, 3599.99, "59:59"},
        {Util::GetTimeText_HMS, 90000, "25:00:00"},  // hours not capped
        {Util::GetTimeText_HMS, -1, "00:00"},
        {Util::GetTimeText_DHMS, 86399, "23:59:59"},
        {Util::GetTimeText_DHMS, 59, "00:59"},
        {Util::GetTimeText_DHMS, 2 * 86400 + 3 * 3600 + 4 * 60 + 5, "2d 03:04:05"},  // days, the word, a blank
        {Util::GetTimeText_DHMS, 0, "00:00"},
        {Util::GetTimeText_DHMS, std::numeric_limits<double>::infinity(), "46296296296d 07:06:40"},
    };
    Util::SetTextLookup([](std::string_view key) { return key == "text_days" ? std::string("d") : std::string(key); });
    for (const Case& c : cases) EXPECT_EQ(c.text(c.seconds), c.expected) << c.seconds;
    // The lookup would otherwise stay in place for later tests.
    Util::SetTextLookup(nullptr);
}

TEST(UtilTime, RemainingTimeWithAPartLimit) {
    struct Case {
        float seconds;
        int parts;
        const char* expected;
    };
    // The limit counts the pieces shown, from the largest one that is not zero: 3725 s is 1 h 2
    // min 5 s, so two pieces give "01:02". Zero and negative times give "00:00", but a limit of 0
    // gives no text.
    const Case cases[] = {
        {5.25f, 2, "05:25"},     // seconds and hundredths under a minute
        {65.5f, 3, "01:05"},     // no hundredths once there are minutes
        {3725, 2, "01:02"},
        {3725, 3, "01:02:05"},
        {3605, 2, "01:05"},      // zero minutes between hours and seconds are left out
        {59.99f, 3, "59:99"},
        {0.29f, 2, "00:29"},     // the hundredths are taken in single precision
        {0.5f, 1, "00"},
        {std::numeric_limits<float>::infinity(), 3, "1111111111111:06:40"},
        {7, 0, ""},
        {0, 2, "00:00"},
        {-1, 2, "00:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(Util::GetTimeText(c.seconds, c.parts), c.expected) << c.seconds << "/" << c.parts;
}

}  // namespace
