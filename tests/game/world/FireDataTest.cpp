// Fire patterns over small fixture tables: the cyclic hand-out of groups, a numbering gap,
// the X-Tos switch, sound variants, follow-up patterns and the spawn count.

#include "world/FireData.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../data/DataTestSupport.h"
#include "core/SecureConverter.h"
#include "data/records/FireInfo.h"
#include "data/records/MonsterInfo.h"
#include "data/records/ProjectileInfo.h"
#include "data/records/WeaponInfo.h"
#include "engine/base/Log.h"

namespace {

using data_test::Row;

// Fills a 42-cell weapon row by column number. The checks below read three of them back: 14 as
// damage 10, 15 as a fire rate of 0.1 and 21 as a count of 30. Column 28 holds the usual pattern,
// 29 the one used after EnableXTos.
std::string Weapon(const std::string& id, const std::string& fireID, const std::string& xTosID) {
    return Row(42, {{0, id}, {1, "AR"}, {2, "AR"}, {14, "10"}, {15, "0.1"}, {21, "30"}, {28, fireID}, {29, xTosID}});
}

// Rows with the same pattern and num form one group and are handed out together; index merely
// numbers the row.
std::string Fire(int index, const std::string& pattern, int num, const std::string& projectile = "shot",
                 const std::string& monster = "") {
    return Row(12, {{0, std::to_string(index)},
                    {1, pattern},
                    {2, std::to_string(num)},
                    {4, "BoneGun1"},
                    {5, "(0, 0, 0)"},
                    {9, projectile},
                    {10, "1"},
                    {11, monster}});
}

class FireDataTest : public ::testing::Test {
protected:
    void SetUp() override { SecureConverter::XorCode(); }

    // The numbers of the groups handed out by `fires` calls (0 for nothing), each group
    // checked to hold only rows of its number.
    template <typename TData>
    static std::vector<int> HandOut(TData& data, int fires) {
        std::vector<int> nums;
        for (int i = 0; i < fires; ++i) {
            static const FireGroups::Group stale;
            // Starts non-null on purpose, so the check that the pointer agrees with the result
            // fails if Fire leaves it untouched.
            const FireGroups::Group* list = &stale;  // a hand-out of nothing must clear it
            const bool fired = data.Fire(list);
            EXPECT_EQ(fired, list != nullptr);
            // 0 can stand for nothing because the fixture's groups are numbered from 1.
            nums.push_back(fired && !list->empty() ? list->front()->Num() : 0);
            if (fired) {
                for (const FireInfo* row : *list) EXPECT_EQ(row->Num(), nums.back());
            }
        }
        return nums;
    }
};

TEST_F(FireDataTest, GroupsAreHandedOutInTurnAndAGapStopsThePattern) {
    // A named local, so the tables last until the test ends; the groups hand out pointers to rows,
    // not copies.
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<WeaponInfoTable>(data_test::Lines({
            Weapon("pair", "F_PAIR", "F_TRIO"),
            Weapon("single", "F_ONE", ""),
            Weapon("gap", "F_GAP", ""),
            Weapon("empty", "", ""),
            Weapon("unordered", "F_LATE", ""),
        })),
        data_test::TableFromRows<FireInfoTable>(data_test::Lines({
            Fire(1, "F_PAIR", 1), Fire(2, "F_PAIR", 1), Fire(3, "F_PAIR", 2),
            Fire(4, "F_TRIO", 1), Fire(5, "F_TRIO", 2), Fire(6, "F_TRIO", 3),
            Fire(7, "F_ONE", 1),
            Fire(8, "F_GAP", 1), Fire(9, "F_GAP", 3),
            Fire(10, "F_LATE", 2), Fire(11, "F_LATE", 1),
        }))));

    // groupOneRows is the size of group 1: F_PAIR has two rows numbered 1, hence 2. After the gap
    // the pattern doesn't wrap back to 1 but gives nothing from then on.
    const struct {
        const char* weapon;
        std::vector<int> nums;
        int groupOneRows;
    } cases[] = {
        {"pair", {1, 2, 1, 2, 1}, 2},
        {"single", {1, 1, 1}, 1},
        {"gap", {1, 0, 0, 0}, 1},         // stops on the missing 2 for good
        {"empty", {0, 0}, 0},
        {"missing", {0, 0}, 0},           // no weapon row
        {"unordered", {1, 2, 1}, 1},      // by number, not by file order
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weapon);
        // A new object for each case, so the turn starts at group 1 again.
        std::unique_ptr<FireData> made = FireData::Create(c.weapon);
        FireData& data = *made;
        EXPECT_EQ(HandOut(data, static_cast<int>(c.nums.size())), c.nums);
        // Looked up with find because the empty and missing weapons have no group 1; they count as
        // 0 rows.
        const auto group = data.FireDic().find(1);
        EXPECT_EQ(group == data.FireDic().end() ? 0 : static_cast<int>(group->second.size()), c.groupOneRows);
    }

    const std::unique_ptr<FireData> pairOwner = FireData::Create("pair");
    FireData& pair = *pairOwner;
    // Moves the turn past group 1, so the 1 that follows the switch shows that the switch restarts
    // the count.
    EXPECT_EQ(HandOut(pair, 1), std::vector<int>{1});
    pair.EnableXTos(true);
    EXPECT_EQ(HandOut(pair, 4), (std::vector<int>{1, 2, 3, 1})) << "the other pattern, from its group 1";
    EXPECT_EQ(pair.FireDic().at(1).front()->FireID(), "F_TRIO");
    pair.EnableXTos(false);
    // F_TRIO had just given its 1 and would go on with 2; switching back starts F_PAIR at 1 too.
    EXPECT_EQ(HandOut(pair, 1), std::vector<int>{1});
    EXPECT_EQ(pair.FireDic().at(1).front()->FireID(), "F_PAIR");

    EXPECT_TRUE(pair.Valid());
    EXPECT_EQ(pair.Count(), 30);
    EXPECT_FLOAT_EQ(pair.FireRate(), 0.1f);
    EXPECT_EQ(pair.GetDamage(), 10);
    // An unknown weapon still gives an object, which is not valid and answers 0 to each query
    // instead of failing.
    const std::unique_ptr<FireData> missing = FireData::Create("missing");
    const FireData& none = *missing;
    EXPECT_FALSE(none.Valid());
    EXPECT_EQ(none.Count(), 0);
    EXPECT_EQ(none.FireRate(), 0.0f);
    EXPECT_EQ(none.GetDamage(), 0);

    // Built straight from a pattern name, without a weapon, yet it cycles through the groups in
    // the same way.
    std::unique_ptr<FireProjectileData> followOwner = FireProjectileData::Create("F_PAIR");
    FireProjectileData& follow = *followOwner;
    EXPECT_TRUE(follow.Valid());
    EXPECT_EQ(HandOut(follow, 3), (std::vector<int>{1, 2, 1}));
    std::unique_ptr<FireProjectileData> nothingOwner = FireProjectileData::Create("");
    FireProjectileData& nothing = *nothingOwner;
    EXPECT_FALSE(nothing.Valid());
    EXPECT_EQ(HandOut(nothing, 2), (std::vector<int>{0, 0}));
}

