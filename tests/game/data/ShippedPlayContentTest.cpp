// The content a run plays with, walked as the game walks it: the stage sequence of
// difficulty "1", the waves and their monsters, the maps of the stages, and the looks of
// every character and monster.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "DataTestSupport.h"
#include "core/EnumUtil.h"
#include "data/ABILITY_INFO.h"
#include "data/CHAR_ANIM_INFO.h"
#include "data/CHAR_INFO.h"
#include "data/CHAR_LV_INFO.h"
#include "data/CHAR_SLOT_INFO.h"
#include "data/CHAR_SUB_INFO.h"
#include "data/DIFFICULTYSTAGE_INFO.h"
#include "data/DataManager.h"
#include "data/DataParserError.h"
#include "data/MAP_INFO.h"
#include "data/MAP_ITEM_INFO.h"
#include "data/MAP_ITEM_PRESET_INFO.h"
#include "data/MAP_ITEM_SUB_INFO.h"
#include "data/MAP_KEY_INFO.h"
#include "data/MAP_PRESET_INFO.h"
#include "data/MONSTER_INFO.h"
#include "data/MONSTER_LV_INFO.h"
#include "data/RANDMOB_INFO.h"
#include "data/SKILL_INFO.h"
#include "data/SKIN_INFO.h"
#include "data/SPINE_INFO.h"
#include "data/STAGE_INFO.h"
#include "data/STAGE_KEY_INFO.h"
#include "data/records/ItemInfo.h"
#include "data/records/TextData.h"

namespace {

// Walks the references between the play tables and expects every link it follows to end in a row.
// The helpers turn a wave row into its used slots, a slot ID into the monsters it can produce, and
// a stage into its ordered waves, while a shared look check covers characters and monsters alike.
// The first test imitates a run by carrying the chosen stage and its level from step to step; the
// others go through whole tables or enums. The helpers return pointers into table rows, so the
// tables must stay loaded while those are in use.
class ShippedPlayContentTest : public ::testing::Test {
protected:
    data_test::ShippedTables shipped;

    static bool HasText(const std::string& key) { return DataManager::Find<TextDataTable>()->Valid(key); }

    // The monsters a wave slot may spawn: the monster itself, or every candidate of a group.
    static std::vector<std::string> Spawnable(const std::string& id) {
        // A monster row wins over a group with the same ID, so the group table is asked only when
        // no monster matches.
        if (MONSTER_INFO::Get(id) != nullptr) {
            return {id};
        }
        // An ID that is neither a monster nor a group leaves this list empty. Callers must treat
        // an empty result as an unknown ID.
        std::vector<std::string> members;
        if (const RandMobInfo* group = RANDMOB_INFO::Get(id)) {
            for (const std::string& member :
                 {group->Monster1ID(), group->Monster2ID(), group->Monster3ID(), group->Monster4ID(),
                  group->Monster5ID(), group->Monster6ID(), group->Monster7ID(), group->Monster8ID(),
                  group->Monster9ID(), group->Monster10ID()}) {
                // A group need not fill its ten columns. One with three names and seven empty
                // columns yields three members, in column order.
                if (!member.empty()) {
                    members.push_back(member);
                }
            }
        }
        return members;
    }

    struct Slot {
        std::string id;
        int level;
    };
    // Only the first SpawnNum of the ten columns count, whatever the later ones hold: a SpawnNum
    // of 3 gives slots 1 to 3. The clamp keeps the end iterator inside the list, so -2 gives no
    // slots and 12 gives ten.
    static std::vector<Slot> Slots(const StageInfo& wave) {
        const std::vector<Slot> all = {
            {wave.Monster1ID(), wave.Monster1LV()}, {wave.Monster2ID(), wave.Monster2LV()},
            {wave.Monster3ID(), wave.Monster3LV()}, {wave.Monster4ID(), wave.Monster4LV()},
            {wave.Monster5ID(), wave.Monster5LV()}, {wave.Monster6ID(), wave.Monster6LV()},
            {wave.Monster7ID(), wave.Monster7LV()}, {wave.Monster8ID(), wave.Monster8LV()},
            {wave.Monster9ID(), wave.Monster9LV()}, {wave.Monster10ID(), wave.Monster10LV()}};
        std::vector<Slot> used(all.begin(), all.begin() + std::clamp(wave.SpawnNum(), 0, 10));
        return used;
    }

