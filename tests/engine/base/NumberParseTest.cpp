/*
 * Checks how text becomes numbers and booleans, where style flags decide which signs, separators
 * and exponents are allowed and a refusal is an empty optional, not a zero. Tables fix what each
 * style accepts. Another test runs plain numbers through the shorter way and the general scanner
 * and demands equal results, and the last ones cover booleans and rounding to a number of
 * decimals.
 */
#include "engine/base/NumberParse.h"

#include <gtest/gtest.h>

#include <cstdint>

#include <cmath>
#include <string>

namespace engine {

namespace {

using S = NumberStyles;
// Float alone refuses a thousands separator: "1,000" fails under it, while "1,000.5" parses with
// this one.
constexpr S kFloatGrouped = S::Float | S::AllowThousands;

}  // namespace

TEST(NumberParse, IntegersAcceptExactlyWhatTheirStyleAllows) {
    struct Case {
        // A std::string and not a char pointer, so that a row can hold NUL characters; trailing
        // ones are ignored.
        std::string text;
        NumberStyles styles;
        std::optional<std::int32_t> expected;
    };
    // Where the style allows a point or exponent, the value must still be whole: 1.0 gives 1 and
    // 1e3 gives 1000, but 15e-1 is 1.5 and is refused. Parentheses mean a negative number and must
    // be closed. A separator needs a digit before it, so ",1" fails.
    const Case cases[] = {
        {" 7 ", S::Integer, 7},
        {"\t+7\n", S::Integer, 7},
        {"-007", S::Integer, -7},
        {std::string("7\0\0", 3), S::Integer, 7},
        {"2147483647", S::Integer, 2147483647},
        {"-2147483648", S::Integer, -2147483647 - 1},
        {"2147483648", S::Integer, std::nullopt},
        {"", S::Integer, std::nullopt},
        {"  ", S::Integer, std::nullopt},
        {"- 7", S::Integer, std::nullopt},
        {"+-7", S::Integer, std::nullopt},
        {"7-", S::Integer, std::nullopt},
        {"1.5", S::Integer, std::nullopt},
        {"1,000", S::Integer, std::nullopt},
        {"1e3", S::Integer, std::nullopt},
        {"0x10", S::Integer, std::nullopt},
        {"1,000", S::Number, 1000},
        {"7-", S::Number, -7},
        {"1.0", S::Number, 1},
        {"1.5", S::Number, std::nullopt},
        {",1", S::Number, std::nullopt},
        {"(7)", S::Number, std::nullopt},
        {"(7)", S::Any, -7},
        {"(7", S::Any, std::nullopt},
        {"\xC2\xA4 7", S::Any, 7},
        {"1e3", S::Any, 1000},
        {"15e-1", S::Any, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseInt32(c.text, c.styles), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(ParseInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(ParseInt64("-9223372036854775808"), INT64_MIN);
    // One past the largest value is refused and does not wrap round to the smallest.
    EXPECT_EQ(ParseInt64("9223372036854775808"), std::nullopt);
}

TEST(NumberParse, FloatsAcceptExactlyWhatTheirStyleAllows) {
    struct Case {
        std::string text;
        NumberStyles styles;
        std::optional<double> expected;
    };
    // Too large and too small differ: 1e400 is refused, while 1e-400 becomes 0. Separators need
    // not form groups of three, as "1," gives 1, but they must follow a digit and come before the
    // point. Infinity has to be spelled with its capital letter.
    const Case cases[] = {
        {"1.5", S::Float, 1.5},
        {".5", S::Float, 0.5},
        {"5.", S::Float, 5.0},
        {" -2.5e1 ", S::Float, -25.0},
        {"1E-2", S::Float, 0.01},
        {"1e+3", S::Float, 1000.0},
        {".", S::Float, std::nullopt},
        {"1e", S::Float, std::nullopt},
        {"1e+", S::Float, std::nullopt},
        {"1.2.3", S::Float, std::nullopt},
        {"1,000", S::Float, std::nullopt},
        {"1,000.5", kFloatGrouped, 1000.5},
        {"1,", kFloatGrouped, 1.0},
        {",5", kFloatGrouped, std::nullopt},
        {"1.5,0", kFloatGrouped, std::nullopt},
        {"5%", S::Float, std::nullopt},
        {"1e400", S::Float, std::nullopt},
        {"1e-400", S::Float, 0.0},
        {" Infinity ", S::Float, INFINITY},
        {"-Infinity", S::Float, -INFINITY},
        {"infinity", S::Float, std::nullopt},
        {"1,234.5-", S::Any, -1234.5},
        {"5 -", S::Any, -5.0},
        {"(1.5e1)", S::Any, -15.0},
        {"-\xC2\xA4 5", S::Any, -5.0},
        {"1,234.5-", S::Number, -1234.5},
        {"1e3", S::Number, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseDouble(c.text, c.styles), c.expected) << '"' << c.text << '"';
    }
    // Kept out of the table because NaN never equals itself.
    const auto nan = ParseDouble("NaN");
    ASSERT_TRUE(nan.has_value());
    EXPECT_TRUE(std::isnan(*nan));
    const auto negative_zero = ParseDouble("-0.0");
    ASSERT_TRUE(negative_zero.has_value());
    // The sign of a negative zero is dropped, which == could not show.
    EXPECT_FALSE(std::signbit(*negative_zero));
}

TEST(NumberParse, SinglesAreReadAsDoublesThenNarrowed) {
    EXPECT_EQ(ParseSingle("0.1"), 0.1f);
    // 2 to the power 24 plus 1 needs 25 bits, one more than a single holds, so the tie goes to the
    // even 16777216.
    EXPECT_EQ(ParseSingle("16777217"), 16777216.0f);
    EXPECT_EQ(ParseSingle("3.4e38"), 3.4e38f);
    // Finite as a double but beyond the single range.
    EXPECT_EQ(ParseSingle("1e39"), std::nullopt);
    // Underflow gives 0, whereas the overflow above is refused.
    EXPECT_EQ(ParseSingle("1e-50"), 0.0f);
}

// Plain cells ("-12", "3.25") take a shorter way than the general scanner; a blank in
// front sends the same number down the general way, so both must agree.
TEST(NumberParse, PlainNumbersReadAsTheGeneralScannerReadsThem) {
    for (const std::string text : {"0", "-0", "7", "-7", "999999999", "-999999999", "1000000000", "2147483647",
                                   "-2147483648", "2147483648", "-2147483649", "00012", "12.0", "12.5", "-0.0",
                                   "3.25", "0.1", "-1234.5678", "16777217", "123456789012345678",
                                   "123456789012345678.123456789012345678", "0.000000000000000001", "5.", "-"}) {
        SCOPED_TRACE(text);
        const std::string blank = " " + text;
        // The blank is legal in each style used here, so the two calls differ only in the way they
        // take. Refusals must agree as well, as for "-" or a number past the int range.
        EXPECT_EQ(ParseInt32(text), ParseInt32(blank));
        EXPECT_EQ(ParseInt32(text, S::Float), ParseInt32(blank, S::Float));
        EXPECT_EQ(ParseInt64(text), ParseInt64(blank));
        EXPECT_EQ(ParseSingle(text, S::Float), ParseSingle(blank, S::Float));
        EXPECT_EQ(ParseDouble(text), ParseDouble(blank));
        if (const auto value = ParseDouble(text); value && *value == 0.0) EXPECT_FALSE(std::signbit(*value));
        // This style names neither sign nor point, so the shorter way has to respect the flags
        // too.
        EXPECT_EQ(ParseSingle(text, S::AllowLeadingWhite), ParseSingle(blank, S::AllowLeadingWhite));
    }
    // Every digit count up to the shorter way's limit and past it, with the point at every
    // place: the rounding of the last digit must be the general conversion's.
    std::uint64_t draw = 88172645463325252ull;
    // The generator starts from a fixed number, so a failing text comes up again on the next run.
    for (int round = 0; round < 4000; ++round) {
        draw ^= draw << 13;
        draw ^= draw >> 7;
        draw ^= draw << 17;
        // Setting the top bit keeps the number at 2 to the power 63 or more, so it has enough
        // digits for the cut below.
        const std::string drawn = std::to_string(draw | (std::uint64_t{1} << 63));  // 19 or 20 digits
        // Takes the last 1 to 17 digits, as round % 17 runs from 0 to 16; leading zeros can occur.
        const std::string digits = drawn.substr(drawn.size() - 1 - round % 17);
        // For the digits 123 this gives 1.23, 12.3 and, with the point past the end, plain 123.
        for (std::size_t point = 1; point <= digits.size(); ++point) {
            std::string text = (round % 2 == 0 ? "-" : "") + digits.substr(0, point);
            if (point < digits.size()) text += "." + digits.substr(point);
            SCOPED_TRACE(text);
            ASSERT_EQ(ParseDouble(text), ParseDouble(" " + text));
            ASSERT_EQ(ParseSingle(text, S::Float), ParseSingle(" " + text, S::Float));
        }
    }
}

TEST(NumberParse, BooleansAreTrueOrFalseInAnyCase) {
    EXPECT_EQ(ParseBool("true"), true);
    EXPECT_EQ(ParseBool(" FALSE \t"), false);
    // The length 5 takes in the NUL after the word, which is ignored like the blanks around it.
    EXPECT_EQ(ParseBool(std::string("True\0", 5)), true);
    EXPECT_EQ(ParseBool("1"), std::nullopt);
    EXPECT_EQ(ParseBool("yes"), std::nullopt);
    EXPECT_EQ(ParseBool(""), std::nullopt);
    EXPECT_EQ(ParseBool("tru e"), std::nullopt);
}

TEST(NumberParse, RoundHalfEvenScalesThenRoundsTiesToEven) {
    // 0.125 scales to 12.5, whose even neighbour is 12; 0.375 scales to 37.5 and goes to 38.
    EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
    EXPECT_EQ(RoundHalfEven(0.375, 2), 0.38);
    EXPECT_EQ(RoundHalfEven(2.5, 0), 2.0);
    EXPECT_EQ(RoundHalfEven(-2.5, 0), -2.0);
    EXPECT_EQ(RoundHalfEven(3.5, 0), 4.0);
    // 1.005 is slightly below the half once scaled.
    EXPECT_EQ(RoundHalfEven(1.005, 2), 1.0);
    // A double this large has no fraction left, so it has to come back unchanged.
    EXPECT_EQ(RoundHalfEven(1e17, 2), 1e17);
}

}  // namespace engine
