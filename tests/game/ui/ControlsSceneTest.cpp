// The battle's controls and status windows over a fight on the forest field, drawn
// off-screen: the player walks with the joystick held by a finger and fires at a goblin with
// the shoot button held; then reloads under the reload button's cool-down, shown in the
// desktop form with the keys on the buttons. Kept as build/controls-1.png (touch, firing),
// build/controls-2.png (desktop, reloading, the dash and the skill cooling down, the level-up
// badge in) and build/controls-3.png (a gun at the player's feet: the use button and the
// pick-up popup; the badge offering a job).

#include <gtest/gtest.h>

#include "characters/CharManager.h"
#include "characters/EnemyChar.h"
#include "characters/MainChar.h"
#include "characters/ObjectChar.h"
#include "characters/monsters/MonsterBehaviours.h"
#include "data/records/ItemInfo.h"
#include "core/GameCtrl.h"
#include "data/MONSTER_INFO.h"
#include "data/MONSTER_LV_INFO.h"
#include "data/records/MonsterInfo.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Headless.h"
#include "engine/runtime/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"
#include "core/AtlasManager.h"
#include "game/characters/MainCharTestSupport.h"
#include "game/ui/ItemBoxTestSupport.h"
#include "screens/FrontArt.h"
#include "support/MainCamera.h"
#include "support/WorldScene.h"
#include "ui/MobileJoystick_UI.h"
#include "ui/UIFillButton.h"
#include "ui/UIItemBuff.h"
#include "ui/UIItemSPUse.h"
#include "ui/UIItemSystem.h"
#include "ui/UIPopupItemBox.h"
#include "world/DropItemBoxData.h"
#include "world/GameUtil.h"
#include "world/ObjectManager.h"
#include "ui/UISystem.h"
#include "ui/UIWindowControl.h"
#include "ui/UIWindowGameHud.h"
#include "ui/UIWindowManager.h"
#include "ui/UIWindowWorldMain.h"
#include "world/BulletCollider.h"
#include "world/PlayData.h"
#include "world/Projectile.h"
#include "world/ShotHooks.h"
#include "world/ShotTemplates.h"

namespace {

using engine::Vector3;

class ControlsSceneTest : public main_char_test::MainCharFixture {
protected:
    void SetUp() override {
        MainCharFixture::SetUp();
        GameCtrl::Reset();
        testing_support::RegisterBattleTemplates();
        RegisterShotTemplates();
        ShotHooks::Reset();
        Projectile::ClearArea();
        UIWindowControl::ResetHooks();
        UIWindowManager::RegisterTemplate();
        UIWindowControl::RegisterTemplate();
        UIWindowWorldMain::RegisterTemplate();
        UIWindowGameHud::RegisterTemplate();
        UIItemSystem::RegisterTemplate();
        UIItemBuff::RegisterTemplate();
        CharManager::RegisterTemplate();
    }
    void TearDown() override {
        UIWindowControl::ShowKeys = false;
        UIWindowControl::ResetHooks();
        ShotHooks::Reset();
        Projectile::ClearArea();
        MainCharFixture::TearDown();
    }

