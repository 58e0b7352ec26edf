#pragma once
// A stage for enemies on the test rig: the registry with a player to find, the object manager
// that runs attack steps, a weapon "W1" (magazine 3, 0.2 s a shot) and a seeded generator. The
// enemy's hooks are counted.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/CharManager.h"
#include "characters/EnemyChar.h"
#include "core/Pool_World.h"
#include "data/records/BuffInfo.h"
#include "data/records/FireInfo.h"
#include "data/records/MonsterInfo.h"
#include "data/records/WeaponInfo.h"
#include "engine/base/Random.h"
#include "engine/object/GameObject.h"
#include "engine/render/SortingGroup.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Time.h"
#include "game/characters/CharTestSupport.h"
#include "game/data/DataTestSupport.h"
#include "world/ObjectManager.h"
#include "world/PoolTemplates.h"

namespace enemy_test {

using engine::Vector3;
using data_test::Row;

inline constexpr float kFrame = 1.0f / 30.0f;

// an enemy with the behaviour under test; a search radius of 5 without a row
template <typename Behaviour>
class Testee : public Behaviour {
public:
    float searchRadius = 5.0f;
    bool idleMove = true;
    float SearchRadius() const override { return this->MonsterData() ? Behaviour::SearchRadius() : searchRadius; }
    bool UseIdleMove() const override { return idleMove; }
};

// the hook itself, counted, for the loop's own tests
class Planner : public EnemyChar {
public:
    std::function<void(Planner&, float)> plan;
    int calls = 0;
    int resets = 0;
    void UpdateBattle(float targetLen, const Vector3& targetPos, const Vector3& targetDir) override {
        (void)targetPos;
        (void)targetDir;
        ++calls;
        if (plan) plan(*this, targetLen);
    }
    void ResetBehaviour() override { ++resets; }
};

class EnemyFixture : public char_test::CharFixture {
protected:
    void SetUp() override {
        CharFixture::SetUp();
        EnemyChar::ResetHooks();
        CharManager::ResetHooks();
        engine::Random::InitState(35);
        tables = std::make_unique<data_test::ScopedTables>(data_test::Tables(
            data_test::TableFromRows<WeaponInfoTable>(Row(42, {{0, "W1"}, {1, "AR"}, {15, "0.2"}, {21, "3"}, {28, "F1"}}) +
                                                      "\n" + Row(42, {{0, "W2"}, {1, "AR"}, {15, "0.5"}, {21, "2"}, {28, "F1"}})),
            data_test::TableFromRows<FireInfoTable>(Row(12, {{0, "1"}, {1, "F1"}, {2, "1"}, {4, "Center"}})),
            data_test::TableFromRows<BuffInfoTable>(Row(6, {{0, "BUFF_E"}, {2, "True"}, {3, "icon_e"}, {4, "FX_E"}})),
            data_test::TableFromRows<MonsterInfoTable>(
                Row(80, {{0, "e1"}, {1, "Elite"}, {3, "txt_e"}, {5, "Idle"}, {9, "1"}, {12, "BUFF_E"}, {23, "100"}}))));
        RegisterPoolTemplates({}, {});
        ASSERT_NE(Pool_World::Inst(), nullptr);
        ObjectManager::RegisterTemplate();
        ASSERT_NE(ObjectManager::Inst(), nullptr);
        CharManager::RegisterTemplate();
        ASSERT_NE(CharManager::Inst(), nullptr);
        BaseChar::SetMoveRect(engine::Rect(-50, -50, 100, 100));
        auto& hooks = EnemyChar::GetHooks();
        hooks.ChatAdd = [this](std::string_view kind, std::string_view value) {
            chat.push_back(std::string(kind) + ":" + std::string(value));
        };
        hooks.Drop = [this](const Vector3&, const MonsterInfo&, const MonsterLvInfo*, int) { ++drops; };
        hooks.DespawnMob = [this](std::int64_t) { ++despawns; };
    }
    void TearDown() override {
        EnemyChar::ResetHooks();
        CharManager::ResetHooks();
        tables.reset();
        CharFixture::TearDown();
    }

    // the player, found by the registry, at pos
    char_test::TestChar* AddPlayer(const Vector3& pos) {
        player = Make<char_test::TestChar>("player", 1000);
        player->Trans->SetPosition(pos);
        CharManager::Inst()->SetMain(player);
        return player;
    }

    // an enemy on the test rig with a stat block at pos, its weapon "W1" and the rig's clips
    template <typename T>
    static T* MakeEnemy(const Vector3& pos, float mobility = 3.0f, const std::string& name = "enemy") {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->AddComponent<engine::SortingGroup>();
        T* c = go->template AddComponent<T>();
        CharStatData stat;
        stat.ID = name;
        stat.Health = 100;
        stat.Radius = 0.4f;
        stat.Height = 1.2f;
        stat.Mobility = mobility;
        stat.Exp = 7;
        c->SetCharStatData(stat);
        c->SetByTool(char_test::Rig());
        c->InitChar();
        struct Role {
            eAnimClipType type;
            const char* clip;
        };
        for (const Role& role : {Role{eAnimClipType::Idle, "idle"}, Role{eAnimClipType::Run, "run"},
                                 Role{eAnimClipType::Atk, "atk"}, Role{eAnimClipType::Atk_1, "atk_long"},
                                 Role{eAnimClipType::Atk_2, "atk_long"}, Role{eAnimClipType::Action_1, "atk_long"},
                                 Role{eAnimClipType::Reload, "atk_short"}, Role{eAnimClipType::Throw, "atk_short"},
                                 Role{eAnimClipType::Die01, "die"}}) {
            c->AddAnimClip(role.type, role.clip);
        }
        c->SetWeapon("W1", true);
        c->Trans->SetPosition(pos);
        c->SpawnPos = pos;
        c->ResetChar();
        return c;
    }

    // straight into battle with the player, no idle order pending
    void Engage(EnemyChar* e) const {
        e->SetTarget(player);
        e->CurState = EnemyChar::eState::Battle;
    }

    static void Frames(int count) { engine::Headless::StepFrames(count, kFrame); }
    // frames until the test holds, at most limit; gives whether it came
    template <typename Test>
    static bool Until(Test test, int limit = 600) {
        for (int i = 0; i < limit; ++i) {
            if (test()) return true;
            Frames(1);
        }
        return test();
    }

    std::unique_ptr<data_test::ScopedTables> tables;
    char_test::TestChar* player = nullptr;
    std::vector<std::string> chat;
    int drops = 0;
    int despawns = 0;
};

}  // namespace enemy_test
