// The battle control window driving the player: the empty-gun warning once per press, the
// reload matrix, shots held back while this window reloads, the swap and dash cool-downs,
// the special-use slots, SetEnable's releases, and the keyboard pressing the same paths.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/MainCharTestSupport.h"
#include "ui/MobileJoystick_UI.h"
#include "ui/UIFillButton.h"
#include "ui/UIWindowControl.h"

namespace {

using engine::Input;
using engine::KeyCode;

class UIWindowControlTest : public main_char_test::MainCharFixture {
protected:
    void SetUp() override {
        MainCharFixture::SetUp();
        UIWindowControl::ResetHooks();
        auto& hooks = UIWindowControl::GetHooks();
        hooks.Toast = [this](const std::string& text) { toasts.push_back(text); };
        hooks.Sound = [this](const std::string& sound) { sounds.push_back(sound); };
        player = MakePlayer();
        ASSERT_NE(player, nullptr);
        engine::GameObject* root = engine::GameObject::Create("UIWindowControl");
        root->AddComponent<engine::RectTransform>();
        window = root->AddComponent<UIWindowControl>();
        UIWindowControl::This = window;
        window->ReloadBtn = Button("Reload");
        window->SwapBtn = Button("Swap");
        window->DashBtn = Button("Dash");
        window->GrenadeBtn = Button("Grenade");
        window->MainCharInst = player;
        MainCharHooks::Get().RequestReload = [this](MainChar&) { window->Reload(false); };
        UIWindowControl::SetEnable(true);
    }
    void TearDown() override {
        UIWindowControl::ResetHooks();
        MainCharFixture::TearDown();
    }

    static UIFillButton* Button(const char* name) {
        engine::GameObject* node = engine::GameObject::Create(name);
        node->AddComponent<engine::RectTransform>();
        return node->AddComponent<UIFillButton>();
    }

    int Count(const std::vector<std::string>& list, const std::string& what) const {
        int n = 0;
        for (const auto& s : list) n += s.find(what) != std::string::npos ? 1 : 0;
        return n;
    }

