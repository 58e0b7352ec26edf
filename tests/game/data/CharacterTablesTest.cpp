// The character, level, stat-up, skill, buff, job, training and option-name lookups:
// speciality and mastery values, the level cap, sums by option type, and the "no row"
// answers, which differ from lookup to lookup.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/ABILITY_INFO.h"
#include "data/BUFF_INFO.h"
#include "data/CHAR_INFO.h"
#include "data/CHAR_LV_INFO.h"
#include "data/CHAR_STAT_UP_INFO.h"
#include "data/SKILL_INFO.h"
#include "data/TRAINING_STAT_INFO.h"
#include "data/TRANING_INFO.h"
#include "data/UPGRADE_JOB_INFO.h"
#include "data/records/AbilityInfo.h"
#include "data/records/BuffInfo.h"
#include "data/records/CharInfo.h"
#include "data/records/CharLvInfo.h"
#include "data/records/CharStatUpInfo.h"
#include "data/records/MonsterInfo.h"
#include "data/records/SkillInfo.h"
#include "data/records/TextData.h"
#include "data/records/TraningInfo.h"
#include "data/records/TraningStatInfo.h"
#include "data/records/UpgradeJobInfo.h"
#include "engine/base/Log.h"

namespace {

using data_test::Lines;
using data_test::Row;

// A character whose stat columns 15..44 each hold their own column number (floats with a
// half added), so a value read tells which column it came from.
std::string Character(const std::string& id, const std::string& special) {
    // The pipes put the special stat in column 6 and leave columns 12, 13 and 14 empty, so the
    // loop's first cell lands on column 15. Adding or dropping a single pipe here shifts every
    // stat, and the column numbers the tests expect no longer match.
    std::string row = id + "|txt_char_" + id + "|||||" + special + "|0.5|1.5|False||0|||";
    // These are the columns that get a half: column 18 reads "18" while column 23 reads "23.5". A
    // value with .5 in an expectation therefore also shows that the cell was read as a float and
    // not cut to a whole number.
    const std::vector<int> floats = {16, 17, 19, 20, 22, 23, 25, 26, 27, 36, 37, 38, 39, 40, 41, 42, 43, 44};
    for (int column = 15; column <= 44; ++column) {
        const bool isFloat = std::find(floats.begin(), floats.end(), column) != floats.end();
        row += "|" + std::to_string(column) + (isFloat ? ".5" : "");
    }
    return row;
}

// Levels 1..top: experience 100 x level, 1 point a level (3 from level 3 on), grenade
// damage 10 x level, missiles 20 x level, bombing 30 x level.
std::string Levels(int top) {
    // Level 3, for example, becomes "3|300|0|3|30|60|90|5". The three damage columns grow at
    // different rates, so a lookup that reads its neighbour's column gives a wrong number at any
    // level from 1 up.
    std::string text;
    for (int lv = 1; lv <= top; ++lv) {
        text += std::to_string(lv) + "|" + std::to_string(100 * lv) + "|0|" + (lv >= 3 ? "3" : "1") + "|" +
                std::to_string(10 * lv) + "|" + std::to_string(20 * lv) + "|" + std::to_string(30 * lv) + "|5\n";
    }
    return text;
}

class CharacterTablesTest : public ::testing::Test {
protected:
    // Some tests count warnings that are given once only, so that memory is cleared before each
    // test. Otherwise a warning already given in an earlier test could be missing from the count.
    void SetUp() override { engine::Log::ResetOnce(); }
};

TEST_F(CharacterTablesTest, SpecialValueIsTheColumnOfTheSpecialStat) {
    // The rows differ only in id and special stat, so each result depends on which column the
    // special stat selects. The last row spells the stat in lower case, to pin down what happens
    // to a name that isn't matched exactly.
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<CharInfoTable>(Lines({
        Character("dmg", "Damage"), Character("empty", ""), Character("critdef", "CritDefense"),
        Character("none", "None"), Character("charmob", "CharMobility"), Character("mag", "Magazine"),
        Character("hp", "Health"), Character("reload", "ReloadSpeed"), Character("grenades", "MaxGrenade"),
        Character("sg", "SGMastery"), Character("ammo", "FindAmmoBox"), Character("typo", "damage"),
    }))));
    struct Case {
        const char* id;
        float value;
    };
    // An empty or unmatched special stat is read as Damage and gives column 15. A stat that is
    // recognised but has no value to offer as a speciality, such as CritDefense or Magazine, gives
    // 0 instead. The rest show their column directly: ReloadSpeed gives 23.5 and FindAmmoBox 44.5.
    const Case cases[] = {
        {"dmg", 15.0f},      {"empty", 15.0f}, {"typo", 15.0f},   {"critdef", 0.0f},     {"none", 0.0f},
        {"charmob", 0.0f},   {"mag", 0.0f},    {"hp", 18.0f},     {"reload", 23.5f},     {"grenades", 29.0f},
        {"sg", 35.0f},       {"ammo", 44.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_FLOAT_EQ(CHAR_INFO::GetSpecialValue(CHAR_INFO::Get(c.id)), c.value);
    }
    // The capture begins after the loop, so the one warning counted belongs to the null character.
    // Null is an accepted argument: it answers 0 and is reported.
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(CHAR_INFO::GetSpecialValue(nullptr), 0.0f);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(CharacterTablesTest, MasteryLevelOnlyForTheFiveGunTypes) {
    data_test::ScopedTables tables(
        data_test::Tables(data_test::TableFromRows<CharInfoTable>(Character("leo", "Damage"))));
    const CharInfo* leo = CHAR_INFO::Get("leo");
    struct Case {
        eWeaponType type;
        int level;
    };
    // The five masteries sit in columns 31 to 35, in the order AR, SMG, SR, MG, SG. None of those
    // cells is 0, so a 0 here means the type has no mastery and can't be mistaken for a value read
    // from the row.
    const Case cases[] = {{eWeaponType::AR, 31},    {eWeaponType::SMG, 32},  {eWeaponType::SR, 33},
                          {eWeaponType::MG, 34},    {eWeaponType::SG, 35},   {eWeaponType::GL, 0},
                          {eWeaponType::None, 0},   {eWeaponType::Pistol, 0}, {eWeaponType::GRENADE, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        EXPECT_EQ(CHAR_INFO::GetMasteryLevel(leo, c.type), c.level);
    }
    // The overload taking an option type must agree with the one taking a weapon type: MGMastery
    // and MG both give 34. Damage gives 0 although its own column holds 15, because only mastery
    // options are answered.
    EXPECT_EQ(CHAR_INFO::GetMasteryLevel(leo, eOptionType::MGMastery), 34);
    EXPECT_EQ(CHAR_INFO::GetMasteryLevel(leo, eOptionType::Damage), 0);
    EXPECT_EQ(CHAR_INFO::GetMasteryLevel(nullptr, eWeaponType::AR), 0);
}

TEST_F(CharacterTablesTest, CharacterLookupsWithAndWithoutARow) {
    // The rows are deliberately out of numeric order, so the id list shows that file order is kept
    // and nothing is sorted. Only character 1 has a text row.
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<CharInfoTable>(Lines({Character("2", "Damage"), Character("1", "Health")})),
        data_test::TableFromRows<TextDataTable>("txt_char_1|레오|Leo|レオ|里歐|里欧|Leo|Léo|Leo|Лео|ลีโอ|Leo|Leo")));
    EXPECT_EQ(CHAR_INFO::GetAllCharIDs(), (std::vector<std::string>{"2", "1"}));
    // Health comes from column 18. A character without a row gives 0 for a number but nullopt for
    // a name, so a caller can tell a missing name from an empty one, while a health of 0 is
    // ambiguous.
    EXPECT_EQ(CHAR_INFO::GetHP("1"), 18);
    EXPECT_EQ(CHAR_INFO::GetHP("3"), 0);
    EXPECT_EQ(CHAR_INFO::GetName("1"), std::optional<std::string>("Leo"));
    EXPECT_EQ(CHAR_INFO::GetName("3"), std::nullopt);
    EXPECT_TRUE(CHAR_INFO::Valid("2"));
    EXPECT_FALSE(CHAR_INFO::Valid(""));
    EXPECT_FALSE(CHAR_INFO::Valid("3"));

    // The character exists but its look row doesn't. The lookup answers null and logs the
    // character's id, so callers have to check the result even for a valid character.
    engine::LogCapture log;
    EXPECT_EQ(CHAR_INFO::GetSub(CHAR_INFO::Get("1")), nullptr) << "no look table in this set";
    EXPECT_TRUE(log.Contains("character 1 has no look row"));
}

