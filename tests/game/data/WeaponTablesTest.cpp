// The weapon, fire-pattern, projectile, shell and mastery lookups over small fixture
// tables: start offsets, camera shake by distance, spread, the pattern cache across
// restarts, and the shell look-up by upper-case key.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "DataTestSupport.h"
#include "core/SecureConverter.h"
#include "data/FIRE_INFO.h"
#include "data/PROJECTILE_INFO.h"
#include "data/SHELL_INFO.h"
#include "data/WEAPON_INFO.h"
#include "data/WEAPON_MASTERY_INFO.h"
#include "data/records/FireInfo.h"
#include "data/records/MonsterInfo.h"
#include "data/records/ProjectileInfo.h"
#include "data/records/ShellInfo.h"
#include "data/records/WeaponInfo.h"
#include "data/records/WeaponMasteryInfo.h"
#include "engine/base/Log.h"
#include "support/ScriptedRandom.h"

namespace {

using data_test::Row;
using testing_support::ScopedSharedRandom;
using testing_support::ScriptedRandom;

// Widths handed to Row along with the few cells a test cares about. Cell positions below count
// from 0 within these widths, so a column moved in a record means changing both the width and the
// positions in the helpers.
constexpr std::size_t kFireColumns = 12;
constexpr std::size_t kProjectileColumns = 52;
constexpr std::size_t kWeaponColumns = 42;

// Builds one fire-table row. Cell 3 says whether the offset is fixed or follows the aim, cell 5
// holds the start offset as text, and cell 9 names the projectile. The 10 and 4 in cells 7 and 8
// feed the spread test, whose expected bounds depend on them.
std::string FireRow(int index, const std::string& pattern, const std::string& location, bool fixed = false,
                    const std::string& projectile = "shot") {
    return Row(kFireColumns, {{0, std::to_string(index)},
                              {1, pattern},
                              {2, "1"},
                              {3, fixed ? "True" : "False"},
                              {5, location},
                              {7, "10"},
                              {8, "4"},
                              {9, projectile}});
}

// A projectile that shakes the camera from 1 to 3 units (100 to 300 hundredths), 1 at
// and inside the inner range, 0.2 at the outer one.
std::string ShakeRow(const std::string& id, const std::string& rangeMin, const std::string& rangeMax,
                     const std::string& duration) {
    // The ranges go in as hundredths of a unit while the tests ask in whole units. Cells 33 and 34
    // are the strengths at the outer and inner range, and a duration of 0 in cell 35 turns the
    // shake off at all tested distances.
    return Row(kProjectileColumns,
               {{0, id}, {31, rangeMin}, {32, rangeMax}, {33, "0.2"}, {34, "1"}, {35, duration}});
}

// Turned offsets pass through square roots and rotations, so components are compared within a
// small tolerance rather than for equality. The three checks are separate, so a failure shows
// which axis is off.
void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

// SetUp runs before the test body loads its tables, so the converter is prepared first.
// MainCharMaxMagazine is static and would outlive the test that sets it; clearing it in TearDown
// lets the next test start with no player character.
class WeaponTablesTest : public ::testing::Test {
protected:
    void SetUp() override { SecureConverter::XorCode(); }
    void TearDown() override { WEAPON_INFO::MainCharMaxMagazine = nullptr; }
};

TEST_F(WeaponTablesTest, StartOffsetMirrorsWhenFacingLeftAndTurnsWithTheAim) {
    // The two rows differ only in the fixed flag and share one pattern, so they come back as
    // entries 0 and 1 in row order. The references below point into these tables and need the
    // scope object alive to the end of the test.
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<FireInfoTable>(
        FireRow(1, "p", "(1, 2, 5)") + "\n" + FireRow(2, "p", "(1, 2, 5)", true))));
    const FireInfo& turning = *FIRE_INFO::Get("p")[0];
    const FireInfo& fixed = *FIRE_INFO::Get("p")[1];

    // The offset is first mirrored when the aim points left, then turned by the aim. For (-1, 1,
    // 0) the offset (1, 2) becomes (-1, 2); turning it 45 degrees clockwise gives x = (-1 + 2) *
    // 0.7071 and y = (1 + 2) * 0.7071, about 0.707 and 2.121.
    const struct {
        engine::Vector3 dir;
        engine::Vector3 offset;
    } cases[] = {
        {{1, 0, 0}, {1, 2, 5}},
        {{-1, 0, 0}, {-1, 2, 0}},   // x mirrored, z dropped
        {{0, 1, 0}, {-2, 1, 5}},    // a quarter turn counter-clockwise
        {{0, -1, 0}, {2, -1, 5}},   // straight down still faces right
        {{-1, 1, 0}, {std::sqrt(2.0f) * 0.5f, std::sqrt(2.0f) * 1.5f, 0}},  // left, turned 45 degrees clockwise
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "dir " << c.dir.x << "," << c.dir.y);
        ExpectNear(FIRE_INFO::GetLocation(turning, c.dir), c.offset);
        // A fixed row gives back its cell unchanged for all these directions: no mirroring, no
        // turning, and z stays 5 even when facing left.
        ExpectNear(FIRE_INFO::GetLocation(fixed, c.dir), {1, 2, 5});
    }
}

