// Every sound the shipped game can ask for is a built clip that decodes: the rows of the
// sound table, the sound columns of the other tables (those the world plays through the sound
// table with a row there), the names the screens play, and every literal name the code hands
// to the sound manager or to SOUND_INFO.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/DataManager.h"
#include "data/DataParserError.h"
#include "data/SOUND_INFO.h"
#include "data/records/BuffInfo.h"
#include "data/records/CharInfo.h"
#include "data/records/MonsterInfo.h"
#include "data/records/ProjectileInfo.h"
#include "data/records/ShellInfo.h"
#include "data/records/SkillInfo.h"
#include "data/records/StageKeyInfo.h"
#include "data/records/WeaponInfo.h"
#include "engine/audio/AudioClip.h"
#include "support/RuntimeFixture.h"

namespace {

namespace fs = std::filesystem;

// A weapon's fire and attack sounds are played as "<name>_<n>" for its variants; the
// shipped weapons cycle through at most this many.
constexpr int kFireVariants = 3;

// Loads the sound clips that the tables and the code name, and reports a name that gives no clip
// together with where it came from. Three checks do the work: one for effects, one for music, and
// one that goes through a row of the sound table to its effect. The tests feed them from fixed
// lists, from table columns and from string literals found in the game sources. Each test starts
// with a fresh data manager on top of the runtime fixture.
class ShippedSoundsTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        // The order matters: the error flag and the old tables are cleared before the manager is
        // used again, so the flag read at the end tells of this load and not of an earlier test. A
        // fatal failure in SetUp keeps the test body from running.
        DataParserError::ResetForTests();
        DataManager::Clear();
        DataManager::Inst();
        ASSERT_FALSE(DataParserError::Value);
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, so the tables are gone before the base fixture is
        // torn down.
        DataManager::Clear();
        RuntimeFixture::TearDown();
    }

    static void ExpectEffect(const std::string& clip, const std::string& from) {
        EXPECT_NE(engine::AudioClip::Load("Sounds/SFX/" + clip), nullptr)
            << from << " names the effect '" << clip << "': add its recipe to content/sounds/effects";
    }
    static void ExpectMusic(const std::string& clip, const std::string& from) {
        EXPECT_NE(engine::AudioClip::Load("Sounds/BGM/" + clip), nullptr)
            << from << " names the music '" << clip << "': add its song to content/sounds/music";
    }
    // A sound ID is not a clip name: the row it finds holds the name, which is then loaded as an
    // effect. EXPECT_NE does not stop the function, so a null row has to be tested again before it
    // is used.
    static void ExpectSoundId(const std::string& id, const std::string& from) {
        const SoundInfo* row = SOUND_INFO::Get(id);
        EXPECT_NE(row, nullptr) << from << " plays the sound id '" << id << "', which the sound table lacks";
        if (row) ExpectEffect(row->Sound(), "sound id " + id);
    }
    template <class Table, class Each>
    static void Rows(Each each) {
        // Each caller names the table type and the callback type is deduced. A table that cannot
        // be found fails once and its rows are skipped; the calling test then goes on to the next
        // table.
        const Table* table = DataManager::Find<Table>();
        ASSERT_NE(table, nullptr);
        for (const auto& row : table->DataList()) each(row);
    }
};

TEST_F(ShippedSoundsTest, EveryRowOfTheSoundTableAndEveryIdTheGamePlaysIsABuiltClip) {
    ASSERT_GT(SOUND_INFO::Total(), 0);
    for (const SoundInfo& row : SOUND_INFO::Table()->DataList()) ExpectEffect(row.Sound(), "sound id " + row.SoundID());
    for (const char* id : {"BT_COMMON_SOUND", "BT_CLOSE_SOUND", "BT_ITEMOPEN_SOUND", "BT_STATUP_SOUND", "BT_FAIL_SOUND", "BT_UNLOCK_SOUND",
                           "LVUP_SOUND", "LVUP_PET", "GAMESTART_SOUND", "CLEAR_SOUND", "BOSS_SOUND", "UI_DEAD_BGM",
                           "LIVE_DONATION_SOUND", "LIVE_MISSION_START_SOUND", "LIVE_MISSION_SUCCESS_SOUND",
                           "LIVE_MISSION_FAIL_SOUND", "COOLTIME_SOUND", "COOLTIME_END_SOUND", "CHAR_FOOT_1",
                           "PARACHUTE_OPEN_SOUND", "PARACHUTE_SOUND", "CARGO_SOUND", "TAKE_GOLD_SOUND", "TAKE_FOOD_SOUND",
                           "TAKE_COMMON_SOUND", "TAKE_EQUIP_SOUND", "ITEM_DROP_SOUND", "FIRE_FAIL_SOUND",
                           "CHANGE_WEAPON_SOUND", "EVADE_SOUND"}) {
        ExpectSoundId(id, "the game");
    }
    // These names are loaded straight from their folders and need no row in the sound table,
    // unlike the IDs above.
    for (const char* music : {"BGM_Start", "S_BGM_LOBBY", "BGM_Intro", "BGM_Ending"}) ExpectMusic(music, "the front end");
    for (const char* effect : {"S_M_ALL_HIT_BULLET", "S_WP_ALL_EXPLO", "S_SKILL_20004"}) ExpectEffect(effect, "the world");
}

