#pragma once
// A calendar date and time of day in the proleptic Gregorian calendar, counted in
// 100-nanosecond ticks from 0001-01-01 00:00:00, with a kind that says whether it is
// UTC, local time or unspecified. Conversion between UTC and local time goes through the
// C library and so honours the TZ environment variable; a date of unspecified kind is
// taken as local time when converted to UTC and as UTC when converted to local time.
// A local time that occurs twice (the hour repeated when daylight saving ends) counts as
// standard time, unless ToLocalTime made it from the daylight-saving moment: such a date
// remembers that, so converting to local time and back always gives the same moment.
// Comparison looks at the ticks only, never at the kind.

#include <compare>
#include <cstdint>

namespace engine {

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;
    // 1970-01-01 00:00:00.
    static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
    // 9999-12-31 23:59:59.9999999.
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

    constexpr DateTime() = default;
    // Ticks outside [0, kMaxTicks] are clamped to the range and logged once.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // The fields must name a valid date and time of day (asserted); out of range values
    // in a release build are clamped to the nearest valid field.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
             int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);

    static DateTime UtcNow();
    static DateTime Now();
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);

    // raw value
    std::int64_t Ticks() const { return ticks_; }
    DateTimeKind Kind() const { return kind_; }

    // calendar fields
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int Millisecond() const;
    // 0 is Sunday, as on the platform.
    int DayOfWeek() const;
    // Midnight at the start of the same day, same kind.
    DateTime Date() const;

    // arithmetic (results clamped to the valid range)
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime AddMilliseconds(double milliseconds) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(double days) const;

    // kinds
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;
    DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

    friend bool operator==(const DateTime& a, const DateTime& b) { return a.ticks_ == b.ticks_; }
    friend auto operator<=>(const DateTime& a, const DateTime& b) { return a.ticks_ <=> b.ticks_; }

private:
    struct Civil {
        int year;
        int month;
        int day;
    };
    Civil CivilDate() const;

    std::int64_t ticks_ = 0;
    DateTimeKind kind_ = DateTimeKind::Unspecified;
    // Set only by ToLocalTime, on a repeated local time that was the daylight-saving one.
    bool ambiguousDst_ = false;
};

}  // namespace engine