TEST_F(WeaponTablesTest, CameraShakeFallsOffWithDistance) {
    // The three rows separate the cases: blast has a real falloff band, still has the same band
    // but no duration, and ring has an inner range equal to its outer one.
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<ProjectileInfoTable>(
        ShakeRow("blast", "100", "300", "0.3") + "\n" + ShakeRow("still", "100", "300", "0") + "\n" +
        ShakeRow("ring", "200", "200", "0.3"))));
    const ProjectileInfo& blast = *PROJECTILE_INFO::Get("blast");
    const ProjectileInfo& still = *PROJECTILE_INFO::Get("still");
    const ProjectileInfo& ring = *PROJECTILE_INFO::Get("ring");

    // Between the ranges the strength falls linearly. At distance 2, halfway from 1 to 3, blast
    // gives 1 - 0.5 * (1 - 0.2) = 0.6. The outer range itself still belongs to the band, so 3.0
    // gives 0.2 and 3.5 gives 0.
    const struct {
        float distance;
        float blast;
        float ring;
    } cases[] = {{0.5f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}, {2.0f, 0.6f, 1.0f}, {3.0f, 0.2f, 0.0f}, {3.5f, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.distance);
        EXPECT_NEAR(PROJECTILE_INFO::GetCamSPower(blast, c.distance), c.blast, 1e-5f);
        EXPECT_EQ(PROJECTILE_INFO::GetCamSPower(still, c.distance), 0.0f);
        const float atRing = PROJECTILE_INFO::GetCamSPower(ring, c.distance);
        // With equal ranges the band is 0 wide, so a plain interpolation at distance 2 would
        // divide 0 by 0. This names that failure by itself, before the strength is compared.
        EXPECT_FALSE(std::isnan(atRing));
        EXPECT_FLOAT_EQ(atRing, c.ring) << "equal ranges: full strength up to the range, none past it";
    }
}

TEST_F(WeaponTablesTest, SpreadIsOneDrawNarrowedByControl) {
    data_test::ScopedTables tables(
        data_test::Tables(data_test::TableFromRows<FireInfoTable>(FireRow(1, "p", "(0, 0, 0)"))));
    // The script is declared before the scope that installs it as the shared source, so it is
    // destroyed after the scope has ended. It supplies the value 5 and records the bounds it was
    // asked for.
    ScriptedRandom draws;
    draws.Floats({5.0f});
    ScopedSharedRandom scope(draws);

    // The drawn number comes back as the angle unchanged, so control acts on the bounds and not on
    // the result. With the cells from FireRow and a control of 1 they are 3 and 7, which is 5
    // minus and plus 2.
    EXPECT_FLOAT_EQ(FIRE_INFO::GetAngle(FIRE_INFO::Get("p")[0], 1.0f), 5.0f);
    ASSERT_EQ(draws.Count(), 1u);
    EXPECT_DOUBLE_EQ(draws.Draws()[0].min, 3.0);
    EXPECT_DOUBLE_EQ(draws.Draws()[0].max, 7.0);
    EXPECT_EQ(FIRE_INFO::GetAngle(nullptr, 1.0f), 0.0f);
    EXPECT_EQ(draws.Count(), 1u) << "a null row makes no draw";
}

