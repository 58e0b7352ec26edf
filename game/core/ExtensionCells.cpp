/*
 * Converts the text of single table cells into numbers, colours, vectors, rectangles and arrays,
 * and writes vectors, rectangles and text lists back as cell text. The scalar converters hand the
 * text to the engine's parsers and replace a rejected result with zero. The array converters go
 * through Split, which passes each part to a reader, and the vector and rectangle converters share
 * ReadComponents. One rejected part makes the whole array std::nullopt, and that result travels up
 * unchanged to the caller. The functions share no mutable state, so the order of calls does not
 * matter.
 */
#include "core/ExtensionCells.h"

#include "engine/base/Format.h"
#include "engine/base/NumberParse.h"
#include "engine/base/Utf.h"

#include <array>
#include <cstddef>
#include <initializer_list>

namespace Extension {

namespace {

using engine::NumberStyles;

// Vector parts and float arrays: float style plus group separators.
constexpr NumberStyles kFloatParts = NumberStyles::Float | NumberStyles::AllowThousands;

// Removes every "%"; tells whether there was one.
bool StripPercent(std::string_view value, std::string& rest) {
    // Without a "%" nothing is written to rest, so callers must go on with the original text in
    // that case.
    if (value.find('%') == std::string_view::npos) return false;
    rest.reserve(value.size());
    for (char c : value)
        if (c != '%') rest.push_back(c);
    return true;
}

// Calls `part` for each text between separators, empty ones included.
template <class Visit>
void Split(std::string_view value, char separator, Visit part) {
    while (true) {
        // The last part needs no special case: find gives npos there and substr(0, npos) takes the
        // whole remainder. "a&b&" yields "a", "b" and "", and an empty text yields one empty part.
        const std::size_t end = value.find(separator);
        part(value.substr(0, end));
        if (end == std::string_view::npos) return;
        value.remove_prefix(end + 1);
    }
}

// The first `count` float parts inside the parentheses, or nullopt when a part is
// missing or not a number; `zero` when the text is not parenthesised.
template <std::size_t N>
std::optional<std::array<float, N>> ReadComponents(std::string_view value) {
    std::array<float, N> components{};
    // The test sees the untrimmed text, so a blank before "(" also leads to the zero result. That
    // result is an engaged optional, which callers take as success.
    if (!value.starts_with('(') || !value.ends_with(')') || value.size() < 2) return components;
    std::string_view inner = engine::Utf::Trim(value.substr(1, value.size() - 2));
    for (std::size_t i = 0; i < N; ++i) {
        if (inner.data() == nullptr) return std::nullopt;
        // The comma splits before the number is parsed, so "(1,000, 5)" read as two components
        // gives 1 and 0, not 1000 and 5.
        const std::size_t comma = inner.find(',');
        const auto number = engine::ParseSingle(inner.substr(0, comma), kFloatParts);
        if (!number) return std::nullopt;
        components[i] = *number;
        // No further part: a null view marks the end, as distinct from an empty last part.
        inner = comma == std::string_view::npos ? std::string_view() : inner.substr(comma + 1);
    }
    return components;
}

template <class T, class Read>
Strict<OptionalArray<T>> ReadArray(std::string_view value, char separator, bool firstEmptyIsAbsent, Read read) {
    // Absent is an engaged outer optional around an empty inner one. Returning std::nullopt here
    // would mean rejected text instead and make RowReader fail the row.
    if (value.empty()) return OptionalArray<T>();
    if (firstEmptyIsAbsent && value.front() == separator) return OptionalArray<T>();
    std::vector<T> items;
    bool ok = true;
    Split(value, separator, [&](std::string_view part) {
        // Split cannot be stopped from inside, so after the first bad part this flag makes the
        // remaining calls do nothing.
        if (!ok) return;
        const auto item = read(part);
        if (!item) {
            ok = false;
            return;
        }
        items.push_back(*item);
    });
    if (!ok) return std::nullopt;
    return OptionalArray<T>(std::move(items));
}

// Unlike ReadArray this has no absent state: an empty text, or one made up of separators alone,
// gives an empty vector.
template <class V, class Read>
Strict<std::vector<V>> ReadVectorArray(std::string_view value, char separator, Read read) {
    std::vector<V> items;
    bool ok = true;
    Split(value, separator, [&](std::string_view part) {
        if (!ok || part.empty()) return;
        const auto item = read(part);
        if (!item) {
            ok = false;
            return;
        }
        items.push_back(*item);
    });
    if (!ok) return std::nullopt;
    return items;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Only a is folded, and only its ASCII letters, so lower must already be in lower case, as the
// names in kNamedColours are.
bool EqualsIgnoringCase(std::string_view a, std::string_view lower) {
    if (a.size() != lower.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char c = a[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower[i]) return false;
    }
    return true;
}

struct NamedColour {
    std::string_view name;
    std::uint32_t rgba;
};

// The basic colour names of HTML, and the engine's names for some of them.
constexpr NamedColour kNamedColours[] = {
    {"black", 0x000000FF},   {"silver", 0xC0C0C0FF}, {"gray", 0x808080FF},   {"grey", 0x808080FF},
    {"white", 0xFFFFFFFF},   {"maroon", 0x800000FF}, {"red", 0xFF0000FF},    {"purple", 0x800080FF},
    {"fuchsia", 0xFF00FFFF}, {"magenta", 0xFF00FFFF}, {"green", 0x008000FF},  {"lime", 0x00FF00FF},
    {"olive", 0x808000FF},   {"yellow", 0xFFFF00FF}, {"navy", 0x000080FF},   {"blue", 0x0000FFFF},
    {"teal", 0x008080FF},    {"aqua", 0x00FFFFFF},   {"cyan", 0x00FFFFFF},   {"orange", 0xFFA500FF},
};

engine::Color FromRgba(std::uint32_t rgba) {
    // Red sits in the top byte and alpha in the lowest. Orange, 0xFFA500FF, gives red 255/255 = 1,
    // green 165/255 = about 0.647, blue 0 and alpha 1.
    const auto channel = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFF) / 255.0f; };
    return engine::Color(channel(24), channel(16), channel(8), channel(0));
}

// "(a, b, ...)" with each component rounded half to even to the given digits.
std::string ComponentsToData(std::initializer_list<float> components, int digits) {
    std::string out = "(";
    for (const float component : components) {
        // The opening parenthesis is already in out, so a size above 1 means a component came
        // before. With digits 0, the components 2.5 and 3.5 become "(2, 4)".
        if (out.size() > 1) out.append(", ");
        engine::AppendValue(out, engine::RoundHalfEven(static_cast<double>(component), digits), {});
    }
    out.push_back(')');
    return out;
}

}  // namespace