    static BaseChar* MakeGoblin(const Vector3& at) {
        const MonsterInfo* row = MONSTER_INFO::Get("10003");
        EXPECT_NE(row, nullptr);
        engine::GameObject* go = engine::GameObject::Create("goblin");
        go->AddComponent<engine::SortingGroup>();
        go->SetTag("char");
        go->AddComponent<BulletCollider>();
        auto* c = go->AddComponent<BaseChar>();
        c->Trans->SetPosition(at);
        c->SetCharStatData(CharStatData(*row, MONSTER_LV_INFO::Get(row->MonsterType, 6)));
        c->SetCharSubData(MONSTER_INFO::GetSub(row));
        c->SetByData();
        c->SetWeapon(row->WeaponID(), true);
        c->SetFlip(true);
        c->StopMove();
        return c;
    }
};

TEST_F(ControlsSceneTest, TheControlsAndStatusOverAFight) {
    UseShipped();
    std::string error;
    auto backend = engine::SdlBackend::CreateOffscreen(1280, 720, &error);
    ASSERT_NE(backend, nullptr) << error;
    engine::Graphics::SetBackend(std::move(backend));
    engine::EventSystem::Enable();
    engine::UIRenderer::Install();
    AtlasManager::RegisterTemplate();
    ASSERT_NE(AtlasManager::Inst(), nullptr);
    engine::Camera* camera = testing_support::MakeMainCamera(3.6f);
    camera->transform()->SetPosition({1.2f, 0.6f, -10});
    const engine::Rect field(-7.68f, -5.12f, 20.0f, 10.0f);
    testing_support::LayForestTiles(field);
    BaseChar::SetMoveRect(field);
    Projectile::SetArea(field);
    testing_support::StandForest("forest_tree", {-4.2f, 2.3f, 0});
    testing_support::StandForest("forest_rock", {1.0f, -2.8f, 0});

    MainChar* player = MakePlayer("1", "11003");
    ASSERT_NE(player, nullptr);
    player->Trans->SetPosition({-1.8f, -0.6f, 0.0f});
    player->SetPos({-1.8f, -0.6f, 0.0f});
    CharManager::Inst()->SetMain(player);
    BaseChar* goblin = MakeGoblin({3.6f, 0.1f, 0.0f});
    player->SetTarget(goblin);
    PlayData::Inst()->SetViewer(1280);
    PlayData::Inst()->SetLike(342);
    player->HP = player->MaxHP * 3 / 4;

    auto* status = UIWindowManager::Show<UIWindowWorldMain>();
    ASSERT_NE(status, nullptr);
    auto* hud = UIWindowManager::Show<UIWindowGameHud>();
    ASSERT_NE(hud, nullptr);
    auto* control = UIWindowManager::Show<UIWindowControl>();
    ASSERT_NE(control, nullptr);
    control->MainCharInst = player;
    control->UpdateSkill();
    UIWindowControl::SetEnable(true);
    EXPECT_TRUE(control->AddSPUseItem("60002"));
    EXPECT_TRUE(control->AddSPUseItem("60003"));
    Frames(2);
    status->UpdateHP();
    // the status window's own feed and buff row
    ASSERT_NE(status->System.get(), nullptr);
    EXPECT_EQ(UISystem::Inst(), status->System.get());
    status->System->AddChainKill(12, false, true);
    status->System->AddBonusExp(40);
    UIItemBuff* buff = UIItemBuff::Create("ICON_STAT_FIRERATE", 30.0f);
    ASSERT_NE(buff, nullptr);
    EXPECT_EQ(buff->transform()->parent(), status->RectBuff->transform());

    // a finger on the stick, pushed up and right; the shoot button held
    engine::Input::PostTouchDown(1, {210.0f, 200.0f});
    Frames(1);
    engine::Input::PostTouchMove(1, {270.0f, 240.0f});
    control->OnShoot(true);
    engine::Texture2D shot(1, 1);
    Frames(40);
    EXPECT_TRUE(control->Joystick->moveTouch.isActive);
    EXPECT_GT(control->Joystick->movePower, 0.0f);
    testing_support::SaveShot("controls-1.png", shot);

    // the desktop form: keys on the buttons, a reload and a dash cooling down
    control->OnShoot(false);
    engine::Input::PostTouchUp(1, {270.0f, 240.0f});
    UIWindowControl::ShowKeys = true;
    PlayData::Inst()->UpgradeJobID = "JOB_SG";
    player->UpdateJob();
    control->Show();
    control->MainCharInst = player;
    control->UpdateJob();
    UIWindowControl::GetHooks().PlaySkill = [](MainChar&, const std::string&) { return true; };
    control->OpenCharStatUp(true);
    engine::Input::PostKeyPress(engine::KeyCode::F);
    player->SetAmmo(60, 3);
    engine::Input::PostKeyPress(engine::KeyCode::R);
    engine::Input::PostKeyPress(engine::KeyCode::LeftShift);
    Frames(30);
    EXPECT_TRUE(control->IsReload);
    EXPECT_TRUE(control->DashBtn->IsFilling());
    EXPECT_TRUE(control->SkillBtn->IsFilling());
    EXPECT_TRUE(control->IsCompleteOpenCharStatUp);
    EXPECT_TRUE(control->JobSkillBtn->gameObject()->activeSelf());
    testing_support::SaveShot("controls-2.png", shot);

    // a box at the player's feet: the use button in the shoot button's place, the popup
    // describing the gun; the run may choose a job, so the badge offers one
    UIWindowControl::ShowKeys = false;
    control->Show();
    control->MainCharInst = player;
    PlayData* run = PlayData::Inst();
    run->UpgradeJobID.clear();
    run->MainCharData.SetLevel(run->UpgradeJobLV);
    control->UpdateJob();
    ASSERT_TRUE(control->JobUpgrade->gameObject()->activeSelf());
    UIPopupItemBox::RegisterTemplate();
    auto* box = engine::GameObject::Create("box")->AddComponent<item_box_test::FakeBox>();
    box->data = std::make_unique<DropItemBoxData>("11002");
    ASSERT_NE(UIPopupItemBox::Show(box), nullptr);
    Frames(30);
    EXPECT_TRUE(control->CompFunc->gameObject()->activeSelf());
    testing_support::SaveShot("controls-3.png", shot);
}

// Both level badges, the control window's and the status window's, open the stat-up window
// by its name (a stand-in template here: the window is another screen's).
TEST_F(ControlsSceneTest, TheLevelBadgesOpenTheStatUpWindow) {
    UseShipped();
    engine::Resources::RegisterTemplate("UI/Windows/UIWindowCharStatUp", [](engine::GameObject& root) {
        FrontArt::StretchRoot(root);
        root.AddComponent<UIWindow>();
        root.SetActive(false);
    });
    auto* status = UIWindowManager::Show<UIWindowWorldMain>();
    auto* control = UIWindowManager::Show<UIWindowControl>();
    ASSERT_NE(status, nullptr);
    ASSERT_NE(control, nullptr);
    control->OnLevelUp();
    UIWindow* statUp = UIWindowManager::Find("UIWindowCharStatUp");
    ASSERT_NE(statUp, nullptr);
    EXPECT_TRUE(statUp->IsShow());
    statUp->Close();
    Frames(2);
    ASSERT_FALSE(statUp->IsShow());
    status->OnCharStatUp();
    EXPECT_TRUE(statUp->IsShow());
}

// A dropped box under the player: the use button takes the shoot button's place and picks
// the item up; a special item lands in the first free quick slot. A gun picked up mid-reload
// ends the reload on both sides.
TEST_F(ControlsSceneTest, TheUseButtonPicksUpTheBoxThePopupDescribes) {
    UseShipped();
    UIPopupItemBox::RegisterTemplate();
    MainChar* player = MakePlayer("1", "11003");
    ASSERT_NE(player, nullptr);
    CharManager::Inst()->SetMain(player);
    auto* control = UIWindowManager::Show<UIWindowControl>();
    ASSERT_NE(control, nullptr);
    UIWindowControl::SetEnable(true);
    Frames(1);
    EXPECT_TRUE(control->CompShoot->gameObject()->activeSelf());
    EXPECT_FALSE(control->CompFunc->gameObject()->activeSelf());

    auto* box = engine::GameObject::Create("box")->AddComponent<item_box_test::FakeBox>();
    box->data = std::make_unique<DropItemBoxData>("60001");
    ASSERT_NE(UIPopupItemBox::Show(box), nullptr);
    Frames(1);
    EXPECT_FALSE(control->CompShoot->gameObject()->activeSelf()) << "the use button in its place";
    EXPECT_TRUE(control->CompFunc->gameObject()->activeSelf());
    control->OnShoot(true);
    Frames(1);
    EXPECT_TRUE(control->CompShoot->gameObject()->activeSelf()) << "a held shoot button keeps its place";
    control->OnShoot(false);
    engine::Input::PostKeyPress(engine::KeyCode::E);
    Frames(1);
    EXPECT_EQ(box->removed, 1) << "E pressed the use button";
    ASSERT_EQ(control->SPUseItemDatas.size(), 1u);
    EXPECT_EQ(control->SPUseItemDatas[0]->ItemID(), "60001");
    EXPECT_TRUE(control->SPUseItems[0]->gameObject()->activeSelf());
    Frames(1);
    EXPECT_TRUE(control->CompShoot->gameObject()->activeSelf()) << "the box gone, the shoot button is back";

    // a gun picked up while this window reloads
    player->SetAmmo(60, 3);
    control->OnReload();
    ASSERT_TRUE(control->IsReload);
    auto* gun = engine::GameObject::Create("gun")->AddComponent<item_box_test::FakeBox>();
    gun->data = std::make_unique<DropItemBoxData>("11001");
    ASSERT_NE(UIPopupItemBox::Show(gun), nullptr);
    control->OnFunc();
    EXPECT_FALSE(control->IsReload);
    EXPECT_FALSE(control->ReloadBtn->IsFilling());
    EXPECT_EQ(gun->removed, 1);
}

// The automatic target: the nearest enemy in reach and in view; a destructible object only
// while no enemy is near; none when nothing is.
TEST_F(ControlsSceneTest, TheTargetIsTheNearestEnemyThenAnObject) {
    UseShipped();
    ObjectManager::RegisterTemplate();
    MonsterBehaviours::Register();
    ObjectChar::RegisterTemplate();
    engine::Camera* camera = testing_support::MakeMainCamera(5.0f);
    camera->transform()->SetPosition({0.0f, 0.0f, -10});
    BaseChar::SetMoveRect(engine::Rect(-20, -20, 40, 40));
    MainChar* player = MakePlayer("1", "11003");
    ASSERT_NE(player, nullptr);
    player->gameObject()->SetActive(true);
    player->SetPos({0, 0, 0});
    CharManager::Inst()->SetMain(player);
    auto* control = UIWindowManager::Show<UIWindowControl>();
    ASSERT_NE(control, nullptr);
    ASSERT_GT(player->SearchRadius(), 3.0f);
    auto* barrel = dynamic_cast<ObjectChar*>(GameUtil::CreateMob("40003", 1, {1.0f, 0.0f, 0.0f}, true));
    ASSERT_NE(barrel, nullptr);
    BaseChar* goblin = GameUtil::CreateMob("10003", 1, {3.0f, 0.0f, 0.0f}, true);
    ASSERT_NE(dynamic_cast<EnemyChar*>(goblin), nullptr);
    Frames(2);  // the registry's scan of what is in view
    auto search = [&] {
        control->FindTargetTime = -1.0f;
        control->FindTarget(*player);
        return player->Target.get();
    };
    EXPECT_EQ(search(), goblin) << "an enemy over a nearer object";
    goblin->Remove();
    EXPECT_EQ(search(), barrel) << "the object once no enemy is near";
    barrel->Remove();
    EXPECT_EQ(search(), nullptr);
    // at most ten searches a second
    control->FindTargetTime = engine::Time::time();
    BaseChar* second = GameUtil::CreateMob("10003", 1, {2.0f, 0.0f, 0.0f}, true);
    Frames(1);
    control->FindTargetTime = engine::Time::time();
    control->FindTarget(*player);
    EXPECT_EQ(player->Target.get(), nullptr) << "within 0.1 s of the last search: none";
    Frames(7);
    control->FindTarget(*player);
    EXPECT_EQ(player->Target.get(), second) << "more than 0.1 s later";
}

}  // namespace