// Every pass registers new tables with the same pattern names but another projectile name. Rows
// left over from an earlier pass would therefore show up as a wrong projectile, besides pointing
// into tables whose scope has ended.
TEST_F(WeaponTablesTest, PatternCacheKeepsFileOrderSkipsRowsWithoutPatternAndFollowsEveryRestart) {
    engine::Log::ResetOnce();
    for (int restart = 1; restart <= 3; ++restart) {
        SCOPED_TRACE(restart);
        const std::string projectile = "shot" + std::to_string(restart);
        // The two rows of "p" are kept apart by a row without a pattern and a row of "q", so the
        // list has to be gathered across the whole table instead of from one run of neighbours.
        data_test::ScopedTables tables(data_test::Tables(
            data_test::TableFromRows<FireInfoTable>(FireRow(3, "p", "(0, 0, 0)", false, projectile) + "\n" +
                                                    FireRow(1, "", "(0, 0, 0)") + "\n" +
                                                    FireRow(2, "q", "(0, 0, 0)") + "\n" +
                                                    FireRow(7, "p", "(0, 0, 0)", false, "last")),
            data_test::TableFromRows<ProjectileInfoTable>(ShakeRow(projectile, "0", "0", "0"))));
        // Called after this pass's tables are registered, because the pattern lists hold pointers
        // to their rows. Calling it earlier would leave nothing of the new tables to list.
        FIRE_INFO::InitCache();

        const FIRE_INFO::Pattern& pattern = FIRE_INFO::Get("p");
        ASSERT_EQ(pattern.size(), 2u);
        EXPECT_EQ(pattern[0]->Index, 3);
        EXPECT_EQ(pattern[1]->Index, 7);
        EXPECT_EQ(pattern[0]->ProjectileID(), projectile) << "rows of the tables registered now";
        EXPECT_EQ(FIRE_INFO::GetProjectile(pattern[0]), PROJECTILE_INFO::Get(projectile));
        EXPECT_EQ(&FIRE_INFO::Get("p"), &pattern) << "every caller shares the cached list";
        // Row 1 has an empty pattern cell, yet asking for the empty name finds nothing: such rows
        // are left out rather than grouped under "". An unknown name also gives an empty list, so
        // callers can loop over the result without a check.
        EXPECT_TRUE(FIRE_INFO::Get("").empty());
        EXPECT_TRUE(FIRE_INFO::Get("none").empty());
        EXPECT_EQ(FIRE_INFO::GetProjectile(nullptr), nullptr);
    }
}

TEST_F(WeaponTablesTest, ShellsAreFoundByUpperCaseKey) {
    // The first cell is the key as stored, and the three rows cover an all upper-case key, one
    // with lower-case letters and one with the type None.
    data_test::ScopedTables tables(data_test::Tables(data_test::TableFromRows<ShellInfoTable>(
        "SHELL_556|ShootBounce|shell_556|a&b|1|2\n"
        "Mag_ar|ReloadDrop|mag_ar||1|0\n"
        "ODD|None|odd||1|0")));

    ASSERT_NE(SHELL_INFO::Get("shell_556"), nullptr);
    // The asked name is turned to upper case but the stored key is not. "shell_556" becomes
    // "SHELL_556" and matches, while "Mag_ar" becomes "MAG_AR" and misses the stored "Mag_ar" even
    // though the text asked for is identical.
    EXPECT_EQ(SHELL_INFO::Get("shell_556"), SHELL_INFO::Get("SHELL_556"));
    EXPECT_EQ(SHELL_INFO::Get("Mag_ar"), nullptr) << "a key holding lower-case letters is never found";
    EXPECT_EQ(SHELL_INFO::Get(""), nullptr);
    EXPECT_TRUE(SHELL_INFO::IsShoot(*SHELL_INFO::Get("shell_556")));
    EXPECT_FALSE(SHELL_INFO::IsReload(*SHELL_INFO::Get("shell_556")));
    EXPECT_TRUE(SHELL_INFO::IsReload(*SHELL_INFO::Get("odd"))) << "the type None counts as a reload shell";
    EXPECT_FALSE(SHELL_INFO::IsShoot(*SHELL_INFO::Get("odd")));
}

