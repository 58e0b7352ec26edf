// The look lookups: clip and slot sets by id in file order (the loaders keep the first
// clip and the last slot of a role), skeleton rows, and the helmet of a skin.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "data/CHAR_ANIM_INFO.h"
#include "data/CHAR_INFO.h"
#include "data/CHAR_SLOT_INFO.h"
#include "data/CHAR_SUB_INFO.h"
#include "data/SKIN_INFO.h"
#include "data/SPINE_INFO.h"
#include "data/records/CharAnimInfo.h"
#include "data/records/CharInfo.h"
#include "data/records/CharSlotInfo.h"
#include "data/records/CharSubInfo.h"
#include "data/records/SkinInfo.h"
#include "data/records/SpineInfo.h"

namespace {

using data_test::Lines;
using data_test::Row;

// Both lookups match the set id in a row's second cell, not the leading number, so anim_leo
// gathers rows 1, 3 and 4 although an anim_orc row sits between them. The two Idle rows both come
// back; choosing one clip per role is left to whoever reads the list.
TEST(LookTablesTest, ClipAndSlotSetsAreEveryRowOfTheSetInFileOrder) {
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<CharAnimInfoTable>(Lines({
            "1|anim_leo|Idle|idle_a",
            "2|anim_orc|Idle|orc_idle",
            "3|anim_leo|Run|run",
            "4|anim_leo|Idle|idle_b",
            "5|ANIM_LEO|Atk|atk",
        })),
        data_test::TableFromRows<CharSlotInfoTable>(Lines({
            "1|slot_leo|Gun|gun_slot|gun_ar",
            "2|slot_leo|Helmet|helmet_slot|",
            "3|slot_leo|Gun|gun_slot_2|gun_smg",
        }))));
    std::vector<std::string> clips;
    for (const CharAnimInfo* row : CHAR_ANIM_INFO::Get("anim_leo")) {
        clips.push_back(row->Value());
    }
    // Row 5 is spelled ANIM_LEO, so a lookup that ignored case would add "atk" as a fourth entry.
    EXPECT_EQ(clips, (std::vector<std::string>{"idle_a", "run", "idle_b"})) << "ids compare exactly";
    EXPECT_TRUE(CHAR_ANIM_INFO::Get("anim_none").empty());
    EXPECT_TRUE(CHAR_ANIM_INFO::Get("").empty());

    const std::vector<const CharSlotInfo*> slots = CHAR_SLOT_INFO::Get("slot_leo");
    // Must be fatal, since slots[2] is read next and a shorter list would be indexed out of range.
    ASSERT_EQ(slots.size(), 3u);
    // The third row repeats the Gun role of the first, so finding it here shows that a repeated
    // role is neither merged nor dropped.
    EXPECT_EQ(slots[2]->SlotType, eSlotType::Gun);
    EXPECT_EQ(slots[2]->Attachment(), "gun_smg");
    EXPECT_TRUE(CHAR_SLOT_INFO::Get("slot_none").empty());
}

TEST(LookTablesTest, CharacterLookSkeletonAndHelmet) {
    // The character row has 45 cells with only cell 0 filled, which is enough for GetSub to reach
    // the sub row that is also keyed 1.
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<CharInfoTable>(Row(45, {{0, "1"}})),
        data_test::TableFromRows<CharSubInfoTable>("1|EnemyChar|anim_leo|Char/Leo/|slot_leo|spine_leo|leo|leo_head|Sword"),
        data_test::TableFromRows<SpineInfoTable>(
            "spine_leo|Leo_SkeletonData|SC_Leo|1.2|(0, 0.1, 0)|0.5|(0, 0, 0)|bone_aim|gun_1|(0.3, 0.1, 0)|gun_2|(0, 0, 0)"),
        data_test::TableFromRows<SkinInfoTable>(Lines({"leo|helmet_leo", "leo_bare|"}))));
    const CharSubInfo* sub = CHAR_INFO::GetSub(CHAR_INFO::Get("1"));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->SubWeaponType, eSubWeaponType::Sword);
    // The sub row's spine_leo cell is the key into the skeleton table, so a look is resolved in
    // steps: character, sub row, skeleton.
    const SpineInfo* spine = SPINE_INFO::Get(sub->SpineID());
    ASSERT_NE(spine, nullptr);
    // The x comes from (0.3, 0.1, 0), the cell after gun_1; gun_2's vector is all zero, so mixing
    // up the two would fail.
    EXPECT_FLOAT_EQ(spine->BoneGunPos1.x, 0.3f);
    EXPECT_EQ(SPINE_INFO::Get("spine_orc"), nullptr);
    EXPECT_EQ(CHAR_SUB_INFO::Get("2"), nullptr);

    EXPECT_EQ(SKIN_INFO::GetHelmet("leo"), std::optional<std::string>("helmet_leo"));
    // An empty helmet cell, a skin with no row and an empty id give the same nullopt, so a caller
    // can't tell them apart.
    EXPECT_EQ(SKIN_INFO::GetHelmet("leo_bare"), std::nullopt);
    EXPECT_EQ(SKIN_INFO::GetHelmet("leo_gold"), std::nullopt);
    EXPECT_EQ(SKIN_INFO::GetHelmet(""), std::nullopt);
}

}  // namespace
