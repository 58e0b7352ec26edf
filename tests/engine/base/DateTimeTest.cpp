/*
 * Checks that calendar fields and tick counts convert into each other, and that conversion between
 * UTC and local time follows the zone in TZ. That zone is process-wide state, so each local case
 * sits in its own block, where a guard object installs the zone first and puts the old one back at
 * the end.
 */
#include "engine/base/DateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine {

namespace {

// Sets TZ for the life of the fixture and restores the previous value.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* zone) {
        // The old value is copied before setenv runs, since the pointer from getenv may no longer
        // hold it afterwards.
        if (const char* old = std::getenv("TZ")) previous_ = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ScopedTimeZone() {
        if (previous_) {
            ::setenv("TZ", previous_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
    }

private:
    // Empty when TZ was not set at all, which the destructor must tell apart from a TZ set to some
    // text.
    std::optional<std::string> previous_;
};

}  // namespace

TEST(DateTime, CalendarFieldsRoundTripThroughTicks) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::kUnixEpochTicks);
    // A millisecond is 10,000 ticks, so the last one of year 9999 starts 9999 ticks before the
    // maximum.
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks() + 9999, DateTime::kMaxTicks);
    EXPECT_EQ(DateTime(1970, 1, 1).DayOfWeek(), 4);  // a Thursday
    // The dates cover the first day there is, a leap day in a century year, the end of a leap
    // year, and 1 March of 1900, which had no leap day.
    for (const DateTime& date : {DateTime(1, 1, 1), DateTime(2000, 2, 29, 12, 30, 15, 250),
                                 DateTime(2024, 12, 31, 23, 59, 59, 999), DateTime(1900, 3, 1)}) {
        const DateTime copy(date.Year(), date.Month(), date.Day(), date.Hour(), date.Minute(), date.Second(),
                            date.Millisecond());
        EXPECT_EQ(copy.Ticks(), date.Ticks());
    }
    // 36 hours after 18:00 on 28 February is 06:00 on 1 March, because 2024 has a 29 February.
    EXPECT_EQ(DateTime(2024, 2, 28, 18, 0, 0).AddDays(1.5).Day(), 1);
    EXPECT_EQ(DateTime(2024, 3, 1, 5).Date(), DateTime(2024, 3, 1));
    // Going below the first moment stops at tick 0.
    EXPECT_EQ(DateTime(1, 1, 1).AddSeconds(-1).Ticks(), 0);
}

TEST(DateTime, LocalConversionFollowsTheTimeZoneAndItsDaylightSaving) {
    {
        // The sign in TZ counts westwards, so -9 is nine hours ahead of UTC: 20:00 becomes 05:00
        // the next day.
        ScopedTimeZone zone("KST-9");
        const DateTime utc(2024, 1, 1, 20, 0, 0, 0, DateTimeKind::Utc);
        const DateTime local = utc.ToLocalTime();
        EXPECT_EQ(local.Kind(), DateTimeKind::Local);
        // The right side has no Local kind, so equality compares the moment's ticks and not the
        // kind.
        EXPECT_EQ(local, DateTime(2024, 1, 2, 5));
        EXPECT_EQ(local.ToUniversalTime(), utc);
        // Unspecified counts as local when converted to UTC.
        EXPECT_EQ(DateTime(2024, 1, 2, 5).ToUniversalTime(), utc);
    }
    {
        // Five hours behind UTC in winter and four in summer, changing on the second Sunday of
        // March and the first of November.
        ScopedTimeZone zone("EST5EDT,M3.2.0,M11.1.0");
        const DateTime winter(2024, 1, 15, 12, 0, 0, 250, DateTimeKind::Local);
        const DateTime summer(2024, 7, 15, 12, 0, 0, 0, DateTimeKind::Local);
        EXPECT_EQ(winter.ToUniversalTime(), DateTime(2024, 1, 15, 17, 0, 0, 250));
        EXPECT_EQ(summer.ToUniversalTime(), DateTime(2024, 7, 15, 16));
        EXPECT_EQ(summer.ToUniversalTime().ToLocalTime(), summer);

        // Around both changes of 2024, every moment comes back from local time, also the
        // two that share the repeated local hour 01:00..02:00 on 3 November.
        for (const DateTime start : {DateTime(2024, 3, 10, 6, 0, 0, 0, DateTimeKind::Utc),
                                     DateTime(2024, 11, 3, 4, 0, 0, 0, DateTimeKind::Utc)}) {
            // Sixteen quarter hours span the change on both sides; the extra 0.25 seconds shows
            // that fractions survive too.
            for (int quarter = 0; quarter < 16; ++quarter) {
                const DateTime utc = start.AddSeconds(quarter * 900.0 + 0.25);
                EXPECT_EQ(utc.ToLocalTime().ToUniversalTime(), utc) << utc.Month() << "/" << utc.Day() << " "
                                                                    << utc.Hour() << ":" << utc.Minute();
            }
        }
        // A repeated local time made from its fields is read as standard time.
        EXPECT_EQ(DateTime(2024, 11, 3, 1, 30, 0, 0, DateTimeKind::Local).ToUniversalTime(),
                  DateTime(2024, 11, 3, 6, 30));
    }
}

}  // namespace engine
