// Making monsters from their rows: the character class of the look row picks a class
// builder or, for behaviour-driven characters, the builder of the row's behaviour.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/records/CharSubInfo.h"
#include "data/records/MonsterInfo.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "game/data/DataTestSupport.h"
#include "support/RuntimeFixture.h"
#include "world/BaseObject.h"
#include "world/GameUtil.h"
#include "world/MobBuilders.h"

namespace {

using data_test::Lines;
using data_test::Row;

class Mob final : public BaseObject {};

struct Made {
    std::string builder, id;
    int level = 0;
    engine::Vector3 pos;
    bool isUpdate = false;
};

class CreateMobTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        engine::Log::ResetOnce();
        for (const char* name : {"ObjectChar", "BoxChar"}) MobBuilders::RegisterClass(name, Recorder(name));
        for (const char* name : {"Battle_E_Goblin", "AI_Example"}) MobBuilders::RegisterBehaviour(name, Recorder(name));
        MobBuilders::RegisterBehaviour("Battle_E_Gunner", [](const MonsterInfo&, int, const engine::Vector3&, bool) {
            return static_cast<BaseObject*>(nullptr);  // a registry that refuses
        });
    }
    void TearDown() override {
        MobBuilders::Clear();
        RuntimeFixture::TearDown();
    }

    MobBuilders::Builder Recorder(std::string name) {
        return [this, name](const MonsterInfo& row, int level, const engine::Vector3& pos, bool isUpdate) -> BaseObject* {
            made.push_back({name, row.MonsterID(), level, pos, isUpdate});
            return engine::GameObject::Create(name)->AddComponent<Mob>();
        };
    }

    static std::string Monster(const std::string& id, const std::string& ai) {
        return Row(80, {{0, id}, {1, "Nomal"}, {3, "txt_" + id}, {5, ai}, {23, "100"}});
    }
    static std::string Look(const std::string& id, const std::string& charClass) {
        return Row(9, {{0, id}, {1, charClass}});
    }

    std::vector<Made> made;
};

TEST_F(CreateMobTest, TheLookRowsClassPicksTheBuilder) {
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<MonsterInfoTable>(Lines({
            Monster("orc", "Battle_E_Goblin"), Monster("pet", "AI_Example"), Monster("wall", "AI_Example"),
            Monster("box", "Battle_E_Goblin"), Monster("rock", "None"), Monster("ghost", "Battle_E_Goblin"),
            Monster("odd", "Battle_E_Goblin"), Monster("gunner", "Battle_E_Gunner"), Monster("bat", "Battle_E_Bazooka"),
        })),
        data_test::TableFromRows<CharSubInfoTable>(Lines({
            Look("orc", "EnemyChar"), Look("pet", "PetChar"), Look("wall", "BarrierChar"), Look("box", "BoxChar"),
            Look("rock", "ObjectChar"), Look("odd", "Dragon"), Look("gunner", "EnemyChar"), Look("bat", "EnemyChar"),
        }))));
    struct Case {
        const char* id;
        const char* builder;  // nullptr: none made
    };
    const Case cases[] = {
        {"orc", "Battle_E_Goblin"}, {"pet", "AI_Example"}, {"wall", "AI_Example"}, {"box", "BoxChar"},
        {"rock", "ObjectChar"},     {"ghost", nullptr},    {"odd", nullptr},       {"gunner", nullptr},
        {"bat", nullptr},           {"missing", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        made.clear();
        BaseObject* mob = GameUtil::CreateMob(c.id, 7, {1, 2, 0}, true);
        EXPECT_EQ(mob != nullptr, c.builder != nullptr);
        if (c.builder == nullptr) continue;
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0].builder, c.builder);
        EXPECT_EQ(made[0].id, c.id);
        EXPECT_EQ(made[0].level, 7);
        EXPECT_EQ(made[0].pos, engine::Vector3(1, 2, 0));
        EXPECT_TRUE(made[0].isUpdate);
    }
    made.clear();
    GameUtil::CreateMob("pet", 1, {}, false);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_FALSE(made[0].isUpdate) << "whether the behaviour runs is the caller's";
}

TEST_F(CreateMobTest, ABehaviourWithoutABuilderIsLoggedOnce) {
    data_test::ScopedTables tables(data_test::Tables(
        data_test::TableFromRows<MonsterInfoTable>(Lines({Monster("bat", "Battle_E_Bazooka")})),
        data_test::TableFromRows<CharSubInfoTable>(Lines({Look("bat", "EnemyChar")}))));
    engine::LogCapture log;
    EXPECT_EQ(GameUtil::CreateMob("bat", 1, {}, true), nullptr);
    EXPECT_EQ(GameUtil::CreateMob("bat", 1, {}, true), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains("Battle_E_Bazooka"));
}

}  // namespace
