// The shared game rules: type conversions, classifications, award tiers, display texts,
// short and grouped numbers, option values and the grid split of a rectangle.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>
#include <string>

#include "core/STRING.h"
#include "core/SecureConverter.h"
#include "data/records/TextData.h"
#include "game/data/DataTestSupport.h"
#include "world/GameColor.h"
#include "world/GameUtil.h"

namespace {

// Calls the static rules of GameUtil and GameColor with tables of inputs and expected results, and
// names the failing input in each loop's message. The rules map one enum to another, sort values
// into classes, turn numbers and option values into text, and split a rectangle. Values without an
// answer are tested along with the valid ones, and give None, an empty optional, an empty list or
// a default colour. Two tests change shared state: one sets the language source and clears it at
// its end, the other puts a text table in place for its own scope.
TEST(GameUtilRules, GunTypesRoundTripThroughClassesAndOtherTypesGiveNone) {
    for (const eWeaponType gun : {eWeaponType::SMG, eWeaponType::AR, eWeaponType::SR, eWeaponType::MG, eWeaponType::SG}) {
        // Going to the class and back must give the same gun, so no two guns may share a class.
        EXPECT_EQ(GameUtil::ConvertWeapon(GameUtil::ConvertClass(gun)), gun) << EnumName(gun);
        EXPECT_NE(GameUtil::ConvertMastery(gun), eOptionType::None) << EnumName(gun);
    }
    // The round trip would also pass if two guns had swapped classes in both directions, so some
    // pairs are fixed by name.
    EXPECT_EQ(GameUtil::ConvertClass(eWeaponType::SR), eCharClassType::Sniper);
    EXPECT_EQ(GameUtil::ConvertClass(eWeaponType::MG), eCharClassType::Heavy);
    EXPECT_EQ(GameUtil::ConvertMastery(eWeaponType::SMG), eOptionType::SMGMastery);
    for (const eWeaponType other :
         {eWeaponType::GL, eWeaponType::GRENADE, eWeaponType::Pistol, eWeaponType::Melee, eWeaponType::None}) {
        EXPECT_EQ(GameUtil::ConvertClass(other), eCharClassType::None) << EnumName(other);
        EXPECT_EQ(GameUtil::ConvertMastery(other), eOptionType::None) << EnumName(other);
    }
    EXPECT_EQ(GameUtil::ConvertWeapon(eCharClassType::None), eWeaponType::None);
}

TEST(GameUtilRules, MonsterAndSlotClassifications) {
    struct Case {
        eMonsterType type;
        bool mob;
        bool obj;
    };
    // Box_Select, Dragon, Pet and Tank are neither mob nor object, so one answer can't be had by
    // negating the other.
    const Case cases[] = {{eMonsterType::Nomal, true, false},      {eMonsterType::Elite, true, false},
                          {eMonsterType::Boss, true, false},       {eMonsterType::Object, false, true},
                          {eMonsterType::Box_Good, false, true},   {eMonsterType::Box_SP, false, true},
                          {eMonsterType::Box_Select, false, false}, {eMonsterType::Dragon, false, false},
                          {eMonsterType::Pet, false, false},       {eMonsterType::Tank, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(GameUtil::IsMob(c.type), c.mob) << EnumName(c.type);
        EXPECT_EQ(GameUtil::IsObj(c.type), c.obj) << EnumName(c.type);
    }
    EXPECT_FALSE(GameUtil::IsHead(eSlotType::Muzzle));
    EXPECT_TRUE(GameUtil::IsHead(eSlotType::Helmet));
    EXPECT_TRUE(GameUtil::IsHead(eSlotType::R_Ear));
    EXPECT_FALSE(GameUtil::IsHead(eSlotType::Backpack));
}

TEST(GameUtilRules, AwardTierIncludesItsLowerBound) {
    // 9999 is still Newbie and 10000 already Silver, and likewise 59999 and 60000 stand on either
    // side of Red. A negative count also gives Red.
    const std::pair<int, eCreatorButton> cases[] = {
        {0, eCreatorButton::Newbie},        {9999, eCreatorButton::Newbie},    {10000, eCreatorButton::Silver},
        {29999, eCreatorButton::Gold},      {44999, eCreatorButton::Diamond},  {45000, eCreatorButton::Platinum},
        {59999, eCreatorButton::Platinum}, {60000, eCreatorButton::Red},      {-1, eCreatorButton::Red}};
    for (const auto& [viewer, tier] : cases) {
        EXPECT_EQ(GameUtil::GetCreatorButton(viewer), tier) << viewer;
    }
    // The name is matched letter for letter, SLIVER included; the text key TXT_TROPHY_SLIVER
    // further down is spelled the same way.
    EXPECT_EQ(GameUtil::GetCreatorButtonSprite(eCreatorButton::Silver), "UI_RESULT_TROPHY_SLIVER");
    // Count only closes the enum and is no tier, so it has no sprite.
    EXPECT_EQ(GameUtil::GetCreatorButtonSprite(eCreatorButton::Count), std::nullopt);
}

TEST(GameUtilRules, ShortNumbersCountCharactersIncludingTheSign) {
    // A number of up to three characters is printed as it is, so 999 stays whole while -999, with
    // four, becomes -0.999 thousand and rounds to -1.0K. The unit is chosen before rounding:
    // 999999 is 999.999 thousand and prints as 1000.0K, not 1.0M.
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"},           {999, "999"},          {-99, "-99"},         {-999, "-1.0K"},
        {1000, "1.0K"},     {1234, "1.2K"},        {-1234, "-1.2K"},     {999999, "1000.0K"},
        {1000000, "1.0M"},  {56700000, "56.7M"},   {-1000000, "-1.0M"},  {999999999, "1000.0M"},
        {1000000000, "1.0B"}, {123456789012, "123.5B"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(GameUtil::ConvertSymbolNumber(number), text) << number;
    }
}

TEST(GameUtilRules, GroupedNumbersFollowTheLanguage) {
    struct Case {
        eLanguage language;
        std::int64_t number;
        const char* text;
    };
    // A no-break space, which keeps a number from being split at a line end. The table below
    // writes plain spaces for easy reading.
    const std::string space = "\u00A0";
    // INT64_MIN has no positive counterpart in 64 bits, so a conversion that simply negates its
    // input would overflow on it.
    const Case cases[] = {
        {eLanguage::ENG, 0, "0"},
        {eLanguage::ENG, 999, "999"},
        {eLanguage::ENG, 1000, "1,000"},
        {eLanguage::ENG, -1234567, "-1,234,567"},
        {eLanguage::ENG, INT64_MIN, "-9,223,372,036,854,775,808"},
        {eLanguage::KOR, 23456, "23,456"},
        {eLanguage::THA, 23456, "23,456"},
        {eLanguage::DEU, 1000, "1.000"},
        {eLanguage::IDN, 123456, "123.456"},
        {eLanguage::PRT, 1000, "1.000"},
        {eLanguage::ESP, 1000, "1000"},  // four digits stand together
        {eLanguage::ESP, 23456, "23.456"},
        {eLanguage::RUS, 1000, "1000"},
        {eLanguage::FRC, 1000, "1 000"},
    };
    for (const Case& c : cases) {
        // The lambda refers to the loop's current case, so it is set anew on each pass.
        STRING::SetLanguageSource([&c] { return static_cast<int>(c.language); });
        std::string expected = c.text;
        // Ends because the text put in holds no plain space itself, so each pass leaves one fewer
        // to find.
        for (std::size_t at = expected.find(' '); at != std::string::npos; at = expected.find(' ')) expected.replace(at, 1, space);
        EXPECT_EQ(GameUtil::ConvertGroupNumber(c.number), expected) << EnumName(c.language) << " " << c.number;
    }
    STRING::SetLanguageSource([] { return static_cast<int>(eLanguage::RUS); });
    // Russian leaves 1000 unsplit in the table above, but from a longer number every group is set
    // apart.
    EXPECT_EQ(GameUtil::ConvertGroupNumber(1234567), "1" + space + "234" + space + "567");
    // The source is shared by the whole process; without this, later tests would still read
    // Russian.
    STRING::SetLanguageSource({});
}

TEST(GameUtilRules, OptionValuesByKind) {
    struct Case {
        eOptionType type;
        float value;
        const char* text;
    };
    // Halves round up: 12.5 gives 13 and 1.25 gives 1.3, where printf's usual rounding to even
    // would give 12 and 1.2. GunFireRate shows the reciprocal, 1 / 0.25 = 4.0, and the chances are
    // multiplied by 100. ProjectileSpeed drops a fraction of zero, so 2.0 reads "2".
    const Case cases[] = {
        {eOptionType::Damage, 12.4f, "12"},          {eOptionType::Health, 12.5f, "13"},
        {eOptionType::CritDefense, 1.25f, "1.25"},   {eOptionType::ProjectileSpeed, 2.5f, "2.5"},
        {eOptionType::ProjectileSpeed, 2.0f, "2"},   {eOptionType::SMGMastery, 3.0f, "3 LV"},
        {eOptionType::CharMobility, 1.25f, "1.3"},   {eOptionType::GunFireRate, 0.25f, "4.0"},
        {eOptionType::CritChance, 0.25f, "25%"},     {eOptionType::EXP, 0.125f, "12.5%"},
        {eOptionType::None, 0.5f, "0.5"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameUtil::GetOptionValue(c.type, c.value), c.text) << EnumName(c.type) << " " << c.value;
    }
}

TEST(GameUtilRules, DisplayTextsGoThroughTheTextTableAndUnlistedValuesHaveNone) {
    SecureConverter::XorCode();
    // Each row starts with its key, and the third field is the text expected below; the k fields
    // only fill the other columns.
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<TextDataTable>(
        "TXT_GRADE_EPIC|k|Epic|k|k|k|k|k|k|k|k|k|k\n"
        "TXT_BODYTYPE_SR|k|Sniper gear|k|k|k|k|k|k|k|k|k|k\n"
        "TXT_WEAPONTYPE_MG|k|Machine gun|k|k|k|k|k|k|k|k|k|k\n"
        "TXT_TROPHY_SLIVER|k|Silver|k|k|k|k|k|k|k|k|k|k")));
    EXPECT_EQ(GameUtil::GetGradeText(eItemGrade::Epic), "Epic");
    EXPECT_EQ(GameUtil::GetItemSubTypeText(eItemSubType::Helmet_SR), "Sniper gear");
    // Helmet and body gear of one class share a single text key, so one row answers both.
    EXPECT_EQ(GameUtil::GetItemSubTypeText(eItemSubType::Body_SR), "Sniper gear");
    EXPECT_EQ(GameUtil::GetWeaponTypeText(eWeaponType::MG), "Machine gun");
    EXPECT_EQ(GameUtil::GetCreatorButtonText(eCreatorButton::Silver), "Silver");

