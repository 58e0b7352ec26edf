// One full row of every record type, read column by column. Every cell holds a value
// that no neighbouring column would accept in the same way, so a reader that is one
// column off (in the numbered groups above all) fails here.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/AbilityInfo.h"
#include "data/records/AccLevelInfo.h"
#include "data/records/BuffInfo.h"
#include "data/records/ChallengeInfo.h"
#include "data/records/CharAnimInfo.h"
#include "data/records/CharInfo.h"
#include "data/records/CharLvInfo.h"
#include "data/records/CharSlotInfo.h"
#include "data/records/CharStatUpInfo.h"
#include "data/records/CharSubInfo.h"
#include "data/records/CollectionInfo.h"
#include "data/records/CommonInfo.h"
#include "data/records/DifficultyInfo.h"
#include "data/records/DifficultyStageInfo.h"
#include "data/records/EnemyInfo.h"
#include "data/records/FireInfo.h"
#include "data/records/GachaInfo.h"
#include "data/records/ItemInfo.h"
#include "data/records/ItemShieldInfo.h"
#include "data/records/ItemSubInfo.h"
#include "data/records/LiveInfo.h"
#include "data/records/LiveRequestInfo.h"
#include "data/records/MapInfo.h"
#include "data/records/MapItemInfo.h"
#include "data/records/MapItemPresetInfo.h"
#include "data/records/MapItemSubInfo.h"
#include "data/records/MapKeyInfo.h"
#include "data/records/MapPresetInfo.h"
#include "data/records/MapSubInfo.h"
#include "data/records/MonsterInfo.h"
#include "data/records/MonsterLvInfo.h"
#include "data/records/MsgInfo.h"
#include "data/records/ProjectileInfo.h"
#include "data/records/RandMobInfo.h"
#include "data/records/ShellInfo.h"
#include "data/records/ShopInfo.h"
#include "data/records/SkillInfo.h"
#include "data/records/SkinInfo.h"
#include "data/records/SoundInfo.h"
#include "data/records/SpineInfo.h"
#include "data/records/SpriteInfo.h"
#include "data/records/StageInfo.h"
#include "data/records/StageKeyInfo.h"
#include "data/records/TextData.h"
#include "data/records/TraningInfo.h"
#include "data/records/TraningStatInfo.h"
#include "data/records/TutorialInfo.h"
#include "data/records/UpgradeJobInfo.h"
#include "data/records/WeaponInfo.h"
#include "data/records/WeaponMasteryInfo.h"

namespace {

// The checks are non-fatal, so one run reports both components. A failure is shown at the line in
// this helper, and the expected numbers lead back to the column.
void ExpectVector(const engine::Vector2& v, float x, float y) {
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
}

// Overload for three components, chosen by the type of the field and the number of expected
// values. Passing a two-component field with three numbers does not compile, so the call also pins
// the field's type.
void ExpectVector(const engine::Vector3& v, float x, float y, float z) {
    EXPECT_FLOAT_EQ(v.x, x);
    EXPECT_FLOAT_EQ(v.y, y);
    EXPECT_FLOAT_EQ(v.z, z);
}

// Components are given in the order r, g, b, a, with alpha last, on the 0 to 1 scale and not 0 to
// 255.
void ExpectColor(const engine::Color& c, float r, float g, float b, float a) {
    EXPECT_FLOAT_EQ(c.r, r);
    EXPECT_FLOAT_EQ(c.g, g);
    EXPECT_FLOAT_EQ(c.b, b);
    EXPECT_FLOAT_EQ(c.a, a);
}

// The full row parses to one record; one cell short is dropped; cells beyond the last
// column are ignored.
template <typename TTable>
const auto* ParseFullRow(TTable& table, const std::string& row) {
    // A separate table of the same type takes the cut row, so the caller's table is still empty
    // when the real row is loaded and its total can be exactly 1.
    TTable shortRow;
    // Cuts at the last separator, so the last cell goes together with its '|': "k0|101" becomes
    // "k0". The row must have at least two cells, because with no separator substr would keep it
    // whole and nothing would be cut.
    shortRow.LoadText(row.substr(0, row.rfind('|')));
    EXPECT_EQ(shortRow.Total(), 0) << "a row without its last cell must be dropped";
    // Adds one cell beyond the last column, which must neither reject the row nor shift a value.
    table.LoadText(row + "|extra");
    EXPECT_EQ(table.Total(), 1);
    // The pointer refers to a record owned by the caller's table, so it is valid only while that
    // table lives and is not reloaded. If nothing was loaded the result is null, and the tests
    // stop on that before they read a field.
    return table.DataList().empty() ? nullptr : &table.DataList().front();
}

}  // namespace

// The key is an enumerator here, not text or a number: the cell "None" is parsed first and the
// lookup takes the parsed value.
TEST(RecordRows, AbilityInfo) {
    AbilityInfoTable table;
    // The cells carry their own column number, here and in the tests below: text is "s" plus the
    // column, integers are 100 plus the column and floats are the column plus 0.5. If Name()
    // returned "s2", it would have read column 2 instead of 1.
    const auto* row = ParseFullRow(table, "None|s1|s2");
    ASSERT_NE(row, nullptr);
    // Compares addresses, so the lookup has to hand out the stored record itself and not a copy
    // with equal contents.
    EXPECT_EQ(table.GetData(eOptionType::None), row);
    EXPECT_EQ(row->OptionType, eOptionType::None);
    EXPECT_EQ(row->Name(), "s1");
    EXPECT_EQ(row->Icon(), "s2");
}

// All five columns are integers, so no parse error would reveal a shift; only the values do.
// Stock() reading one column too far would give 102 instead of 101.
TEST(RecordRows, AccLevelInfo) {
    AccLevelInfoTable table;
    const auto* row = ParseFullRow(table, "100|101|102|103|104");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData(100), row);
    EXPECT_EQ(row->Level(), 100);
    EXPECT_EQ(row->Stock(), 101);
    EXPECT_EQ(row->Optic(), 102);
    EXPECT_EQ(row->Grip(), 103);
    EXPECT_EQ(row->Muzzle(), 104);
}

// The flag in column 2 is the word "True" with a capital, set between text columns.
TEST(RecordRows, BuffInfo) {
    BuffInfoTable table;
    const auto* row = ParseFullRow(table, "k0|s1|True|s3|s4|s5");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->BuffID(), "k0");
    EXPECT_EQ(row->BuffDESC(), "s1");
    EXPECT_TRUE(row->IsBuff);
    EXPECT_EQ(row->BuffIcon(), "s3");
    EXPECT_EQ(row->BuffEffect(), "s4");
    EXPECT_EQ(row->BuffSound(), "s5");
}

// Reward columns mix integers and ids: gold 108, mana dust 109, item id "s10", item count 111,
// character id "s12". MissionValue is text even though MissionCount beside it is a number.
TEST(RecordRows, ChallengeInfo) {
    ChallengeInfoTable table;
    const auto* row = ParseFullRow(table, "k0|Anariel|s2|s3|s4|UnlockDragon|s6|107|108|109|s10|111|s12");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->ChallengeID(), "k0");
    EXPECT_EQ(row->ChallengeType, eChallengeType::Anariel);
    EXPECT_EQ(row->GPGSID(), "s2");
    EXPECT_EQ(row->Name(), "s3");
    EXPECT_EQ(row->Description(), "s4");
    EXPECT_EQ(row->MissionType, eMissionType::UnlockDragon);
    EXPECT_EQ(row->MissionValue(), "s6");
    EXPECT_EQ(row->MissionCount(), 107);
    EXPECT_EQ(row->RewardGold(), 108);
    EXPECT_EQ(row->RewardManaDust(), 109);
    EXPECT_EQ(row->RewardItemID(), "s10");
    EXPECT_EQ(row->RewardItemNum(), 111);
    EXPECT_EQ(row->RewardCharID(), "s12");
}

// The clip type is matched by its full name, underscores included. The key is the integer in
// column 0, and the text id in column 1 is ordinary data.
TEST(RecordRows, CharAnimInfo) {
    CharAnimInfoTable table;
    const auto* row = ParseFullRow(table, "100|s1|Lobby_Run_Loop|s3");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData(100), row);
    EXPECT_EQ(row->Index, 100);
    EXPECT_EQ(row->AnimationID(), "s1");
    EXPECT_EQ(row->AnimClipType, eAnimClipType::Lobby_Run_Loop);
    EXPECT_EQ(row->Value(), "s3");
}

