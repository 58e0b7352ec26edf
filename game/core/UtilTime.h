#pragma once
// Time stamps and remaining-time texts.
//
// A time stamp is the one stored and exchanged form of a moment (the save, the shop
// limits, the server clock): the decimal text, plain ASCII digits with an optional leading
// minus, of the whole milliseconds since 1970-01-01 00:00:00 UTC. The empty text means
// that no time is set. A date of unspecified kind is taken as local time, so the same
// moment gives the same stamp in every time zone.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/DateTime.h"

namespace Util {

// what every remaining-time text gives for a non-positive duration
inline constexpr std::string_view DefaultTimeText = "00:00";

// time stamps
std::string DateTimeToTicks(const engine::DateTime& dateTime);
std::int64_t DateTimeToMs(const engine::DateTime& dt);
// The empty text gives the zero date (0001-01-01 00:00:00, unspecified kind); a number
// (blanks around it and a leading sign allowed) gives that moment, of UTC kind. A text that
// is no 64-bit integer, or a moment outside the date range, gives no value: stamps can
// come from outside (a cloud copy), so callers must handle it.
std::optional<engine::DateTime> TicksToDateTime(std::string_view ticks);
// True when a stamp is set (the text is not empty); the text is not parsed.
inline bool ValidTime(std::string_view ticks) { return !ticks.empty(); }
engine::DateTime MsToDateTime(std::int64_t ms);
// The ticks (100 ns since 0001-01-01) of today's local midnight.
std::int64_t CurTimeTicks();

// Timing hooks; they do nothing.
inline void StartStopwatch() {}
inline void StopStopwatch(std::string_view /*log*/) {}

// remaining-time texts; num is a duration in seconds, its whole seconds truncated
// "mm:ss", minutes not capped
std::string GetTimeText_MS(double num);
// "mm:ss" under an hour, else "hh:mm:ss", hours not capped
std::string GetTimeText_HMS(double num);
// as GetTimeText_HMS under a day, else days, the localised "text_days", a blank, "hh:mm:ss"
std::string GetTimeText_DHMS(double num);
// At most viewCount of hours (when any), minutes (when any), seconds, and hundredths
// (only under a minute), joined by ":".
std::string GetTimeText(float num, int viewCount);

// The localised text lookup by key the remaining-time texts use: STRING::Get unless another
// is set (tests set their own); an empty function restores STRING::Get.
using TextLookup = std::function<std::string(std::string_view key)>;
void SetTextLookup(TextLookup lookup);

}  // namespace Util

namespace Extension {

inline std::string GetTicks(const engine::DateTime& dt) { return Util::DateTimeToTicks(dt); }
inline std::optional<engine::DateTime> GetDateTime(std::string_view ticks) { return Util::TicksToDateTime(ticks); }

}  // namespace Extension
