#include "core/SecureConverter.h"

#include "engine/base/Utf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "support/ScriptedRandom.h"

namespace {

using testing_support::ScriptedRandom;

// Draws the per-run code from a script and forgets it again afterwards.
class SecureConverterTest : public ::testing::Test {
protected:
    void UseCode(int a, int b, int c) {
        SecureConverter::ResetForTests();
        random_.Ints({a, b, c});
        testing_support::ScopedSharedRandom scope(random_);
        SecureConverter::XorCode();
    }
    void TearDown() override { SecureConverter::ResetForTests(); }

    ScriptedRandom random_;
};

TEST_F(SecureConverterTest, PerRunCodeIsThreeDrawsOnFirstUse) {
    UseCode(9999, 9999, 9999);
    ASSERT_EQ(random_.Count(), 3u);
    for (const auto& draw : random_.Draws()) {
        EXPECT_EQ(draw.min, 0.0);
        EXPECT_EQ(draw.max, 10000.0);
    }
    EXPECT_EQ(SecureConverter::XorCode(), 29997);
    EXPECT_EQ(SecureConverter::XorCode(), 29997);  // drawn once, kept
    EXPECT_EQ(random_.Count(), 3u);
}

TEST_F(SecureConverterTest, NumbersMaskAndUnmask) {
    UseCode(100, 20, 3);
    const int code = 123;
    EXPECT_EQ(SecureConverter::Secure(0), code);
    EXPECT_EQ(SecureConverter::SecureLong(std::int64_t{0}), code);
    for (const int v : {0, 1, -1, 123, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        EXPECT_EQ(SecureConverter::Secure(SecureConverter::Secure(v)), v);
        EXPECT_EQ(SecureConverter::SecureInt(SecureConverter::SecureInt(v, -7), -7), v);
    }
    for (const std::int64_t v : {std::int64_t{0}, std::int64_t{-1}, std::int64_t{1} << 40, std::numeric_limits<std::int64_t>::min()}) {
        EXPECT_EQ(SecureConverter::Secure(SecureConverter::Secure(v)), v);
    }
    // An explicit code is used over all 64 bits; the per-run code widens with its sign.
    EXPECT_EQ(SecureConverter::SecureLong(0, std::int64_t{1} << 40), std::int64_t{1} << 40);
    EXPECT_EQ(SecureConverter::SecureLong(std::int64_t{1} << 40) ^ (std::int64_t{1} << 40), code);
    EXPECT_EQ(SecureConverter::SecureLong(0, static_cast<std::int64_t>(-2)), -2);
}

TEST_F(SecureConverterTest, DoublesRestoreBitForBit) {
    UseCode(1, 2, 4);
    const double values[] = {0.0, -0.0, 1.5, -3.25e300, std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};
    for (const double v : values) {
        const double masked = SecureConverter::Secure(v);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(SecureConverter::Secure(masked)), std::bit_cast<std::uint64_t>(v)) << v;
    }
    EXPECT_NE(SecureConverter::Secure(1.5), 1.5);
}

TEST_F(SecureConverterTest, StringsAreExactInvolutions) {
    EXPECT_EQ(SecureConverter::SecureString(u"abc", 0), u"abc");
    EXPECT_EQ(SecureConverter::SecureString(u"abc", 0x20), u"ABC");
    EXPECT_EQ(SecureConverter::SecureString(u"", 0x20), u"");

    const std::u16string texts[] = {
        u"abc",
        u"\U0001F3AE game \U0001F525",                    // surrogate pairs
        {char16_t(0xD83D)},                               // lone high surrogate
        {u'x', char16_t(0xDC00), u'y'},                   // lone low surrogate
        u"한국어 ภาษาไทย Русский",
        {char16_t(0xCA09), char16_t(0xFFFF), char16_t(0)},
    };
    // 0x1234 takes 0xD83D to 0xCA09 and back; 0x20 and the maximal per-run code too.
    for (const int code : {0x1234, 0x20, 29997, 0x7FFF, -1}) {
        for (const std::u16string& text : texts) {
            const std::u16string masked = SecureConverter::SecureString(text, code);
            EXPECT_EQ(masked.size(), text.size());
            EXPECT_EQ(SecureConverter::SecureString(masked, code), text) << code;
        }
    }
    EXPECT_EQ(SecureConverter::SecureString(std::u16string{char16_t(0xD83D)}, 0x1234), std::u16string{char16_t(0xCA09)});
}

TEST_F(SecureConverterTest, MaskedFieldsHoldTheirValues) {
    UseCode(7, 0, 0);
    Masked<int> level = 12;
    Masked<std::int64_t> gold;
    Masked<std::string> name = std::string("Leo \U0001F3AE");
    Masked<double> ratio = 0.25;
    EXPECT_EQ(level.Get(), 12);
    EXPECT_EQ(gold.Get(), 0);
    EXPECT_EQ(name.Get(), "Leo \U0001F3AE");
    EXPECT_EQ(ratio.Get(), 0.25);
    level = 13;
    gold = std::int64_t{5'000'000'000};
    const int plain = level;
    EXPECT_EQ(plain, 13);
    EXPECT_EQ(gold.Get(), 5'000'000'000);
    EXPECT_EQ(Masked<std::string>().Get(), "");
}

// Short masked texts sit in the field, long ones on the heap: copies, moves and assignments
// between the two forms keep every value and share nothing.
TEST_F(SecureConverterTest, MaskedTextsCopyMoveAndAssignAsValues) {
    UseCode(7, 0, 0);
    const std::string shortText = "id_1", longText = "a longer name of monster_0042";
    std::vector<Masked<std::string>> fields = {shortText, longText, std::string()};
    std::vector<Masked<std::string>> copies = fields;
    fields[0] = longText;
    fields[1] = shortText;
    fields[2] = fields[2];
    EXPECT_EQ(copies[0].Get(), shortText);
    EXPECT_EQ(copies[1].Get(), longText);
    EXPECT_EQ(fields[0].Get(), longText);
    EXPECT_EQ(fields[1].Get(), shortText);
    EXPECT_EQ(fields[2].Get(), "");
    Masked<std::string> moved = std::move(copies[1]);
    copies[1] = shortText;
    EXPECT_EQ(moved.Get(), longText);
    EXPECT_EQ(copies[1].Get(), shortText);
    copies.resize(100, moved);  // regrowth moves every element
    EXPECT_EQ(copies[0].Get(), shortText);
    EXPECT_EQ(copies[99].Get(), longText);
}

// A masked text reads back as the UTF-16 round trip of what was set, whether set from a
// string or straight from a view: ill-formed bytes become U+FFFD, everything else stays.
TEST_F(SecureConverterTest, MaskedTextsReadBackAsTheirUtf16RoundTrip) {
    const std::string texts[] = {
        "",
        "plain_key_01",
        "\xED\x95\x9C\xEA\xB5\xAD\xEC\x96\xB4 \xE0\xB8\xA0\xE0\xB8\xB2 \xD0\xAF",  // Hangul, Thai, Cyrillic
        "\xF0\x9F\x8E\xAE x \xF0\x9F\x94\xA5",                               // outside the BMP
        "bad \xFF tail \xC3",                                                  // ill-formed bytes
        "\xED\xA0\x80 encoded surrogate",
        std::string(300, 'a') + "\xE6\x97\xA5",                                // longer than a short text
    };
    for (const int code : {7, 4660, 9999}) {
        UseCode(code, code, code);
        for (const std::string& text : texts) {
            const std::string expected = engine::Utf::ToUtf8(engine::Utf::ToUtf16(text));
            Masked<std::string> set = text;
            Masked<std::string> fromView;
            fromView.SetText(std::string_view(text));
            EXPECT_EQ(set.Get(), expected) << code;
            EXPECT_EQ(fromView.Get(), expected) << code;
        }
    }
    // Runs of ASCII are masked eight bytes at a time and well-formed letters of two and
    // three bytes without the decoder: every form, well-formed or not, at every offset of a
    // long run reads back the same.
    const std::string forms[] = {
        "\xD0\xAF",     "\xE6\x97\xA5", "\xF0\x9F\x8E\xAE", "\xED\xA0\x80", "\xE0\x80\x80",
        "\xE6\x41\x42", "\xC1\xBF",     "\xE6\x97",         "\xFF",         "\xEF\xBF\xBF",
    };
    UseCode(4660, 4660, 4660);
    for (const std::string& form : forms) {
        for (std::size_t at = 0; at <= 17; ++at) {
            for (const bool atEnd : {false, true}) {
                std::string text = std::string(at, 'k') + form;
                if (!atEnd) text += "0123456789abcdef";
                Masked<std::string> masked = text;
                EXPECT_EQ(masked.Get(), engine::Utf::ToUtf8(engine::Utf::ToUtf16(text))) << at;
            }
        }
    }
}

}  // namespace
