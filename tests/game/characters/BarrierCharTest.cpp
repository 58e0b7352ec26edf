// The stronghold barrier (monster 50011) made from its rows, with the player character walking
// in and out of its trigger through the real contacts: protection within 0.8 of the dome's
// centre (not at 0.81, though still inside the trigger), none once the player walks out or the
// barrier goes with the player inside; its removal clears the monsters' bullets round it, and
// monster bullets fly through it without hurting it.

#include <gtest/gtest.h>

#include "characters/BarrierChar.h"
#include "characters/CharManager.h"
#include "characters/monsters/AllyBehaviours.h"
#include "data/FIRE_INFO.h"
#include "data/WEAPON_INFO.h"
#include "engine/runtime/Headless.h"
#include "game/characters/MainCharTestSupport.h"
#include "game/characters/StageRegistrySupport.h"
#include "world/Bullet.h"
#include "world/GameUtil.h"
#include "world/MobBuilders.h"
#include "world/ShotHooks.h"
#include "world/ShotTemplates.h"
#include "world/WorldMain.h"

namespace {

using engine::Vector3;

class BarrierCharTest : public main_char_test::MainCharFixture {
protected:
    void SetUp() override {
        MainCharFixture::SetUp();
        RegisterShotTemplates();
        stage_test::OpenStageRegistry();
        if (HasFatalFailure()) return;
        AllyBehaviours::Register();
        ShotHooks::Reset();
        Projectile::ClearArea();
        BaseChar::SetMoveRect(engine::Rect(-20, -20, 40, 40));
        player = MakePlayer();
        ASSERT_NE(player, nullptr);
        player->gameObject()->SetActive(true);
        player->SetPos({-6, 0, 0});
        barrier = dynamic_cast<BarrierChar*>(GameUtil::CreateMob("50011", 1, {0, 0, 0}, true));
        ASSERT_NE(barrier, nullptr);
        engine::Headless::StepFrames(1);
    }
    void TearDown() override {
        ShotHooks::Reset();
        EnemyChar::ResetHooks();
        CharManager::ResetHooks();
        WorldMain::ResetHooks();
        MobBuilders::Clear();
        MainCharFixture::TearDown();
    }

    // the player's centre at that distance right of the dome's centre, for a few physics
    // steps (the first of an overlap reports the enter, the later ones the stay)
    void StandAt(float distance) {
        const Vector3 centre = barrier->Center() + Vector3(distance, 0, 0);
        player->SetPos(centre - player->LocalCenter);
        engine::Headless::StepFrames(4);
    }
    // a monster's bullet from `from` flying along dir
    Bullet* MonsterShot(const Vector3& from, const Vector3& dir) {
        if (!monster) {
            monster = engine::GameObject::Create("monster")->AddComponent<BaseChar>();
            monster->SetPos({-15, 8, 0});
        }
        Bullet* shot = Bullet::Create(monster, from, dir, 10, 0, WEAPON_INFO::Get("M10003"),
                                      FIRE_INFO::Get("FM10003").front(), nullptr);
        EXPECT_NE(shot, nullptr);
        if (shot) shot->Play(true);
        return shot;
    }

    MainChar* player = nullptr;
    BarrierChar* barrier = nullptr;
    BaseChar* monster = nullptr;
};

TEST_F(BarrierCharTest, ItIsSetUpFromItsRowAsAnUntargetableDomeOnThePlayersSide) {
    EXPECT_EQ(barrier->TeamID(), 1);
    EXPECT_FALSE(barrier->IsTargetable());
    EXPECT_FALSE(barrier->IsEnemy());
    EXPECT_FALSE(barrier->Comp_BulletCollider) << "no projectile receiver";
    EXPECT_EQ(barrier->GetShadow(), nullptr);
    EXPECT_EQ(barrier->Anim, nullptr) << "no rig: the dome is its effect";
    ASSERT_NE(barrier->Effect(), nullptr);
    EXPECT_TRUE(barrier->Effect()->gameObject()->activeInHierarchy());
}

TEST_F(BarrierCharTest, ThePlayerIsProtectedWithinPointEightOfItsCentreAndNotBeyond) {
    struct Case {
        float distance;
        bool protectedThere;
    };
    for (const Case& c : {Case{0.0f, true}, Case{0.5f, true}, Case{0.8f, true}, Case{0.81f, false},
                          Case{1.1f, false}, Case{0.3f, true}}) {
        SCOPED_TRACE(c.distance);
        StandAt(c.distance);
        EXPECT_EQ(barrier->MainCharInst(), player) << "inside the trigger";
        EXPECT_EQ(player->EnabledBarrier, c.protectedThere);
    }
    StandAt(5.0f);
    EXPECT_EQ(barrier->MainCharInst(), nullptr) << "walked out";
    EXPECT_FALSE(player->EnabledBarrier);
}

TEST_F(BarrierCharTest, RemovingItWithThePlayerInsideEndsTheProtectionAtOnceAndClearsTheBulletsRoundIt) {
    StandAt(0.2f);
    ASSERT_TRUE(player->EnabledBarrier);
    // a monster's bullet flying through the dome, and one far off
    Bullet* near = MonsterShot(barrier->Center() + Vector3(-3.0f, 0.5f, 0), {1, 0, 0});
    Bullet* far = MonsterShot(barrier->Center() + Vector3(-3.0f, 6.0f, 0), {1, 0, 0});
    ASSERT_TRUE(near && far);
    for (int i = 0; i < 120 && near->Trans->position().x < barrier->Center().x - 0.3f; ++i) engine::Headless::StepFrames(1);
    ASSERT_FALSE(near->Removed);
    ASSERT_LT(Vector3::Distance(near->Trans->position(), barrier->Center()), 1.0f);

    barrier->Remove();
    EXPECT_FALSE(player->EnabledBarrier) << "at once";
    EXPECT_EQ(barrier->MainCharInst(), nullptr);
    EXPECT_TRUE(barrier->Removed);
    barrier->Remove();  // a second removal changes nothing
    engine::Headless::StepFrames(3);
    EXPECT_TRUE(near->Removed) << "cleared by the remover";
    EXPECT_FALSE(far->Removed);
}

TEST_F(BarrierCharTest, MonsterBulletsFlyThroughItAndCannotHurtIt) {
    const int hp = barrier->HP;
    Bullet* shot = MonsterShot(barrier->Center() + Vector3(-2.5f, 0, 0), {1, 0, 0});
    ASSERT_NE(shot, nullptr);
    engine::Headless::StepFrames(20);
    EXPECT_EQ(barrier->HP, hp);
    EXPECT_TRUE(barrier->IsValid());
    EXPECT_FALSE(shot->Removed) << "it flies on through the dome";
    EXPECT_GT(shot->Trans->position().x, barrier->Center().x + 1.0f);
}

}  // namespace