TEST_F(WeaponTablesTest, FireSoundVariantsStartAmmoAndMasterySums) {
    constexpr std::size_t kMasteryColumns = 17;
    // Mastery options are pairs of a name and a value, at cells 5 and 6, 7 and 8, and 13 and 14
    // here. The second mastery row repeats type AR and level 2 with a Damage of 9, so picking the
    // wrong row or adding both would be plain in the sum.
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<WeaponInfoTable>(
            Row(kWeaponColumns, {{0, "rifle"}, {1, "AR"}, {11, "S_AR"}, {20, "30"}, {21, "30"}}) + "\n" +
            Row(kWeaponColumns, {{0, "knife"}, {1, "Melee"}})),
        data_test::TableFromRows<WeaponMasteryInfoTable>(
            Row(kMasteryColumns, {{0, "1"}, {1, "AR"}, {2, "2"}, {5, "Damage"}, {6, "0.1"}, {13, "Damage"}, {14, "0.05"},
                                  {7, "Range"}, {8, "3"}}) +
            "\n" + Row(kMasteryColumns, {{0, "2"}, {1, "AR"}, {2, "2"}, {5, "Damage"}, {6, "9"}}))));
    const WeaponInfo& rifle = *WEAPON_INFO::Get("rifle");

    // Variant 0 is the bare sound name; a higher number is added after an underscore.
    EXPECT_EQ(WEAPON_INFO::GetFireSound(rifle, 0), "S_AR");
    EXPECT_EQ(WEAPON_INFO::GetFireSound(rifle, 3), "S_AR_3");
    EXPECT_TRUE(WEAPON_INFO::UseFireSound(rifle));
    EXPECT_FALSE(WEAPON_INFO::UseMuzzleFX(rifle));
    EXPECT_TRUE(WEAPON_INFO::IsMelee(*WEAPON_INFO::Get("knife")));
    EXPECT_FALSE(WEAPON_INFO::Valid(""));

    // Both ammo cells of the rifle are 30, so without a magazine count the result is 30 - 30 = 0.
    // This must run before the loop below sets the hook.
    EXPECT_EQ(WEAPON_INFO::GetStartAmmo(rifle), 0) << "no player character: StartAmmo - Magazine";
    for (const auto& [magazines, ammo] : {std::pair{1, 30}, std::pair{2, 60}, std::pair{4, 120}}) {
        // The init-capture copies the count into the stored function, so it does not refer to the
        // loop's binding once that pass is over. The ammo then grows by 30 a magazine: two give 60
        // and four give 120.
        WEAPON_INFO::MainCharMaxMagazine = [m = magazines]() { return std::optional<int>(m); };
        EXPECT_EQ(WEAPON_INFO::GetStartAmmo(rifle), ammo) << magazines << " magazines";
    }

    const WeaponMasteryInfo* level2 = WEAPON_MASTERY_INFO::Get(eWeaponType::AR, 2);
    ASSERT_NE(level2, nullptr);
    EXPECT_EQ(level2->Index, 1) << "the first row of the type and level";
    // An option listed twice in a row is summed: 0.1 + 0.05 = 0.15. Range stands once and is read
    // as an integer.
    EXPECT_FLOAT_EQ(WEAPON_MASTERY_INFO::GetValue<float>(level2, eOptionType::Damage), 0.15f);
    EXPECT_EQ(WEAPON_MASTERY_INFO::GetValue<int>(level2, eOptionType::Range), 3);
    EXPECT_EQ(WEAPON_MASTERY_INFO::Get(eWeaponType::SMG, 2), nullptr);
    EXPECT_EQ(WEAPON_MASTERY_INFO::GetValue<float>(nullptr, eOptionType::Damage), 0.0f);
}

TEST_F(WeaponTablesTest, SpawnCountFollowsFollowUpFireAndStopsAtACycle) {
    engine::Log::ResetOnce();
    // Pattern "call" spawns two monsters and fires a flare whose end fires "drop" (one more
    // monster); "loop" fires a shell whose end fires "loop" again.
    const auto slot = [](int index, const std::string& pattern, const std::string& projectile, const std::string& mob) {
        // A slot names a projectile, a monster or both; the cells not given here are left to Row.
        return Row(kFireColumns, {{0, std::to_string(index)}, {1, pattern}, {2, "1"}, {9, projectile}, {11, mob}});
    };
    // Row 6 names a monster that has no row in the monster table, so it must not count. Cells 50
    // and 51 of a projectile switch on the follow-up fire and name the pattern it starts.
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<FireInfoTable>(slot(1, "call", "", "orc") + "\n" + slot(2, "call", "", "orc") + "\n" +
                                                slot(3, "call", "flare", "") + "\n" + slot(4, "drop", "", "orc") +
                                                "\n" + slot(5, "loop", "shell", "orc") + "\n" +
                                                slot(6, "call", "", "nobody")),
        data_test::TableFromRows<ProjectileInfoTable>(Row(kProjectileColumns, {{0, "flare"}, {50, "True"}, {51, "drop"}}) +
                                                      "\n" +
                                                      Row(kProjectileColumns, {{0, "shell"}, {50, "True"}, {51, "loop"}})),
        data_test::TableFromRows<MonsterInfoTable>(Row(80, {{0, "orc"}, {1, "Nomal"}}))));

    // The counter is passed by reference and set back to 0 before the next call, so the expected
    // visits belong to one call alone.
    int visits = 0;
    // Rows 1 and 2 give two monsters, the flare in row 3 leads to "drop" with one more, and row 6
    // adds none: 2 + 1 = 3.
    EXPECT_EQ(FIRE_INFO::GetSpawnCount(FIRE_INFO::Get("call"), visits), 3);
    EXPECT_EQ(visits, 2) << "the pattern and the one its flare fires";
    visits = 0;
    EXPECT_EQ(FIRE_INFO::GetSpawnCount(FIRE_INFO::Get("loop"), visits), 1) << "the cycle is counted once";
    EXPECT_EQ(visits, 1);
    visits = 0;
    // An unknown pattern is an empty list, which spawns nothing but still counts as one visit.
    EXPECT_EQ(FIRE_INFO::GetSpawnCount(FIRE_INFO::Get("none"), visits), 0);
    EXPECT_EQ(visits, 1);
}

}  // namespace
