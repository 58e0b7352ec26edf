// Drops on the forest field, drawn off-screen from the shipped rows: a killed monster scatters
// its gold and boxes, the coins fly to the player, and the boxes lie where they landed. The
// moments are kept in build/: drops-kill.png (the scatter in the air, coins on their way) and
// drops-box.png (the boxes on the ground once the gold is picked up). Over the same field an
// enemy cargo plane crosses while its reinforcements drop in by parachute (drops-cargo.png),
// and the bomber dragon crosses over a group of monsters as its blasts fall (drops-bomber.png).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/runtime/Time.h"
#include <vector>

#include "characters/CharManager.h"
#include "characters/EnemyChar.h"
#include "characters/PickCollider.h"
#include "characters/Shadow.h"
#include "characters/monsters/MonsterBehaviours.h"
#include "core/GameCtrl.h"
#include "engine/object/GameObject.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Headless.h"
#include "game/characters/MainCharTestSupport.h"
#include "game/world/DropTestSupport.h"
#include "support/WorldScene.h"
#include "world/Cargo.h"
#include "world/Dragon.h"
#include "world/DropGold.h"
#include "world/DropItemBox.h"
#include "world/GameUtil.h"
#include "world/ObjectManager.h"
#include "world/Parachute.h"
#include "world/Projectile.h"
#include "world/ShotHooks.h"
#include "world/ShotTemplates.h"
#include "world/WorldMain.h"

namespace {

using engine::Vector3;

class DropsSceneTest : public main_char_test::MainCharFixture {
protected:
    void SetUp() override {
        MainCharFixture::SetUp();
        GameCtrl::Reset();
        testing_support::RegisterBattleTemplates();
        RegisterShotTemplates();
        ShotHooks::Reset();
        EnemyChar::ResetHooks();
        Projectile::ClearArea();
        MonsterBehaviours::Register();
        drop_test::OpenDropWorld();
    }
    void TearDown() override {
        drop_test::CloseDropWorld();
        ShotHooks::Reset();
        Projectile::ClearArea();
        MainCharFixture::TearDown();
    }

    MainChar* Player(const Vector3& at) {
        MainChar* c = MakePlayer("1", "11003");
        if (!c) return nullptr;
        c->SetPos(at);
        c->SetFlip(true);
        CharManager::Inst()->SetMain(c);
        return c;
    }
    static std::vector<BaseDropItem*> Drops() {
        std::vector<BaseDropItem*> list;
        ObjectManager::Inst()->gameObject()->GetComponentsInChildren(list, false);
        return list;
    }
    template <typename T>
    static int Count() {
        int n = 0;
        for (BaseDropItem* d : Drops()) n += dynamic_cast<T*>(d) ? 1 : 0;
        return n;
    }
    // runs until moment holds, then keeps the frame; false when it never came
    static bool Capture(const char* file, const std::function<bool()>& moment, int frames) {
        engine::Texture2D shot(1, 1);
        for (int frame = 0; frame < frames; ++frame) {
            engine::Headless::StepFrames(1);
            if (moment()) {
                testing_support::SaveShot(file, shot);
                return true;
            }
        }
        testing_support::SaveShot(file, shot);
        return false;
    }
};

TEST_F(DropsSceneTest, AKillScattersGoldThatFliesToThePlayerAndBoxesThatStayOnTheGround) {
    UseShipped();
    ASSERT_TRUE(testing_support::OpenForestField());
    MainChar* player = Player({-1.6f, -0.4f, 0});
    ASSERT_NE(player, nullptr);
    const int goldBefore = PlayData::Inst()->MainCharData.Gold();
    // an elite soldier: five coins for sure, and food, ammunition and grenades by chance
    auto* elite = dynamic_cast<EnemyChar*>(GameUtil::CreateMob("30031", 3, {2.6f, 0.6f, 0}, true));
    ASSERT_NE(elite, nullptr);
    engine::Headless::StepFrames(30);
    ASSERT_TRUE(elite->OnDamage(player, 100000, false, false));
    ASSERT_FALSE(elite->IsLive());
    EXPECT_TRUE(Capture("drops-kill.png", [] {
        int flying = 0;
        for (BaseDropItem* d : Drops()) flying += d->MyCollider->enabled() ? 0 : 1;
        return Count<DropGold>() >= 4 && flying >= 2;
    }, 240));
    EXPECT_TRUE(Capture("drops-box.png", [&] { return Count<DropGold>() == 0 && Count<DropItemBox>() >= 1; }, 600))
        << Count<DropGold>() << " coins left";
    EXPECT_GE(PlayData::Inst()->MainCharData.Gold(), goldBefore + 5 * 6);
}

TEST_F(DropsSceneTest, AnEnemyPlaneCrossesWhileItsReinforcementsDropInByParachute) {
    UseShipped();
    ASSERT_TRUE(testing_support::OpenForestField());
    ASSERT_NE(Player({-2.4f, -0.6f, 0}), nullptr);
    ObjectManager::Inst()->SpawnCargoOrc(0.0f);
    std::vector<EnemyChar*> fallers;
    for (const Vector3& at : {Vector3(2.4f, 0.8f, 0), Vector3(4.2f, -1.0f, 0)}) {
        auto* e = dynamic_cast<EnemyChar*>(GameUtil::CreateMob("10004", 3, at, true));
        ASSERT_NE(e, nullptr);
        e->StartCoroutine(e->_MoveFall());
        fallers.push_back(e);
    }
    EXPECT_TRUE(Capture("drops-cargo.png", [&] {
        std::vector<Cargo*> planes;
        ObjectManager::Inst()->gameObject()->GetComponentsInChildren(planes, false);
        std::vector<Parachute*> chutes;
        ObjectManager::Inst()->gameObject()->GetComponentsInChildren(chutes, false);
        // the plane over the field and a canopy in the view (it hangs 1.7 to 3.2 above its owner's feet)
        const bool planeShown = !planes.empty() && std::abs(planes.front()->Trans->position().x - 1.0f) < 3.0f;
        const bool chuteShown = std::any_of(chutes.begin(), chutes.end(),
                                            [](const Parachute* c) { return c->Trans->position().y < 1.2f; });
        return planeShown && chuteShown;
    }, 400));
}

TEST_F(DropsSceneTest, TheBomberDragonCrossesAboveAGroupOfMonstersAsItsBlastsFall) {
    UseShipped();
    ASSERT_TRUE(testing_support::OpenForestField());
    MainChar* player = Player({-3.0f, -0.6f, 0});
    ASSERT_NE(player, nullptr);
    for (const Vector3& at : {Vector3(2.6f, -0.2f, 0), Vector3(3.6f, -1.2f, 0), Vector3(1.8f, -1.8f, 0)}) {
        ASSERT_NE(GameUtil::CreateMob("10003", 3, at, true), nullptr);
    }
    engine::Headless::StepFrames(10);
    ObjectManager::Inst()->SpawnBoomberDragon(player, {2.6f, -1.0f, 0});
    std::vector<Dragon*> dragons;
    ObjectManager::Inst()->gameObject()->GetComponentsInChildren(dragons, false);
    ASSERT_EQ(dragons.size(), 1u);
    Dragon* dragon = dragons.front();
    EXPECT_TRUE(Capture("drops-bomber.png", [&] { return dragon->Trans->position().x > 2.2f; }, 200));
}

}  // namespace