// The widest of the character records, with 45 cells. Most of its columns are plain numbers in
// long runs, where a missing or doubled read shifts everything after it.
TEST(RecordRows, CharInfo) {
    CharInfoTable table;
    // The literals below join into one string, and each piece but the last ends in '|', so no cell
    // is lost or doubled at a line break. Keep that when a column is added.
    const auto* row =
        ParseFullRow(table,
                     "k0|s1|s2|s3|s4|s5|StarQuality|7.5|8.5|False|Mana|111|s12|s13|s14|115|16.5|17.5|118|19.5|20.5|"
                     "121|22.5|23.5|124|25.5|26.5|27.5|128|129|130|131|132|133|134|135|36.5|37.5|38.5|39.5|40.5|41.5|"
                     "42.5|43.5|44.5");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->CharID(), "k0");
    EXPECT_EQ(row->Name(), "s1");
    EXPECT_EQ(row->Prefab(), "s2");
    EXPECT_EQ(row->Icon(), "s3");
    EXPECT_EQ(row->Description(), "s4");
    EXPECT_EQ(row->SelectSound(), "s5");
    // The name StarQuality turns up twice in this record: as the option named in column 6, and as
    // the integer 121 in column 21.
    EXPECT_EQ(row->SpecialStatus, eOptionType::StarQuality);
    EXPECT_FLOAT_EQ(row->Radius, 7.5f);
    EXPECT_FLOAT_EQ(row->Height, 8.5f);
    EXPECT_FALSE(row->IsLock);
    EXPECT_EQ(row->UnlockCostType, eUnlockCostType::Mana);
    EXPECT_EQ(row->UnlockCostValue(), 111);
    EXPECT_EQ(row->UnlockChallengeID(), "s12");
    EXPECT_EQ(row->SkillID(), "s13");
    EXPECT_EQ(row->SubWeaponID(), "s14");
    EXPECT_EQ(row->Damage(), 115);
    EXPECT_FLOAT_EQ(row->Defense, 16.5f);
    EXPECT_FLOAT_EQ(row->CritDefense, 17.5f);
    EXPECT_EQ(row->Health(), 118);
    EXPECT_FLOAT_EQ(row->CritDamage, 19.5f);
    EXPECT_FLOAT_EQ(row->Mobility, 20.5f);
    EXPECT_EQ(row->StarQuality(), 121);
    EXPECT_FLOAT_EQ(row->FireRate, 22.5f);
    EXPECT_FLOAT_EQ(row->ReloadSpeed, 23.5f);
    EXPECT_EQ(row->Range(), 124);
    EXPECT_FLOAT_EQ(row->Control, 25.5f);
    EXPECT_FLOAT_EQ(row->ProjectileSpeed, 26.5f);
    EXPECT_FLOAT_EQ(row->CritChance, 27.5f);
    // Eight integers follow one another from here, 128 to 135, so only the values show whether the
    // magazine, grenade and mastery columns are in order.
    EXPECT_EQ(row->MaxMagazine(), 128);
    EXPECT_EQ(row->MaxGrenade(), 129);
    EXPECT_EQ(row->GrenadePower(), 130);
    EXPECT_EQ(row->ARMastery(), 131);
    EXPECT_EQ(row->SMGMastery(), 132);
    EXPECT_EQ(row->SRMastery(), 133);
    EXPECT_EQ(row->MGMastery(), 134);
    EXPECT_EQ(row->SGMastery(), 135);
    // Nine floats close the row, 36.5 to 44.5. As the last column, FindAmmoBox also decides what
    // the short-row check cuts off.
    EXPECT_FLOAT_EQ(row->ResistStopping, 36.5f);
    EXPECT_FLOAT_EQ(row->ResistKnockBack, 37.5f);
    EXPECT_FLOAT_EQ(row->ResistKnockDown, 38.5f);
    EXPECT_FLOAT_EQ(row->ResistParalysis, 39.5f);
    EXPECT_FLOAT_EQ(row->GoldDrop, 40.5f);
    EXPECT_FLOAT_EQ(row->EXP, 41.5f);
    EXPECT_FLOAT_EQ(row->FoodEffect, 42.5f);
    EXPECT_FLOAT_EQ(row->FindGoodItem, 43.5f);
    EXPECT_FLOAT_EQ(row->FindAmmoBox, 44.5f);
}

// A float in column 2 breaks the run of integers, so a reader that skips it would fail on the
// columns to its right: LvPoint() must be 103, not 104.
TEST(RecordRows, CharLvInfo) {
    CharLvInfoTable table;
    const auto* row = ParseFullRow(table, "100|101|2.5|103|104|105|106|107");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData(100), row);
    EXPECT_EQ(row->CharLv(), 100);
    EXPECT_EQ(row->RequirementExp(), 101);
    EXPECT_FLOAT_EQ(row->FindGoodItem, 2.5f);
    EXPECT_EQ(row->LvPoint(), 103);
    EXPECT_EQ(row->GrenadeDamage(), 104);
    EXPECT_EQ(row->MissileDamage(), 105);
    EXPECT_EQ(row->BombingDamage(), 106);
    EXPECT_EQ(row->ChainKillEXP(), 107);
}

// Lookup goes by the integer index; SlotID in column 1 is not the key. The slot type sits between
// text columns and is matched by its name, "Mag".
TEST(RecordRows, CharSlotInfo) {
    CharSlotInfoTable table;
    const auto* row = ParseFullRow(table, "100|s1|Mag|s3|s4");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData(100), row);
    EXPECT_EQ(row->Index, 100);
    EXPECT_EQ(row->SlotID(), "s1");
    EXPECT_EQ(row->SlotType, eSlotType::Mag);
    EXPECT_EQ(row->Name(), "s3");
    EXPECT_EQ(row->Attachment(), "s4");
}

// LvPoint is a float in this record, while the column of the same name in CharLvInfo is an
// integer. Lv and Cost stand side by side as integers and are told apart by 102 and 103.
TEST(RecordRows, CharStatUpInfo) {
    CharStatUpInfoTable table;
    const auto* row = ParseFullRow(table, "100|Defense|102|103|4.5");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData(100), row);
    EXPECT_EQ(row->Index, 100);
    EXPECT_EQ(row->StatupType, eOptionType::Defense);
    EXPECT_EQ(row->Lv(), 102);
    EXPECT_EQ(row->Cost(), 103);
    EXPECT_FLOAT_EQ(row->LvPoint, 4.5f);
}

// Seven text columns in a row, "s1" to "s7", would accept each other's cells without complaint.
// SpineID must stay at column 5, where the look-row test of the monster lookups writes its
// "spine_orc".
TEST(RecordRows, CharSubInfo) {
    CharSubInfoTable table;
    const auto* row = ParseFullRow(table, "k0|s1|s2|s3|s4|s5|s6|s7|Sword");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->CharID(), "k0");
    EXPECT_EQ(row->CharClass(), "s1");
    EXPECT_EQ(row->AnimationID(), "s2");
    EXPECT_EQ(row->AnimationPath(), "s3");
    EXPECT_EQ(row->SlotID(), "s4");
    EXPECT_EQ(row->SpineID(), "s5");
    EXPECT_EQ(row->Skin(), "s6");
    EXPECT_EQ(row->SkinHead(), "s7");
    // The weapon kind is the last cell, so a row that simply ends after SkinHead is dropped and
    // does not load with a default kind.
    EXPECT_EQ(row->SubWeaponType, eSubWeaponType::Sword);
}

// The collection's type is read as an item grade, not as an enumeration of its own. The bonus is a
// pair, the option in column 4 and its amount in column 5.
TEST(RecordRows, CollectionInfo) {
    CollectionInfoTable table;
    const auto* row = ParseFullRow(table, "k0|Rare|s2|103|CritDamage|5.5|s6|s7|s8|s9|s10");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->CollectionID(), "k0");
    EXPECT_EQ(row->CollectionType, eItemGrade::Rare);
    EXPECT_EQ(row->CollectionName(), "s2");
    EXPECT_EQ(row->DisplayNum(), 103);
    EXPECT_EQ(row->OptionType, eOptionType::CritDamage);
    EXPECT_FLOAT_EQ(row->OptionValue, 5.5f);
    // The five item ids fill columns 6 to 10, so item N is at column 5 + N: item 3 is "s8".
    EXPECT_EQ(row->CollectionItem1ID(), "s6");
    EXPECT_EQ(row->CollectionItem2ID(), "s7");
    EXPECT_EQ(row->CollectionItem3ID(), "s8");
    EXPECT_EQ(row->CollectionItem4ID(), "s9");
    EXPECT_EQ(row->CollectionItem5ID(), "s10");
}

// The smallest kind of row, a key and one float. Cut by a cell it is just "k0", and even that must
// be dropped and not stored with a zero value.
TEST(RecordRows, CommonInfo) {
    CommonInfoTable table;
    const auto* row = ParseFullRow(table, "k0|1.5");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->CommonID(), "k0");
    EXPECT_FLOAT_EQ(row->Value, 1.5f);
}

// The id is text, so a numeric-looking id such as the "1" in the stage-setting test is looked up
// as a string.
TEST(RecordRows, DifficultyInfo) {
    DifficultyInfoTable table;
    const auto* row = ParseFullRow(table, "k0|s1|s2");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->DifficultyID(), "k0");
    EXPECT_EQ(row->DifficultyName(), "s1");
    EXPECT_EQ(row->DifficultyIcon(), "s2");
}

// 53 cells: three leading columns, then ten groups of five. Nothing in the row marks where a group
// starts, so one wrong step inside a group would move all later stages.
TEST(RecordRows, DifficultyStageInfo) {
    DifficultyStageInfoTable table;
    const auto* row =
        ParseFullRow(table,
                     "100|s1|102|s3|104|105|s6|7.5|s8|109|110|s11|12.5|s13|114|115|s16|17.5|s18|119|120|s21|22.5|s23|"
                     "124|125|s26|27.5|s28|129|130|s31|32.5|s33|134|135|s36|37.5|s38|139|140|s41|42.5|s43|144|145|s46|"
                     "47.5|s48|149|150|s51|52.5");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData(100), row);
    EXPECT_EQ(row->Index, 100);
    EXPECT_EQ(row->DifficultyID(), "s1");
    EXPECT_EQ(row->SpawnOrder(), 102);
    // Stage N starts at column 3 + 5 * (N - 1), with id, least plays, most plays, previous id and
    // chance in that order. For stage 4 that is 18, hence "s18", 119, 120, "s21" and 22.5.
    EXPECT_EQ(row->Stage1ID(), "s3");
    EXPECT_EQ(row->Stage1MInPlay(), 104);
    EXPECT_EQ(row->Stage1MaxPlay(), 105);
    EXPECT_EQ(row->Stage1PreviousID(), "s6");
    EXPECT_FLOAT_EQ(row->Stage1Chance, 7.5f);
    EXPECT_EQ(row->Stage2ID(), "s8");
    EXPECT_EQ(row->Stage2MInPlay(), 109);
    EXPECT_EQ(row->Stage2MaxPlay(), 110);
    EXPECT_EQ(row->Stage2PreviousID(), "s11");
    EXPECT_FLOAT_EQ(row->Stage2Chance, 12.5f);
    EXPECT_EQ(row->Stage3ID(), "s13");
    EXPECT_EQ(row->Stage3MInPlay(), 114);
    EXPECT_EQ(row->Stage3MaxPlay(), 115);
    EXPECT_EQ(row->Stage3PreviousID(), "s16");
    EXPECT_FLOAT_EQ(row->Stage3Chance, 17.5f);
    EXPECT_EQ(row->Stage4ID(), "s18");
    EXPECT_EQ(row->Stage4MInPlay(), 119);
    EXPECT_EQ(row->Stage4MaxPlay(), 120);
    EXPECT_EQ(row->Stage4PreviousID(), "s21");
    EXPECT_FLOAT_EQ(row->Stage4Chance, 22.5f);
    EXPECT_EQ(row->Stage5ID(), "s23");
    EXPECT_EQ(row->Stage5MInPlay(), 124);
    EXPECT_EQ(row->Stage5MaxPlay(), 125);
    EXPECT_EQ(row->Stage5PreviousID(), "s26");
    EXPECT_FLOAT_EQ(row->Stage5Chance, 27.5f);
    EXPECT_EQ(row->Stage6ID(), "s28");
    EXPECT_EQ(row->Stage6MInPlay(), 129);
    EXPECT_EQ(row->Stage6MaxPlay(), 130);
    EXPECT_EQ(row->Stage6PreviousID(), "s31");
    EXPECT_FLOAT_EQ(row->Stage6Chance, 32.5f);
    EXPECT_EQ(row->Stage7ID(), "s33");
    EXPECT_EQ(row->Stage7MInPlay(), 134);
    EXPECT_EQ(row->Stage7MaxPlay(), 135);
    EXPECT_EQ(row->Stage7PreviousID(), "s36");
    EXPECT_FLOAT_EQ(row->Stage7Chance, 37.5f);
    EXPECT_EQ(row->Stage8ID(), "s38");
    EXPECT_EQ(row->Stage8MInPlay(), 139);
    EXPECT_EQ(row->Stage8MaxPlay(), 140);
    EXPECT_EQ(row->Stage8PreviousID(), "s41");
    EXPECT_FLOAT_EQ(row->Stage8Chance, 42.5f);
    EXPECT_EQ(row->Stage9ID(), "s43");
    EXPECT_EQ(row->Stage9MInPlay(), 144);
    EXPECT_EQ(row->Stage9MaxPlay(), 145);
    EXPECT_EQ(row->Stage9PreviousID(), "s46");
    EXPECT_FLOAT_EQ(row->Stage9Chance, 47.5f);
    // The last group starts at 3 + 5 * 9 = 48 and ends at column 52, the end of the row.
    EXPECT_EQ(row->Stage10ID(), "s48");
    EXPECT_EQ(row->Stage10MInPlay(), 149);
    EXPECT_EQ(row->Stage10MaxPlay(), 150);
    EXPECT_EQ(row->Stage10PreviousID(), "s51");
    EXPECT_FLOAT_EQ(row->Stage10Chance, 52.5f);
}

