#pragma once
// Composite formatting compatible with the phone platform's class library (the
// .NET Framework 4 family), in the invariant culture:
//   "{index[,alignment][:format]}" items, "{{" and "}}" for literal braces;
//   standard numeric formats D, E, F, G, N, P, R, X with an optional precision;
//   custom numeric formats ("0.##", "0.", "#,0", "00", "0.0E+00", "0%", sections with ";");
//   date-times in the general form "G" (MM/dd/yyyy HH:mm:ss), also used when no format is given.
// Numbers come out exactly as the platform writes them, quirks included: a float is first
// brought to 7 significant digits (a double to 15) and the format then rounds that decimal
// text half away from zero, so "{0:F1}" of 2.25f is "2.3" and the default text of
// 123456789f is "1.234568E+08"; a value that rounds to zero never carries a minus sign.
//
// It never throws and never fails: an item whose index has no argument, or whose format
// does not apply to its argument, stays in the output exactly as written; a malformed
// item or a lone brace is copied as it stands. Each such format string is logged once.

#include "engine/base/DateTime.h"

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// One argument of a composite format: a number, a boolean ("True"/"False"), a character,
// a text or a date-time. It refers to a text argument without copying it, so it must not
// outlive the text.
class FormatArg {
public:
    enum class Kind { Int32, Int64, UInt32, UInt64, Single, Double, Bool, Char, Text, Date };

    template <std::integral T>
    FormatArg(T value) {  // NOLINT(google-explicit-constructor): arguments convert implicitly
        if constexpr (std::is_same_v<T, bool>) {
            kind_ = Kind::Bool;
            signed_ = value ? 1 : 0;
        } else if constexpr (std::is_same_v<T, char> || std::is_same_v<T, char8_t> ||
                             std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t> ||
                             std::is_same_v<T, wchar_t>) {
            kind_ = Kind::Char;
            unsigned_ = static_cast<std::uint64_t>(static_cast<std::make_unsigned_t<T>>(value));
        } else if constexpr (std::is_signed_v<T>) {
            kind_ = sizeof(T) <= 4 ? Kind::Int32 : Kind::Int64;
            signed_ = value;
        } else {
            kind_ = sizeof(T) <= 4 ? Kind::UInt32 : Kind::UInt64;
            unsigned_ = value;
        }
    }
    FormatArg(float value) : kind_(Kind::Single), single_(value) {}
    FormatArg(double value) : kind_(Kind::Double), double_(value) {}
    FormatArg(const char* text) : kind_(Kind::Text), text_(text ? text : "") {}
    FormatArg(std::string_view text) : kind_(Kind::Text), text_(text) {}
    FormatArg(const std::string& text) : kind_(Kind::Text), text_(text) {}
    FormatArg(const DateTime& date)
        : kind_(Kind::Date), signed_(date.Ticks()), date_kind_(date.Kind()) {}

    Kind GetKind() const { return kind_; }

private:
    friend bool AppendValue(std::string& out, const FormatArg& value, std::string_view format);

    Kind kind_;
    union {
        std::int64_t signed_;
        std::uint64_t unsigned_;
        float single_;
        double double_;
    };
    std::string_view text_;
    DateTimeKind date_kind_ = DateTimeKind::Unspecified;
};

// An item's index has at most six digits; a longer one never names an argument.
inline constexpr std::size_t kMaxFormatIndex = 999999;
// What one formatting call may produce: an item that would take the output past it
// (a width of millions, a long text repeated) stays as written, and the format is logged.
inline constexpr std::size_t kMaxFormatOutput = std::size_t{1} << 20;

// Appends `format` with its items replaced by the formatted arguments.
void AppendFormat(std::string& out, std::string_view format, std::span<const FormatArg> args);

// The argument index of every item of `format`, in order, read exactly as AppendFormat
// reads them ("{0 }", "{1,5}", "{0:N0}"; "{{" is no item). An index longer than six digits
// reads as kMaxFormatIndex + 1.
std::vector<std::size_t> FormatItemIndexes(std::string_view format);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    std::string out;
    out.reserve(format.size() + 8 * sizeof...(Args));
    AppendFormat(out, format, list);
    return out;
}

// Appends one value as an item "{0:format}" shows it; an empty format is the default
// text. Returns false, appending nothing, when the format does not apply to the value
// (an unknown standard letter, "D" or "X" of a float, "R" of an integer).
bool AppendValue(std::string& out, const FormatArg& value, std::string_view format);
// The value's text in `format`; the default text (logged once) when the format does not apply.
std::string FormatValue(const FormatArg& value, std::string_view format = {});

}  // namespace engine
