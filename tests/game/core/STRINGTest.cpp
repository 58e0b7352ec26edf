// Text lookup: the current language's column, the key itself where the table cannot
// answer, and the fonts per language.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "../data/DataTestSupport.h"
#include "core/FontManager.h"
#include "core/STRING.h"
#include "data/records/TextData.h"

namespace {

// Each row is a key followed by twelve cells, numbered by language from 0 (Korean) and 1 (English)
// to 11 (Portuguese). The txt_gap row fills only cells 0 and 10. In txt_lines the table holds a
// backslash and an n, which the lookup must turn into a real line break.
constexpr const char* kRows =
    "txt_hello|안녕|Hello|こんにちは|你好|你好|Halo|Bonjour|Hallo|Привет|สวัสดี|Hola|Olá\n"
    "txt_gap|가||||||||||Hola|\n"
    "txt_two|{0} 그리고 {1}|{0} and {1}|{0}と{1}|{0}和{1}|{0}和{1}|{0} dan {1}|{0} et {1}|{0} und {1}|{0} и {1}|{0} "
    "และ {1}|{0} y {1}|{0} e {1}\n"
    "txt_lines|첫째\\n둘째|first\\nsecond|a|a|a|a|a|a|a|a|a|a";

// The language source and the default language are static, so each test must hand them back as it
// found them: no source, and English as the default.
class STRINGTest : public ::testing::Test {
protected:
    void TearDown() override {
        STRING::SetLanguageSource({});
        STRING::SetDefaultLanguage(eLanguage::ENG);
    }
    void UseLanguage(int language) {
        // The number is captured by value because the source is called after this method has
        // returned.
        STRING::SetLanguageSource([language] { return language; });
    }
};

TEST_F(STRINGTest, GivesTheCurrentLanguageOrTheKeyItself) {
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<TextDataTable>(kRows)));
    struct Case {
        int language;
        const char* key;
        const char* expected;
    };
    const Case cases[] = {
        {1, "txt_hello", "Hello"},
        {0, "txt_hello", "안녕"},
        {11, "txt_hello", "Olá"},
        {9, "txt_hello", "สวัสดี"},
        {1, "txt_gap", ""},  // an empty cell is an empty text, no fallback
        {10, "txt_gap", "Hola"},
        {1, "txt_missing", "txt_missing"},
        {1, "", ""},
        {12, "txt_hello", "txt_hello"},  // a language without a column
        {-1, "txt_hello", "txt_hello"},
        {1, "txt_lines", "first\nsecond"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " in language " + std::to_string(c.language));
        UseLanguage(c.language);
        EXPECT_EQ(STRING::Get(c.key), c.expected);
    }
    // An empty optional stays empty and is not treated as a key. The language is still 1 from the
    // last case, so the filled one gives the English text.
    EXPECT_EQ(STRING::Get(std::optional<std::string>()), std::nullopt);
    EXPECT_EQ(STRING::Get(std::optional<std::string>("txt_hello")), std::optional<std::string>("Hello"));
}

TEST_F(STRINGTest, WithoutATextTableEveryKeyShowsAsItself) {
    data_test::ScopedTables none({});
    EXPECT_EQ(STRING::GetTable(), nullptr);
    EXPECT_EQ(STRING::Get("txt_hello"), "txt_hello");
}

TEST_F(STRINGTest, GetFormatFillsTheTextAndLeavesAMissingArgumentAsWritten) {
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<TextDataTable>(kRows)));
    // No source is set here, so the default language, English, picks the pattern.
    EXPECT_EQ(STRING::GetFormat("txt_two", 3, "four"), "3 and four");
    EXPECT_EQ(STRING::GetFormat("txt_two", 3), "3 and {1}");
    UseLanguage(7);
    // Language 7 is the German column, which shows that the pattern follows the language while the
    // arguments keep their places.
    EXPECT_EQ(STRING::GetFormat("txt_two", 1.5f, 2), "1.5 und 2");
}

TEST_F(STRINGTest, DefaultLanguageHoldsUntilTheProfileProvidesOne) {
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<TextDataTable>(kRows)));
    EXPECT_EQ(STRING::Get("txt_hello"), "Hello");
    STRING::SetDefaultLanguage(eLanguage::FRC);
    EXPECT_EQ(STRING::Get("txt_hello"), "Bonjour");
    // The default is still French at this point, so a German text proves that the source takes
    // precedence.
    UseLanguage(static_cast<int>(eLanguage::DEU));
    EXPECT_EQ(STRING::Get("txt_hello"), "Hallo");
}

TEST_F(STRINGTest, FontFollowsTheLanguage) {
    const FontManager* fonts = FontManager::Inst();
    ASSERT_NE(fonts, nullptr);
    EXPECT_EQ(fonts->Font_Def, "Noto Sans CJK KR") << "the fonts are set on the holder's template";
    struct Case {
        eLanguage language;
        // Points at the manager's own field, so the check compares addresses. Two fields that hold
        // the same family name would still be told apart.
        const std::string* font;
    };
    // English shares the Korean font, while Russian, Indonesian and Portuguese fall to the default
    // one.
    const Case cases[] = {
        {eLanguage::KOR, &fonts->Font_Kor}, {eLanguage::ENG, &fonts->Font_Kor}, {eLanguage::JPN, &fonts->Font_Jpn},
        {eLanguage::CHT, &fonts->Font_Cht}, {eLanguage::CHS, &fonts->Font_Chs}, {eLanguage::THA, &fonts->Font_Tha},
        {eLanguage::RUS, &fonts->Font_Def}, {eLanguage::IDN, &fonts->Font_Def}, {eLanguage::PRT, &fonts->Font_Def},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.language));
        UseLanguage(static_cast<int>(c.language));
        EXPECT_EQ(&FontManager::CurFont(), c.font);
    }
    // The fixture restores only the language settings, so the shared font holder is dropped here.
    FontManager::Clear();
}

}  // namespace