    EXPECT_EQ(GameUtil::GetItemSubTypeText(eItemSubType::Food), std::nullopt);
    EXPECT_EQ(GameUtil::GetItemSubTypeText(eItemSubType::Mag), std::nullopt);
    EXPECT_EQ(GameUtil::GetWeaponTypeText(eWeaponType::Melee), std::nullopt);
    // 9 lies outside the named grades and must give no text instead of a wrong one.
    EXPECT_EQ(GameUtil::GetGradeText(static_cast<eItemGrade>(9)), std::nullopt);
}

TEST(GameUtilRules, GradeColoursAndFixedColours) {
    EXPECT_EQ(GameColor::GetGrade(eItemGrade::Legendary), GameColor::Grade4);
    EXPECT_EQ(GameColor::GetGrade(eItemGrade::Normal), GameColor::Grade0);
    // Unlike the grade's text, its colour always has an answer: an unknown grade takes that of
    // Normal.
    EXPECT_EQ(GameColor::GetGrade(static_cast<eItemGrade>(7)), GameColor::Grade0);
    EXPECT_FLOAT_EQ(GameColor::Orange.g, 192.0f / 255.0f);
    EXPECT_FLOAT_EQ(GameColor::Laser.a, 204.0f / 255.0f);
    EXPECT_FLOAT_EQ(GameColor::CharDmg.r, 128.0f / 255.0f);
}

TEST(GameUtilRules, DivideRectListsCellsFromTheTopRow) {
    const auto cells = GameUtil::DivideRect(engine::Rect(0, 0, 4, 2), 2, 2);
    // Each cell is 4 / 2 = 2 wide and 2 / 2 = 1 high. y grows upwards, so the top row is the one
    // at y = 1; it comes first, and each row runs from left to right.
    const engine::Rect expected[] = {{0, 1, 2, 1}, {2, 1, 2, 1}, {0, 0, 2, 1}, {2, 0, 2, 1}};
    // Stops the test on a wrong count, since the loop reads four cells by index.
    ASSERT_EQ(cells.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(cells[i].x, expected[i].x) << i;
        EXPECT_FLOAT_EQ(cells[i].y, expected[i].y) << i;
        EXPECT_FLOAT_EQ(cells[i].width, expected[i].width) << i;
        EXPECT_FLOAT_EQ(cells[i].height, expected[i].height) << i;
    }
    // A count of zero gives an empty list, not a division by zero.
    EXPECT_TRUE(GameUtil::DivideRect(engine::Rect(0, 0, 4, 2), 0, 3).empty());
}

}  // namespace
