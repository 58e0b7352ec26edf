// The dialogs over a fight, drawn: a goblin on its shadow sights the player over its warning
// line, the player's target marker bobs over it on its ground ring, the player reloads under
// its gauge and speaks in a bubble, and a pointer at the player's side shows the way to a
// monster off screen (build/world-2.png). Then a level-up badge over the player, the special
// item's timer at its feet, an elite's buff icon, a summoner's cast gauge, a dropped special
// item's bubble, a sponsor chest's plate with its price and the pointer to a boss
// (build/world-3.png).

#include <gtest/gtest.h>

#include <string>

#include "characters/BoxChar.h"
#include "characters/CharManager.h"
#include "characters/EnemyChar.h"
#include "characters/MainChar.h"
#include "characters/MainCharHooks.h"
#include "characters/PlayLine.h"
#include "characters/Shadow.h"
#include "characters/SpawnManager.h"
#include "characters/TargetGround.h"
#include "characters/TargetManager.h"
#include "core/AtlasManager.h"
#include "core/GameCtrl.h"
#include "core/STRING.h"
#include "data/ITEM_INFO.h"
#include "data/MONSTER_INFO.h"
#include "data/MONSTER_LV_INFO.h"
#include "data/records/MonsterInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/LayerMask.h"
#include "engine/render/Graphics.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Headless.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIRenderer.h"
#include "game/characters/MainCharTestSupport.h"
#include "support/WorldScene.h"
#include "ui/BoxDialog.h"
#include "ui/BuffDialog.h"
#include "ui/CastingDialog.h"
#include "ui/DropItemDialog.h"
#include "ui/LvUpDialog.h"
#include "ui/MainCharDialogs.h"
#include "ui/ReloadDialog.h"
#include "ui/SPUseDialog.h"
#include "ui/StringDialog.h"
#include "ui/TargetDialog.h"
#include "ui/TargetFinderDialog.h"
#include "ui/UIWindowManager.h"
#include "world/BaseDropItem.h"
#include "world/DropItemBox.h"
#include "world/BulletCollider.h"
#include "world/GameUtil.h"
#include "world/MobBuilders.h"
#include "world/PlayDataHooks.h"
#include "world/Projectile.h"
#include "world/ShotHooks.h"
#include "world/ShotTemplates.h"

namespace {

using engine::Vector3;

// Adds nothing to the base: it only gives the drop bubble an item to belong to.
class Crate final : public BaseDropItem {};

class WorldDialogsSceneTest : public main_char_test::MainCharFixture {
protected:
    // Hooks and the projectile area are static and outlive a test, so they are reset here as well
    // as in TearDown, in case an earlier test left them set.
    void SetUp() override {
        MainCharFixture::SetUp();
        GameCtrl::Reset();
        testing_support::RegisterBattleTemplates();
        RegisterShotTemplates();
        ShotHooks::Reset();
        Projectile::ClearArea();
        EnemyChar::ResetHooks();
        CharManager::ResetHooks();
        UIWindowManager::RegisterTemplate();
        CharManager::RegisterTemplate();
        Shadow::RegisterTemplate();
        PlayLine::RegisterTemplate();
        TargetGround::RegisterTemplate();
        TargetManager::RegisterTemplate();
        TargetDialog::RegisterTemplate();
        ReloadDialog::RegisterTemplate();
        SPUseDialog::RegisterTemplate();
        StringDialog::RegisterTemplate();
        TargetFinderDialog::RegisterTemplate();
        CastingDialog::RegisterTemplate();
        LvUpDialog::RegisterTemplate();
        BuffDialog::RegisterTemplate();
        DropItemDialog::RegisterTemplate();
        BoxChar::ResetHooks();
        BoxChar::RegisterTemplate();
        BoxDialog::RegisterTemplate();
    }
    // The pointers are cleared first and the base fixture is torn down last, so the dialogs and
    // hooks go while the runtime is still up.
    void TearDown() override {
        TargetFinderDialog::AllClear();
        BoxChar::ResetHooks();
        BoxChar::ClearList();
        DropItemBox::ResetHooks();
        SpawnManager::ResetHooks();
        TargetManager::ResetHooks();
        MobBuilders::Clear();
        EnemyChar::ResetHooks();
        CharManager::ResetHooks();
        ShotHooks::Reset();
        Projectile::ClearArea();
        MainCharFixture::TearDown();
    }