// CharId and Exp are read as plain fields, without the call brackets that the text and integer
// columns of many other records use.
TEST(RecordRows, EnemyInfo) {
    EnemyInfoTable table;
    const auto* row = ParseFullRow(table, "k0|101");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->CharId, "k0");
    EXPECT_EQ(row->Exp, 101);
}

// The position takes one cell: its commas do not split the row, so IsFixAngle is still column 6.
TEST(RecordRows, FireInfo) {
    FireInfoTable table;
    const auto* row = ParseFullRow(table, "100|s1|102|False|Center|(5,5.25, 5.5)|True|7.5|8.5|s9|10.5|s11");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData(100), row);
    EXPECT_EQ(row->Index, 100);
    EXPECT_EQ(row->FireID(), "s1");
    EXPECT_EQ(row->Num(), 102);
    // The two flags carry opposite values, False here and True for the angle, so reading one in
    // place of the other fails.
    EXPECT_FALSE(row->IsFixLocation);
    EXPECT_EQ(row->FireBone, eFireBone::Center);
    // The cell "(5,5.25, 5.5)" has a space after only one of its commas; both spellings must
    // parse.
    ExpectVector(row->Location, 5.0f, 5.25f, 5.5f);
    EXPECT_TRUE(row->IsFixAngle);
    EXPECT_FLOAT_EQ(row->Angle, 7.5f);
    EXPECT_FLOAT_EQ(row->AngleRand, 8.5f);
    EXPECT_EQ(row->ProjectileID(), "s9");
    EXPECT_FLOAT_EQ(row->ProjectileDmgRate, 10.5f);
    EXPECT_EQ(row->MonsterID(), "s11");
}

// GachaID is a data column and the integer index is the key. Probability is a float and the item
// count an integer, in that order at the end of the row.
TEST(RecordRows, GachaInfo) {
    GachaInfoTable table;
    const auto* row = ParseFullRow(table, "100|s1|s2|s3|4.5|105");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData(100), row);
    EXPECT_EQ(row->Index, 100);
    EXPECT_EQ(row->GachaID(), "s1");
    EXPECT_EQ(row->GachaName(), "s2");
    EXPECT_EQ(row->ItemID(), "s3");
    EXPECT_FLOAT_EQ(row->ItemProbability, 4.5f);
    EXPECT_EQ(row->ItemNum(), 105);
}

// 35 cells holding several kinds of group: three enumerations in a row, two unlock prices, five
// options and a closing position. The enumerator cells use different names wherever two columns
// share a type, so a swap shows.
TEST(RecordRows, ItemInfo) {
    ItemInfoTable table;
    const auto* row =
        ParseFullRow(table,
                     "k0|s1|Epic|WeaponAcc|SG|False|s6|s7|s8|False|110|Cash|112|Mana|114|s15|116|SMGMastery|18.5|"
                     "MGMastery|20.5|ResistStopping|22.5|ResistKnockDown|24.5|EXP|26.5|127|128|129|s30|Magazine|32.5|"
                     "33.5|(34,34.25, 34.5)");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->ItemID(), "k0");
    EXPECT_EQ(row->Name(), "s1");
    // Grade, type and subtype are three different enumerations side by side. A name has to be
    // looked up in the list of its own column, such as "SG" among the subtypes.
    EXPECT_EQ(row->ItemGrade, eItemGrade::Epic);
    EXPECT_EQ(row->ItemType, eItemType::WeaponAcc);
    EXPECT_EQ(row->ItemSubType, eItemSubType::SG);
    EXPECT_FALSE(row->IsOpen);
    EXPECT_EQ(row->Description(), "s6");
    EXPECT_EQ(row->Resource(), "s7");
    EXPECT_EQ(row->Icon(), "s8");
    EXPECT_FALSE(row->IsLock);
    EXPECT_EQ(row->UnlockDisplayNum(), 110);
    // A price is a currency followed by an amount: Cash with 112, then Mana with 114. Different
    // currencies make a mix-up of the first and second price visible.
    EXPECT_EQ(row->Unlock1CostType, eUnlockCostType::Cash);
    EXPECT_EQ(row->Unlock1CostValue(), 112);
    EXPECT_EQ(row->Unlock2CostType, eUnlockCostType::Mana);
    EXPECT_EQ(row->Unlock2CostValue(), 114);
    EXPECT_EQ(row->UnlockChallengeID(), "s15");
    EXPECT_EQ(row->ReturnMana(), 116);
    // Option N has its type at column 17 + 2 * (N - 1) and its value one further. Option 3 is
    // therefore at 21 and 22: ResistStopping with 22.5.
    EXPECT_EQ(row->Option1Type, eOptionType::SMGMastery);
    EXPECT_FLOAT_EQ(row->Option1Value, 18.5f);
    EXPECT_EQ(row->Option2Type, eOptionType::MGMastery);
    EXPECT_FLOAT_EQ(row->Option2Value, 20.5f);
    EXPECT_EQ(row->Option3Type, eOptionType::ResistStopping);
    EXPECT_FLOAT_EQ(row->Option3Value, 22.5f);
    EXPECT_EQ(row->Option4Type, eOptionType::ResistKnockDown);
    EXPECT_FLOAT_EQ(row->Option4Value, 24.5f);
    EXPECT_EQ(row->Option5Type, eOptionType::EXP);
    EXPECT_FLOAT_EQ(row->Option5Value, 26.5f);
    EXPECT_EQ(row->RecoveryHP(), 127);
    EXPECT_EQ(row->RecoveryAmmo(), 128);
    EXPECT_EQ(row->RecoveryGrenade(), 129);
    EXPECT_EQ(row->BuffID(), "s30");
    // The buff uses the same enumeration as the five options but lies outside their group, after
    // the recovery amounts and the buff id.
    EXPECT_EQ(row->BuffType, eOptionType::Magazine);
    EXPECT_FLOAT_EQ(row->BuffValue, 32.5f);
    EXPECT_FLOAT_EQ(row->BuffDuration, 33.5f);
    // The position is the last cell, so cutting the row at its last '|' removes the whole vector;
    // the commas inside it play no part.
    ExpectVector(row->IconPos, 34.0f, 34.25f, 34.5f);
}

// Both columns are plain fields. Reduce is an integer here, so a fraction is not what this column
// holds.
TEST(RecordRows, ItemShieldInfo) {
    ItemShieldInfoTable table;
    const auto* row = ParseFullRow(table, "k0|101");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->ItemId, "k0");
    EXPECT_EQ(row->Reduce, 101);
}

// The only data besides the key is a slot name, so this row checks little more than that "Swd" is
// matched in the slot enumeration and that a bare key is dropped.
TEST(RecordRows, ItemSubInfo) {
    ItemSubInfoTable table;
    const auto* row = ParseFullRow(table, "k0|Swd");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->ItemID(), "k0");
    EXPECT_EQ(row->SlotType, eSlotType::Swd);
}

// The 27 columns fall into a trigger part (0 to 11), a message (12), a donation part (13 to 22)
// and audience numbers (23 to 26). The first ten columns have the same layout as in
// LiveRequestInfo.
TEST(RecordRows, LiveInfo) {
    LiveInfoTable table;
    const auto* row =
        ParseFullRow(table,
                     "k0|LevelUp|s2|3.5|104|5.5|6.5|7.5|108|109|110|111|s12|13.5|114|115|116|117|118|119|s20|121|s22|"
                     "123|124|125|126");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->LiveID(), "k0");
    EXPECT_EQ(row->LiveCondition, eLiveCondition::LevelUp);
    EXPECT_EQ(row->LiveConditionValue(), "s2");
    EXPECT_FLOAT_EQ(row->Chance, 3.5f);
    EXPECT_EQ(row->PlayCountMin(), 104);
    // Shortest delay, longest delay and cool time are three floats in a row, kept apart by 5.5,
    // 6.5 and 7.5.
    EXPECT_FLOAT_EQ(row->DelayMin, 5.5f);
    EXPECT_FLOAT_EQ(row->DelayMax, 6.5f);
    EXPECT_FLOAT_EQ(row->CoolTime, 7.5f);
    EXPECT_EQ(row->GameLimit(), 108);
    EXPECT_EQ(row->Limit(), 109);
    EXPECT_EQ(row->ChatUserMin(), 110);
    EXPECT_EQ(row->ChatUserMax(), 111);
    EXPECT_EQ(row->MsgID(), "s12");
    EXPECT_FLOAT_EQ(row->DonationChance, 13.5f);
    // Six integers in the order gold, experience, mana, with the lower bound before the upper: 114
    // and 115, 116 and 117, 118 and 119. Grouping all lower bounds first would put 115 into the
    // experience minimum.
    EXPECT_EQ(row->DonationGoldMin(), 114);
    EXPECT_EQ(row->DonationGoldMax(), 115);
    EXPECT_EQ(row->DonationExpMin(), 116);
    EXPECT_EQ(row->DonationExpMax(), 117);
    EXPECT_EQ(row->DonationManaMin(), 118);
    EXPECT_EQ(row->DonationManaMax(), 119);
    EXPECT_EQ(row->DonationItemID(), "s20");
    EXPECT_EQ(row->DonationItemNum(), 121);
    EXPECT_EQ(row->DonationMsgID(), "s22");
    // Two more pairs of bounds close the row, viewers before likes.
    EXPECT_EQ(row->ViewerMin(), 123);
    EXPECT_EQ(row->ViewerMax(), 124);
    EXPECT_EQ(row->LikeMin(), 125);
    EXPECT_EQ(row->LikeMax(), 126);
}

