// The tables the build ships: every one passes its integrity check at start-up, and the
// texts, constants, sounds and sprites the game names are there.

#include <gtest/gtest.h>

#include <string>

#include "data/COMMON_INFO.h"
#include "data/DataManager.h"
#include "data/DataParserError.h"
#include "data/SOUND_INFO.h"
#include "data/SPRITE_INFO.h"
#include "data/TableSchema.h"
#include "data/records/TextData.h"

namespace {

class ShippedTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataParserError::ResetForTests();
        DataManager::Clear();
        DataManager::Inst();
    }
    void TearDown() override { DataManager::Clear(); }
};

TEST_F(ShippedTablesTest, EveryTableLoadsWithoutIntegrityFailure) {
    EXPECT_FALSE(DataParserError::Value);
    EXPECT_GT(DataManager::Find<TextDataTable>()->Total(), 80);
    EXPECT_GT(COMMON_INFO::Total(), 0);
    EXPECT_GT(SOUND_INFO::Total(), 0);
    EXPECT_GT(SPRITE_INFO::Total(), 0);
}

TEST_F(ShippedTablesTest, EveryTextHasAllTwelveLanguages) {
    for (const TextData& row : DataManager::Find<TextDataTable>()->DataList()) {
        SCOPED_TRACE(row.Index());
        for (const std::string* text : {&row.Kor, &row.Eng, &row.Jpn, &row.Cht, &row.Chs, &row.Idn, &row.Frc, &row.Deu,
                                        &row.Rus, &row.Tha, &row.Esp, &row.Prt}) {
            EXPECT_FALSE(text->empty());
        }
    }
}

TEST_F(ShippedTablesTest, NamedTextsConstantsSoundsAndSpritesExist) {
    const TextDataTable* texts = DataManager::Find<TextDataTable>();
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
                            "txt_msg_btn_cancel"}) {
        EXPECT_TRUE(texts->Valid(key)) << key;
    }
    for (const char* name :
         {"CHAINKILL_MIN", "CHAINKILL_DURATION", "UPGRADEJOB_LV", "CHAINKILL_BONUS_1", "CHAINKILL_BONUS_2",
          "CHAINKILL_BONUS_3", "FIRERATE_MAX", "RELOADSPEED_MAX", "DEFENSE_MAX", "INVINCIBLE_TIME",
          "Last KnockBack Power", "LAST_HITFX_SCALE", "XTOS_DURATION", "PROJECTILE_GRENADE", "RESTORE_AMMO_SMG",
          "RESTORE_AMMO_AR", "RESTORE_AMMO_SR", "RESTORE_AMMO_MG", "RESTORE_AMMO_SG"}) {
        EXPECT_NE(COMMON_INFO::Get(name), nullptr) << name;
    }
    EXPECT_EQ(COMMON_INFO::GetValue<std::string>("PROJECTILE_GRENADE"), "1001");
    for (const char* id : {"TAKE_EQUIP_SOUND", "BT_COMMON_SOUND", "PARACHUTE_SOUND", "TAKE_GOLD_SOUND"}) {
        EXPECT_NE(SOUND_INFO::Get(id), nullptr) << id;
    }
    EXPECT_EQ(SPRITE_INFO::Get("ICON_STAT_EXP")->Atlas(), "UIIcon");
}

}  // namespace
