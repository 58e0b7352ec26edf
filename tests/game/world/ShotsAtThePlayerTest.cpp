// A monster's shot at the player character through the real contacts: it is refused while the
// player's barrier is up (the shot flies on) and taken once the barrier is down.

#include <gtest/gtest.h>

#include "../characters/MainCharTestSupport.h"
#include "core/GameCtrl.h"
#include "core/Pool_World.h"
#include "data/FIRE_INFO.h"
#include "data/WEAPON_INFO.h"
#include "engine/runtime/Headless.h"
#include "world/Bullet.h"
#include "world/PoolTemplates.h"
#include "world/ShotHooks.h"
#include "world/ShotTemplates.h"

namespace {

using engine::Vector3;

class ShotsAtThePlayerTest : public main_char_test::MainCharFixture {
protected:
    void SetUp() override {
        MainCharFixture::SetUp();
        GameCtrl::Reset();
        RegisterShotTemplates();
        RegisterPoolTemplates({}, {});
        ASSERT_NE(Pool_World::Inst(), nullptr);
        ShotHooks::Reset();
        Projectile::ClearArea();
    }
    void TearDown() override {
        ShotHooks::Reset();
        MainCharFixture::TearDown();
    }
};

TEST_F(ShotsAtThePlayerTest, ABarrierTurnsAMonstersShotAwayUntilItIsDown) {
    MainChar* player = MakePlayer();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->Comp_BulletCollider);
    player->gameObject()->SetActive(true);
    player->SetPos({0, 0, 0});
    // a monster of no stat block: side 0
    BaseChar* monster = engine::GameObject::Create("monster")->AddComponent<BaseChar>();
    monster->SetPos({-20, 0, 0});
    const FireInfo* row = FIRE_INFO::Get("FM10003").front();  // a monster's bullet
    const WeaponInfo* weapon = WEAPON_INFO::Get("M10003");
    ASSERT_NE(row, nullptr);
    const int hp = player->HP;

    player->EnabledBarrier = true;
    Bullet* blocked = Bullet::Create(monster, player->Center() - Vector3(1.5f, 0, 0), {1, 0, 0}, 10, 0, weapon, row, nullptr);
    ASSERT_NE(blocked, nullptr);
    blocked->Play(true);
    engine::Headless::StepFrames(20);
    EXPECT_EQ(player->HP, hp) << "behind the barrier";
    EXPECT_FALSE(blocked->Removed) << "the shot flies on";
    blocked->Remove();

    player->EnabledBarrier = false;
    Bullet* taken = Bullet::Create(monster, player->Center() - Vector3(1.5f, 0, 0), {1, 0, 0}, 10, 0, weapon, row, nullptr);
    taken->Play(true);
    engine::Headless::StepFrames(20);
    EXPECT_LT(player->HP, hp);
    EXPECT_TRUE(taken->Removed);
}

}  // namespace