// Columns 0 to 9 match LiveInfo. From column 10 the layouts part: this record goes on with three
// message ids, where LiveInfo has two integers. A reader shared by both must stop before that
// column.
TEST(RecordRows, LiveRequestInfo) {
    LiveRequestInfoTable table;
    const auto* row =
        ParseFullRow(table,
                     "k0|LevelUp|s2|3.5|104|5.5|6.5|7.5|108|109|s10|s11|s12|MonsterSubType|s14|115|116|117|118|119|"
                     "120|121|122|s23|124");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->LiveRequestID(), "k0");
    EXPECT_EQ(row->LiveCondition, eLiveCondition::LevelUp);
    EXPECT_EQ(row->LiveConditionValue(), "s2");
    EXPECT_FLOAT_EQ(row->Chance, 3.5f);
    EXPECT_EQ(row->PlayCountMin(), 104);
    EXPECT_FLOAT_EQ(row->DelayMin, 5.5f);
    EXPECT_FLOAT_EQ(row->DelayMax, 6.5f);
    EXPECT_FLOAT_EQ(row->CoolTime, 7.5f);
    EXPECT_EQ(row->GameLimit(), 108);
    EXPECT_EQ(row->Limit(), 109);
    EXPECT_EQ(row->MsgID(), "s10");
    EXPECT_EQ(row->SuccessMsgID(), "s11");
    EXPECT_EQ(row->FailMsgID(), "s12");
    // MonsterSubType is the name of a request type here, whereas in the MonsterInfo test it is an
    // enumeration.
    EXPECT_EQ(row->RequestType, eRequestType::MonsterSubType);
    EXPECT_EQ(row->RequestValue(), "s14");
    EXPECT_EQ(row->RequestCount(), 115);
    EXPECT_EQ(row->TimeLimit(), 116);
    // The reward bounds run in the order gold, experience, mana, as the donation bounds do in
    // LiveInfo, but start at column 117 - 100 = 17.
    EXPECT_EQ(row->RewardGoldMin(), 117);
    EXPECT_EQ(row->RewardGoldMax(), 118);
    EXPECT_EQ(row->RewardExpMin(), 119);
    EXPECT_EQ(row->RewardExpMax(), 120);
    EXPECT_EQ(row->RewardManaMin(), 121);
    EXPECT_EQ(row->RewardManaMax(), 122);
    EXPECT_EQ(row->RewardItemID(), "s23");
    EXPECT_EQ(row->RewardItemNum(), 124);
}

// The integer index is the key and MapId is data, unlike MapSubInfo, which is looked up by its
// MapId. The closing integers differ by one, 103 and 104, so swapping them fails.
TEST(RecordRows, MapInfo) {
    MapInfoTable table;
    const auto* row = ParseFullRow(table, "100|s1|s2|103|104");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData(100), row);
    EXPECT_EQ(row->Index, 100);
    EXPECT_EQ(row->MapId(), "s1");
    EXPECT_EQ(row->MapPresetKey(), "s2");
    EXPECT_EQ(row->W(), 103);
    EXPECT_EQ(row->H(), 104);
}

// 14 cells, among them two-component vectors and a list of points. All of these contain commas,
// and one contains "&&", yet only '|' separates columns.
TEST(RecordRows, MapItemInfo) {
    MapItemInfoTable table;
    const auto* row =
        ParseFullRow(table, "k0|False|102|Anim|s4|s5|s6|s7|108|9.5|(10, 10.25)|(11, 11.25)|112|(1, 2)&&(3, 13)");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->ItemId(), "k0");
    EXPECT_FALSE(row->TargetAble);
    EXPECT_EQ(row->HP(), 102);
    EXPECT_EQ(row->MapItemType, eMapItemType::Anim);
    EXPECT_EQ(row->SCName(), "s4");
    EXPECT_EQ(row->Spine(), "s5");
    EXPECT_EQ(row->Effect(), "s6");
    EXPECT_EQ(row->SortingLayer(), "s7");
    EXPECT_EQ(row->SortingOrder(), 108);
    EXPECT_FLOAT_EQ(row->Height, 9.5f);
    // The centre and the size-like pair after it have the same type and shape; 10 and 11 as first
    // numbers tell the columns apart.
    ExpectVector(row->ColCenter, 10.0f, 10.25f);
    ExpectVector(row->ColInfo, 11.0f, 11.25f);
    EXPECT_EQ(row->ColDir(), 112);
    // Stops the test before the index below could run past the end. The "&&" between the points
    // must yield two points and no third one for the gap, although the same mark leaves an empty
    // entry in text lists.
    ASSERT_EQ(row->ColliderPoints.size(), 2u);
    // The second point is the one checked, since reaching it needs the list to be split correctly.
    ExpectVector(row->ColliderPoints[1], 3.0f, 13.0f);
}

// The row combines an enumeration, a two-component position and a text list. The list is the last
// cell, so the short row lacks it entirely.
TEST(RecordRows, MapItemPresetInfo) {
    MapItemPresetInfoTable table;
    const auto* row = ParseFullRow(table, "100|s1|Object|103|(4, 4.25)|a5&&b5");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData(100), row);
    EXPECT_EQ(row->Index, 100);
    EXPECT_EQ(row->MapPresetId(), "s1");
    EXPECT_EQ(row->MapPresetType, eMapPresetType::Object);
    EXPECT_EQ(row->SpawnRate(), 103);
    ExpectVector(row->Position, 4.0f, 4.25f);
    // "a5&&b5" gives three entries: the doubled mark leaves an empty string between the two names.
    // Code that walks this list has to expect such blanks.
    EXPECT_EQ(row->ItemIds, (std::vector<std::string>{"a5", "", "b5"}));
}

// An integer sits between two floats. Damage() read from column 3 or Tick from column 2 would not
// match.
TEST(RecordRows, MapItemSubInfo) {
    MapItemSubInfoTable table;
    const auto* row = ParseFullRow(table, "k0|1.5|102|3.5");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->ItemId(), "k0");
    EXPECT_FLOAT_EQ(row->Tick, 1.5f);
    EXPECT_EQ(row->Damage(), 102);
    EXPECT_FLOAT_EQ(row->SlowRate, 3.5f);
}

// The key is text, and the preset key of the map record is a column with the same name. Night and
// Slide stand side by side with opposite values, so exchanging them fails.
TEST(RecordRows, MapKeyInfo) {
    MapKeyInfoTable table;
    const auto* row = ParseFullRow(table, "k0|s1|2.5|Snow|True|False|#FF000080");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->MapPresetKey(), "k0");
    EXPECT_EQ(row->Frame(), "s1");
    EXPECT_FLOAT_EQ(row->FrameW, 2.5f);
    EXPECT_EQ(row->Weather, eWeatherType::Snow);
    EXPECT_TRUE(row->Night);
    EXPECT_FALSE(row->Slide);
    // The eight hex digits are red, green, blue, alpha: FF is 1.0, 00 is 0.0 twice, and 80 is 128,
    // which gives 128 / 255, about 0.502. Reading alpha first would give a red of 0 instead.
    ExpectColor(row->VignetteColor, 1.0f, 0.0f, 0.0f, 128.0f / 255.0f);
}

// Three text columns are followed by the tile list.
TEST(RecordRows, MapPresetInfo) {
    MapPresetInfoTable table;
    const auto* row = ParseFullRow(table, "k0|s1|s2|a3&&b3");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->Id(), "k0");
    EXPECT_EQ(row->Key(), "s1");
    EXPECT_EQ(row->SC(), "s2");
    // As with the item ids of MapItemPresetInfo, the doubled '&' leaves an empty entry in the
    // middle, so the list has three entries and not two.
    EXPECT_EQ(row->Tiles, (std::vector<std::string>{"a3", "", "b3"}));
}

// Looked up by the map's text id. The centre is a two-component vector in a single cell, so the
// flag after it is still column 2.
TEST(RecordRows, MapSubInfo) {
    MapSubInfoTable table;
    const auto* row = ParseFullRow(table, "k0|(1, 1.25)|True|s3|4.5");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->MapId(), "k0");
    ExpectVector(row->Center, 1.0f, 1.25f);
    EXPECT_TRUE(row->DisableTopFrame);
    EXPECT_EQ(row->Prefab(), "s3");
    EXPECT_FLOAT_EQ(row->AddMaxY, 4.5f);
}

