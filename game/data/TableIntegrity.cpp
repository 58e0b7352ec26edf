#include "data/TableIntegrity.h"

#include "engine/base/Utf.h"

namespace TableIntegrity {

std::int32_t Hash(std::u16string_view storedText) {
    std::uint32_t h = kHashStart;
    for (const char16_t unit : storedText) {
        h ^= static_cast<std::uint32_t>(unit);
        h *= 16777619u;
    }
    return static_cast<std::int32_t>(h);
}

std::int32_t Hash(std::string_view storedText) {
    return HashRest(kHashStart, storedText);
}

std::int32_t HashRest(std::uint32_t state, std::string_view rest) {
    // A stored text is Base64, so ASCII: each byte is its own UTF-16 unit. Only a damaged
    // text goes the long way, from its first other byte on.
    std::uint32_t h = state;
    std::size_t i = 0;
    for (; i < rest.size(); ++i) {
        const auto byte = static_cast<unsigned char>(rest[i]);
        if (byte >= 0x80) break;
        h ^= byte;
        h *= 16777619u;
    }
    if (i < rest.size()) {
        for (const char16_t unit : engine::Utf::ToUtf16(rest.substr(i))) {
            h ^= static_cast<std::uint32_t>(unit);
            h *= 16777619u;
        }
    }
    return static_cast<std::int32_t>(h);
}

std::u16string MaskName(std::u16string_view name, std::int32_t code) {
    std::u16string out;
    out.reserve(name.size());
    for (const char16_t unit : name) {
        const std::int32_t r = static_cast<std::int32_t>(unit) ^ code;
        const bool surrogate = (static_cast<std::uint32_t>(r) >> 11) == 27u;
        if (surrogate || r < 0 || r > 0x10FFFF) {
            out.push_back(unit);
        } else if (r <= 0xFFFF) {
            out.push_back(static_cast<char16_t>(r));
        } else {
            const std::uint32_t v = static_cast<std::uint32_t>(r) - 0x10000u;
            out.push_back(static_cast<char16_t>(0xD800u + (v >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00u + (v & 0x3FFu)));
        }
    }
    return out;
}

std::int32_t MaskCode(std::int32_t value, std::int32_t code) {
    return value ^ code;
}

}  // namespace TableIntegrity
