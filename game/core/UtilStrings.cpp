/*
 * Joins, strips, converts and reverses short texts, and scales small numbers into 64-bit ones. The
 * functions keep no state between calls, and all but AddNewLine, which edits its argument in
 * place, return their result.
 */
#include "core/UtilStrings.h"

#include "core/STRING.h"
#include "engine/base/Format.h"
#include "engine/base/Utf.h"

namespace Util {

std::string CreateSplitString(std::span<const std::string> values, char sp) {
    std::string result;
    for (const std::string& value : values) {
        if (!result.empty()) result += sp;
        result += value;
    }
    return result;
}

std::string ToLowerInvariant(std::string_view value) {
    std::string lower(value);
    for (char& c : lower) {
        // The bytes of a multi-byte UTF-8 character lie outside A-Z, so they pass through
        // untouched and the text stays valid.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return lower;
}

void AddNewLine(std::string& str, bool checkLength) {
    if (checkLength && str.empty()) return;
    str += '\n';
}

std::string RemoveColorTag(std::string_view str) {
    std::string text(str);
    // Each pass searches the shortened text from its beginning. "[ff0000]Hi[-]" takes two passes
    // to become "Hi", and an eleventh tag would stay.
    for (int i = 0; i < 10; ++i) {
        const std::size_t s = text.find('[');
        if (s == std::string::npos) break;
        // The first closing bracket wins even when another one opens before it: "a[b[c]d" becomes
        // "ad".
        const std::size_t e = text.find(']', s + 1);
        if (e == std::string::npos) break;
        text.erase(s, e - s + 1);
    }
    return text;
}

std::string ConvertVector3ToString(float x, float y, float z) { return engine::Format("({0}, {1}, {2})", x, y, z); }

std::string ConvertVector3ToString(const engine::Vector3& v) { return ConvertVector3ToString(v.x, v.y, v.z); }

const std::string& GetLanguageFlag(eLanguage type) {
    switch (type) {
        case eLanguage::ENG: return STRING::ENG;
        case eLanguage::JPN: return STRING::JPN;
        case eLanguage::CHT: return STRING::CHT;
        case eLanguage::CHS: return STRING::CHS;
        case eLanguage::IDN: return STRING::IDN;
        case eLanguage::FRC: return STRING::FRC;
        case eLanguage::DEU: return STRING::DEU;
        case eLanguage::RUS: return STRING::RUS;
        case eLanguage::THA: return STRING::THA;
        case eLanguage::ESP: return STRING::ESP;
        case eLanguage::PRT: return STRING::PRT;
        default: return STRING::KOR;
    }
}

// The cast comes before the product: 3000 million is already too large for a 32-bit int.
std::int64_t ConvertMillion(int value) { return static_cast<std::int64_t>(value) * 1'000'000; }
std::int64_t ConvertBillion(int value) { return static_cast<std::int64_t>(value) * 1'000'000'000; }
// The product fits 64 bits only while the value stays within about 9,223,372 either way.
std::int64_t ConvertTrillion(int value) { return static_cast<std::int64_t>(value) * 1'000'000'000'000; }

}  // namespace Util

namespace Extension {

std::string SumString(std::span<const std::string> list, bool addLine) {
    std::string result;
    for (const std::string& text : list) {
        if (addLine && !result.empty()) result += '\n';
        result += text;
    }
    return result;
}

std::string Reverse(std::string_view value) {
    // Decoding first keeps multi-byte characters whole; reversing the bytes would break them. A
    // combining mark is a code point of its own, so it ends up before its base letter.
    std::u32string codes = engine::Utf::ToUtf32(value);
    std::string out;
    out.reserve(value.size());
    for (auto it = codes.rbegin(); it != codes.rend(); ++it) engine::Utf::Append(out, *it);
    return out;
}

float Normalize(float value) {
    if (value == 0.0f) return 0.0f;
    return value < 0.0f ? -1.0f : 1.0f;
}

}  // namespace Extension
