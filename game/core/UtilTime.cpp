/*
 * Converts between dates and decimal millisecond stamps, and turns remaining seconds into clock
 * texts. Stamps pass through ticks counted from the Unix epoch in both directions. The clock texts
 * share one path: a duration that is not positive, NaN included, gives the default text, and any
 * other is truncated to whole seconds and then split by division. The word for days comes from a
 * replaceable lookup that is shared by the whole program and emptied by the runtime's reset hook.
 */
#include "core/UtilTime.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/STRING.h"
#include "engine/base/Format.h"
#include "engine/base/NumberParse.h"
#include "engine/runtime/Runtime.h"

namespace Util {
namespace {

using engine::DateTime;

TextLookup& Lookup() {
    static TextLookup lookup;
    // The static initialiser runs once, so the hook is added on first use and not again. The hook
    // calls Lookup itself, which works because it runs after this initialisation has ended.
    static const bool hooked = [] {
        engine::Runtime::AddResetHook([] { Lookup() = nullptr; });
        return true;
    }();
    (void)hooked;
    return lookup;
}

std::string Localised(std::string_view key) {
    const TextLookup& lookup = Lookup();
    return lookup ? lookup(key) : STRING::Get(key);
}

// Whole seconds of a duration; durations beyond a hundred million years are clamped so
// the conversion is defined for every double.
std::int64_t WholeSeconds(double num) {
    constexpr double kLimit = 4e15;
    // The negated test also catches NaN, and infinity fails it too, so neither reaches the cast,
    // where the result would be undefined.
    if (!(num < kLimit)) return static_cast<std::int64_t>(kLimit);
    return static_cast<std::int64_t>(num);
}

std::string MinutesSeconds(std::int64_t s) { return engine::Format("{0:D2}:{1:D2}", s / 60, s % 60); }

std::string HoursMinutesSeconds(std::int64_t s, std::int64_t hours) {
    return engine::Format("{0:D2}:{1:D2}:{2:D2}", hours, (s % 3600) / 60, s % 60);
}

}  // namespace

std::int64_t DateTimeToMs(const DateTime& dt) {
    const std::int64_t ticks = dt.ToUniversalTime().Ticks() - DateTime::kUnixEpochTicks;
    return ticks / DateTime::kTicksPerMillisecond;  // truncates toward zero
}

std::string DateTimeToTicks(const DateTime& dateTime) { return std::to_string(DateTimeToMs(dateTime)); }

std::optional<DateTime> TicksToDateTime(std::string_view ticks) {
    if (ticks.empty()) return DateTime();
    const std::optional<std::int64_t> ms = engine::ParseInt64(ticks, engine::NumberStyles::Integer);
    if (!ms) return std::nullopt;
    constexpr std::int64_t kMinMs = -DateTime::kUnixEpochTicks / DateTime::kTicksPerMillisecond;
    constexpr std::int64_t kMaxMs = (DateTime::kMaxTicks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerMillisecond;
    // The range is checked in milliseconds, before the multiplication below, so the tick count can
    // neither overflow nor leave the date range.
    if (*ms < kMinMs || *ms > kMaxMs) return std::nullopt;
    return DateTime(DateTime::kUnixEpochTicks + *ms * DateTime::kTicksPerMillisecond, engine::DateTimeKind::Utc);
}

DateTime MsToDateTime(std::int64_t ms) {
    // Beyond the date range the date clamps to its end (and logs); keep the product defined.
    constexpr std::int64_t kBound = DateTime::kMaxTicks / DateTime::kTicksPerMillisecond + 1;
    // The bound is one millisecond more than the whole date range, so a moment out of range stays
    // out of range and AddTicks still sees it as such.
    const std::int64_t clamped = std::clamp(ms, -kBound, kBound);
    return DateTime(DateTime::kUnixEpochTicks, engine::DateTimeKind::Utc).AddTicks(clamped * DateTime::kTicksPerMillisecond);
}

std::int64_t CurTimeTicks() { return DateTime::Now().Date().Ticks(); }

std::string GetTimeText_MS(double num) {
    if (!(num > 0)) return std::string(DefaultTimeText);
    return MinutesSeconds(WholeSeconds(num));
}

std::string GetTimeText_HMS(double num) {
    if (!(num > 0)) return std::string(DefaultTimeText);
    const std::int64_t s = WholeSeconds(num);
    // 3599 gives "59:59" and 3600 gives "01:00:00".
    if (s < 3600) return MinutesSeconds(s);
    return HoursMinutesSeconds(s, s / 3600);
}

std::string GetTimeText_DHMS(double num) {
    if (!(num > 0)) return std::string(DefaultTimeText);
    const std::int64_t s = WholeSeconds(num);
    if (s < 86'400) return GetTimeText_HMS(num);
    // 90061 seconds are 1 day and 3661 seconds, so the clock part reads "01:01:01". Only the hours
    // need the days taken off, since a day is a whole number of hours and leaves minutes and
    // seconds unchanged.
    return engine::Format("{0}{1} ", s / 86'400, Localised("text_days")) + HoursMinutesSeconds(s, (s % 86'400) / 3600);
}

std::string GetTimeText(float num, int viewCount) {
    if (!(num > 0)) return std::string(DefaultTimeText);
    const std::int64_t s = WholeSeconds(num);
    const std::int64_t h = s / 3600;
    const std::int64_t m = (s % 3600) / 60;
    const std::int64_t sec = (s % 3600) % 60;
    // in single precision, as the duration is a float; an infinite one has no fraction
    const float fraction = std::isfinite(num) ? (num - std::floor(num)) * 100.0f : 0.0f;
    const auto cs = static_cast<std::int64_t>(fraction);

    std::string text;
    const auto append = [&](std::int64_t part) {
        // The count is captured by reference and drops with each part written, so the largest
        // units take the places first. 3725 seconds with a count of 2 give "01:02", and a count of
        // 0 gives an empty text.
        if (viewCount <= 0) return;
        if (!text.empty()) text += ':';
        text += engine::Format("{0:D2}", part);
        --viewCount;
    };
    if (h > 0) append(h);
    if (m > 0) append(m);
    append(sec);
    // Hundredths appear only when hours and minutes are both zero: 5.25 with a count of 2 gives
    // "05:25".
    if (h == 0 && m == 0) append(cs);
    return text;
}

void SetTextLookup(TextLookup lookup) { Lookup() = std::move(lookup); }

}  // namespace Util
