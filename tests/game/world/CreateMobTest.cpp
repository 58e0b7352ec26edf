// Making monsters from their rows: the look row's character class picks the registry's
// creation (the behaviour's template for behaviour-driven characters, the class's template for
// objects and boxes), and the character is set up once, by its class's set-up or the common one.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/CharManager.h"
#include "core/Pool_World.h"
#include "data/records/CharSubInfo.h"
#include "data/records/MonsterInfo.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Resources.h"
#include "game/characters/CharTestSupport.h"
#include "game/data/DataTestSupport.h"
#include "world/GameUtil.h"
#include "world/MobBuilders.h"
#include "world/PoolTemplates.h"

namespace {

using data_test::Lines;
using data_test::Row;

struct SetUpCall {
    std::string by, id;
    int level = 0;
};

class CreateMobTest : public char_test::CharFixture {
protected:
    void SetUp() override {
        CharFixture::SetUp();
        // Errors logged once are remembered across tests, so the memory is emptied here for the
        // count in the last test to hold.
        engine::Log::ResetOnce();
        // No template is registered for Battle_E_Bazooka, which is what makes the "bat" case fail.
        for (const char* name : {"Monster_Battle_E_Goblin", "Monster_AI_Example", "ObjectChar", "BoxChar"}) {
            engine::Resources::RegisterTemplate(name, [](engine::GameObject& root) {
                root.AddComponent<engine::SortingGroup>();
                root.AddComponent<char_test::TestChar>();
            });
        }
        RegisterPoolTemplates({}, {});
        ASSERT_NE(Pool_World::Inst(), nullptr);
        CharManager::RegisterTemplate();
        ASSERT_NE(CharManager::Inst(), nullptr);
        // Classes without a recorder here, such as PetChar, get the common set-up and leave no
        // entry in the list.
        for (const char* name : {"EnemyChar", "BoxChar"}) MobBuilders::RegisterClass(name, Recorder(name));
        MobBuilders::RegisterBehaviour("Battle_E_Goblin", Recorder("Battle_E_Goblin"));
    }
    void TearDown() override {
        // The recorders hold a pointer to this fixture, so they must be gone before it is.
        MobBuilders::Clear();
        CharFixture::TearDown();
    }

    MobBuilders::SetUp Recorder(std::string name) {
        return [this, name](BaseChar& c, const MonsterInfo& row, int level) {
            calls.push_back({name, row.MonsterID(), level});
            // A class's set-up replaces the common one and so has to fill the character from its
            // row itself. The behaviour's set-up runs after it on the same character, and filling
            // again there would set the character up twice.
            if (name != "Battle_E_Goblin") MobBuilders::SetUpFromRow(c, row, level);
        };
    }

    static std::string Monster(const std::string& id, const std::string& ai) {
        // Column 5 is the behaviour and column 23 the health: its "100" is the HP of 100 checked
        // later.
        return Row(80, {{0, id}, {1, "Nomal"}, {3, "txt_" + id}, {5, ai}, {23, "100"}});
    }
    static std::string Look(const std::string& id, const std::string& charClass) {
        return Row(9, {{0, id}, {1, charClass}});
    }

    std::vector<SetUpCall> calls;
};

TEST_F(CreateMobTest, TheLookRowsClassPicksTheCreationAndTheSetUpRunsOnce) {
    // "ghost" has a monster row but is left out of the look rows on purpose. "rock" has the
    // behaviour "None", for which no template is registered, so it can only come from its class's
    // template.
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<MonsterInfoTable>(Lines({
            Monster("orc", "Battle_E_Goblin"), Monster("pet", "AI_Example"), Monster("wall", "AI_Example"),
            Monster("box", "Battle_E_Goblin"), Monster("rock", "None"), Monster("ghost", "Battle_E_Goblin"),
            Monster("odd", "Battle_E_Goblin"), Monster("bat", "Battle_E_Bazooka"),
        })),
        data_test::TableFromRows<CharSubInfoTable>(Lines({
            Look("orc", "EnemyChar"), Look("pet", "PetChar"), Look("wall", "BarrierChar"), Look("box", "BoxChar"),
            Look("rock", "ObjectChar"), Look("odd", "Dragon"), Look("bat", "EnemyChar"),
        }))));
    struct Case {
        const char* id;
        bool made;
        std::vector<std::string> setUps;  // the registered set-ups that ran, in order
    };
    const Case cases[] = {
        {"orc", true, {"EnemyChar", "Battle_E_Goblin"}},  // class, then behaviour
        {"pet", true, {}},                                // the common set-up
        {"wall", true, {}},
        {"box", true, {"BoxChar", "Battle_E_Goblin"}},
        {"rock", true, {}},
        {"ghost", false, {}},    // no look row
        {"odd", false, {}},      // no such class
        {"bat", false, {}},      // no template for its behaviour
        {"missing", false, {}},  // no monster row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        calls.clear();
        // Read before the creation, because a successful one takes this id.
        const std::int64_t nextId = CharManager::Inst()->PeekLastId();
        BaseChar* mob = GameUtil::CreateMob(c.id, 7, {1, 2, 0}, true);
        EXPECT_EQ(mob != nullptr, c.made);
        std::vector<std::string> ran;
        for (const SetUpCall& call : calls) {
            ran.push_back(call.by);
            EXPECT_EQ(call.id, c.id);
            EXPECT_EQ(call.level, 7);
        }
        // Compared before the null check below, so a failed creation is also shown to have run no
        // set-up.
        EXPECT_EQ(ran, c.setUps);
        if (!mob) continue;
        EXPECT_EQ(mob->Id, nextId) << "registered with the next id";
        EXPECT_EQ(CharManager::Inst()->Get(mob->Id), mob);
        EXPECT_EQ(mob->Trans->position(), engine::Vector3(1, 2, 0));
        EXPECT_EQ(mob->Level(), 7);
        ASSERT_NE(mob->CharStatData(), nullptr) << "set up from its row";
        EXPECT_EQ(mob->CharStatData()->ID, c.id);
        EXPECT_EQ(mob->HP, 100);
        EXPECT_TRUE(mob->IsUpdate);
    }
    BaseChar* still = GameUtil::CreateMob("pet", 1, {}, false);
    ASSERT_NE(still, nullptr);
    EXPECT_FALSE(still->IsUpdate) << "whether the behaviour runs is the caller's";
}

TEST_F(CreateMobTest, AnUnknownClassIsLoggedOnce) {
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<MonsterInfoTable>(Lines({Monster("odd", "Battle_E_Goblin")})),
        data_test::TableFromRows<CharSubInfoTable>(Lines({Look("odd", "Dragon")}))));
    engine::LogCapture log;
    EXPECT_EQ(GameUtil::CreateMob("odd", 1, {}, true), nullptr);
    // The second call fails in the same way but must add no second error.
    EXPECT_EQ(GameUtil::CreateMob("odd", 1, {}, true), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Dragon"));
}

}  // namespace