    // The waves of a stage by wave number.
    static std::map<int, const StageInfo*> Waves(const std::string& stage) {
        // The ordered map lets callers take the first wave from begin() and the last from
        // rbegin(). If two rows share a SpawnOrder the later one replaces the earlier, so size()
        // counts distinct wave numbers and not rows.
        std::map<int, const StageInfo*> waves;
        for (const StageInfo& row : STAGE_INFO::Table()->DataList()) {
            if (row.StageID() == stage) {
                waves[row.SpawnOrder()] = &row;
            }
        }
        return waves;
    }

    // The fatal assertion leaves only this helper, not the calling test, so a caller's loop goes
    // on to its next ID. The trace puts the ID on each failure below, which is why those lines
    // carry no message of their own.
    static void ExpectLook(const std::string& id) {
        SCOPED_TRACE("look of " + id);
        const CharSubInfo* sub = CHAR_SUB_INFO::Get(id);
        ASSERT_NE(sub, nullptr);
        EXPECT_NE(SPINE_INFO::Get(sub->SpineID()), nullptr);
        EXPECT_FALSE(CHAR_ANIM_INFO::Get(sub->AnimationID()).empty());
        // A slot ID is optional, but one that is given must lead to at least one slot row.
        EXPECT_TRUE(sub->SlotID().empty() || !CHAR_SLOT_INFO::Get(sub->SlotID()).empty());
    }
};

TEST_F(ShippedPlayContentTest, EveryStepOfTheFirstDifficultyLeadsOnFromTheOneBefore) {
    // A failed table load would show up below as many unrelated failures, so it stops the test
    // here.
    ASSERT_FALSE(DataParserError::Value);
    // Keyed by SpawnOrder, so the steps are walked in play order however the rows are sorted in
    // the table.
    std::map<int, const DifficultyStageInfo*> steps;
    for (const DifficultyStageInfo& row : DIFFICULTYSTAGE_INFO::Table()->DataList()) {
        if (row.DifficultyID() == "1") {
            steps[row.SpawnOrder()] = &row;
        }
    }
    ASSERT_GE(steps.size(), 8u);
    // Follows a first run, which has played the difficulty 0 times, and a run that has
    // played it often enough for every candidate.
    for (const int plays : {0, 100}) {
        SCOPED_TRACE(plays);
        // Both values start afresh for each play count, since the two walks are separate runs. An
        // empty previous means that no stage has been played yet.
        std::string previous;
        int lastLevel = 0;
        for (const auto& [order, step] : steps) {
            SCOPED_TRACE(order);
            const struct {
                std::string id;
                int minPlay;
                int maxPlay;
                std::string before;
            } candidates[] = {{step->Stage1ID(), step->Stage1MInPlay(), step->Stage1MaxPlay(), step->Stage1PreviousID()},
                              {step->Stage2ID(), step->Stage2MInPlay(), step->Stage2MaxPlay(), step->Stage2PreviousID()},
                              {step->Stage3ID(), step->Stage3MInPlay(), step->Stage3MaxPlay(), step->Stage3PreviousID()}};
            std::string chosen;
            // There is no break, so the last candidate that fits wins: if the first and third both
            // qualify, the third is chosen. Changing this order would change the path that is
            // walked.
            for (const auto& c : candidates) {
                // A predecessor that is empty or is not a known stage key sets no condition. A
                // valid one must equal the stage chosen in the step before.
                const bool followsOn = c.before.empty() || !STAGE_KEY_INFO::Valid(c.before) || c.before == previous;
                // The play range includes its minimum and excludes its maximum: with 0 and 1 a
                // first run at 0 plays fits, but a run with 1 play does not.
                if (STAGE_KEY_INFO::Valid(c.id) && c.minPlay <= plays && plays < c.maxPlay && followsOn) {
                    chosen = c.id;
                }
            }
            // Fatal, because the wave checks and all later steps depend on the stage chosen here.
            ASSERT_FALSE(chosen.empty()) << "no stage a run can take after " << previous;

            const std::map<int, const StageInfo*> waves = Waves(chosen);
            ASSERT_FALSE(waves.empty()) << chosen;
            EXPECT_EQ(waves.begin()->first, 1);
            // The keys are distinct and should start at 1, so the highest equals the count only
            // without a gap. Waves 1, 2, 3 give 3 and 3, while 1, 2, 4 give 4 against a count of
            // 3.
            EXPECT_EQ(waves.rbegin()->first, static_cast<int>(waves.size())) << "no gap in the wave numbers";
            bool endsWithBossOrElite = false;
            // Slot IDs are looked up directly as monsters here, without expanding groups. A group
            // ID finds no monster and so does not count as a boss or elite.
            for (const Slot& slot : Slots(*waves.rbegin()->second)) {
                const MonsterInfo* monster = MONSTER_INFO::Get(slot.id);
                endsWithBossOrElite |= monster != nullptr && (monster->MonsterType == eMonsterType::Boss ||
                                                              monster->MonsterType == eMonsterType::Elite);
            }
            EXPECT_TRUE(endsWithBossOrElite) << chosen;
            // The first slot of the first wave stands for the level of the whole stage. An equal
            // level passes; only a drop from the stage before fails.
            const int level = Slots(*waves.begin()->second).front().level;
            EXPECT_GE(level, lastLevel) << "monsters never get weaker from one stage to the next";
            lastLevel = level;
            previous = chosen;
        }
    }
}

TEST_F(ShippedPlayContentTest, EveryWaveSpawnsMonstersWithALookAndALevelRow) {
    ASSERT_GT(STAGE_INFO::Total(), 0);
    for (const StageInfo& wave : STAGE_INFO::Table()->DataList()) {
        SCOPED_TRACE(wave.StageID() + " wave " + std::to_string(wave.SpawnOrder()));
        EXPECT_TRUE(STAGE_KEY_INFO::Valid(wave.StageID()));
        const std::vector<Slot> slots = Slots(wave);
        // A wave whose SpawnNum is 0 or less has no slots and fails here, instead of slipping
        // through the loop below unchecked.
        ASSERT_FALSE(slots.empty());
        for (const Slot& slot : slots) {
            // With a group, each candidate is checked at the level of the slot, because any of
            // them may be the one that appears.
            const std::vector<std::string> monsters = Spawnable(slot.id);
            ASSERT_FALSE(monsters.empty()) << slot.id;
            for (const std::string& id : monsters) {
                const MonsterInfo* monster = MONSTER_INFO::Get(id);
                ASSERT_NE(monster, nullptr) << id;
                // Level rows are found by monster type and level, not by monster ID, so a new type
                // or a higher slot level needs its own row.
                EXPECT_NE(MONSTER_LV_INFO::Get(monster->MonsterType, slot.level), nullptr) << id;
                ExpectLook(id);
            }
        }
    }
}

TEST_F(ShippedPlayContentTest, EveryStageHasItsMapStylePresetsAndItems) {
    ASSERT_GT(STAGE_KEY_INFO::Total(), 0);
    for (const StageKeyInfo& stage : STAGE_KEY_INFO::Table()->DataList()) {
        SCOPED_TRACE(stage.StageID());
        EXPECT_TRUE(HasText(stage.StageName()));
        // The map ID is optional, and value_or lets the lookup run without reading an empty
        // optional. The assertion below then guards the uses of map.
        const MapInfo* map = MAP_INFO::Get(STAGE_KEY_INFO::GetMapID(stage.StageID()).value_or(""));
        ASSERT_NE(map, nullptr);
        EXPECT_TRUE(MAP_KEY_INFO::GetFrame(map->MapPresetKey()).has_value());
        // The map's preset key leads both to one frame and to a list of presets. The list must not
        // be empty, or the loop below would check nothing for this stage.
        const std::vector<const MapPresetInfo*> presets = MAP_PRESET_INFO::GetList(map->MapPresetKey());
        ASSERT_FALSE(presets.empty());
        for (const MapPresetInfo* preset : presets) {
            // A preset without placements passes, as the loop body simply does not run for it.
            for (const MapItemPresetInfo* placement : MAP_ITEM_PRESET_INFO::Get(preset->Id())) {
                for (const std::string& item : placement->ItemIds) {
                    EXPECT_NE(MAP_ITEM_INFO::Get(item), nullptr) << preset->Id() << " " << item;
                    // burning ground hurts at a steady pace, slowing ground slows
                    const MapItemSubInfo* effect = MAP_ITEM_SUB_INFO::Get(item);
                    // Only these two placement types need an effect row, so items of other types
                    // may go without one. The assertions in both branches come before the
                    // dereference, as effect can be null.
                    if (placement->MapPresetType == eMapPresetType::GroundDot) {
                        ASSERT_NE(effect, nullptr) << preset->Id() << " " << item;
                        EXPECT_GT(effect->Tick, 0.0f) << item;
                        EXPECT_GT(effect->Damage(), 0) << item;
                    } else if (placement->MapPresetType == eMapPresetType::GroundSlow) {
                        ASSERT_NE(effect, nullptr) << preset->Id() << " " << item;
                        EXPECT_GT(effect->SlowRate, 0.0f) << item;
                    }
                }
            }
        }
    }
}

TEST_F(ShippedPlayContentTest, EveryCharacterHasItsLookSkinSkillAndTexts) {
    const std::vector<std::string> ids = CHAR_INFO::GetAllCharIDs();
    // Vector equality compares order as well as content, so adding, removing or reordering a
    // character means changing this list too.
    ASSERT_EQ(ids, (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "7"})) << "one per challenge scope";
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        const CharInfo* character = CHAR_INFO::Get(id);
        ExpectLook(id);
        // The skin hangs on the character's sub row, the same table that ExpectLook starts from.
        EXPECT_TRUE(SKIN_INFO::Get(CHAR_INFO::GetSub(character)->Skin()) != nullptr);
        const SkillInfo* skill = SKILL_INFO::Get(character->SkillID());
        ASSERT_NE(skill, nullptr);
        EXPECT_TRUE(HasText(skill->SkillName()));
        EXPECT_TRUE(HasText(character->Name()));
        EXPECT_TRUE(HasText(character->Description()));
    }
    EXPECT_FALSE(CHAR_INFO::Get("1")->IsLock) << "the first character is playable in a new profile";
    // The item table is checked from its own side: an item of type Skin names its skin row through
    // Resource, while items of other types are passed over.
    for (const ItemInfo& item : DataManager::Find<ItemInfoTable>()->DataList()) {
        if (item.ItemType == eItemType::Skin) {
            EXPECT_NE(SKIN_INFO::Get(item.Resource()), nullptr) << "skin item " << item.ItemID();
        }
    }
    // ExpectLook puts the monster ID in its own trace, so only the name check has to add it.
    for (const MonsterInfo& monster : MONSTER_INFO::Table()->DataList()) {
        ExpectLook(monster.MonsterID());
        EXPECT_TRUE(HasText(monster.Name())) << monster.MonsterID();
    }
}

