// The data files' integrity hash: the loader's byte form agrees with the unit form the
// packer's codes are defined by, at every length (whole rounds of lanes and every tail),
// and the damage a file can take changes the code.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/TableIntegrity.h"
#include "engine/base/Utf.h"

namespace {

// A Base64-like text of `n` characters.
std::string Text(std::size_t n) {
    static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < n; ++i) text += kAlphabet[(i * 7 + i / 5) % 64];
    return text;
}

std::int32_t UnitHash(const std::string& text) {
    return TableIntegrity::Hash(std::u16string_view(engine::Utf::ToUtf16(text)));
}

TEST(TableIntegrity, TheStoredBytesHashAsTheirUnitsAtEveryLength) {
    for (std::size_t n = 0; n <= 40; ++n) {
        const std::string text = Text(n);
        EXPECT_EQ(TableIntegrity::Hash(text), UnitHash(text)) << n;
        // a byte above ASCII anywhere, inside a whole round of lanes or in the tail
        for (const std::size_t at : {std::size_t{0}, n / 2, n}) {
            const std::string damaged = text.substr(0, at) + "\xC3\xA9" + text.substr(at);
            EXPECT_EQ(TableIntegrity::Hash(damaged), UnitHash(damaged)) << n << " at " << at;
        }
    }
}

TEST(TableIntegrity, EveryLikelyDamageChangesTheCode) {
    for (std::size_t n = 1; n <= 40; ++n) {
        const std::string text = Text(n);
        const std::int32_t code = TableIntegrity::Hash(text);
        std::set<std::int32_t> changed;
        for (std::size_t i = 0; i < n; ++i) {
            for (const int bit : {0, 1, 5, 6}) {
                std::string flipped = text;
                flipped[i] = static_cast<char>(flipped[i] ^ (1 << bit));
                EXPECT_NE(TableIntegrity::Hash(flipped), code) << n << ": bit " << bit << " of " << i;
                changed.insert(TableIntegrity::Hash(flipped));
            }
            if (i + 4 < n && text[i] != text[i + 4]) {  // the same place of the next word, in the next lane
                std::string swapped = text;
                std::swap(swapped[i], swapped[i + 4]);
                EXPECT_NE(TableIntegrity::Hash(swapped), code) << n << ": swap at " << i;
            }
        }
        EXPECT_NE(TableIntegrity::Hash(text.substr(0, n - 1)), code) << n << ": cut short";
        EXPECT_NE(TableIntegrity::Hash(std::u16string_view(engine::Utf::ToUtf16(text) + u'\0')), code)
            << n << ": a zero unit appended";
        EXPECT_EQ(changed.size(), 4 * n) << n << ": two damages gave the same code";
    }
}

}  // namespace