// 80 cells, the width that the row builder of the monster lookup tests also uses. Adding or
// removing a column means changing this row, the expectations after it and that builder together.
TEST(RecordRows, MonsterInfo) {
    MonsterInfoTable table;
    const auto* row =
        ParseFullRow(table,
                     "k0|Elite|Dragon|s3|s4|Battle_B_General|True|False|s8|9.5|10.5|11.5|s12|s13|s14|s15|Health|17.5|"
                     "Gacha|119|120|21.5|22.5|123|24.5|25.5|26.5|27.5|28.5|129|30.5|31.5|32.5|33.5|134|35.5|36.5|37.5|"
                     "38.5|39.5|40.5|41.5|42.5|43.5|44.5|145|146|47.5|s48|149|50.5|s51|152|53.5|s54|155|56.5|s57|158|"
                     "59.5|s60|161|62.5|s63|164|65.5|s66|167|68.5|s69|170|71.5|s72|173|74.5|s75|176|s77|s78|s79");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->MonsterID(), "k0");
    EXPECT_EQ(row->MonsterType, eMonsterType::Elite);
    // The naming is turned round here compared with the other columns: the field is called
    // eMonsterSubType and its enumeration MonsterSubType. The names in columns 1 and 2 belong to
    // two different enumerations.
    EXPECT_EQ(row->eMonsterSubType, MonsterSubType::Dragon);
    EXPECT_EQ(row->Name(), "s3");
    EXPECT_EQ(row->Prefab(), "s4");
    EXPECT_EQ(row->MonterAI, eMonsterAI::Battle_B_General);
    EXPECT_TRUE(row->UseIdleMove);
    EXPECT_FALSE(row->IsReverse);
    EXPECT_EQ(row->WeaponID(), "s8");
    EXPECT_FLOAT_EQ(row->MonsterScale, 9.5f);
    EXPECT_FLOAT_EQ(row->Radius, 10.5f);
    EXPECT_FLOAT_EQ(row->Height, 11.5f);
    EXPECT_EQ(row->BuffID(), "s12");
    EXPECT_EQ(row->MoveSound(), "s13");
    EXPECT_EQ(row->DieSound(), "s14");
    EXPECT_EQ(row->DieEffect(), "s15");
    // The opening cost is a currency name with a float amount, whereas the unlock amounts in
    // CharInfo and ItemInfo are integers.
    EXPECT_EQ(row->OpenCostType, eOpenCostType::Health);
    EXPECT_FLOAT_EQ(row->OpenCostValue, 17.5f);
    EXPECT_EQ(row->SPRewardType, eSPRewardType::Gacha);
    EXPECT_EQ(row->Exp(), 119);
    EXPECT_EQ(row->Damage(), 120);
    EXPECT_FLOAT_EQ(row->Defense, 21.5f);
    EXPECT_FLOAT_EQ(row->CritDefense, 22.5f);
    // Health is column 23, the cell that the lookup tests fill with 100.
    EXPECT_EQ(row->Health(), 123);
    EXPECT_FLOAT_EQ(row->CritDamage, 24.5f);
    EXPECT_FLOAT_EQ(row->Mobility, 25.5f);
    EXPECT_FLOAT_EQ(row->FireRate, 26.5f);
    EXPECT_FLOAT_EQ(row->ProjectileSpeed, 27.5f);
    EXPECT_FLOAT_EQ(row->CritChance, 28.5f);
    EXPECT_EQ(row->Range(), 129);
    EXPECT_FLOAT_EQ(row->ResistStopping, 30.5f);
    EXPECT_FLOAT_EQ(row->ResistKnockBack, 31.5f);
    EXPECT_FLOAT_EQ(row->ResistKnockDown, 32.5f);
    EXPECT_FLOAT_EQ(row->ResistParalysis, 33.5f);
    EXPECT_EQ(row->EquipDropNum(), 134);
    // Ten chances follow from here, 35.5 to 44.5: the drop itself, three equipment parts, five
    // grades and gold. They share one type, so their order rests on the values alone.
    EXPECT_FLOAT_EQ(row->EquipDropChance, 35.5f);
    EXPECT_FLOAT_EQ(row->WeaponChance, 36.5f);
    EXPECT_FLOAT_EQ(row->HelmetChance, 37.5f);
    EXPECT_FLOAT_EQ(row->BodyChance, 38.5f);
    EXPECT_FLOAT_EQ(row->NormalChance, 39.5f);
    EXPECT_FLOAT_EQ(row->SpecialChance, 40.5f);
    EXPECT_FLOAT_EQ(row->RareChance, 41.5f);
    EXPECT_FLOAT_EQ(row->EpicChance, 42.5f);
    EXPECT_FLOAT_EQ(row->LegendaryChance, 43.5f);
    EXPECT_FLOAT_EQ(row->GoldDropChance, 44.5f);
    EXPECT_EQ(row->GoldNum(), 145);
    EXPECT_EQ(row->GoldDropCount(), 146);
    // Drop N starts at column 47 + 3 * (N - 1) and lists the chance before the id and the count.
    // Drop 4 starts at 56: 56.5, "s57" and 158. In RandMobInfo the id comes before the chance, so
    // the two groups cannot share one reader.
    EXPECT_FLOAT_EQ(row->Item1Chance, 47.5f);
    EXPECT_EQ(row->Item1ID(), "s48");
    EXPECT_EQ(row->Item1Num(), 149);
    EXPECT_FLOAT_EQ(row->Item2Chance, 50.5f);
    EXPECT_EQ(row->Item2ID(), "s51");
    EXPECT_EQ(row->Item2Num(), 152);
    EXPECT_FLOAT_EQ(row->Item3Chance, 53.5f);
    EXPECT_EQ(row->Item3ID(), "s54");
    EXPECT_EQ(row->Item3Num(), 155);
    EXPECT_FLOAT_EQ(row->Item4Chance, 56.5f);
    EXPECT_EQ(row->Item4ID(), "s57");
    EXPECT_EQ(row->Item4Num(), 158);
    EXPECT_FLOAT_EQ(row->Item5Chance, 59.5f);
    EXPECT_EQ(row->Item5ID(), "s60");
    EXPECT_EQ(row->Item5Num(), 161);
    EXPECT_FLOAT_EQ(row->Item6Chance, 62.5f);
    EXPECT_EQ(row->Item6ID(), "s63");
    EXPECT_EQ(row->Item6Num(), 164);
    EXPECT_FLOAT_EQ(row->Item7Chance, 65.5f);
    EXPECT_EQ(row->Item7ID(), "s66");
    EXPECT_EQ(row->Item7Num(), 167);
    EXPECT_FLOAT_EQ(row->Item8Chance, 68.5f);
    EXPECT_EQ(row->Item8ID(), "s69");
    EXPECT_EQ(row->Item8Num(), 170);
    EXPECT_FLOAT_EQ(row->Item9Chance, 71.5f);
    EXPECT_EQ(row->Item9ID(), "s72");
    EXPECT_EQ(row->Item9Num(), 173);
    // The tenth drop takes columns 74 to 76 and leaves the last three for the gacha ids.
    EXPECT_FLOAT_EQ(row->Item10Chance, 74.5f);
    EXPECT_EQ(row->Item10ID(), "s75");
    EXPECT_EQ(row->Item10Num(), 176);
    EXPECT_EQ(row->Gacha1ID(), "s77");
    EXPECT_EQ(row->Gacha2ID(), "s78");
    EXPECT_EQ(row->Gacha3ID(), "s79");
}

// The key is the row index. Kind and level are ordinary columns, which is why finding a row by
// them takes the search checked in the level test of the monster lookups.
TEST(RecordRows, MonsterLvInfo) {
    MonsterLvInfoTable table;
    const auto* row =
        ParseFullRow(table,
                     "100|Elite|102|3.5|4.5|5.5|6.5|7.5|8.5|9.5|10.5|11.5|12.5|13.5|14.5|15.5|16.5|17.5|18.5|19.5|"
                     "20.5|21.5");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData(100), row);
    EXPECT_EQ(row->Index, 100);
    EXPECT_EQ(row->MonsterType, eMonsterType::Elite);
    EXPECT_EQ(row->MonsterLv(), 102);
    // Nineteen factors run from column 3 to 21, all floats, even for values that are integers in
    // MonsterInfo such as Damage or Range.
    EXPECT_FLOAT_EQ(row->ExpRate, 3.5f);
    EXPECT_FLOAT_EQ(row->DamageRate, 4.5f);
    EXPECT_FLOAT_EQ(row->DefenseRate, 5.5f);
    EXPECT_FLOAT_EQ(row->CritDefenseRate, 6.5f);
    EXPECT_FLOAT_EQ(row->HealthRate, 7.5f);
    EXPECT_FLOAT_EQ(row->CritDamageRate, 8.5f);
    EXPECT_FLOAT_EQ(row->MobilityRate, 9.5f);
    EXPECT_FLOAT_EQ(row->FireRateRate, 10.5f);
    EXPECT_FLOAT_EQ(row->ProjectileSpeedRate, 11.5f);
    EXPECT_FLOAT_EQ(row->CritChanceRate, 12.5f);
    EXPECT_FLOAT_EQ(row->RangeRate, 13.5f);
    EXPECT_FLOAT_EQ(row->ResistStoppingRate, 14.5f);
    EXPECT_FLOAT_EQ(row->ResistKnockBackRate, 15.5f);
    EXPECT_FLOAT_EQ(row->ResistKnockDownRate, 16.5f);
    // The factors do not follow MonsterInfo's columns one to one: after the knock-down resistance
    // there is none for ResistParalysis or NormalChance, and the next is SpecialChanceRate at
    // 17.5. Copying the order of the other record would shift the rest.
    EXPECT_FLOAT_EQ(row->SpecialChanceRate, 17.5f);
    EXPECT_FLOAT_EQ(row->RareChanceRate, 18.5f);
    EXPECT_FLOAT_EQ(row->EpicChanceRate, 19.5f);
    EXPECT_FLOAT_EQ(row->LegendaryChanceRate, 20.5f);
    EXPECT_FLOAT_EQ(row->GoldNumRate, 21.5f);
}

// 32 cells with ten messages. The rows are found by index, while MsgID in column 1 is plain data.
TEST(RecordRows, MsgInfo) {
    MsgInfoTable table;
    const auto* row =
        ParseFullRow(table,
                     "100|s1|s2|s3|s4|5.5|s6|s7|8.5|s9|s10|11.5|s12|s13|14.5|s15|s16|17.5|s18|s19|20.5|s21|s22|23.5|"
                     "s24|s25|26.5|s27|s28|29.5|s30|s31");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData(100), row);
    EXPECT_EQ(row->Index, 100);
    EXPECT_EQ(row->MsgID(), "s1");
    EXPECT_EQ(row->MsgName(), "s2");
    // The first message has only an image and a text, no delay, so its group is one cell shorter
    // than those after it.
    EXPECT_EQ(row->Msg1CharImage(), "s3");
    EXPECT_EQ(row->Msg1StringID(), "s4");
    // From the second message on, a group is delay, image, text and starts at column 5 + 3 * (N -
    // 2). Message 5 starts at 14, hence 14.5, "s15" and "s16".
    EXPECT_FLOAT_EQ(row->Msg2Delay, 5.5f);
    EXPECT_EQ(row->Msg2CharImage(), "s6");
    EXPECT_EQ(row->Msg2StringID(), "s7");
    EXPECT_FLOAT_EQ(row->Msg3Delay, 8.5f);
    EXPECT_EQ(row->Msg3CharImage(), "s9");
    EXPECT_EQ(row->Msg3StringID(), "s10");
    EXPECT_FLOAT_EQ(row->Msg4Delay, 11.5f);
    EXPECT_EQ(row->Msg4CharImage(), "s12");
    EXPECT_EQ(row->Msg4StringID(), "s13");
    EXPECT_FLOAT_EQ(row->Msg5Delay, 14.5f);
    EXPECT_EQ(row->Msg5CharImage(), "s15");
    EXPECT_EQ(row->Msg5StringID(), "s16");
    EXPECT_FLOAT_EQ(row->Msg6Delay, 17.5f);
    EXPECT_EQ(row->Msg6CharImage(), "s18");
    EXPECT_EQ(row->Msg6StringID(), "s19");
    EXPECT_FLOAT_EQ(row->Msg7Delay, 20.5f);
    EXPECT_EQ(row->Msg7CharImage(), "s21");
    EXPECT_EQ(row->Msg7StringID(), "s22");
    EXPECT_FLOAT_EQ(row->Msg8Delay, 23.5f);
    EXPECT_EQ(row->Msg8CharImage(), "s24");
    EXPECT_EQ(row->Msg8StringID(), "s25");
    EXPECT_FLOAT_EQ(row->Msg9Delay, 26.5f);
    EXPECT_EQ(row->Msg9CharImage(), "s27");
    EXPECT_EQ(row->Msg9StringID(), "s28");
    EXPECT_FLOAT_EQ(row->Msg10Delay, 29.5f);
    EXPECT_EQ(row->Msg10CharImage(), "s30");
    EXPECT_EQ(row->Msg10StringID(), "s31");
}