TEST_F(CharacterTablesTest, LevelCapAppliesToDamageButNotToExperience) {
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<CharLvInfoTable>(Levels(30))));
    struct Case {
        int lv;
        int grenade;
        int needExp;  // at 40 experience
    };
    // Up to level 30 the need is the row's experience minus 40, as in 2900 - 40 = 2860 at level
    // 29. Level 45 shows the split: damage falls back to level 30 and stays at 300, while the
    // experience lookup finds no row and gives 0. Level 0 isn't raised to level 1, so both answers
    // are 0.
    const Case cases[] = {{1, 10, 60}, {29, 290, 2860}, {30, 300, 2960}, {45, 300, 0}, {0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lv);
        EXPECT_EQ(CHAR_LV_INFO::GetGrenadeDamage(c.lv), c.grenade);
        EXPECT_EQ(CHAR_LV_INFO::GetNeedExp(c.lv, 40), c.needExp);
    }
    // Level 100 is capped to 30, giving 20 x 30 = 600.
    EXPECT_EQ(CHAR_LV_INFO::GetMissileDamage(100), 600);
    EXPECT_EQ(CHAR_LV_INFO::GetBombingDamage(2), 60);
    // The second argument decides whether a level above the table is capped. Without it the result
    // is null, so only the capped call can be dereferenced here.
    EXPECT_EQ(CHAR_LV_INFO::Get(45, false), nullptr);
    EXPECT_EQ(CHAR_LV_INFO::Get(45, true)->CharLv(), 30);
}

