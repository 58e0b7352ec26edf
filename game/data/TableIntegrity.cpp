/*
 * Computes the hash of a stored table text and the masked form of record names and codes. Both
 * Hash overloads cut the text into words of four UTF-16 units and feed them to the same Lanes
 * state, so a text gives one value whichever overload reads it. The byte overload widens ASCII
 * straight into such words and falls back on the UTF-16 overload for anything else.
 */
#include "data/TableIntegrity.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "engine/base/Utf.h"

namespace TableIntegrity {
namespace {

// An odd factor keeps the multiplication modulo 2^64 reversible, so two different words can't
// bring a lane from one state to the same next state. Changing any constant here changes the
// hashes, so the packer and the loader must change together.
constexpr std::uint64_t kMul = 0x9E3779B97F4A7C15ull;  // odd, with set bits over the whole word
constexpr int kTurn = 27;
constexpr std::size_t kLanes = 4;

struct Lanes {
    // The starts differ so that lanes fed the same words still hold different values.
    std::array<std::uint64_t, kLanes> h{0x243F6A8885A308D3ull, 0x13198A2E03707344ull, 0xA4093822299F31D0ull,
                                        0x082EFA98EC4E6C89ull};
    std::size_t words = 0;

    static std::uint64_t Step(std::uint64_t lane, std::uint64_t word) { return std::rotl((lane ^ word) * kMul, kTurn); }
    // One word to each lane; only while `words` is a multiple of the lane count.
    void AddRound(std::uint64_t w0, std::uint64_t w1, std::uint64_t w2, std::uint64_t w3) {
        h[0] = Step(h[0], w0);
        h[1] = Step(h[1], w1);
        h[2] = Step(h[2], w2);
        h[3] = Step(h[3], w3);
        words += kLanes;
    }
    void Add(std::uint64_t word) {
        h[words % kLanes] = Step(h[words % kLanes], word);
        ++words;
    }
    std::int32_t Finish(std::size_t units) const {
        // The count goes in first: a short last word is padded with zeros, so a text ending in
        // real zero units could otherwise match a shorter one.
        std::uint64_t x = Step(0, units);
        for (const std::uint64_t lane : h) x = Step(x, lane);
        // The right shifts bring high bits down around one more multiply, so the 32 bits kept at
        // the end depend on the upper half as well.
        x ^= x >> 31;
        x *= kMul;
        x ^= x >> 29;
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(x ^ (x >> 32)));
    }
};

// Four units of at most 16 bits as one word, the first in the low bits.
std::uint64_t Word(const char16_t* units, std::size_t count) {
    std::uint64_t word = 0;
    // Shifting by unit position gives the same word on any byte order: "AB" becomes 0x00420041.
    for (std::size_t i = 0; i < count; ++i) word |= static_cast<std::uint64_t>(units[i]) << (16 * i);
    return word;
}

// Four ASCII bytes (the low byte first) as the word of their four units.
std::uint64_t Widen(std::uint32_t four) {
    std::uint64_t w = four;
    // Spreads the bytes in two steps: for "abcd", 0x64636261 becomes 0x0000646300006261, then
    // 0x0064006300620061.
    w = (w | (w << 16)) & 0x0000FFFF0000FFFFull;
    return (w | (w << 8)) & 0x00FF00FF00FF00FFull;
}

constexpr std::uint64_t kHighBits = 0x8080808080808080ull;

}  // namespace

std::int32_t Hash(std::u16string_view storedText) {
    Lanes lanes;
    const char16_t* units = storedText.data();
    const std::size_t n = storedText.size();
    std::size_t i = 0;
    for (; i + 4 * kLanes <= n; i += 4 * kLanes) {
        lanes.AddRound(Word(units + i, 4), Word(units + i + 4, 4), Word(units + i + 8, 4), Word(units + i + 12, 4));
    }
    // Takes the up to 15 units left after the full rounds; 18 units make one round and a last word
    // of two units.
    for (; i < n; i += 4) lanes.Add(Word(units + i, std::min<std::size_t>(4, n - i)));
    return lanes.Finish(n);
}

std::int32_t Hash(std::string_view storedText) {
    Lanes lanes;
    const char* bytes = storedText.data();
    const std::size_t n = storedText.size();
    std::size_t i = 0;
    // The memcpy words hold the first byte lowest only on a little-endian machine; elsewhere the
    // byte loop below does the whole text with equal results.
    if constexpr (std::endian::native == std::endian::little) {
        for (; i + 4 * kLanes <= n; i += 4 * kLanes) {
            std::uint64_t a, b;
            std::memcpy(&a, bytes + i, sizeof a);
            std::memcpy(&b, bytes + i + 8, sizeof b);
            if (((a | b) & kHighBits) != 0) break;
            lanes.AddRound(Widen(static_cast<std::uint32_t>(a)), Widen(static_cast<std::uint32_t>(a >> 32)),
                           Widen(static_cast<std::uint32_t>(b)), Widen(static_cast<std::uint32_t>(b >> 32)));
        }
    }
    const std::string_view rest = storedText.substr(i);
    if (std::any_of(rest.begin(), rest.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; })) {
        // Starts over from the whole text and drops the lanes filled so far, because units no
        // longer match bytes one to one.
        return Hash(std::u16string_view(engine::Utf::ToUtf16(storedText)));
    }
    for (; i < n; i += 4) {
        const std::size_t count = std::min<std::size_t>(4, n - i);
        std::uint64_t word = 0;
        for (std::size_t k = 0; k < count; ++k) {
            word |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[i + k])) << (16 * k);
        }
        lanes.Add(word);
    }
    return lanes.Finish(n);
}

std::u16string MaskName(std::u16string_view name, std::int32_t code) {
    std::u16string out;
    out.reserve(name.size());
    for (const char16_t unit : name) {
        const std::int32_t r = static_cast<std::int32_t>(unit) ^ code;
        // Shifting by 11 leaves 27 just for 0xD800 to 0xDFFF, the surrogate range. A negative code
        // makes every r negative, so the name then comes out unchanged.
        const bool surrogate = (static_cast<std::uint32_t>(r) >> 11) == 27u;
        if (surrogate || r < 0 || r > 0x10FFFF) {
            out.push_back(unit);
        } else if (r <= 0xFFFF) {
            out.push_back(static_cast<char16_t>(r));
        } else {
            // Splits the 20 bits above 0x10000 into two halves: 0x1F600 gives v = 0xF600, written
            // as 0xD83D and 0xDE00.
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