TEST_F(FireDataTest, SoundVariantsMoveOnBeforeEachGroup) {
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<WeaponInfoTable>(data_test::Lines({Weapon("gun", "F1", ""), Weapon("dry", "F_NONE", "")})),
        data_test::TableFromRows<FireInfoTable>(Fire(1, "F1", 1))));
    // Reads the sound number after each shot and ignores whether a group came out, which lets the
    // dry weapon use it too.
    const auto variants = [](FireData& data, int fires) {
        std::vector<int> seen;
        const FireGroups::Group* list = nullptr;
        for (int i = 0; i < fires; ++i) {
            data.Fire(list);
            seen.push_back(data.SoundNum());
        }
        return seen;
    };
    // The number moves on before it is read, so with 3 variants the first shot gives 2, then 3,
    // then back to 1. With a single variant it stays at 1, and a count of 0 or less gives 0.
    const struct {
        int soundCount;
        std::vector<int> variants;
    } cases[] = {
        {0, {0, 0, 0}},          // plain sound every time
        {-1, {0, 0}},
        {1, {1, 1, 1}},
        {2, {2, 1, 2, 1}},
        {3, {2, 3, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.soundCount);
        std::unique_ptr<FireData> made = FireData::Create("gun");
        FireData& data = *made;
        data.SetSoundCount(c.soundCount);
        EXPECT_EQ(variants(data, static_cast<int>(c.variants.size())), c.variants);
    }
    // The variant moves on even when the pattern has no group to hand out.
    std::unique_ptr<FireData> dryOwner = FireData::Create("dry");
    // Its pattern has no rows, so Fire finds no group, but the numbers still run 2, 1.
    FireData& dry = *dryOwner;
    dry.SetSoundCount(2);
    EXPECT_EQ(variants(dry, 2), (std::vector<int>{2, 1}));
}

TEST_F(FireDataTest, SpawnCountFollowsEndOfFlightPatternsAndIsLogged) {
    // Group 1 fires a monster and a projectile that ends in F_END (two monsters); group 2
    // fires a plain shot.
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<WeaponInfoTable>(Weapon("caller", "F_CALL", "")),
        data_test::TableFromRows<FireInfoTable>(data_test::Lines({
            Fire(1, "F_CALL", 1, "", "mob"),
            Fire(2, "F_CALL", 1, "splitter"),
            Fire(3, "F_CALL", 2, "shot"),
            Fire(4, "F_END", 1, "", "mob"),
            Fire(5, "F_END", 1, "", "mob"),
        })),
        data_test::TableFromRows<ProjectileInfoTable>(data_test::Lines({
            Row(52, {{0, "splitter"}, {50, "True"}, {51, "F_END"}}),
            Row(52, {{0, "shot"}}),
        })),
        data_test::TableFromRows<MonsterInfoTable>(Row(80, {{0, "mob"}}))));
    // Must exist before GetSpawnCount runs, since the line checked below is logged during that
    // call.
    engine::LogCapture log;
    // One monster from F_CALL plus two from F_END, reached through the splitter, make 3; the plain
    // shot in group 2 adds none.
    EXPECT_EQ(FireData::Create("caller")->GetSpawnCount(), 3);
    // The failure text shows the last log entry; the test for an empty log comes first because
    // back() on an empty list is undefined.
    EXPECT_TRUE(log.Contains("[caller] RecallCount=")) << (log.Entries().empty() ? "" : log.Entries().back().message);
    EXPECT_TRUE(log.Contains(", count=3"));
}

}  // namespace