// A rejected text and a real "0" look the same here; RowReader::ToInt calls the parser itself to
// tell them apart.
int ToInt32(std::string_view value) { return engine::ParseInt32(value).value_or(0); }

std::int64_t ToInt64(std::string_view value) { return engine::ParseInt64(value).value_or(0); }

float ToSingle(std::string_view value) {
    std::string rest;
    if (!StripPercent(value, rest)) return engine::ParseSingle(value, NumberStyles::Float).value_or(0.0f);
    const float number = engine::ParseSingle(rest, NumberStyles::Float).value_or(0.0f);
    // The factor is applied once however many "%" were removed, so "50%" and "50%%" both give 0.5.
    return number * 0.01f;
}

double ToDouble(std::string_view value) {
    std::string rest;
    if (!StripPercent(value, rest)) return engine::ParseDouble(value, NumberStyles::Any).value_or(0.0);
    return engine::ParseDouble(rest, NumberStyles::Any).value_or(0.0) * 0.01;
}

engine::Color ToColor(std::string_view value) {
    const engine::Color none(0.0f, 0.0f, 0.0f, 0.0f);
    if (value.starts_with('#')) {
        const std::string_view hex = value.substr(1);
        std::uint32_t digits = 0;
        for (char c : hex) {
            const int d = HexDigit(c);
            if (d < 0) return none;
            // More than eight digits push the early ones out of the 32 bits, but the switch on the
            // length turns such texts away before digits is used.
            digits = (digits << 4) | static_cast<std::uint32_t>(d);
        }
        switch (hex.size()) {
            case 3: case 4: {
                // Each digit stands for a doubled pair: "#F80" is "#FF8800".
                std::uint32_t rgba = 0;
                for (std::size_t i = 0; i < hex.size(); ++i) {
                    const std::uint32_t d = static_cast<std::uint32_t>(HexDigit(hex[i]));
                    // A digit d becomes the byte dd: F, 8, 0 build 0xFF, 0xFF88, 0xFF8800, and the
                    // three-digit form then gets FF appended as alpha, 0xFF8800FF.
                    rgba = (rgba << 8) | (d << 4) | d;
                }
                return FromRgba(hex.size() == 3 ? (rgba << 8) | 0xFF : rgba);
            }
            case 6: return FromRgba((digits << 8) | 0xFF);
            case 8: return FromRgba(digits);
            default: return none;
        }
    }
    // Names are compared with the untrimmed text, so "Red" is found but " red" gives none.
    for (const NamedColour& named : kNamedColours)
        if (EqualsIgnoringCase(value, named.name)) return FromRgba(named.rgba);
    return none;
}