TEST_F(ShippedPlayContentTest, EveryBehaviourOptionAndLevelHasItsRow) {
    // This local set hides the fixture member of the same name. The member still exists and keeps
    // its role for the whole test.
    std::set<eMonsterAI> shipped;
    for (const MonsterInfo& monster : MONSTER_INFO::Table()->DataList()) {
        shipped.insert(monster.MonterAI);
    }
    // Goes from the enum to the table, so a behaviour added to the enum fails until some monster
    // row uses it or its name joins the exceptions below.
    for (const auto& entry : EnumEntries<eMonsterAI>()) {
        const std::string name(entry.name);
        if (name == "None" || name == "AI_Example" || name == "Radio") {
            continue;  // no behaviour, a developer's sample, and a value with no class
        }
        EXPECT_TRUE(shipped.count(static_cast<eMonsterAI>(entry.value))) << name;
    }
    for (const auto& entry : EnumEntries<eOptionType>()) {
        const auto type = static_cast<eOptionType>(entry.value);
        if (type == eOptionType::None) {
            continue;
        }
        SCOPED_TRACE(std::string(entry.name));
        // Fatal, because the next line dereferences the same lookup.
        ASSERT_NE(ABILITY_INFO::Get(type), nullptr);
        EXPECT_TRUE(HasText(ABILITY_INFO::Get(type)->Name()));
        EXPECT_TRUE(ABILITY_INFO::GetIcon(type).has_value());
    }
    // The level asked for lies far above the table, and the row that comes back with the flag set
    // is taken as the highest level.
    const int top = CHAR_LV_INFO::Get(1000000, true)->CharLv();
    EXPECT_EQ(top, CHAR_LV_INFO::Total()) << "levels 1 to the highest, none missing";
    // The count alone cannot prove that no level is missing: rows for 1, 2, 2 and 4 have a total
    // of 4 and a top of 4. Asking for each level with the flag off finds the missing 3.
    for (int lv = 1; lv <= top; ++lv) {
        EXPECT_NE(CHAR_LV_INFO::Get(lv, false), nullptr) << lv;
    }
}

}  // namespace