    // Builds a monster by hand from its table rows, without the spawn code, so the scene chooses
    // its class, level and place. The id must have a row in MONSTER_INFO, since the row is
    // dereferenced; a function that returns a value cannot use ASSERT_NE, so the check is an
    // EXPECT.
    template <typename T>
    static T* Monster(const std::string& id, int level, const Vector3& at, bool flip) {
        const MonsterInfo* row = MONSTER_INFO::Get(id);
        EXPECT_NE(row, nullptr) << id;
        engine::GameObject* go = engine::GameObject::Create("monster_" + id);
        go->AddComponent<engine::SortingGroup>();
        go->SetTag("char");
        go->AddComponent<BulletCollider>();
        T* c = go->AddComponent<T>();
        c->Trans->SetPosition(at);
        // The level row is looked up by the monster's type, not by its id.
        c->SetCharStatData(CharStatData(*row, MONSTER_LV_INFO::Get(row->MonsterType, level)));
        c->SetCharSubData(MONSTER_INFO::GetSub(row));
        // The qualified name skips any override in T, so an EnemyChar gets the same plain set-up
        // here as a BaseChar.
        c->BaseChar::SetByData();
        c->SetWeapon(row->WeaponID(), true);
        c->SetFlip(flip);
        // Holds the monster at its place, which the distances and pictures below count on.
        c->StopMove();
        return c;
    }
};

// Runs in two halves that share one player and one goblin, each ending in some frames and a
// picture. The first half also checks the dialogs' state; what the second half draws is left to
// the eye, with asserts only that its pieces were created.
TEST_F(WorldDialogsSceneTest, TheDialogsOverAFight) {
    UseShipped();
    ASSERT_TRUE(testing_support::OpenForestField());
    engine::EventSystem::Enable();
    engine::UIRenderer::Install();
    AtlasManager::RegisterTemplate();
    ASSERT_NE(AtlasManager::Inst(), nullptr);
    ASSERT_NE(UIWindowManager::Inst(), nullptr);
    // Must come before MakePlayer: the asserts below expect the player to have its reload and
    // special item gauges as soon as it is made.
    MainCharDialogs::Install();

    MainChar* player = MakePlayer("1", "11003");
    ASSERT_NE(player, nullptr);
    player->Trans->SetPosition({-1.8f, -0.6f, 0.0f});
    player->SetPos({-1.8f, -0.6f, 0.0f});
    // The goblin's warning line is created further down with a mask of this one layer.
    player->gameObject()->SetLayer(engine::LayerMask::NameToLayer("MainChar"));
    CharManager::Inst()->SetMain(player);
    ASSERT_TRUE(player->ReloadDialog) << "the player's gauges come with it";
    ASSERT_TRUE(player->SPUseDialog);

    BaseChar* goblin = Monster<BaseChar>("10003", 3, {4.0f, 0.3f, 0.0f}, false);
    ASSERT_NE(goblin->GetShadow(), nullptr);
    // From the player at (-1.8, -0.6) this is 15.8 across and 3.6 up, about 16.2 units away, which
    // the pointer's label shows as "16m".
    BaseChar* far = Monster<BaseChar>("10003", 3, {14.0f, 3.0f, 0.0f}, false);
    player->SetTarget(goblin);
    TargetManager::Inst()->Add(goblin, Vector3::zero());
    goblin->SetTarget(player);
    engine::Headless::StepFrames(20);
    // The layer's index is shifted into a bit, as the line takes a mask of layers.
    PlayLine* line = PlayLine::Create(goblin, 20.0f, 5.0f, true, 1 << engine::LayerMask::NameToLayer("MainChar"));
    ASSERT_NE(line, nullptr);

    player->SetAmmo(60, 3);
    // Two seconds are 120 frames at 60 a second, so the reload is still running when the picture
    // is taken 50 frames later.
    player->Reload(2.0f);
    // The position is relative to the player: 0.9 above the top of its body.
    StringDialog* bubble = StringDialog::Create(player->Trans, player->LocalTop + Vector3(0.0f, 0.9f, 0.0f));
    ASSERT_NE(bubble, nullptr);
    bubble->Play(STRING::Get("TXT_CHARSELECT_ANARIEL_4"));
    TargetFinderDialog* pointer = TargetFinderDialog::Create(player, far, false);
    ASSERT_NE(pointer, nullptr);
    engine::Headless::StepFrames(50);

    // The size does not matter, as SaveShot puts the frame into it; the second picture uses it
    // again.
    engine::Texture2D shot(1, 1);
    testing_support::SaveShot("world-2.png", shot);
    EXPECT_TRUE(player->ReloadDialog->IsShown());
    // 50 of 120 frames gives about 0.417, and the tolerance of 0.02 allows a little over two
    // frames either way.
    EXPECT_NEAR(player->ReloadDialog->Fill(), 50.0f / 120.0f, 0.02f) << "the reload under way";
    EXPECT_TRUE(pointer->IsPointing());
    EXPECT_EQ(pointer->LengthText->text(), "16m");
    EXPECT_TRUE(bubble->IsShown());
    // Fatal, because the next line indexes the first entry.
    ASSERT_EQ(TargetManager::Inst()->Datas.size(), 1u);
    EXPECT_TRUE(TargetManager::Inst()->Datas[0].Dialog) << "the marker over the target";

    // a level-up, a special item, an elite, a summoner's cast, a dropped item and a boss away
    bubble->Close(0.0f, true);
    TargetManager::Inst()->Del(goblin);
    // The hook is called directly, so no experience has to be earned for the badge.
    PlayDataHooks::LevelUp.Call(4, 5);
    MainCharHooks::Get().PlaySPGauge(*player, "icon_spusemissile", 10.0f);
    EnemyChar* elite = Monster<EnemyChar>("10003", 3, {4.6f, 1.6f, 0.0f}, false);
    // The hook hands back a function that takes the icon away; it is kept until the picture is
    // saved.
    const std::function<void()> releaseIcon = EnemyChar::GetHooks().ShowEliteDialog(*elite, "icon_buff_elite");
    EnemyChar* radio = Monster<EnemyChar>("10003", 3, {2.6f, -1.4f, 0.0f}, false);
    std::unique_ptr<EnemyChar::CastGauge> cast = EnemyChar::GetHooks().CreateCastGauge(*radio);
    ASSERT_NE(cast, nullptr);
    // The 40 frames before the picture are about 0.67 seconds, so a cast of 5 is still under way.
    cast->Play(5.0f);
    Crate* crate = engine::GameObject::Create("crate")->AddComponent<Crate>();
    crate->Trans->SetPosition({0.6f, 1.2f, 0.0f});
    // Stands a crate picture at the drop item's own point, so the bubble has something under it.
    testing_support::StandForest("forest_crate", {0.6f, 1.2f, 0.0f});
    DropItemDialog* drop = DropItemDialog::Create(crate, ITEM_INFO::Get("60001"));
    ASSERT_NE(drop, nullptr);
    drop->SetActive(true);
    // The cast also checks the kind: the result is null if this id makes any mob other than a
    // BoxChar.
    auto* chest = dynamic_cast<BoxChar*>(GameUtil::CreateMob("40002", 1, {6.6f, -2.2f, 0.0f}, true));
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(chest->MyDialog(), nullptr);
    chest->MyDialog()->Show(true);
    // Removes the pointer to the far monster, leaving only the boss's in the second picture. The
    // variable pointer must not be used after this.
    TargetFinderDialog::AllClear();
    // About 7.2 to the left of the player and 3.4 below it, so this pointer aims the opposite way
    // from the first.
    BaseChar* boss = Monster<BaseChar>("10003", 3, {-9.0f, -4.0f, 0.0f}, true);
    ASSERT_NE(TargetFinderDialog::Create(player, boss, true), nullptr);
    engine::Headless::StepFrames(40);
    testing_support::SaveShot("world-3.png", shot);
    // The icon and the cast gauge are let go only after the picture, while their monsters still
    // exist.
    releaseIcon();
    cast->Release();
}

}  // namespace