TEST_F(CharacterTablesTest, TotalPointsCountFromLevelTwo) {
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<CharLvInfoTable>(Levels(10))));
    // Level 1's own point isn't counted, so the sum starts with level 2: 1 there, 1 + 3 = 4 at
    // level 3, and 1 + 8 x 3 = 25 at level 10. Targets below 2 give 0. The huge target gives the
    // same 25 as the last row, so levels past the table add nothing.
    const std::pair<int, int> cases[] = {{-5, 0}, {1, 0}, {2, 1}, {3, 4}, {10, 25}, {2000000000, 25}};
    for (const auto& [target, points] : cases) {
        SCOPED_TRACE(target);
        EXPECT_EQ(CHAR_LV_INFO::GetTotalPoint(target), points);
    }
}

TEST_F(CharacterTablesTest, TheTopLevelIsFoundAgainForEveryNewTableSet) {
    // The top level goes down and then up again. A top level remembered from the first set would
    // look for level 30 in a table of 10 rows, and one remembered from the second would give 100
    // where 200 is expected.
    for (const int top : {30, 10, 20}) {
        SCOPED_TRACE(top);
        data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<CharLvInfoTable>(Levels(top))));
        EXPECT_EQ(CHAR_LV_INFO::GetGrenadeDamage(45), 10 * top);
    }
    // With no rows there is no top level to cap to, so both damages are 0. The two calls together
    // leave one warning, which keeps repeated damage lookups from flooding the log.
    data_test::ScopedTables empty(data_test::Tables(data_test::TableFromRows<CharLvInfoTable>("")));
    engine::LogCapture log;
    EXPECT_EQ(CHAR_LV_INFO::GetGrenadeDamage(45), 0);
    EXPECT_EQ(CHAR_LV_INFO::GetBombingDamage(45), 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
}