std::vector<std::string> ToStringArray(std::string_view value, char separator) {
    std::vector<std::string> parts;
    Split(value, separator, [&](std::string_view part) { parts.emplace_back(part); });
    return parts;
}

Strict<engine::Vector2> ToVector2(std::string_view value) {
    const auto c = ReadComponents<2>(value);
    if (!c) return std::nullopt;
    return engine::Vector2((*c)[0], (*c)[1]);
}

Strict<engine::Vector3> ToVector3(std::string_view value) {
    const auto c = ReadComponents<3>(value);
    if (!c) return std::nullopt;
    return engine::Vector3((*c)[0], (*c)[1], (*c)[2]);
}

Strict<engine::Rect> ToRect(std::string_view value) {
    const auto c = ReadComponents<4>(value);
    if (!c) return std::nullopt;
    return engine::Rect((*c)[0], (*c)[1], (*c)[2], (*c)[3]);
}

// An empty part after the first is not skipped: "1&&2" is rejected as a whole, while "&2" is
// absent.
Strict<OptionalArray<int>> ToInt32Array(std::string_view value, char separator) {
    return ReadArray<int>(value, separator, true, [](std::string_view part) { return engine::ParseInt32(part); });
}

Strict<OptionalArray<std::int64_t>> ToInt64Array(std::string_view value, char separator) {
    return ReadArray<std::int64_t>(value, separator, true,
                                   [](std::string_view part) { return engine::ParseInt64(part); });
}

Strict<OptionalArray<bool>> ToBoolArray(std::string_view value, char separator) {
    // A leading separator does not mean absent here: the empty first part goes to the parser like
    // the others.
    return ReadArray<bool>(value, separator, false, [](std::string_view part) { return engine::ParseBool(part); });
}

Strict<OptionalArray<float>> ToFloatArray(std::string_view value, char separator) {
    return ReadArray<float>(value, separator, false,
                            [](std::string_view part) { return engine::ParseSingle(part, kFloatParts); });
}

Strict<std::vector<engine::Vector2>> ToVector2Array(std::string_view value, char separator) {
    // The separator must differ from the "," inside a vector. Split at ",", the text "(1,2)" would
    // become "(1" and "2)", neither of them parenthesised, and so give two zero vectors.
    return ReadVectorArray<engine::Vector2>(value, separator, [](std::string_view part) { return ToVector2(part); });
}

Strict<std::vector<engine::Vector3>> ToVector3Array(std::string_view value, char separator) {
    return ReadVectorArray<engine::Vector3>(value, separator, [](std::string_view part) { return ToVector3(part); });
}

std::string ToData(const engine::Vector2& value, int digits) { return ComponentsToData({value.x, value.y}, digits); }

std::string ToData(const engine::Vector3& value, int digits) {
    return ComponentsToData({value.x, value.y, value.z}, digits);
}

std::string ToData(const engine::Rect& value, int digits) {
    return ComponentsToData({value.x, value.y, value.width, value.height}, digits);
}

std::string ToData(std::span<const std::string> values, char separator) {
    std::string out;
    for (const std::string& value : values) {
        // The test looks at the text written so far, not at the position: with "&", the texts "a",
        // "", "b" give "a&&b", but "", "a" give just "a".
        if (!out.empty()) out.push_back(separator);
        out.append(value);
    }
    return out;
}

}  // namespace Extension
