// The player's allies on the forest field, drawn off-screen from the shipped rows and made as
// the game makes them (GameUtil::CreateMob through the registry): build/pets-1.png shows the
// equipped red dragon and parrot beside the player, the dragon and the player shooting at a
// goblin the player aims at; build/pets-2.png the stronghold barrier's dome round the player while goblins shoot at it, their bullets
// flying through without a hit; build/pets-3.png the player walked up to two supply boxes
// with their plates (the sponsor chest's price) and pets-5.png the free crate opening;
// build/pets-4.png an explosive barrel the player shot breaking.

#include <gtest/gtest.h>

#include <functional>

#include "characters/BarrierChar.h"
#include "characters/BoxChar.h"
#include "characters/CharManager.h"
#include "characters/ObjectChar.h"
#include "characters/PetChar.h"
#include "characters/PickCollider.h"
#include "characters/Shadow.h"
#include "characters/monsters/AllyBehaviours.h"
#include "characters/monsters/MonsterBehaviours.h"
#include "core/AtlasManager.h"
#include "core/GameCtrl.h"
#include "engine/object/Objects.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRenderer.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Time.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/characters/MainCharTestSupport.h"
#include "support/WorldScene.h"
#include "ui/BoxDialog.h"
#include "ui/UIWindowManager.h"
#include "world/Bullet.h"
#include "world/MobBuilders.h"
#include "profile/USER.h"
#include "profile/UserInventory.h"
#include "world/ObjectManager.h"
#include "world/ShotHooks.h"
#include "world/ShotTemplates.h"
#include "world/WorldMain.h"

namespace {

using engine::Vector3;

class PetsSceneTest : public main_char_test::MainCharFixture {
protected:
    void SetUp() override {
        MainCharFixture::SetUp();
        UseShipped();
        GameCtrl::Reset();
        testing_support::RegisterBattleTemplates();
        RegisterShotTemplates();
        ShotHooks::Reset();
        Projectile::ClearArea();
        Shadow::RegisterTemplate();
        ObjectManager::RegisterTemplate();
        CharManager::RegisterTemplate();
        MonsterBehaviours::Register();
        AllyBehaviours::Register();
        BoxChar::RegisterTemplate();
        ObjectChar::RegisterTemplate();
        PickCollider::RegisterTemplate();
    }
    void TearDown() override {
        ShotHooks::Reset();
        BoxChar::ResetHooks();
        BoxChar::ClearList();
        EnemyChar::ResetHooks();
        CharManager::ResetHooks();
        WorldMain::ResetHooks();
        MobBuilders::Clear();
        Projectile::ClearArea();
        MainCharFixture::TearDown();
    }

