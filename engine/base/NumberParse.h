#pragma once
// Number parsing in the invariant culture, accepting and rejecting exactly what the
// phone platform's class library does for the same text and style: "." is the decimal
// point, "," the group separator, "+" and "-" the signs, "e"/"E" the exponent and "¤"
// the currency sign, each only where the style allows it. White space is U+0009..U+000D
// and U+0020; it is never allowed between a leading sign and the digits. Trailing NUL
// characters are ignored. A failure is std::nullopt, never an exception, and covers bad
// text and values out of the target type's range alike.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class NumberStyles : unsigned {
    None = 0,
    AllowLeadingWhite = 1u << 0,
    AllowTrailingWhite = 1u << 1,
    AllowLeadingSign = 1u << 2,
    AllowTrailingSign = 1u << 3,
    AllowParentheses = 1u << 4,
    AllowDecimalPoint = 1u << 5,
    AllowThousands = 1u << 6,
    AllowExponent = 1u << 7,
    AllowCurrencySymbol = 1u << 8,
    // white space and a leading sign
    Integer = AllowLeadingWhite | AllowTrailingWhite | AllowLeadingSign,
    // Integer plus a decimal point and an exponent
    Float = Integer | AllowDecimalPoint | AllowExponent,
    // Integer plus a trailing sign, a decimal point and group separators
    Number = Integer | AllowTrailingSign | AllowDecimalPoint | AllowThousands,
    // everything above plus parentheses for a negative value and the currency sign
    Any = Number | AllowParentheses | AllowExponent | AllowCurrencySymbol,
};

constexpr NumberStyles operator|(NumberStyles a, NumberStyles b) {
    return static_cast<NumberStyles>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool HasStyle(NumberStyles styles, NumberStyles flag) {
    return (static_cast<unsigned>(styles) & static_cast<unsigned>(flag)) != 0;
}

// Integers accept a fraction only when its digits are all zero ("1.0" in Float style is 1).
std::optional<std::int32_t> ParseInt32(std::string_view text, NumberStyles styles = NumberStyles::Integer);
std::optional<std::int64_t> ParseInt64(std::string_view text, NumberStyles styles = NumberStyles::Integer);

// Besides numbers, the exact texts "Infinity", "-Infinity" and "NaN" (after trimming
// white space) are accepted. A value too large for the type fails; one too small
// becomes 0. A negative zero reads as 0. A single is read as a double and then narrowed,
// as the platform does.
std::optional<float> ParseSingle(std::string_view text,
                                 NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);
std::optional<double> ParseDouble(std::string_view text,
                                  NumberStyles styles = NumberStyles::Float | NumberStyles::AllowThousands);

// "True" or "False" in any letter case, with white space (and NUL characters) around it.
std::optional<bool> ParseBool(std::string_view text);

// Rounds to `digits` decimal places with halves to even, the way the platform does it:
// the value is scaled by 10^digits, rounded to an integer and scaled back, so a value
// that is exactly half way once scaled (0.125 at 2 places) goes to the even neighbour.
// digits must be 0..15; values of 1e16 and above are returned unchanged.
double RoundHalfEven(double value, int digits);

}  // namespace engine
