#pragma once
// Text joiners, colour-tag removal and small number conversions.
// Texts are UTF-8; where an operation works on characters it works on code points.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/eLanguage.h"
#include "engine/base/Vector3.h"

namespace Util {

// texts
// The values joined with sp, except that no separator is written while the result is still
// empty: leading empty values vanish, later ones keep their separators ("", a, "", b -> a,,b).
std::string CreateSplitString(std::span<const std::string> values, char sp);
// Appends "\n", unless checkLength is set and str is empty.
void AddNewLine(std::string& str, bool checkLength);
// Up to 10 times removes the first "[" through the next "]" after it; stops when either
// is missing. A "]" before the first "[" is left in place.
std::string RemoveColorTag(std::string_view str);
// "(x, y, z)", each float in the invariant culture's default text, so it reads back.
std::string ConvertVector3ToString(float x, float y, float z);
std::string ConvertVector3ToString(const engine::Vector3& v);
// The three-letter code the text lookup keeps for a language (STRING::KOR, ...); any value
// outside ENG..PRT gives the code of KOR.
const std::string& GetLanguageFlag(eLanguage type);

// conversions
std::int64_t ConvertMillion(int value);
std::int64_t ConvertBillion(int value);
std::int64_t ConvertTrillion(int value);
// The text with A-Z lowered, as the invariant culture lowers sprite and file names; other
// characters are kept.
std::string ToLowerInvariant(std::string_view value);

}  // namespace Util

namespace Extension {

// The texts in order; with addLine a "\n" goes before each text once the result is not empty.
std::string SumString(std::span<const std::string> list, bool addLine);
// The text with its characters (code points) in reverse order.
std::string Reverse(std::string_view value);
// 0 for 0, -1 for a negative value, 1 otherwise (NaN included).
float Normalize(float value);

}  // namespace Extension