    // the player on the field at `at`, facing right, its fire button held
    MainChar* Player(const Vector3& at) {
        MainChar* c = MakePlayer("1", "10001");
        EXPECT_NE(c, nullptr);
        if (!c) return nullptr;
        c->gameObject()->SetActive(true);
        c->SetPos(at);
        c->SetFlip(true);
        c->StopMove();
        c->SetAmmo(300, 30);
        c->UnderAttack = [] { return true; };
        CharManager::Inst()->SetMain(c);
        return c;
    }
    static BaseChar* Mob(const char* id, const Vector3& at) {
        BaseChar* c = GameUtil::CreateMob(id, 3, at, true);
        EXPECT_NE(c, nullptr) << id;
        return c;
    }
    // steps the scene (the player shooting its target) until moment holds, then keeps the shot
    static bool Capture(const char* file, MainChar* player, const std::function<bool()>& moment, int frames) {
        engine::Texture2D shot(1, 1);
        bool came = false;
        for (int frame = 0; frame < frames && !came; ++frame) {
            player->Atk(false);
            engine::Headless::StepFrames(1);
            came = moment();
        }
        testing_support::SaveShot(file, shot);
        return came;
    }
};

TEST_F(PetsSceneTest, TheEquippedDragonAndPetComeWithThePlayerAndTheDragonFightsBesideIt) {
    ASSERT_TRUE(testing_support::OpenForestField());
    // the profile wears the red dragon and the parrot
    for (const char* item : {"31003", "30002"}) {
        ASSERT_NE(USER::Inventory().AddItem(item), nullptr) << item;
        USER::Inventory().Equip(item, "ALL");
    }
    MainChar* player = Player({-1.6f, -0.6f, 0});
    ASSERT_NE(player, nullptr);
    CharManager::Inst()->CreateMainPet();
    auto* dragon = PetChar::Of(CharManager::MainDragonInst());
    auto* bird = PetChar::Of(CharManager::MainPetInst());
    ASSERT_TRUE(dragon && bird) << "both made through the registry, as pets";
    EXPECT_EQ(dragon->Owner(), player);
    EXPECT_EQ(bird->Owner(), player);
    // the stage flow puts them next to the player
    for (PetChar* pet : {dragon, bird}) WorldMain::GetHooks().MoveNearOwner(*pet);
    EXPECT_TRUE(dragon->IsNearOwner() && bird->IsNearOwner());

    BaseChar* goblin = Mob("10003", {2.6f, 0.0f, 0});
    Mob("10006", {4.6f, -1.6f, 0});
    ASSERT_NE(goblin, nullptr);
    goblin->HP = goblin->MaxHP = 100000;  // it stands through the whole scene
    player->SetTarget(goblin);
    int dragonShots = 0;
    float lastAtk = dragon->StartAtk;
    EXPECT_TRUE(Capture("pets-1.png", player, [&] {
        if (dragon->StartAtk != lastAtk) {
            lastAtk = dragon->StartAtk;
            ++dragonShots;
        }
        // a moment the player shows (not a hidden phase of its blink after a hit)
        return dragonShots >= 3 && engine::Time::time() - dragon->StartAtk > 0.2f &&
               player->AnimBody()->skeleton().color.a == 1.0f;
    }, 900));
    EXPECT_EQ(dragon->Target.get(), goblin) << "the player's target";
    EXPECT_TRUE(dragon->IsNearOwner() || dragon->IsMoving);
    EXPECT_LT(goblin->HP, goblin->MaxHP);
}

TEST_F(PetsSceneTest, TheBarrierStandsRoundThePlayerAndTheGoblinsShotsPassThrough) {
    ASSERT_TRUE(testing_support::OpenForestField());
    MainChar* player = Player({-1.2f, -0.6f, 0});
    ASSERT_NE(player, nullptr);
    auto* barrier = dynamic_cast<BarrierChar*>(Mob("50011", {-1.2f, -0.6f, 0}));
    ASSERT_NE(barrier, nullptr);
    BaseChar* goblin = Mob("10006", {3.6f, 0.4f, 0});
    Mob("10014", {4.4f, -1.8f, 0});
    ASSERT_NE(goblin, nullptr);
    goblin->HP = goblin->MaxHP = 100000;
    player->SetTarget(goblin);
    const int hp = player->HP;
    EXPECT_TRUE(Capture("pets-2.png", player, [&] {
        if (!player->EnabledBarrier || engine::Time::time() < 2.5f) return false;
        // a goblin's bullet passing through the dome
        for (Bullet* b : engine::FindObjectsOfType<Bullet>()) {
            if (b->IsValid() && b->Owner() && b->Owner()->TeamID() == 0 && Vector3::Distance(b->Trans->position(), barrier->Center()) < 0.7f) return true;
        }
        return false;
    }, 900));
    EXPECT_EQ(player->HP, hp) << "behind the barrier";
}

TEST_F(PetsSceneTest, ThePlayerWalksUpToTwoSupplyBoxesTheirPlatesShowAndTheFreeOneOpens) {
    ASSERT_TRUE(testing_support::OpenForestField());
    // the plates are drawn by the interface, with the art of the HUD atlases
    engine::EventSystem::Enable();
    engine::UIRenderer::Install();
    AtlasManager::RegisterTemplate();
    ASSERT_NE(AtlasManager::Inst(), nullptr);
    UIWindowManager::RegisterTemplate();
    ASSERT_NE(UIWindowManager::Inst(), nullptr);
    BoxDialog::RegisterTemplate();
    MainChar* player = Player({-2.8f, -0.4f, 0});
    ASSERT_NE(player, nullptr);
    player->UnderAttack = nullptr;
    ASSERT_NE(PickCollider::Create(player->Trans), nullptr);
    auto* sponsor = dynamic_cast<BoxChar*>(Mob("40002", {0.2f, 0.1f, 0}));
    auto* crate = dynamic_cast<BoxChar*>(Mob("40001", {1.5f, -1.3f, 0}));
    ASSERT_TRUE(sponsor && crate);
    ASSERT_TRUE(sponsor->MyDialog() && crate->MyDialog()) << "each box has its plate";
    // the player walks right up to the boxes: the chest first, then the crate
    for (int frame = 0; frame < 300 && !(BoxChar::Valid() && BoxChar::Current() == crate); ++frame) {
        player->Move({1.0f, 0.0f}, false);
        engine::Headless::StepFrames(1);
    }
    player->StopMove();
    ASSERT_EQ(BoxChar::Current(), crate) << "the crate entered last";
    engine::Headless::StepFrames(12);
    EXPECT_TRUE(sponsor->MyDialog() && crate->MyDialog());
    engine::Texture2D shot(1, 1);
    testing_support::SaveShot("pets-3.png", shot);

    // the use button opens the current box through its plate; the chest's plate stays
    ASSERT_NE(BoxChar::CurDialog(), nullptr);
    BoxChar::CurDialog()->Use();
    EXPECT_TRUE(crate->IsOpened());
    EXPECT_FALSE(sponsor->IsOpened());
    engine::Headless::StepFrames(9);
    testing_support::SaveShot("pets-5.png", shot);
}

TEST_F(PetsSceneTest, AnExplosiveBarrelBreaksUnderThePlayersFire) {
    ASSERT_TRUE(testing_support::OpenForestField());
    MainChar* player = Player({-2.4f, -0.4f, 0});
    ASSERT_NE(player, nullptr);
    auto* barrel = dynamic_cast<ObjectChar*>(Mob("40003", {1.6f, -0.2f, 0}));
    Mob("40003", {3.2f, 1.4f, 0});
    ASSERT_NE(barrel, nullptr);
    player->SetTarget(barrel);
    float broke = -1.0f;
    EXPECT_TRUE(Capture("pets-4.png", player, [&] {
        if (broke < 0.0f && !barrel->IsLive()) broke = engine::Time::time();
        return broke >= 0.0f && engine::Time::time() - broke > 0.06f;
    }, 900));
    EXPECT_FALSE(barrel->IsLive());
}

}  // namespace
