// The tables the build ships: every one passes its integrity check at start-up, and the
// texts, constants, sounds and sprites the game names are there.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "DataTestSupport.h"
#include "data/COMMON_INFO.h"
#include "data/DataManager.h"
#include "data/DataParserChecker.h"
#include "data/DataParserError.h"
#include "data/SOUND_INFO.h"
#include "data/SPRITE_INFO.h"
#include "data/TableIntegrity.h"
#include "data/TableSchema.h"
#include "engine/base/Utf.h"
#include "engine/resources/Resources.h"
#include "data/records/TextData.h"

namespace {

// Checks that the tables load without an error and that the rows looked up by fixed names are
// present. The fixture tests work on loaded tables, going from row counts to the language columns
// and then to lists of expected keys. The last test does without the fixture: it reads the stored
// files itself and compares two ways of computing their integrity code. The lists hold literal
// keys, so a renamed row has to be renamed here too.
class ShippedTablesTest : public ::testing::Test {
protected:
    data_test::ShippedTables shipped;
};

TEST_F(ShippedTablesTest, EveryTableLoadsWithoutIntegrityFailure) {
    // The flag alone would not notice a table that loads cleanly but has no rows, so the counts
    // below are checked as well.
    EXPECT_FALSE(DataParserError::Value);
    EXPECT_GT(DataManager::Find<TextDataTable>()->Total(), 80);
    EXPECT_GT(COMMON_INFO::Total(), 0);
    EXPECT_GT(SOUND_INFO::Total(), 0);
    EXPECT_GT(SPRITE_INFO::Total(), 0);
}

TEST_F(ShippedTablesTest, EveryTextHasAllTwelveLanguages) {
    for (const TextData& row : DataManager::Find<TextDataTable>()->DataList()) {
        SCOPED_TRACE(row.Index());
        // The list holds pointers to the row's own fields, so a language column added to the
        // record is covered only once it is named here. A failure shows the index of the row but
        // not which language was empty.
        for (const std::string_view* text : {&row.Kor, &row.Eng, &row.Jpn, &row.Cht, &row.Chs, &row.Idn, &row.Frc, &row.Deu,
                                        &row.Rus, &row.Tha, &row.Esp, &row.Prt}) {
            EXPECT_FALSE(text->empty());
        }
    }
}

TEST_F(ShippedTablesTest, NamedTextsConstantsSoundsAndSpritesExist) {
    const TextDataTable* texts = DataManager::Find<TextDataTable>();
    // The keys are compared as written, with their mixed upper and lower case and their spelling,
    // so they must match the table and not be tidied up here.
    for (const char* key : {"txt_lobby_start_error_1",
                            "txt_loadingbar",
                            "txt_num_exp",
                            "txt_num_manadust",
                            "txt_num_gold",
                            "txt_system_bonus_exp",
                            "txt_system_chain_kill",
                            "text_days",
                            "txt_update_latest_version",
                            "txt_awaiting_purchase",
                            "txt_warning_network",
                            "txt_load_serverdata",
                            "txt_completed_buy",
                            "txt_social_loading",
                            "txt_social_load_saved_game",
                            "txt_social_load_confirm",
                            "txt_social_load_error",
                            "txt_social_save_confirm",
                            "txt_social_saving",
                            "txt_social_save_complete",
                            "txt_social_save_error",
                            "txt_kor",
                            "txt_eng",
                            "txt_jpn",
                            "txt_cht",
                            "txt_chs",
                            "txt_idn",
                            "txt_frc",
                            "txt_deu",
                            "txt_rus",
                            "txt_tha",
                            "txt_esp",
                            "txt_prt",
                            "txt_msg_btn_ok",
                            "txt_msg_btn_cancel",
                            "TXT_GRADE_NORMAL",
                            "TXT_GRADE_SPECIAL",
                            "TXT_GRADE_RARE",
                            "TXT_GRADE_EPIC",
                            "TXT_GRADE_LEGENDARY",
                            "TXT_WEAPONTYPE_AR",
                            "TXT_WEAPONTYPE_SMG",
                            "TXT_WEAPONTYPE_SR",
                            "TXT_WEAPONTYPE_MG",
                            "TXT_WEAPONTYPE_SG",
                            "TXT_BODYTYPE_COMMON",
                            "TXT_BODYTYPE_AR",
                            "TXT_BODYTYPE_SMG",
                            "TXT_BODYTYPE_SR",
                            "TXT_BODYTYPE_MG",
                            "TXT_BODYTYPE_SG",
                            "TXT_D_TYPE_RED",
                            "TXT_D_TYPE_BLUE",
                            "TXT_D_TYPE_GREEN",
                            "TXT_D_TYPE_BLACK",
                            "TXT_D_TYPE_WHITE",
                            "TXT_D_TYPE_UNDEAD",
                            "TXT_D_TYPE_MECA",
                            "TXT_PET_TYPE",
                            "TXT_TROPHY_NEWBIE",
                            "TXT_TROPHY_SLIVER",
                            "TXT_TROPHY_GOLD",
                            "TXT_TROPHY_DIAMOND",
                            "TXT_TROPHY_PLATINUM",
                            "TXT_TROPHY_RED"}) {
        EXPECT_TRUE(texts->Valid(key)) << key;
    }
    // Builds the keys from a code and a line number, from TXT_CHARSELECT_LEO_1 to
    // TXT_CHARSELECT_ANGOTH_5. Seven codes with five lines each make 35 keys, and a further code
    // needs all five of its lines.
    for (const char* code : {"LEO", "ANARIEL", "DOLIN", "TIA", "BEORN", "KALI", "ANGOTH"}) {
        for (int line = 1; line <= 5; ++line) {
            const std::string key = std::string("TXT_CHARSELECT_") + code + "_" + std::to_string(line);
            EXPECT_TRUE(texts->Valid(key)) << key;
        }
    }
    for (const char* key : {"TXT_TUTORIAL_Q", "TXT_PROLOGUE_1"}) {
        EXPECT_TRUE(texts->Valid(key)) << key;
    }
    // Constants are found by their full name, and one of these contains spaces. Only the presence
    // of the row is checked here, not its value.
    for (const char* name :
         {"CHAINKILL_MIN", "CHAINKILL_DURATION", "UPGRADEJOB_LV", "CHAINKILL_BONUS_1", "CHAINKILL_BONUS_2",
          "CHAINKILL_BONUS_3", "FIRERATE_MAX", "RELOADSPEED_MAX", "DEFENSE_MAX", "INVINCIBLE_TIME",
          "Last KnockBack Power", "LAST_HITFX_SCALE", "XTOS_DURATION", "PROJECTILE_GRENADE", "RESTORE_AMMO_SMG",
          "RESTORE_AMMO_AR", "RESTORE_AMMO_SR", "RESTORE_AMMO_MG", "RESTORE_AMMO_SG"}) {
        EXPECT_NE(COMMON_INFO::Get(name), nullptr) << name;
    }
    // The one constant whose value is fixed here. It is read as a string, so "1001" is compared as
    // text and "01001" would not pass.
    EXPECT_EQ(COMMON_INFO::GetValue<std::string>("PROJECTILE_GRENADE"), "1001");
    // Only the rows are looked up here; whether the clip behind a row can be loaded is a separate
    // matter that this loop does not touch.
    for (const char* id :
         {"BT_COMMON_SOUND", "BT_ITEMOPEN_SOUND", "BT_STATUP_SOUND", "BT_FAIL_SOUND", "BT_UNLOCK_SOUND", "LVUP_SOUND",
          "LVUP_PET", "GAMESTART_SOUND", "CLEAR_SOUND", "BOSS_SOUND", "UI_DEAD_BGM", "LIVE_DONATION_SOUND",
          "LIVE_MISSION_START_SOUND", "LIVE_MISSION_SUCCESS_SOUND", "LIVE_MISSION_FAIL_SOUND", "COOLTIME_SOUND",
          "COOLTIME_END_SOUND", "CHAR_FOOT_1", "PARACHUTE_OPEN_SOUND", "PARACHUTE_SOUND", "CARGO_SOUND",
          "TAKE_GOLD_SOUND", "TAKE_FOOD_SOUND", "TAKE_COMMON_SOUND", "TAKE_EQUIP_SOUND", "ITEM_DROP_SOUND",
          "FIRE_FAIL_SOUND", "CHANGE_WEAPON_SOUND", "EVADE_SOUND", "S_WP_ALL_EXPLO", "S_M_ALL_HIT_BULLET"}) {
        EXPECT_NE(SOUND_INFO::Get(id), nullptr) << id;
    }
    // Beyond the presence of the row, this one also pins the atlas that the sprite is taken from.
    EXPECT_EQ(SPRITE_INFO::Get("ICON_STAT_EXP")->Atlas(), "UIIcon");
    for (const char* sprite : {"ICON_STAT_GOLDDROP", "ICON_STAT_HEALTH", "ICON_STAT_AMMO", "ICON_STAT_GRENADEPOWER",
                               "ICON_STAT_CRITCHANCE", "UI_RESULT_TROPHY_NEWBIE", "UI_RESULT_TROPHY_SLIVER",
                               "UI_RESULT_TROPHY_GOLD", "UI_RESULT_TROPHY_DIAMOND", "UI_RESULT_TROPHY_PLATINUM",
                               "UI_RESULT_TROPHY_RED"}) {
        EXPECT_NE(SPRITE_INFO::Get(sprite), nullptr) << sprite;
    }
}

// The integrity code is defined over the UTF-16 units of the stored text; the loader hashes
// the stored bytes. Both give the code the build compiled in, for every shipped file, and
// a damaged file with bytes above ASCII still hashes over its units.
TEST(ShippedTableCodes, HashOfTheStoredBytesIsTheCodeOfTheirUnits) {
    // The reference calculation: the stored bytes are read as UTF-8, turned into UTF-16 and hashed
    // through the overload for 16-bit units. The view refers to a temporary string, which lives
    // until the return expression has been evaluated, so Hash must be called in the same
    // expression.
    const auto unitHash = [](std::string_view stored) {
        return TableIntegrity::Hash(std::u16string_view(engine::Utf::ToUtf16(stored)));
    };
    // Counts the tables that were really hashed, since the loop below may skip every one of them
    // without failing.
    int files = 0;
    for (const DataTableSchema& table : DataTableSchemas()) {
        // The file has the name of the record and no extension, and is looked for under Data/.
        const std::filesystem::path file = engine::Resources::FindFile("Data/" + std::string(table.Record));
        // The order of the conditions matters: file_size throws for a path that does not exist, so
        // the empty path has to be caught before it. Tables that are not built, not found or zero
        // bytes long are left out of the comparison.
        if (!table.Built || file.empty() || std::filesystem::file_size(file) == 0) {
            continue;
        }
        // Binary mode keeps the bytes as they are stored. Text mode may translate line ends on
        // some platforms, and the hash would then belong to different bytes.
        std::ifstream in(file, std::ios::binary);
        // The extra brackets round the first iterator are needed: without them the line would
        // declare a function named stored instead of a string.
        const std::string stored((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        SCOPED_TRACE(std::string(table.Record));
        // Shows that the two calculations agree with each other. The next line then ties the
        // result to the code registered for this record, which agreement alone would not prove.
        EXPECT_EQ(TableIntegrity::Hash(stored), unitHash(stored));
        EXPECT_TRUE(DataParserChecker::Confirm(table.Record, TableIntegrity::Hash(stored)));
        ++files;
    }
    // Without this the test would pass when the data folder cannot be found and every table was
    // skipped.
    EXPECT_GT(files, 0) << "no shipped table was read";
    // Inputs where counting bytes and counting units differ, or where the text is malformed.
    // \xC3\xA9 is two bytes but one unit, and \xF0\x9F\x8E\xAE is four bytes but two units.
    // \xE2\x82 breaks off a three-byte sequence, and \xFF never occurs in UTF-8. The plain ASCII
    // ones vary the length, the place of the equals sign and the characters used. For these only
    // the agreement of both calculations is checked, as they have no registered code.
    for (const std::string damaged : {"QUJD\xC3\xA9RA==", "\xFFQUJD", "QUJD\xE2\x82", "\xF0\x9F\x8E\xAEQQ==",
                                      "QUJDRA=", "QUJD*EFG", "QU=DREFG", "QUJDREFGR", "QUJD REFG\xC3"}) {
        EXPECT_EQ(TableIntegrity::Hash(damaged), unitHash(damaged)) << damaged;
    }
}

}  // namespace
