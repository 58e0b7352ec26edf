/*
 * Checks text formatting in which numbered items, each with an optional width and format, are
 * replaced by arguments. The tables send one argument at a time through the appending function and
 * compare the whole text; the later tests call Format directly, with several arguments, oversized
 * results and items that cannot be formatted. Tests that look at warnings start a log capture and
 * reset the once-only keys first, so that a message already reported elsewhere in the process is
 * reported again.
 */
#include "engine/base/Format.h"

#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {

namespace {

struct Case {
    const char* format;
    // Keeps the type of the literal, which matters: a float and a double of the same value can
    // print different digits.
    FormatArg arg;
    const char* expected;
};

void ExpectAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        std::string out;
        // The span holds just this one argument, so 0 is the only valid index in the tables.
        AppendFormat(out, c.format, std::span<const FormatArg>(&c.arg, 1));
        EXPECT_EQ(out, c.expected) << "format " << c.format;
    }
}

}  // namespace

// A float turns to exponent form from 1e7 up and below 0.0001: 1234567 stays plain while 1e7f
// gives 1E+07. Fifteen digits hide the error in 0.1 + 0.2, whose double is nearer to
// 0.30000000000000004. R gives 1.0 / 3.0 seventeen digits but leaves 0.1 short.
TEST(Format, DefaultTextOfFloatsUsesSevenOrFifteenSignificantDigits) {
    ExpectAll({
        {"{0}", 0.1f, "0.1"},
        {"{0}", 1.5f, "1.5"},
        {"{0}", 100.0f, "100"},
        {"{0}", 1234567.0f, "1234567"},
        {"{0}", 1e7f, "1E+07"},
        {"{0}", 123456789.0f, "1.234568E+08"},
        {"{0}", 0.0001f, "0.0001"},
        {"{0}", 0.00001f, "1E-05"},
        {"{0}", -0.0f, "0"},
        {"{0}", 1.0 / 3.0, "0.333333333333333"},
        {"{0}", 0.1 + 0.2, "0.3"},
        {"{0}", 123456789012345680.0, "1.23456789012346E+17"},
        {"{0:R}", 1.0 / 3.0, "0.33333333333333331"},
        {"{0:R}", 0.1, "0.1"},
        {"{0:G3}", 0.0001234, "0.000123"},
        {"{0}", std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {"{0:F2}", -std::numeric_limits<float>::infinity(), "-Infinity"},
    });
}

TEST(Format, StandardNumericFormatsRoundTheDecimalTextHalfAwayFromZero) {
    ExpectAll({
        {"{0:F1}", 2.25f, "2.3"},
        {"{0:F1}", 2.25, "2.3"},
        {"{0:F1}", 0.05, "0.1"},
        {"{0:F0}", 2.5f, "3"},
        // Exact ties at the type's digit count round away from zero, not to the even digit.
        {"{0:F0}", 2621260.5f, "2621261"},
        {"{0}", 123456.25f, "123456.3"},
        {"{0:N0}", 1234566.5f, "1,234,567"},
        {"{0}", 128492711383454.5, "128492711383455"},
        {"{0:0.#}", -123456.25f, "-123456.3"},
        {"{0:E6}", 2621260.5f, "2.621261E+006"},
        {"{0}", 0.1000000149011612f, "0.1"},
        {"{0:F0}", -2.5, "-3"},
        {"{0:F2}", -0.001, "0.00"},
        {"{0:F}", 3.14159, "3.14"},
        {"{0:F10}", 1.1f, "1.1000000000"},
        {"{0:F2}", 7, "7.00"},
        {"{0:P0}", 0.125, "13 %"},
        {"{0:P1}", -0.5, "-50.0 %"},
        {"{0:P}", 1, "100.00 %"},
        {"{0:N0}", 1234, "1,234"},
        {"{0:N0}", 1234.5f, "1,235"},
        {"{0:N2}", 1234567.891, "1,234,567.89"},
        {"{0:N0}", -999.5, "-1,000"},
        {"{0:N1}", 0.25, "0.3"},
        {"{0:E2}", 1234.5, "1.23E+003"},
        {"{0:e0}", 0.0, "0e+000"},
        {"{0:G3}", 12345, "1.23E+04"},
        {"{0:G}", -42, "-42"},
        {"{0:D2}", 5, "05"},
        {"{0:D2}", -5, "-05"},
        {"{0:D}", 123, "123"},
        {"{0:X}", 255, "FF"},
        {"{0:x4}", 255, "00ff"},
        {"{0:X}", -1, "FFFFFFFF"},
        {"{0:X}", std::int64_t{-1}, "FFFFFFFFFFFFFFFF"},
        {"{0}", std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
        {"{0}", std::numeric_limits<std::uint64_t>::max(), "18446744073709551615"},
    });
}

// 1.005 gives 1.01 although its double lies slightly below, since rounding starts from the decimal
// text. A comma after the last digit place divides by 1000, so 12345 gives 12. Sections separated
// by semicolons serve positive, negative and zero values: 0.001 rounds to zero in the first and so
// takes the third, the negative section adds no minus of its own, and an empty one falls back to
// the first with a minus.
TEST(Format, CustomNumericFormats) {
    ExpectAll({
        {"{0:0.##}", 1.5, "1.5"},
        {"{0:0.##}", 1.0f, "1"},
        {"{0:0.##}", 1.005, "1.01"},
        {"{0:0.##}%", 12.345f, "12.35%"},
        {"{0:0.}", 2.5, "3"},
        {"{0:0.}", 59.94f, "60"},
        {"{0:0.0}", 0.05, "0.1"},
        {"{0:0.0}", -0.04, "0.0"},
        {"{0:0}", -0.4f, "0"},
        {"{0:0} LV", 12.5f, "13 LV"},
        {"{0:#,0}", 1234567, "1,234,567"},
        {"{0:#,0}", 5, "5"},
        {"{0:#,##0.00}", -1234.5, "-1,234.50"},
        {"banister_{0:00}", 3, "banister_03"},
        {"{0:00}", 123, "123"},
        {"{0:#.##}", 0.0, ""},
        {"{0:#.##}", 0.5, ".5"},
        {"{0:0,}", 12345, "12"},
        {"{0:0%}", 0.25f, "25%"},
        {"{0:0.0E+00}", 12345, "1.2E+04"},
        {"{0:0.00;(0.00);zero}", -1.5, "(1.50)"},
        {"{0:0.00;(0.00);zero}", 0.001, "zero"},
        {"{0:0.00;;zero}", -2, "-2.00"},
        {"{0:'#'0\\%}", 5, "#5%"},
    });
}

TEST(Format, ItemsAlignmentsAndEscapes) {
    EXPECT_EQ(Format("[{0,5}]", 42), "[   42]");
    EXPECT_EQ(Format("[{0,-5}]", "ab"), "[ab   ]");
    // The width is a minimum: longer text is not cut.
    EXPECT_EQ(Format("[{0,3}]", "abcd"), "[abcd]");
    EXPECT_EQ(Format("[{0,4:F1}]", 1.25f), "[ 1.3]");
    // Of three opening braces the first two make a literal brace and the third opens the item.
    EXPECT_EQ(Format("{{{0}}}", 7), "{7}");
    EXPECT_EQ(Format("{{0}}"), "{0}");
    EXPECT_EQ(Format("{0}_{1}", "Shop", 3), "Shop_3");
    // The literal is split because an "a" straight after \xAD would be read as another hex digit.
    EXPECT_EQ(Format("{1}{0}{1}", 'a', "\xE4\xB8\xAD"), "\xE4\xB8\xAD" "a" "\xE4\xB8\xAD");
    EXPECT_EQ(Format("{0:D2}:{1:D2}", 3, 7), "03:07");
    EXPECT_EQ(Format("{0:0.0} ms ({1:0.} fps)", 16.66f, 60.02f), "16.7 ms (60 fps)");
    EXPECT_EQ(Format("{0} {1}", true, false), "True False");
    EXPECT_EQ(Format("{0:F2}", "text ignores formats"), "text ignores formats");
    EXPECT_EQ(Format("{0}", DateTime(2024, 3, 5, 14, 7, 9)), "03/05/2024 14:07:09");
    EXPECT_EQ(Format("{0:G}", DateTime(987, 12, 31, 0, 0, 1, 500, DateTimeKind::Utc)), "12/31/0987 00:00:01");
    EXPECT_EQ(FormatValue(2.25f, "F1"), "2.3");
}

TEST(Format, ItemIndexesAreReadAsTheFormatterReadsThem) {
    // A blank before the closing brace is allowed, while the escaped {{3}} and the unclosed {4
    // give no index.
    EXPECT_EQ(FormatItemIndexes("{0 } and {1,5} {2:N0} {{3}} {4"), (std::vector<std::size_t>{0, 1, 2}));
    // This is 2 to the power 32, which would wrap to 0 in 32 bits and wrongly name the first
    // argument; it is capped one past the highest valid index instead.
    EXPECT_EQ(FormatItemIndexes("{4294967296}"), std::vector<std::size_t>{kMaxFormatIndex + 1});
    EXPECT_EQ(FormatItemIndexes("{999999}"), std::vector<std::size_t>{999999});
    EXPECT_EQ(Format("{4294967296}", 1), "{4294967296}");
}

TEST(Format, OneCallProducesAtMostTheOutputLimit) {
    LogCapture capture;
    Log::ResetOnce();
    EXPECT_EQ(Format("a{0,9999999}b", 1), "a{0,9999999}b");
    EXPECT_EQ(Format("{0,-1000000}", 1).size(), 1000000u);
    const std::string big(400000, 'x');
    // Two copies make 800,000 characters; a third would pass the limit, so its three characters
    // {0} are kept.
    const std::string twice = Format("{0}{0}{0}", big);
    EXPECT_EQ(twice.size(), 2 * big.size() + 3) << "the item past the limit stays as written";
    EXPECT_EQ(twice.substr(twice.size() - 3), "{0}");
    EXPECT_TRUE(capture.Contains("limit"));
}

TEST(Format, BadItemsStayAsWrittenAndAreLoggedOnce) {
    LogCapture capture;
    Log::ResetOnce();
    struct BadCase {
        const char* format;
        const char* expected;
    };
    // Only the bad item stays as written; the good {0} in the first row is still replaced.
    const BadCase cases[] = {
        {"{0} and {1:F2}!", "a and {1:F2}!"},
        {"{x}", "{x}"},
        {"a}b", "a}b"},
        {"{0", "{0"},
        {"{0,}", "{0,}"},
    };
    for (const BadCase& c : cases) {
        EXPECT_EQ(Format(c.format, "a"), c.expected) << c.format;
    }
    // Formats that do not apply to the argument's type.
    EXPECT_EQ(Format("{0:D2}", 2.5f), "{0:D2}");
    EXPECT_EQ(Format("{0:Q}", 5), "{0:Q}");
    // R is for floating-point arguments, as in the first table, and is refused for an int.
    EXPECT_EQ(Format("{0:R}", 5), "{0:R}");
    // Taken after the first failures, so the repeated format below must leave the count unchanged.
    const int logged = capture.Count(LogLevel::Warning);
    EXPECT_EQ(Format("{0} and {1:F2}!", "a"), "a and {1:F2}!");
    EXPECT_EQ(capture.Count(LogLevel::Warning), logged);
    EXPECT_TRUE(capture.Contains("{1:F2}"));
}

}  // namespace engine
