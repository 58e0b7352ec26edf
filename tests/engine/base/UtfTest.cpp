#include "engine/base/Utf.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {

TEST(Utf, WellFormedTextRoundTripsThroughUtf16) {
    // ASCII, two-byte Latin, three-byte CJK and Thai, four-byte emoji (a surrogate pair).
    const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xE0\xB8\x81\xF0\x9F\x98\x80";
    const std::u16string wide = Utf::ToUtf16(text);
    ASSERT_EQ(wide.size(), 6u);
    EXPECT_EQ(wide[4], 0xD83D);
    EXPECT_EQ(wide[5], 0xDE00);
    EXPECT_EQ(Utf::ToUtf8(wide), text);
    EXPECT_EQ(Utf::CodePointCount(text), 5u);
    EXPECT_EQ(Utf::OffsetOfCodePoint(text, 3), 6u);
    EXPECT_EQ(Utf::OffsetOfCodePoint(text, 9), text.size());
    EXPECT_EQ(Utf::ToUtf32(text), U"a\u00E9\u4E2D\u0E01\U0001F600");
}

TEST(Utf, IllFormedInputDecodesToReplacementCharacters) {
    const std::string fffd = "\xEF\xBF\xBD";
    struct Case {
        const char* name;
        std::string input;
        std::string expected;
    };
    const Case cases[] = {
        {"truncated two-byte", "a\xC3", "a" + fffd},
        {"encoded surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
        {"truncated four-byte keeps the next letter", "\xF0\x9F\x98z", fffd + "z"},
        {"overlong slash", "\xC0\xAF", fffd + fffd},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
        {"stray continuation", "\x80x", fffd + "x"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf::ToUtf8(Utf::ToUtf16(c.input)), c.expected) << c.name;
        EXPECT_EQ(Utf::FindIllFormed("ok " + c.input), c.input.front() == 'a' ? 4u : 3u) << c.name;
    }
    EXPECT_EQ(Utf::FindIllFormed("\xD0\x9F\xF0\x9F\x98\x80 " + fffd), std::string::npos) << "an encoded U+FFFD is text";
    // Unpaired surrogates in 16-bit text.
    EXPECT_EQ(Utf::ToUtf8(std::u16string{u'x', char16_t(0xD800)}), "x" + fffd);
    EXPECT_EQ(Utf::ToUtf8(std::u16string{char16_t(0xDC00), u'y'}), fffd + "y");
    EXPECT_EQ(Utf::ToUtf8(std::u16string{char16_t(0xD800), char16_t(0xD800), char16_t(0xDC00)}),
              fffd + "\xF0\x90\x80\x80");
}

TEST(Utf, ByteOrderMarkAndWhiteSpace) {
    EXPECT_TRUE(Utf::StartsWithBom(std::string_view("\xEF\xBB\xBFx")));
    EXPECT_EQ(Utf::WithoutBom(std::string_view("\xEF\xBB\xBFx")), "x");
    EXPECT_EQ(Utf::WithoutBom(std::u16string_view(u"\xFEFFx")), u"x");
    EXPECT_EQ(Utf::WithoutBom(std::string_view("x")), "x");
    // Ideographic space and no-break space count as white space; the BOM does not.
    EXPECT_EQ(Utf::Trim("\xE3\x80\x80 \t(1, 2)\xC2\xA0\n"), "(1, 2)");
    EXPECT_EQ(Utf::Trim("\xEF\xBB\xBFx"), "\xEF\xBB\xBFx");
    EXPECT_EQ(Utf::Trim(" \r\n"), "");
}

// UTF-16LE bytes become UTF-8 in steps of eight and four ASCII units and in stretches of
// eight others: every unit form (one to three bytes, a pair, unpaired surrogates) at every
// offset of an ASCII run, inside and at the end of the text, and an odd last byte, give
// what the units give one by one.
TEST(Utf, Utf16LeBytesBecomeTheUtf8OfTheirUnitsAtEveryOffset) {
    const std::u16string forms[] = {
        u"\u00E9",        u"\u4E2D",       u"\u0E01 \u0E02", u"\U0001F600",
        {char16_t(0xD800)}, {char16_t(0xDC00), u'x'}, u"\uFFFF\u07FF\u0080\u0800",
        u"\uAC00\uAC01\uAC02\uAC03\uAC04\uAC05\uAC06\uAC07\uAC08\u0430",
        u"\uAC00\uAC01\uAC02\uAC03\uAC04\uAC05\uAC06\U0001F600",
    };
    for (const std::u16string& form : forms) {
        for (std::size_t at = 0; at <= 17; ++at) {
            for (const bool atEnd : {false, true}) {
                std::u16string text = std::u16string(at, u'k') + form;
                if (!atEnd) text += u"0123456789abcdef\u00E9";
                std::vector<unsigned char> bytes;
                for (const char16_t u : text) {
                    bytes.push_back(static_cast<unsigned char>(u & 0xFF));
                    bytes.push_back(static_cast<unsigned char>(u >> 8));
                }
                std::string out = "kept ";
                Utf::AppendUtf16Le(out, bytes.data(), bytes.size());
                EXPECT_EQ(out, "kept " + Utf::ToUtf8(text)) << at;
                bytes.push_back('z');
                std::string odd;
                Utf::AppendUtf16Le(odd, bytes.data(), bytes.size());
                EXPECT_EQ(odd, Utf::ToUtf8(text) + "\xEF\xBF\xBD") << at;
            }
        }
    }
}

}  // namespace engine