// 52 cells in which flags switch whole blocks of columns: explosion, ground damage, debuff and
// follow-up fire. The columns are read regardless of the flag, as the explosion values are present
// here although IsExplosion is False.
TEST(RecordRows, ProjectileInfo) {
    ProjectileInfoTable table;
    const auto* row =
        ParseFullRow(table,
                     "k0|Heal|s2|3.5|True|False|6.5|False|8.5|Throw|10.5|11.5|12.5|13.5|14.5|False|16.5|17.5|18.5|"
                     "19.5|s20|21.5|s22|False|s24|s25|26.5|127|128|29.5|30.5|31.5|32.5|33.5|34.5|35.5|True|s37|138|"
                     "39.5|40.5|False|s42|43.5|44.5|45.5|True|47.5|True|s49|True|s51");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->ProjectileID(), "k0");
    EXPECT_EQ(row->ProjectileType, eProjectileType::Heal);
    EXPECT_EQ(row->Image(), "s2");
    EXPECT_FLOAT_EQ(row->Scale, 3.5f);
    EXPECT_TRUE(row->IsCollision);
    EXPECT_FALSE(row->IsFireFixRotate);
    EXPECT_FLOAT_EQ(row->Rotate, 6.5f);
    EXPECT_FALSE(row->IsShadow);
    EXPECT_FLOAT_EQ(row->ShadowScale, 8.5f);
    // The movement kind is an enumerator named "Throw"; the throw height right after it is a float
    // column of its own.
    EXPECT_EQ(row->MoveType, eProjectileMoveType::Throw);
    EXPECT_FLOAT_EQ(row->ThrowHeight, 10.5f);
    EXPECT_FLOAT_EQ(row->Speed, 11.5f);
    EXPECT_FLOAT_EQ(row->Accel, 12.5f);
    EXPECT_FLOAT_EQ(row->AccelStartTime, 13.5f);
    EXPECT_FLOAT_EQ(row->AccelEndTime, 14.5f);
    EXPECT_FALSE(row->Piercing);
    EXPECT_FLOAT_EQ(row->Duration, 16.5f);
    EXPECT_FLOAT_EQ(row->GuidedStartTime, 17.5f);
    EXPECT_FLOAT_EQ(row->GuidedEndTime, 18.5f);
    EXPECT_FLOAT_EQ(row->GuidedAngle, 19.5f);
    EXPECT_EQ(row->HitFX(), "s20");
    EXPECT_FLOAT_EQ(row->HitFXScale, 21.5f);
    EXPECT_EQ(row->HitSound(), "s22");
    EXPECT_FALSE(row->IsExplosion);
    EXPECT_EQ(row->ExplosionFX(), "s24");
    EXPECT_EQ(row->ExplosionSound(), "s25");
    EXPECT_FLOAT_EQ(row->ExplosionFXScale, 26.5f);
    // Despite the "Is" in their names these are numbers, not flags. The range bounds are integers,
    // 127 and 128, and the damage bounds after them are floats.
    EXPECT_EQ(row->IsExploRangeMin(), 127);
    EXPECT_EQ(row->IsExploRangeMax(), 128);
    EXPECT_FLOAT_EQ(row->IsExploDmgMin, 29.5f);
    EXPECT_FLOAT_EQ(row->IsExploDmgMax, 30.5f);
    // Range and power have a lower and an upper bound, but the duration is a single value, so this
    // run has five floats and not six.
    EXPECT_FLOAT_EQ(row->CamSRangeMin, 31.5f);
    EXPECT_FLOAT_EQ(row->CamSRangeMax, 32.5f);
    EXPECT_FLOAT_EQ(row->CamSPowerMin, 33.5f);
    EXPECT_FLOAT_EQ(row->CamSPowerMax, 34.5f);
    EXPECT_FLOAT_EQ(row->CamSDuration, 35.5f);
    EXPECT_TRUE(row->IsGroundDmg);
    EXPECT_EQ(row->GroundFX(), "s37");
    // The range is an integer between text and floats, while the damage next to it is a float.
    EXPECT_EQ(row->GroundDmgRange(), 138);
    EXPECT_FLOAT_EQ(row->GroundDmg, 39.5f);
    EXPECT_FLOAT_EQ(row->GroundDmgDuration, 40.5f);
    EXPECT_FALSE(row->IsDeBuff);
    EXPECT_EQ(row->BuffID(), "s42");
    EXPECT_FLOAT_EQ(row->DotDmg, 43.5f);
    EXPECT_FLOAT_EQ(row->DotDmgDuration, 44.5f);
    EXPECT_FLOAT_EQ(row->ParalysisDuration, 45.5f);
    // From here flags alternate with data: flag, time, flag, id, flag, id. The values True, 47.5,
    // True, "s49", True, "s51" fail if a column is skipped, since the kinds of cell no longer fit.
    EXPECT_TRUE(row->IsFireProjectile);
    EXPECT_FLOAT_EQ(row->FireTime, 47.5f);
    EXPECT_TRUE(row->IsLoopFIre);
    EXPECT_EQ(row->AddFireID(), "s49");
    EXPECT_TRUE(row->IsExFireProjectile);
    EXPECT_EQ(row->ExAddFireID(), "s51");
}

// 21 cells: the group's id and ten pairs. Monster N has its id at column 2 * N - 1 and its chance
// at 2 * N, so monster 7 is "s13" with 14.5.
TEST(RecordRows, RandMobInfo) {
    RandMobInfoTable table;
    const auto* row =
        ParseFullRow(table, "k0|s1|2.5|s3|4.5|s5|6.5|s7|8.5|s9|10.5|s11|12.5|s13|14.5|s15|16.5|s17|18.5|s19|20.5");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->RandMonsterID(), "k0");
    EXPECT_EQ(row->Monster1ID(), "s1");
    // Chances are kept as written. The ten values here add up to 115, and nothing scales them to 1
    // or 100 while loading.
    EXPECT_FLOAT_EQ(row->Monster1Chance, 2.5f);
    EXPECT_EQ(row->Monster2ID(), "s3");
    EXPECT_FLOAT_EQ(row->Monster2Chance, 4.5f);
    EXPECT_EQ(row->Monster3ID(), "s5");
    EXPECT_FLOAT_EQ(row->Monster3Chance, 6.5f);
    EXPECT_EQ(row->Monster4ID(), "s7");
    EXPECT_FLOAT_EQ(row->Monster4Chance, 8.5f);
    EXPECT_EQ(row->Monster5ID(), "s9");
    EXPECT_FLOAT_EQ(row->Monster5Chance, 10.5f);
    EXPECT_EQ(row->Monster6ID(), "s11");
    EXPECT_FLOAT_EQ(row->Monster6Chance, 12.5f);
    EXPECT_EQ(row->Monster7ID(), "s13");
    EXPECT_FLOAT_EQ(row->Monster7Chance, 14.5f);
    EXPECT_EQ(row->Monster8ID(), "s15");
    EXPECT_FLOAT_EQ(row->Monster8Chance, 16.5f);
    EXPECT_EQ(row->Monster9ID(), "s17");
    EXPECT_FLOAT_EQ(row->Monster9Chance, 18.5f);
    EXPECT_EQ(row->Monster10ID(), "s19");
    EXPECT_FLOAT_EQ(row->Monster10Chance, 20.5f);
}

// The sound list stands in the middle of the row, so its "&&" must not be taken for column ends:
// Scale is still column 4.
TEST(RecordRows, ShellInfo) {
    ShellInfoTable table;
    const auto* row = ParseFullRow(table, "k0|ShootDrop|s2|a3&&b3|4.5|105");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->ShellID(), "k0");
    EXPECT_EQ(row->ShellType, eShellType::ShootDrop);
    EXPECT_EQ(row->Resource(), "s2");
    // Again an empty entry between the two names, so a choice by position in this list can land on
    // a blank.
    EXPECT_EQ(row->Sound, (std::vector<std::string>{"a3", "", "b3"}));
    EXPECT_FLOAT_EQ(row->Scale, 4.5f);
    EXPECT_EQ(row->Sorting(), 105);
}

