// Drops on the forest field, drawn off-screen from the shipped rows: a killed monster scatters
// its gold and boxes, the coins fly to the player, and the boxes lie where they landed. The
// moments are kept in build/: drops-kill.png (the scatter in the air, coins on their way) and
// drops-box.png (the boxes on the ground once the gold is picked up).

#include <gtest/gtest.h>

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
#include "world/DropGold.h"
#include "world/DropItemBox.h"
#include "world/GameUtil.h"
#include "world/ObjectManager.h"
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
    auto* elite = dynamic_cast<EnemyChar*>(GameUtil::CreateMob("30001", 3, {2.6f, 0.6f, 0}, true));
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

}  // namespace
