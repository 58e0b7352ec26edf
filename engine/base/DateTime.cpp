/*
 * Stores a moment as one tick count and derives everything else from it: calendar fields through a
 * day count in years that start in March, time fields through division and remainder. Values are
 * clamped on construction, so ticks_ stays within 0..kMaxTicks, which the field getters rely on.
 * Conversion between UTC and local time asks the C library for the zone offset and then shifts the
 * full tick count, so fractions of a second survive.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>
#include <string>

namespace engine {

namespace {

// Days from 0001-01-01 to the given civil date (month 1..12).
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // January and February count as months 10 and 11 of the previous year, which puts the leap day
    // at the year's end, where it can't shift later months.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // With March as month 0, (153 * month + 2) / 5 is the number of days before a month: April
    // gives 155 / 5 = 31. For 0001-01-01 the month is 10, so doy is 306.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // era * 146097 + doe counts from 0000-03-01; 0001-01-01 is day 306 of that count.
    return era * 146097 + doe - 306;
}

std::int64_t Clamp(std::int64_t ticks) {
    if (ticks >= 0 && ticks <= DateTime::kMaxTicks) return ticks;
    Log::Once(LogLevel::Warning, "DateTime:range",
              "date outside 0001-01-01..9999-12-31 clamped to the range (ticks " +
                  std::to_string(ticks) + ")");
    return std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks);
}

// ticks + delta, where the sum may leave the range; Clamp logs when it does.
std::int64_t AddClamped(std::int64_t ticks, double delta) {
    if (std::isnan(delta)) return ticks;
    // A double can't hold every tick count exactly, so this sum only tests the range. A sum
    // outside it is swapped for a value just past the limit, since casting a huge double to int64
    // is undefined. The real addition is done in integers.
    const double sum = static_cast<double>(ticks) + delta;
    if (sum < 0) return Clamp(-1);
    if (sum > static_cast<double>(DateTime::kMaxTicks)) return Clamp(DateTime::kMaxTicks + 1);
    return Clamp(ticks + static_cast<std::int64_t>(delta));
}

// Rounds down for negative values too, as moments before 1970 need: -1 tick belongs to second -1,
// not to second 0.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(Clamp(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind)
    : kind_(kind) {
    assert(year >= 1 && year <= 9999 && month >= 1 && month <= 12);
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    assert(day >= 1 && day <= DaysInMonth(year, month));
    // Year and month must already be clamped, because DaysInMonth returns 0 for a bad month. 31
    // April becomes 30 April.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    assert(hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60);
    assert(millisecond >= 0 && millisecond < 1000);
    hour = std::clamp(hour, 0, 23);
    minute = std::clamp(minute, 0, 59);
    second = std::clamp(second, 0, 59);
    millisecond = std::clamp(millisecond, 0, 999);
    ticks_ = DaysFromCivil(year, month, day) * kTicksPerDay + hour * kTicksPerHour +
             minute * kTicksPerMinute + second * kTicksPerSecond + millisecond * kTicksPerMillisecond;
}

DateTime DateTime::UtcNow() {
    using namespace std::chrono;
    // The system clock counts from 1970 and a tick is 100 ns, hence the division and the added
    // epoch.
    const auto since = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
    return DateTime(kUnixEpochTicks + since / 100, DateTimeKind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

bool DateTime::IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime::Civil DateTime::CivilDate() const {
    // Inverse of DaysFromCivil, counted from 0000-03-01.
    const std::int64_t z = ticks_ / kTicksPerDay + 306;
    const std::int64_t era = z / 146097;
    const std::int64_t doe = z - era * 146097;
    // The terms take out the leap days so that dividing by 365 can't run into the next year. On
    // the last day of an era, doe 146096, they leave 145999 / 365 = 399; without the last term the
    // result would be 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2));
    return {year, month, day};
}

int DateTime::Year() const { return CivilDate().year; }
int DateTime::Month() const { return CivilDate().month; }
int DateTime::Day() const { return CivilDate().day; }
int DateTime::Hour() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
int DateTime::Minute() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
int DateTime::Millisecond() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
// 0001-01-01 was a Monday.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks_ / kTicksPerDay + 1) % 7); }
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_); }

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    // Tested before adding, because signed overflow is undefined. ticks_ is never negative, so its
    // negation is valid.
    const bool overflow = ticks > 0 ? ticks_ > kMaxTicks - ticks : ticks < -ticks_;
    if (overflow) return DateTime(ticks > 0 ? kMaxTicks + 1 : -1, kind_);
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddMilliseconds(double milliseconds) const {
    // Rounded to whole milliseconds, halves away from zero: 1.5 adds 20,000 ticks.
    return DateTime(AddClamped(ticks_, std::round(milliseconds) * kTicksPerMillisecond), kind_);
}

DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(AddClamped(ticks_, std::round(seconds * 1000.0) * kTicksPerMillisecond), kind_);
}

DateTime DateTime::AddDays(double days) const {
    return DateTime(AddClamped(ticks_, std::round(days * 86'400'000.0) * kTicksPerMillisecond), kind_);
}

namespace {

// The UTC offset, in seconds, under which the wall-clock time `local` (as broken-down
// fields) is a real local time with the given daylight-saving flag; none when the zone
// never shows that wall-clock time with that flag.
std::optional<long> OffsetAsLocal(const std::tm& local, int isDst) {
    std::tm fields = local;
    fields.tm_isdst = isDst;
    // mktime shifts a time the zone doesn't have instead of refusing it, so its answer is
    // converted back and must match both the fields and the flag. It also rewrites its argument,
    // hence the copy.
    const std::time_t seconds = std::mktime(&fields);
    std::tm check{};
    if (!::localtime_r(&seconds, &check)) return std::nullopt;
    const bool same = check.tm_year == local.tm_year && check.tm_mon == local.tm_mon &&
                      check.tm_mday == local.tm_mday && check.tm_hour == local.tm_hour &&
                      check.tm_min == local.tm_min && check.tm_sec == local.tm_sec;
    if (!same || (check.tm_isdst > 0) != (isDst > 0)) return std::nullopt;
    return check.tm_gmtoff;
}

}  // namespace

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    ::tzset();
    const Civil civil = CivilDate();
    std::tm fields{};
    fields.tm_year = civil.year - 1900;
    fields.tm_mon = civil.month - 1;
    fields.tm_mday = civil.day;
    fields.tm_hour = Hour();
    fields.tm_min = Minute();
    fields.tm_sec = Second();
    // Both readings are tried: a repeated time has two, a skipped one (the hour lost when
    // daylight saving starts) none, and then the standard offset applies.
    const std::optional<long> standard = OffsetAsLocal(fields, 0);
    const std::optional<long> daylight = OffsetAsLocal(fields, 1);
    long offset = 0;
    // In a zone at +1 h with +2 h in summer, a repeated 02:30 means 00:30 UTC as daylight time and
    // 01:30 UTC as standard time.
    if (daylight && (!standard || ambiguousDst_)) {
        offset = *daylight;
    } else if (standard) {
        offset = *standard;
    } else {
        std::tm guess = fields;
        guess.tm_isdst = 0;
        // wall counts the local fields as if they were UTC, so subtracting mktime's standard-time
        // reading leaves the offset.
        const std::int64_t wall = FloorDiv(ticks_ - kUnixEpochTicks, kTicksPerSecond);
        offset = static_cast<long>(wall - static_cast<std::int64_t>(std::mktime(&guess)));
    }
    return AddTicks(-static_cast<std::int64_t>(offset) * kTicksPerSecond).WithKind(DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    ::tzset();
    const std::time_t seconds =
        static_cast<std::time_t>(FloorDiv(ticks_ - kUnixEpochTicks, kTicksPerSecond));
    std::tm fields{};
    if (!::localtime_r(&seconds, &fields)) return WithKind(DateTimeKind::Local);
    DateTime local = AddTicks(static_cast<std::int64_t>(fields.tm_gmtoff) * kTicksPerSecond)
                         .WithKind(DateTimeKind::Local);
    // Set after WithKind, which builds a new value without the flag. The time is a repeated one
    // when the same fields also exist as standard time.
    local.ambiguousDst_ = fields.tm_isdst > 0 && OffsetAsLocal(fields, 0).has_value();
    return local;
}

}  // namespace engine