// 41 cells: product and price data up to column 20, then ten item pairs. Several enumerations are
// spread through the first part, and each cell uses a name of its own column's list.
TEST(RecordRows, ShopInfo) {
    ShopInfoTable table;
    const auto* row =
        ParseFullRow(table,
                     "k0|Skin|102|s3|s4|s5|s6|Popular|True|Limit|110|x11|Mana|113|14.5|s15|116|117|118|s19|s20|s21|"
                     "122|s23|124|s25|126|s27|128|s29|130|s31|132|s33|134|s35|136|s37|138|s39|140");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->ProductID(), "k0");
    EXPECT_EQ(row->ProductType, eProductType::Skin);
    EXPECT_EQ(row->DisplayNum(), 102);
    EXPECT_EQ(row->ProductName(), "s3");
    EXPECT_EQ(row->ProductDescription(), "s4");
    EXPECT_EQ(row->ProductIcon(), "s5");
    EXPECT_EQ(row->ProductInfo(), "s6");
    EXPECT_EQ(row->RecommendType, eRecommendType::Popular);
    EXPECT_TRUE(row->Only);
    EXPECT_EQ(row->LimitedType, eLimitedType::Limit);
    EXPECT_EQ(row->LimitedValue(), 110);
    // The cell is "x11" and not "s11", which marks the one text column of this record that is read
    // as a plain field instead of through a call.
    EXPECT_EQ(row->IAP_ID, "x11");
    EXPECT_EQ(row->PriceType, ePriceType::Mana);
    EXPECT_EQ(row->PriceValue(), 113);
    // A float between the integer price and the text gacha id; read as a whole number it would
    // lose the half and fail.
    EXPECT_FLOAT_EQ(row->OnSale, 14.5f);
    EXPECT_EQ(row->GachaID(), "s15");
    EXPECT_EQ(row->GachaCount(), 116);
    EXPECT_EQ(row->Gold(), 117);
    EXPECT_EQ(row->ManaDust(), 118);
    EXPECT_EQ(row->ProductValue(), "s19");
    EXPECT_EQ(row->CharID(), "s20");
    // Item N has its id at column 21 + 2 * (N - 1) and its count one further. Item 6 is at 31 and
    // 32: "s31" and 132.
    EXPECT_EQ(row->Item1ID(), "s21");
    EXPECT_EQ(row->Item1Num(), 122);
    EXPECT_EQ(row->Item2ID(), "s23");
    EXPECT_EQ(row->Item2Num(), 124);
    EXPECT_EQ(row->Item3ID(), "s25");
    EXPECT_EQ(row->Item3Num(), 126);
    EXPECT_EQ(row->Item4ID(), "s27");
    EXPECT_EQ(row->Item4Num(), 128);
    EXPECT_EQ(row->Item5ID(), "s29");
    EXPECT_EQ(row->Item5Num(), 130);
    EXPECT_EQ(row->Item6ID(), "s31");
    EXPECT_EQ(row->Item6Num(), 132);
    EXPECT_EQ(row->Item7ID(), "s33");
    EXPECT_EQ(row->Item7Num(), 134);
    EXPECT_EQ(row->Item8ID(), "s35");
    EXPECT_EQ(row->Item8Num(), 136);
    EXPECT_EQ(row->Item9ID(), "s37");
    EXPECT_EQ(row->Item9Num(), 138);
    EXPECT_EQ(row->Item10ID(), "s39");
    EXPECT_EQ(row->Item10Num(), 140);
}

// Three option pairs start at column 10, and a special skill with its value closes the row. Column
// 16 is left empty on purpose of the check below.
TEST(RecordRows, SkillInfo) {
    SkillInfoTable table;
    const auto* row =
        ParseFullRow(table, "k0|s1|s2|s3|s4|5.5|6.5|107|s8|s9|Control|11.5|CritChance|13.5|MaxGrenade|15.5||17.5");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->SkillID(), "k0");
    EXPECT_EQ(row->SkillName(), "s1");
    EXPECT_EQ(row->Icon(), "s2");
    EXPECT_EQ(row->Description(), "s3");
    EXPECT_EQ(row->SkillSound(), "s4");
    EXPECT_FLOAT_EQ(row->CoolTime, 5.5f);
    EXPECT_FLOAT_EQ(row->Duration, 6.5f);
    EXPECT_EQ(row->RecoveryHP(), 107);
    EXPECT_EQ(row->SummonID(), "s8");
    EXPECT_EQ(row->BuffID(), "s9");
    EXPECT_EQ(row->Option1Type, eOptionType::Control);
    EXPECT_FLOAT_EQ(row->Option1Value, 11.5f);
    EXPECT_EQ(row->Option2Type, eOptionType::CritChance);
    EXPECT_FLOAT_EQ(row->Option2Value, 13.5f);
    EXPECT_EQ(row->Option3Type, eOptionType::MaxGrenade);
    EXPECT_FLOAT_EQ(row->Option3Value, 15.5f);
    // An empty enumeration cell reads as the enumerator with value 0 and does not make the row
    // invalid. The number is compared through a cast, so no enumerator name is needed.
    EXPECT_EQ(static_cast<int>(row->SpecialSkill), 0);
    // Shows that the empty cell before it still counted as a column; if it had been skipped, this
    // value would have moved one place forward.
    EXPECT_FLOAT_EQ(row->SpecialSkillValue, 17.5f);
}

// The skin's resource name doubles as the key, so there is no separate id column.
TEST(RecordRows, SkinInfo) {
    SkinInfoTable table;
    const auto* row = ParseFullRow(table, "k0|s1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->SkinResource(), "k0");
    EXPECT_EQ(row->Helmet(), "s1");
}

// Key and value are both text. If the two were swapped, GetData("k0") would find nothing, as the
// row would be stored under "s1".
TEST(RecordRows, SoundInfo) {
    SoundInfoTable table;
    const auto* row = ParseFullRow(table, "k0|s1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->SoundID(), "k0");
    EXPECT_EQ(row->Sound(), "s1");
}

// 12 cells with four three-component vectors. In all of them a space follows only the second
// comma, so the parser has to cope with both spellings.
TEST(RecordRows, SpineInfo) {
    SpineInfoTable table;
    const auto* row =
        ParseFullRow(table, "k0|s1|s2|3.5|(4,4.25, 4.5)|5.5|(6,6.25, 6.5)|s7|s8|(9,9.25, 9.5)|s10|(11,11.25, 11.5)");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->SpineID(), "k0");
    EXPECT_EQ(row->SkeletonDataAsset(), "s1");
    EXPECT_EQ(row->SCName(), "s2");
    EXPECT_FLOAT_EQ(row->HeightAim, 3.5f);
    // Position and rotation have the same type and lie on either side of the scale; their first
    // numbers, 4 and 6, match their columns.
    ExpectVector(row->Pos, 4.0f, 4.25f, 4.5f);
    EXPECT_FLOAT_EQ(row->Scale, 5.5f);
    ExpectVector(row->Rot, 6.0f, 6.25f, 6.5f);
    EXPECT_EQ(row->BoneAim(), "s7");
    // A bone name is followed by its offset, once for each gun: "s8" with the vector starting at
    // 9, then "s10" with the one starting at 11.
    EXPECT_EQ(row->BoneGun1(), "s8");
    ExpectVector(row->BoneGunPos1, 9.0f, 9.25f, 9.5f);
    EXPECT_EQ(row->BoneGun2(), "s10");
    ExpectVector(row->BoneGunPos2, 11.0f, 11.25f, 11.5f);
}

// A two-cell row like the sound record, keyed by text.
TEST(RecordRows, SpriteInfo) {
    SpriteInfoTable table;
    const auto* row = ParseFullRow(table, "k0|s1");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->Id(), "k0");
    EXPECT_EQ(row->Atlas(), "s1");
}

// The stage's text id is data and the index is the key. SpawnLocation uses one cell despite its
// commas.
TEST(RecordRows, StageInfo) {
    StageInfoTable table;
    const auto* row =
        ParseFullRow(table,
                     "100|s1|102|False|(4,4.25, 4.5)|105|106|7.5|Group|109|s10|111|s12|113|s14|115|s16|117|s18|119|"
                     "s20|121|s22|123|s24|125|s26|127|s28|129");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData(100), row);
    EXPECT_EQ(row->Index, 100);
    EXPECT_EQ(row->StageID(), "s1");
    EXPECT_EQ(row->SpawnOrder(), 102);
    EXPECT_FALSE(row->IsRandom);
    ExpectVector(row->SpawnLocation, 4.0f, 4.25f, 4.5f);
    // Two integers, a float, an enumeration and another integer follow, so a shift in this stretch
    // mostly breaks on the kind of cell and not just on its value.
    EXPECT_EQ(row->SpawnRangeMin(), 105);
    EXPECT_EQ(row->RemainMob(), 106);
    EXPECT_FLOAT_EQ(row->SpawnDelay, 7.5f);
    EXPECT_EQ(row->SpawnType, eSpawnType::Group);
    EXPECT_EQ(row->SpawnNum(), 109);
    // Monster N has its id at column 10 + 2 * (N - 1) and its level one further: monster 5 is
    // "s18" at level 119. RandMobInfo pairs its ids with float chances instead of integer levels.
    EXPECT_EQ(row->Monster1ID(), "s10");
    EXPECT_EQ(row->Monster1LV(), 111);
    EXPECT_EQ(row->Monster2ID(), "s12");
    EXPECT_EQ(row->Monster2LV(), 113);
    EXPECT_EQ(row->Monster3ID(), "s14");
    EXPECT_EQ(row->Monster3LV(), 115);
    EXPECT_EQ(row->Monster4ID(), "s16");
    EXPECT_EQ(row->Monster4LV(), 117);
    EXPECT_EQ(row->Monster5ID(), "s18");
    EXPECT_EQ(row->Monster5LV(), 119);
    EXPECT_EQ(row->Monster6ID(), "s20");
    EXPECT_EQ(row->Monster6LV(), 121);
    EXPECT_EQ(row->Monster7ID(), "s22");
    EXPECT_EQ(row->Monster7LV(), 123);
    EXPECT_EQ(row->Monster8ID(), "s24");
    EXPECT_EQ(row->Monster8LV(), 125);
    EXPECT_EQ(row->Monster9ID(), "s26");
    EXPECT_EQ(row->Monster9LV(), 127);
    EXPECT_EQ(row->Monster10ID(), "s28");
    EXPECT_EQ(row->Monster10LV(), 129);
}

// The text id is the key. Column 2, read here by Stage(), is the cell from which the lookup tests
// expect GetMapID to take its map name.
TEST(RecordRows, StageKeyInfo) {
    StageKeyInfoTable table;
    const auto* row = ParseFullRow(table, "k0|s1|s2|3.5|(4,4.25, 4.5)|s5|s6");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->StageID(), "k0");
    EXPECT_EQ(row->StageName(), "s1");
    EXPECT_EQ(row->Stage(), "s2");
    EXPECT_FLOAT_EQ(row->StageCamera, 3.5f);
    ExpectVector(row->StartPoint, 4.0f, 4.25f, 4.5f);
    EXPECT_EQ(row->BGM(), "s5");
    EXPECT_EQ(row->BGM_BOSS(), "s6");
}