TEST_F(CharacterTablesTest, StatUpAndTrainingLevelsAreSearchedByStatOrCourseAndLevel) {
    // Stat-up rows hold id, stat, level, cost and value. Rows 2 and 3 share Damage level 2 with
    // costs 2 and 9, so the cost shows which of the duplicates was taken. The course table lists
    // T_DMG only, although T_HP has a training level.
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<CharStatUpInfoTable>(
            Lines({"1|Damage|1|1|0.05", "2|Damage|2|2|0.1", "3|Damage|2|9|0.9", "4|Health|1|1|20"})),
        data_test::TableFromRows<TraningStatInfoTable>(
            Lines({"1|T_DMG|1|500|0.01", "2|T_DMG|2|1500|0.02", "3|T_HP|1|400|10"})),
        data_test::TableFromRows<TraningInfoTable>("T_DMG|Damage|Rare|2|True|Rare|3")));
    EXPECT_EQ(CHAR_STAT_UP_INFO::Get(eOptionType::Damage, 2)->Cost(), 2) << "the earlier of two rows";
    EXPECT_FLOAT_EQ(CHAR_STAT_UP_INFO::GetValue(eOptionType::Health, 1), 20.0f);
    // A missing level gives a value of 0, which adds nothing when used as a bonus, whereas asking
    // for the row itself gives null.
    EXPECT_FLOAT_EQ(CHAR_STAT_UP_INFO::GetValue(eOptionType::Health, 2), 0.0f);
    EXPECT_EQ(CHAR_STAT_UP_INFO::Get(eOptionType::Defense, 1), nullptr);

    // A missing training level costs -1 and not 0, so it can't be taken for a free one. Callers
    // must test for it before subtracting the cost from anything.
    EXPECT_EQ(TRAINING_STAT_INFO::GetCost("T_DMG", 2), 1500);
    EXPECT_EQ(TRAINING_STAT_INFO::GetCost("T_DMG", 3), -1) << "past the course's last level";
    EXPECT_EQ(TRAINING_STAT_INFO::GetCost("t_dmg", 1), -1) << "course ids compare exactly";
    EXPECT_EQ(TRAINING_STAT_INFO::GetCost("", 1), -1);
    EXPECT_FLOAT_EQ(TRAINING_STAT_INFO::Get("T_HP", 1)->LvPoint, 10.0f);
    // The highest level is read from the course's own row and isn't worked out from the training
    // levels. T_HP has a level but no course row, so this lookup gives null for it.
    EXPECT_EQ(TRANING_INFO::Get("T_DMG")->TraningMaxLv(), 2);
    EXPECT_EQ(TRANING_INFO::Get("T_HP"), nullptr);
}

TEST_F(CharacterTablesTest, JobOptionsAddUpEverySlotOfTheType) {
    // After the first five cells come four pairs of option and value. The first job repeats Damage
    // in slots 1 and 3, and the last one fills all four slots with the same type, so stopping at
    // the first match would give too little.
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<UpgradeJobInfoTable>(Lines({
        "J_AR|txt_job_ar|AR|img|S_AR|Damage|0.1|FireRate|0.05|Damage|0.15|Health|30",
        "J_AR2|txt_job_ar2|AR|img|S_AR||0.2||||||",
        "J_SG|txt_job_sg|SG|img|S_SG|Range|1|Range|2|Range|3|Range|4",
    }))));
    const UpgradeJobInfo* ar = UPGRADE_JOB_INFO::Get(eWeaponType::AR);
    ASSERT_NE(ar, nullptr);
    EXPECT_EQ(ar->UpgradeJobID(), "J_AR") << "the first job of the type";
    struct Case {
        const char* job;
        eOptionType type;
        float sum;
    };
    // Damage on J_AR is 0.1 + 0.15 = 0.25, and Range on J_SG is 1 + 2 + 3 + 4 = 10. J_AR2 leaves
    // its option cell empty beside 0.2, and an empty option counts as Damage, so that value is
    // included. An unknown job sums to 0, so the result of Get can be handed straight to GetValue.
    const Case cases[] = {
        {"J_AR", eOptionType::Damage, 0.25f}, {"J_AR", eOptionType::Health, 30.0f},
        {"J_AR", eOptionType::Defense, 0.0f}, {"J_AR2", eOptionType::Damage, 0.2f},
        {"J_SG", eOptionType::Range, 10.0f},  {"missing", eOptionType::Damage, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        EXPECT_FLOAT_EQ(UPGRADE_JOB_INFO::GetValue<float>(UPGRADE_JOB_INFO::Get(c.job), c.type), c.sum);
    }
    // A weapon type without a job gives null, and GetName accepts a null job by answering nullopt.
    // A job whose text can't be found still gets a name, namely its text key.
    EXPECT_EQ(UPGRADE_JOB_INFO::Get(eWeaponType::MG), nullptr);
    EXPECT_EQ(UPGRADE_JOB_INFO::GetName(nullptr), std::nullopt);
    EXPECT_EQ(UPGRADE_JOB_INFO::GetName(ar), std::optional<std::string>("txt_job_ar")) << "no text table: the key";
}

