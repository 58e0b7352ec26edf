#pragma once
// The cell grammar of the data tables: how the text of one cell becomes a typed value,
// and how the writers turn values back into cells that read back the same.
//
// Numbers are read in the invariant culture ("." decimal point, "+"/"-" signs); a "%"
// anywhere in a float cell is removed and divides the value by 100; vectors and
// rectangles are a parenthesised list separated by ","; arrays are separated by
// DataSeparator; enumerations are member names, exact in letter case, with the value 0
// for anything else.
//
// Converters that can reject their text are "strict": they give std::nullopt for text
// they reject, and the row reader drops the row. An array that can be absent (no array
// at all, as distinct from an empty one) is a std::optional<std::vector<...>> inside that.
// All other converters never fail: bad text gives the type's default.

#include "core/EnumUtil.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vector2.h"
#include "engine/base/Vector3.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Extension {

inline constexpr char DataSeparator = '&';

// A converter's result: nullopt when the converter rejects the text.
template <class T>
using Strict = std::optional<T>;
// An array that may be absent: nullopt is no array at all.
template <class T>
using OptionalArray = std::optional<std::vector<T>>;

// ---- converters that never fail --------------------------------------------------------

// White space, an optional leading sign and decimal digits; anything else (a decimal
// point, an exponent, a group separator, a value out of range) gives 0.
int ToInt32(std::string_view value);
std::int64_t ToInt64(std::string_view value);
// Float style (white space, leading sign, one decimal point, exponent); with a "%"
// anywhere, every "%" is removed and the value multiplied by 0.01 in single precision.
// Bad text gives 0.
float ToSingle(std::string_view value);
// Any number style (also group separators, a trailing sign, parentheses for a negative
// value, the currency sign "¤"); "%" as in ToSingle, in double precision. Bad text gives 0.
double ToDouble(std::string_view value);
// "#" and 3, 4, 6 or 8 hexadecimal digits (RGB, RGBA, RRGGBB, RRGGBBAA; opaque when no
// alpha is given), or one of the basic colour names in any letter case; anything else
// gives (0, 0, 0, 0).
engine::Color ToColor(std::string_view value);
// Every part between separators, empty parts included; an empty text gives one empty text.
std::vector<std::string> ToStringArray(std::string_view value, char separator);

// Exactly a member's name; anything else gives the value 0 of T.
template <NamedEnum T>
T ToEnum(std::string_view value) {
    return EnumFromName<T>(value).value_or(static_cast<T>(0));
}
// The member with that value; the value 0 of T when no member has it.
template <NamedEnum T>
T ToEnum(int value) {
    const T member = static_cast<T>(value);
    return EnumIsDefined(member) ? member : static_cast<T>(0);
}

// ---- strict converters -------------------------------------------------------------------

// Text not wrapped in "(" ... ")" gives the zero value. Inside, the parts separated by ","
// are floats (white space and group separators allowed); fewer parts than components, or
// a part that is not a number, is a failure; further parts are ignored.
Strict<engine::Vector2> ToVector2(std::string_view value);
Strict<engine::Vector3> ToVector3(std::string_view value);
// x, y, width, height.
Strict<engine::Rect> ToRect(std::string_view value);

// Integers as ToInt32 reads them, but a part that is not one fails. An empty text, or
// one whose first part is empty, is absent.
Strict<OptionalArray<int>> ToInt32Array(std::string_view value, char separator);
Strict<OptionalArray<std::int64_t>> ToInt64Array(std::string_view value, char separator);
// "True" or "False" in any letter case, white space around a part allowed; empty text is absent.
Strict<OptionalArray<bool>> ToBoolArray(std::string_view value, char separator);
// Floats with group separators ("%" is not special); empty text is absent.
Strict<OptionalArray<float>> ToFloatArray(std::string_view value, char separator);
// Empty parts are skipped; each other part is read by ToVector2 (ToVector3).
Strict<std::vector<engine::Vector2>> ToVector2Array(std::string_view value, char separator);
Strict<std::vector<engine::Vector3>> ToVector3Array(std::string_view value, char separator);

// Empty parts are skipped; each other part is a member name (white space around it
// allowed), names joined by "," (their values combined), or a decimal number taken as the
// value. A part that names no member is a failure.
template <NamedEnum T>
Strict<std::vector<T>> ToEnumArray(std::string_view value, char separator) {
    std::vector<T> members;
    while (true) {
        const std::size_t end = value.find(separator);
        const std::string_view part = value.substr(0, end);
        if (!part.empty()) {
            T member;
            if (!Util::EnumParse<T>(part, member)) return std::nullopt;
            members.push_back(member);
        }
        if (end == std::string_view::npos) break;
        value.remove_prefix(end + 1);
    }
    return members;
}

// ---- writers -------------------------------------------------------------------------------

// "(x, y)": each component widened to double, rounded to `digits` decimal places with
// halves to even (0..15), and written in the general number format of the invariant
// culture, so the cell reads back with ToVector2.
std::string ToData(const engine::Vector2& value, int digits);
std::string ToData(const engine::Vector3& value, int digits);
// "(x, y, width, height)".
std::string ToData(const engine::Rect& value, int digits);
// The texts in order; the separator goes before a text only when something has been
// written already, so leading empty texts leave nothing.
std::string ToData(std::span<const std::string> values, char separator);

}  // namespace Extension