TEST_F(ShippedSoundsTest, EverySoundColumnOfTheTablesNamesABuiltClip) {
    // An empty column means no sound and passes. The same holds for the two lambdas below.
    auto effect = [](const std::string& clip, const std::string& from) {
        if (!clip.empty()) ExpectEffect(clip, from);
    };
    // the columns the world plays through the sound table need a row there as well
    auto played = [](const std::string& id, const std::string& from) {
        if (!id.empty()) ExpectSoundId(id, from);
    };
    // The plain name is needed as well as the numbered ones: for "X" the clips X, X_1, X_2 and X_3
    // must all load.
    auto variants = [&](const std::string& clip, const std::string& from) {
        if (clip.empty()) return;
        effect(clip, from);
        for (int n = 1; n <= kFireVariants; ++n) effect(clip + "_" + std::to_string(n), from);
    };
    Rows<WeaponInfoTable>([&](const WeaponInfo& row) {
        const std::string from = "weapon " + row.ItemID();
        effect(row.ShellSound(), from);
        effect(row.ReloadSound(), from);
        effect(row.ReloadEndSound(), from);
        variants(row.AttackSound(), from);
        variants(row.FireSound(), from);
        // Attack and fire sounds are checked in both roles: above as clip names with their
        // variants, here as IDs that need a row in the sound table. The shell and reload columns
        // are checked as clips only.
        played(row.AttackSound(), from);
        played(row.FireSound(), from);
    });
    Rows<ProjectileInfoTable>([&](const ProjectileInfo& row) {
        played(row.HitSound(), "projectile " + row.ProjectileID());
        played(row.ExplosionSound(), "projectile " + row.ProjectileID());
    });
    Rows<ShellInfoTable>([&](const ShellInfo& row) {
        // A shell holds a list of sound IDs, and its empty entries are skipped by the lambda.
        for (const std::string& id : row.Sound) played(id, "shell " + row.ShellID());
    });
    Rows<SkillInfoTable>([&](const SkillInfo& row) { played(row.SkillSound(), "skill " + row.SkillID()); });
    Rows<BuffInfoTable>([&](const BuffInfo& row) { effect(row.BuffSound(), "buff " + row.BuffID()); });
    Rows<MonsterInfoTable>([&](const MonsterInfo& row) {
        effect(row.MoveSound(), "monster " + row.MonsterID());
        effect(row.DieSound(), "monster " + row.MonsterID());
    });
    Rows<CharInfoTable>([&](const CharInfo& row) { effect(row.SelectSound(), "character " + row.CharID()); });
    Rows<StageKeyInfoTable>([&](const StageKeyInfo& row) {
        // Stage music goes to the music check, and either of the two columns may be empty.
        for (const std::string& clip : {row.BGM(), row.BGM_BOSS()}) {
            if (!clip.empty()) ExpectMusic(clip, "stage key " + row.StageID());
        }
    });
}

TEST_F(ShippedSoundsTest, EveryNameTheCodePlaysIsABuiltClipOrASoundId) {
    // Group 1 is the function and group 2 the quoted name, so PlaySound("A") gives PlaySound and
    // A. A call whose first argument is a variable does not match. The \s* also spans a line break
    // after the bracket. The raw string needs its own delimiter because the pattern contains a
    // bracket followed by a quote, which would end a plain one.
    const std::regex call(R"re((PlayBGM|PlayLoopSound|PlaySound|SOUND_INFO::Play)\(\s*"([^"]+)")re");
    int found = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(ONAIR_SOURCE_DIR) / "game")) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The regex iterators point into this string, so it has to be a named variable that
        // outlives the loop; a temporary from text.str() would leave them dangling.
        const std::string source = text.str();
        const std::string from = fs::relative(entry.path(), ONAIR_SOURCE_DIR).string();
        for (std::sregex_iterator it(source.begin(), source.end(), call), end; it != end; ++it) {
            ++found;
            const std::string kind = (*it)[1], name = (*it)[2];
            // The function decides what the name means: music clip, sound ID or effect clip. A new
            // play function needs both a place in the pattern and a branch here, or it falls to
            // the effect check.
            if (kind == "PlayBGM") ExpectMusic(name, from);
            else if (kind == "SOUND_INFO::Play") ExpectSoundId(name, from);
            else ExpectEffect(name, from);
        }
    }
    // The number of calls is only recorded in the test report; no minimum is demanded.
    RecordProperty("calls", found);
}

}  // namespace