TEST_F(CharacterTablesTest, SkillKindsBuffsAndOptionNames) {
    // Column 7 holds the heal amount and column 8 the id of what is summoned. The ghost row fills
    // both cells and must still be neither kind: its heal is below zero, and its summon id has no
    // monster row, unlike "drone".
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<SkillInfoTable>(Lines({
            Row(18, {{0, "heal"}, {7, "50"}}),
            Row(18, {{0, "summon"}, {8, "drone"}}),
            Row(18, {{0, "ghost"}, {8, "nobody"}, {7, "-5"}}),
        })),
        data_test::TableFromRows<MonsterInfoTable>(Row(80, {{0, "drone"}, {1, "Pet"}})),
        data_test::TableFromRows<BuffInfoTable>("B_ELITE|elite|True|icon_elite|fx_elite|"),
        data_test::TableFromRows<AbilityInfoTable>(Lines({"Damage|txt_ability_damage|icon_dmg", "Health||"})),
        data_test::TableFromRows<TextDataTable>(
            "txt_ability_damage|공격력|Damage|攻撃力|攻擊力|攻击力|Serangan|Dégâts|Schaden|Урон|พลังโจมตี|Daño|Dano")));
    struct Case {
        const char* skill;
        bool heal;
        bool summon;
    };
    // The kind checks take a reference, so the row must exist before Get's result is dereferenced.
    // All three ids are in the table above.
    for (const Case& c : {Case{"heal", true, false}, Case{"summon", false, true}, Case{"ghost", false, false}}) {
        SCOPED_TRACE(c.skill);
        EXPECT_EQ(SKILL_INFO::IsHeal(*SKILL_INFO::Get(c.skill)), c.heal);
        EXPECT_EQ(SKILL_INFO::IsSummon(*SKILL_INFO::Get(c.skill)), c.summon);
    }
    EXPECT_TRUE(BUFF_INFO::Valid("B_ELITE"));
    EXPECT_FALSE(BUFF_INFO::Valid(""));
    EXPECT_EQ(BUFF_INFO::Get("B_ELITE")->BuffEffect(), "fx_elite");

    // The name goes through the text table by its key, while the icon is returned as the cell
    // stands. Health has a row with empty cells and Defense has no row at all, yet both give
    // nullopt for the name.
    EXPECT_EQ(ABILITY_INFO::GetName(eOptionType::Damage), std::optional<std::string>("Damage"));
    EXPECT_EQ(ABILITY_INFO::GetIcon(eOptionType::Damage), std::optional<std::string>("icon_dmg"));
    EXPECT_EQ(ABILITY_INFO::GetName(eOptionType::Health), std::nullopt) << "an empty name cell is no text";
    EXPECT_EQ(ABILITY_INFO::GetIcon(eOptionType::Defense), std::nullopt);
    EXPECT_EQ(ABILITY_INFO::GetName(eOptionType::Defense), std::nullopt);
}

}  // namespace