// Twelve text columns follow the key. The digit in "l1" to "l12" is the column number, so
// exchanging two languages is caught although all cells look alike.
TEST(RecordRows, TextData) {
    TextDataTable table;
    // In the source "\\n" is a backslash and the letter n, two characters in the cell. The reader
    // has to turn them into one real line break, which is how a row on a single line can hold text
    // of several lines.
    const auto* row = ParseFullRow(
        table, "k0|l1\\nx|l2\\nx|l3\\nx|l4\\nx|l5\\nx|l6\\nx|l7\\nx|l8\\nx|l9\\nx|l10\\nx|l11\\nx|l12\\nx");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    // Index() is the text key in this record; in the records keyed by number, Index is an integer
    // field.
    EXPECT_EQ(row->Index(), "k0");
    EXPECT_EQ(row->Kor, "l1\nx");
    EXPECT_EQ(row->Eng, "l2\nx");
    EXPECT_EQ(row->Jpn, "l3\nx");
    EXPECT_EQ(row->Cht, "l4\nx");
    EXPECT_EQ(row->Chs, "l5\nx");
    EXPECT_EQ(row->Idn, "l6\nx");
    EXPECT_EQ(row->Frc, "l7\nx");
    EXPECT_EQ(row->Deu, "l8\nx");
    EXPECT_EQ(row->Rus, "l9\nx");
    EXPECT_EQ(row->Tha, "l10\nx");
    EXPECT_EQ(row->Esp, "l11\nx");
    EXPECT_EQ(row->Prt, "l12\nx");
}

// The grade in column 2 and the unlock type in column 5 are both item grades. Epic and Rare keep
// them apart.
TEST(RecordRows, TraningInfo) {
    TraningInfoTable table;
    const auto* row = ParseFullRow(table, "k0|Defense|Epic|103|True|Rare|106");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->TraningID(), "k0");
    EXPECT_EQ(row->TraningStats, eOptionType::Defense);
    EXPECT_EQ(row->TraningGrade, eItemGrade::Epic);
    EXPECT_EQ(row->TraningMaxLv(), 103);
    EXPECT_TRUE(row->IsLock);
    EXPECT_EQ(row->UnlockType, eItemGrade::Rare);
    EXPECT_EQ(row->UnlockValue(), 106);
}

// Same shape as CharStatUpInfo, except that column 1 is a text id here and an option enumerator
// there.
TEST(RecordRows, TraningStatInfo) {
    TraningStatInfoTable table;
    const auto* row = ParseFullRow(table, "100|s1|102|103|4.5");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData(100), row);
    EXPECT_EQ(row->Index, 100);
    EXPECT_EQ(row->TraningID(), "s1");
    EXPECT_EQ(row->Lv(), 102);
    EXPECT_EQ(row->Cost(), 103);
    EXPECT_FLOAT_EQ(row->LvPoint, 4.5f);
}

// The integer key is read through TutorialID() and not through an Index field. Script placement
// and item display are two flags in a row with opposite values.
TEST(RecordRows, TutorialInfo) {
    TutorialInfoTable table;
    const auto* row = ParseFullRow(table, "100|s1|True|False|Shop|5.5");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData(100), row);
    EXPECT_EQ(row->TutorialID(), 100);
    EXPECT_EQ(row->Script(), "s1");
    EXPECT_TRUE(row->ScriptTop);
    EXPECT_FALSE(row->ShowItem);
    EXPECT_EQ(row->Point, eTutorialPoint::Shop);
    EXPECT_FLOAT_EQ(row->CircleScale, 5.5f);
}

// Option N has its type at column 5 + 2 * (N - 1) and its value right after. Option 3 is at 9 and
// 10: Range with 10.5.
TEST(RecordRows, UpgradeJobInfo) {
    UpgradeJobInfoTable table;
    const auto* row = ParseFullRow(table, "k0|s1|SR|s3|s4|Mobility|6.5|FireRate|8.5|Range|10.5|ProjectileSpeed|12.5");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->UpgradeJobID(), "k0");
    EXPECT_EQ(row->UpgradeJobName(), "s1");
    EXPECT_EQ(row->WeaponType, eWeaponType::SR);
    EXPECT_EQ(row->JobImage(), "s3");
    EXPECT_EQ(row->JobSkill(), "s4");
    EXPECT_EQ(row->Option1Type, eOptionType::Mobility);
    EXPECT_FLOAT_EQ(row->Option1Value, 6.5f);
    EXPECT_EQ(row->Option2Type, eOptionType::FireRate);
    EXPECT_FLOAT_EQ(row->Option2Value, 8.5f);
    EXPECT_EQ(row->Option3Type, eOptionType::Range);
    EXPECT_FLOAT_EQ(row->Option3Value, 10.5f);
    EXPECT_EQ(row->Option4Type, eOptionType::ProjectileSpeed);
    EXPECT_FLOAT_EQ(row->Option4Value, 12.5f);
}

// 42 cells: two enumerations, a run of nine text columns, the numeric stats, and five attachment
// pairs at the end.
TEST(RecordRows, WeaponInfo) {
    WeaponInfoTable table;
    const auto* row =
        ParseFullRow(table,
                     "k0|AR|MG|s3|s4|s5|s6|s7|s8|s9|s10|s11|12.5|13.5|114|15.5|16.5|117|18.5|19.5|120|121|122|"
                     "KnockDown|24.5|25.5|26.5|27.5|s28|s29|30.5|False|s32|(33,33.25, 33.5)|s34|(35,35.25, 35.5)|s36|"
                     "(37,37.25, 37.5)|s38|(39,39.25, 39.5)|s40|(41,41.25, 41.5)");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData("k0"), row);
    EXPECT_EQ(row->ItemID(), "k0");
    // Weapon type and ammo type are separate enumerations. The cells name different entries, AR
    // and MG, so reading one column twice fails.
    EXPECT_EQ(row->WeaponType, eWeaponType::AR);
    EXPECT_EQ(row->AmmoType, eAmmoType::MG);
    EXPECT_EQ(row->ShellResource(), "s3");
    EXPECT_EQ(row->ShellSound(), "s4");
    EXPECT_EQ(row->ReloadShellResource(), "s5");
    EXPECT_EQ(row->ReloadSound(), "s6");
    EXPECT_EQ(row->ReloadEndSound(), "s7");
    EXPECT_EQ(row->AttackFX(), "s8");
    EXPECT_EQ(row->AttackSound(), "s9");
    EXPECT_EQ(row->MuzzleFX(), "s10");
    EXPECT_EQ(row->FireSound(), "s11");
    EXPECT_FLOAT_EQ(row->CamShakePower, 12.5f);
    EXPECT_FLOAT_EQ(row->CamShakeDuration, 13.5f);
    EXPECT_EQ(row->Damage(), 114);
    EXPECT_FLOAT_EQ(row->FireRate, 15.5f);
    EXPECT_FLOAT_EQ(row->ReloadTime, 16.5f);
    EXPECT_EQ(row->Range(), 117);
    EXPECT_FLOAT_EQ(row->CritChance, 18.5f);
    EXPECT_FLOAT_EQ(row->CritDamage, 19.5f);
    // Three ammunition counts stand together as 120, 121 and 122: at the start, per magazine and
    // at most.
    EXPECT_EQ(row->StartAmmo(), 120);
    EXPECT_EQ(row->Magazine(), 121);
    EXPECT_EQ(row->MaxAmmo(), 122);
    EXPECT_EQ(row->DamageType, eDamageType::KnockDown);
    EXPECT_FLOAT_EQ(row->ReactionPower, 24.5f);
    EXPECT_FLOAT_EQ(row->KnockBack_Power, 25.5f);
    EXPECT_FLOAT_EQ(row->KnockBack_Time, 26.5f);
    EXPECT_FLOAT_EQ(row->Mobility, 27.5f);
    EXPECT_EQ(row->FireID(), "s28");
    EXPECT_EQ(row->XTosFireID(), "s29");
    EXPECT_FLOAT_EQ(row->Control, 30.5f);
    EXPECT_FALSE(row->Piercing);
    // Attachments come as name and offset in the order grip, mag, muzzle, optic, stock, from
    // column 32 on. AccLevelInfo lists stock, optic, grip, muzzle, so the two orders must not be
    // mixed.
    EXPECT_EQ(row->grip(), "s32");
    ExpectVector(row->grip_Location, 33.0f, 33.25f, 33.5f);
    EXPECT_EQ(row->mag(), "s34");
    ExpectVector(row->mag_Location, 35.0f, 35.25f, 35.5f);
    EXPECT_EQ(row->muzzle(), "s36");
    ExpectVector(row->muzzle_Location, 37.0f, 37.25f, 37.5f);
    EXPECT_EQ(row->optic(), "s38");
    ExpectVector(row->optic_Location, 39.0f, 39.25f, 39.5f);
    EXPECT_EQ(row->stock(), "s40");
    ExpectVector(row->stock_Location, 41.0f, 41.25f, 41.5f);
}

// Rows are found by index, not by weapon type and level. Seven option pairs fill the rest of the
// 17 cells.
TEST(RecordRows, WeaponMasteryInfo) {
    WeaponMasteryInfoTable table;
    const auto* row =
        ParseFullRow(table,
                     "100|AR|102|Health|4.5|Mobility|6.5|FireRate|8.5|Range|10.5|ProjectileSpeed|12.5|MaxMagazine|"
                     "14.5|GrenadePower|16.5");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(table.GetData(100), row);
    EXPECT_EQ(row->Index, 100);
    EXPECT_EQ(row->WeaponType, eWeaponType::AR);
    EXPECT_EQ(row->MasteryLv(), 102);
    // Option N has its type at column 3 + 2 * (N - 1) and its value one further, so option 7 is at
    // 15 and 16 and ends the row: GrenadePower with 16.5.
    EXPECT_EQ(row->Option1Type, eOptionType::Health);
    EXPECT_FLOAT_EQ(row->Option1Value, 4.5f);
    EXPECT_EQ(row->Option2Type, eOptionType::Mobility);
    EXPECT_FLOAT_EQ(row->Option2Value, 6.5f);
    EXPECT_EQ(row->Option3Type, eOptionType::FireRate);
    EXPECT_FLOAT_EQ(row->Option3Value, 8.5f);
    EXPECT_EQ(row->Option4Type, eOptionType::Range);
    EXPECT_FLOAT_EQ(row->Option4Value, 10.5f);
    EXPECT_EQ(row->Option5Type, eOptionType::ProjectileSpeed);
    EXPECT_FLOAT_EQ(row->Option5Value, 12.5f);
    EXPECT_EQ(row->Option6Type, eOptionType::MaxMagazine);
    EXPECT_FLOAT_EQ(row->Option6Value, 14.5f);
    EXPECT_EQ(row->Option7Type, eOptionType::GrenadePower);
    EXPECT_FLOAT_EQ(row->Option7Value, 16.5f);
}
