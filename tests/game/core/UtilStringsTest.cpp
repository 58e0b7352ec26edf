/*
 * Checks the string and number helpers of Util and Extension, mostly from tables: a case pairs an
 * input with the exact text expected, and a loop runs the helper over the cases. Korean text and
 * an emoji stand beside ASCII where a helper must treat characters as more than single bytes. The
 * tests share no state, so their order does not matter.
 */
#include "core/UtilStrings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(UtilStrings, Joiners) {
    struct Case {
        std::vector<std::string> values;
        const char* split;  // CreateSplitString with ','
        const char* lines;  // SumString with addLine
        const char* plain;  // SumString without
    };
    // A separator goes in only when the result already holds text. In the first case the leading
    // "" adds nothing, "a" starts the text, and the later "" and "b" each bring a comma, giving
    // "a,,b".
    const Case cases[] = {
        {{"", "a", "", "b"}, "a,,b", "a\n\nb", "ab"},
        {{"a", "b"}, "a,b", "a\nb", "ab"},
        {{"", ""}, "", "", ""},
        {{}, "", "", ""},
        {{"a", ""}, "a,", "a\n", "a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::CreateSplitString(c.values, ','), c.split);
        EXPECT_EQ(Extension::SumString(c.values, true), c.lines);
        EXPECT_EQ(Extension::SumString(c.values, false), c.plain);
    }
    EXPECT_EQ(Util::CreateSplitString(std::vector<std::string>{"a", "b"}, '|'), "a|b");

    // With true the line break is added only to text that is not empty; with false it is added
    // regardless.
    std::string text;
    Util::AddNewLine(text, true);
    EXPECT_EQ(text, "");
    Util::AddNewLine(text, false);
    EXPECT_EQ(text, "\n");
    text = "x";
    Util::AddNewLine(text, true);
    EXPECT_EQ(text, "x\n");
}

TEST(UtilStrings, RemoveColorTag) {
    const std::pair<const char*, const char*> cases[] = {
        {"[FF0000]red[-] text", "red text"},
        {"no tags", "no tags"},
        {"open [only", "open [only"},
        {"close] only", "close] only"},
        {"a]b[c]d", "a]bd"},  // a stray "]" before the tag stays
        {"[a][b][c][d][e][f][g][h][i][j][k]end", "[k]end"},  // at most ten tags
        {"[한국어]글자", "글자"},
        {"[]", ""},
    };
    // Whatever stands between the brackets counts as a tag, even nothing at all; a lone bracket of
    // either kind is kept.
    for (const auto& [in, out] : cases) EXPECT_EQ(Util::RemoveColorTag(in), out) << in;
}

TEST(UtilStrings, ReverseByCharacters) {
    EXPECT_EQ(Extension::Reverse("abc"), "cba");
    EXPECT_EQ(Extension::Reverse("가나다"), "다나가");
    // The emoji takes four bytes in UTF-8, so reversing bytes instead of code points would break
    // it.
    EXPECT_EQ(Extension::Reverse("a\U0001F3AEb"), "b\U0001F3AEa");
    EXPECT_EQ(Extension::Reverse(""), "");
}

TEST(UtilStrings, LanguageFlags) {
    const std::pair<eLanguage, const char*> cases[] = {
        {eLanguage::KOR, "kor"}, {eLanguage::ENG, "eng"}, {eLanguage::JPN, "jpn"}, {eLanguage::CHT, "cht"},
        {eLanguage::CHS, "chs"}, {eLanguage::IDN, "idn"}, {eLanguage::FRC, "frc"}, {eLanguage::DEU, "deu"},
        {eLanguage::RUS, "rus"}, {eLanguage::THA, "tha"}, {eLanguage::ESP, "esp"}, {eLanguage::PRT, "prt"},
        {static_cast<eLanguage>(12), "kor"}, {static_cast<eLanguage>(-1), "kor"},
    };
    for (const auto& [language, flag] : cases) EXPECT_EQ(Util::GetLanguageFlag(language), flag);
}

TEST(UtilStrings, NumbersAndVectors) {
    EXPECT_EQ(Util::ConvertMillion(3), 3'000'000);
    // Three billion does not fit 32 bits, so the product must be formed in 64.
    EXPECT_EQ(Util::ConvertBillion(-3), -3'000'000'000);
    EXPECT_EQ(Util::ConvertTrillion(2'000'000), 2'000'000'000'000'000'000);
    EXPECT_EQ(Extension::Normalize(0.0f), 0.0f);
    EXPECT_EQ(Extension::Normalize(-0.0f), 0.0f);
    EXPECT_EQ(Extension::Normalize(-0.5f), -1.0f);
    EXPECT_EQ(Extension::Normalize(7.0f), 1.0f);
    // NaN compares false with zero both ways, so it is neither zero nor negative and ends at 1.
    EXPECT_EQ(Extension::Normalize(std::numeric_limits<float>::quiet_NaN()), 1.0f);
    EXPECT_EQ(Util::ConvertVector3ToString(1.5f, -2.0f, 0.1f), "(1.5, -2, 0.1)");
    EXPECT_EQ(Util::ConvertVector3ToString(engine::Vector3(1234567.0f, 1e-5f, 0.0f)), "(1234567, 1E-05, 0)");
}

}  // namespace