    MainChar* player = nullptr;
    UIWindowControl* window = nullptr;
    std::vector<std::string> toasts;
    std::vector<std::string> sounds;
};

TEST_F(UIWindowControlTest, EmptyGunWarnsOncePerPress) {
    player->SetAmmo(0, 0);
    ASSERT_FALSE(player->IsRemainAmmo());
    toasts.clear();
    window->OnShoot(true);
    Frames(10);
    EXPECT_EQ(toasts.size(), 1u) << "one warning, not one per frame";
    EXPECT_EQ(Count(sounds, "FIRE_FAIL_SOUND"), 1);
    window->OnShoot(false);
    Frames(1);
    window->OnShoot(true);
    Frames(3);
    EXPECT_EQ(toasts.size(), 2u) << "a new press warns again";
}

TEST_F(UIWindowControlTest, ReloadMatrix) {
    // a cool-down running: the toast with the time left
    player->SetAmmo(50, 10);
    window->OnReload();
    ASSERT_TRUE(window->IsReload);
    toasts.clear();
    window->OnReload();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(Count(sounds, "COOLTIME_SOUND"), 1);
    Frames(400);
    EXPECT_FALSE(window->IsReload);
    EXPECT_EQ(player->GetCurMagAmmo(), 30) << "the fill's end moved the cartridges";

    // a full magazine: nothing, silently
    toasts.clear();
    window->OnReload();
    EXPECT_FALSE(window->IsReload);
    EXPECT_TRUE(toasts.empty());

    // no spare cartridges for the main gun: the failure notice
    player->SetAmmo(0, 5);
    window->OnReload();
    EXPECT_FALSE(window->IsReload);
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(Count(sounds, "BT_FAIL_SOUND"), 1);

    // the sidearm never lacks spare cartridges
    player->SwapWeapon(eItemType::SubWeapon);
    player->SetCurMagAmmoInHand(1);
    toasts.clear();
    window->OnReload();
    EXPECT_TRUE(window->IsReload);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(UIWindowControlTest, NoShotsWhileThisWindowReloads) {
    player->SetAmmo(50, 10);
    window->OnReload();
    window->OnShoot(true);
    Frames(5);
    EXPECT_EQ(player->GetCurMagAmmo(), 10) << "holding shoot does not attack during the reload";
    EXPECT_TRUE(window->ShootStart);
}

TEST_F(UIWindowControlTest, SwapCoolsDownSilentlyAndDashFallsBackToTheAttackDirection) {
    const eItemType before = player->CurWeaponType;
    window->OnSwapWeapon();
    EXPECT_NE(player->CurWeaponType, before);
    EXPECT_EQ(Count(sounds, "CHANGE_WEAPON_SOUND"), 1);
    toasts.clear();
    window->OnSwapWeapon();
    EXPECT_NE(player->CurWeaponType, before) << "ignored while it fills";
    EXPECT_TRUE(toasts.empty());

    player->LastMoveDir = engine::Vector2();
    window->OnDash();
    EXPECT_EQ(Count(sounds, "EVADE_SOUND"), 1);
    EXPECT_TRUE(window->DashBtn->IsFilling());
    window->OnDash();
    EXPECT_EQ(toasts.size(), 1u) << "the cool-down toast";
    Frames(130);
    EXPECT_EQ(Count(sounds, "COOLTIME_END_SOUND"), 1);
}

TEST_F(UIWindowControlTest, GrenadeNeedsOneInHand) {
    player->SetCurGrenade(0);
    window->OnGrenade();
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_FALSE(window->GrenadeBtn->IsFilling());
    player->SetCurGrenade(2);
    window->OnGrenade();
    EXPECT_TRUE(window->GrenadeBtn->IsFilling());
}

TEST_F(UIWindowControlTest, TwoSpecialItemsAtMostAndTheSecondMovesUp) {
    std::vector<std::string> used;
    UIWindowControl::GetHooks().UseSPItem = [&](const ItemInfo& item) {
        used.push_back(item.ItemID());
        return true;
    };
    EXPECT_TRUE(window->AddSPUseItem("60001"));
    EXPECT_TRUE(window->AddSPUseItem("60002"));
    EXPECT_FALSE(window->AddSPUseItem("60003")) << "a third is refused";
    EXPECT_FALSE(window->AddSPUseItem("no such item"));
    window->OnSPUseItem(0);
    ASSERT_EQ(window->SPUseItemDatas.size(), 1u);
    EXPECT_EQ(window->SPUseItemDatas[0]->ItemID(), "60002");
    window->OnSPUseItem(5);  // outside the slots: nothing
    UIWindowControl::GetHooks().UseSPItem = [](const ItemInfo&) { return false; };
    window->OnSPUseItem(0);
    EXPECT_EQ(window->SPUseItemDatas.size(), 1u);
    EXPECT_EQ(Count(sounds, "BT_FAIL_SOUND"), 1);
}

TEST_F(UIWindowControlTest, DisablingReleasesShootOnceAndStopsTheFrameWork) {
    window->OnShoot(true);
    UIWindowControl::SetEnable(false);
    EXPECT_FALSE(window->IsPressShoot());
    window->OnShoot(true);
    UIWindowControl::SetEnable(false);
    EXPECT_TRUE(window->IsPressShoot()) << "a second false does nothing";
    const int mag = player->GetCurMagAmmo();
    Frames(10);
    EXPECT_EQ(player->GetCurMagAmmo(), mag) << "nothing runs while disabled";
}

TEST_F(UIWindowControlTest, KeysPressTheSameButtons) {
    player->SetAmmo(50, 10);
    Input::PostKeyPress(KeyCode::R);
    Frames(1);
    EXPECT_TRUE(window->IsReload) << "R reloads";
    Frames(400);
    Input::PostKeyDown(KeyCode::Space);
    Frames(2);
    EXPECT_TRUE(window->IsPressShoot());
    Input::PostKeyUp(KeyCode::Space);
    Frames(1);
    EXPECT_FALSE(window->IsPressShoot());
    Input::PostKeyPress(KeyCode::Q);
    Frames(1);
    EXPECT_TRUE(window->SwapBtn->IsFilling()) << "Q swaps";
    Input::PostKeyPress(KeyCode::LeftShift);
    Frames(1);
    EXPECT_TRUE(window->DashBtn->IsFilling()) << "Shift dashes";
}

TEST_F(UIWindowControlTest, DirectionKeysMoveThePlayerThroughTheStick) {
    engine::GameObject* node = engine::GameObject::Create("Joystick");
    node->AddComponent<engine::RectTransform>();
    window->Joystick = node->AddComponent<MobileJoystick_UI>();
    Frames(1);
    Input::PostKeyDown(KeyCode::D);
    Frames(10);
    EXPECT_TRUE(player->IsMoving) << "the stick's direction reached Move";
    EXPECT_GT(player->LastMoveDir.x, 0.0f);
    Input::PostKeyUp(KeyCode::D);
    Frames(2);
    EXPECT_FALSE(player->IsMoving) << "a released stick stops the player";
}

}  // namespace
