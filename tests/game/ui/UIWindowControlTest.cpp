// The battle control window driving the player: the empty-gun warning once per press, the
// reload matrix, shots held back while this window reloads, the swap and dash cool-downs,
// the special-use slots, SetEnable's releases, and the keyboard pressing the same paths.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "characters/CharManager.h"
#include "core/STRING.h"
#include "data/SKILL_INFO.h"
#include "engine/input/Input.h"
#include "engine/runtime/Headless.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/characters/MainCharTestSupport.h"
#include "ui/MobileJoystick_UI.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "ui/UIFillButton.h"
#include "ui/UIItemCharStat.h"
#include "ui/UIItemSPUse.h"
#include "ui/UIWindowControl.h"
#include "world/PlayData.h"
#include "world/PlayDataHooks.h"

namespace {

using engine::Input;
using engine::KeyCode;

// Builds the control window by hand on a bare object instead of through the window manager. Only
// the four buttons that the tests share are filled in; a test that needs labels, the stick, item
// slots or the badge adds them itself before it runs frames.
class UIWindowControlTest : public main_char_test::MainCharFixture {
protected:
    void SetUp() override {
        MainCharFixture::SetUp();
        // The hooks are static and outlive a single test, so they are cleared before this test's
        // recorders go in. A derived SetUp must add its own hooks after this one has run, or they
        // would be wiped here.
        UIWindowControl::ResetHooks();
        auto& hooks = UIWindowControl::GetHooks();
        hooks.Toast = [this](const std::string& text) { toasts.push_back(text); };
        hooks.Sound = [this](const std::string& sound) { sounds.push_back(sound); };
        player = MakePlayer();
        ASSERT_NE(player, nullptr);
        engine::GameObject* root = engine::GameObject::Create("UIWindowControl");
        root->AddComponent<engine::RectTransform>();
        window = root->AddComponent<UIWindowControl>();
        // No window manager makes this window, so the static pointer to it is set directly, before
        // SetEnable is called without a window argument.
        UIWindowControl::This = window;
        window->ReloadBtn = Button("Reload");
        window->SwapBtn = Button("Swap");
        window->DashBtn = Button("Dash");
        window->GrenadeBtn = Button("Grenade");
        window->MainCharInst = player;
        // Routes the player's own reload request, such as the one after the last cartridge, into
        // the window under test, so that the window's button runs the reload.
        MainCharHooks::Get().RequestReload = [this](MainChar&) { window->Reload(false); };
        UIWindowControl::SetEnable(true);
    }
    void TearDown() override {
        // The toast and sound hooks capture this fixture, so they are dropped before the rest is
        // torn down; left in place, they would point at a dead object in the next test.
        UIWindowControl::ResetHooks();
        MainCharFixture::TearDown();
    }

    static UIFillButton* Button(const char* name) {
        engine::GameObject* node = engine::GameObject::Create(name);
        node->AddComponent<engine::RectTransform>();
        return node->AddComponent<UIFillButton>();
    }

    // Counts entries that contain the text, each at most once. A search for COOLTIME_SOUND does
    // not match COOLTIME_END_SOUND, so refused presses and finished cool-downs can be counted
    // apart.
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
    // The first number is the spare cartridges and the second the magazine, so this gun has
    // nothing to fire and nothing to reload with.
    player->SetAmmo(0, 0);
    ASSERT_FALSE(player->IsRemainAmmo());
    toasts.clear();
    window->OnShoot(true);
    Frames(10);
    EXPECT_EQ(toasts.size(), 1u) << "one warning, not one per frame";
    EXPECT_EQ(Count(sounds, "FIRE_FAIL_SOUND"), 1);
    window->OnShoot(false);
    // One frame with the button up separates the two presses, so the window can see the release
    // before the next press.
    Frames(1);
    window->OnShoot(true);
    Frames(3);
    EXPECT_EQ(toasts.size(), 2u) << "a new press warns again";
}

// One frame runs move, shoot, then the counts: the shot of a frame is already counted in
// that frame's ammunition text, and the last cartridge's reload request lands at once.
TEST_F(UIWindowControlTest, AFramesShotIsCountedInTheSameFrame) {
    auto label = [](const char* name) {
        engine::GameObject* node = engine::GameObject::Create(name);
        node->AddComponent<engine::RectTransform>();
        return node->AddComponent<engine::Label>();
    };
    // The labels are attached before the first frame, because the frame work is what writes the
    // counts into them.
    window->AmmoCount = label("AmmoCount");
    window->AmmoTotal = label("AmmoTotal");
    window->GrenadeCount = label("GrenadeCount");
    player->SetAmmo(40, 2);
    Frames(1);
    EXPECT_EQ(window->AmmoCount->text(), "2");
    EXPECT_EQ(window->AmmoTotal->text(), "40");
    window->OnShoot(true);
    // Stops on the very frame in which the magazine changes, so the label check below sees that
    // same frame. The limit of 120 frames turns a gun that never fires into a failed assertion
    // instead of an endless loop.
    for (int i = 0; i < 120 && player->GetCurMagAmmo() == 2; ++i) Frames(1);
    ASSERT_EQ(player->GetCurMagAmmo(), 1) << "the held button fired";
    EXPECT_EQ(window->AmmoCount->text(), "1") << "counted in the frame it was fired";
    // The button is still held from above, so the second and last cartridge goes without a new
    // press.
    for (int i = 0; i < 120 && player->GetCurMagAmmo() > 0; ++i) Frames(1);
    EXPECT_EQ(window->AmmoCount->text(), "0");
    EXPECT_TRUE(window->IsReload) << "the empty magazine asked this window to reload";
    EXPECT_EQ(window->GrenadeCount->text(), std::to_string(player->CurGrenade()) + "/" + std::to_string(player->MaxGrenade()));
}

TEST_F(UIWindowControlTest, ReloadMatrix) {
    // a cool-down running: the toast with the time left
    player->SetAmmo(50, 10);
    // The first press starts the fill; the second one, with no frame between them, meets the
    // running cool-down and gets the toast.
    window->OnReload();
    ASSERT_TRUE(window->IsReload);
    toasts.clear();
    window->OnReload();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(Count(sounds, "COOLTIME_SOUND"), 1);
    // Long enough for the fill to end. The magazine held 10 and now holds 30, so 20 cartridges
    // came out of the 50 spare ones.
    Frames(400);
    EXPECT_FALSE(window->IsReload);
    EXPECT_EQ(player->GetCurMagAmmo(), 30) << "the fill's end moved the cartridges";

    // a full magazine: nothing, silently
    toasts.clear();
    // The magazine still holds the 30 from the finished reload, which is its full load.
    window->OnReload();
    EXPECT_FALSE(window->IsReload);
    EXPECT_TRUE(toasts.empty());

    // no spare cartridges for the main gun: the failure notice
    player->SetAmmo(0, 5);
    // Five cartridges leave room in the magazine, so the refusal comes from the empty spare count
    // and not from the full-magazine rule.
    window->OnReload();
    EXPECT_FALSE(window->IsReload);
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(Count(sounds, "BT_FAIL_SOUND"), 1);

    // the sidearm never lacks spare cartridges
    player->SwapWeapon(eItemType::SubWeapon);
    // One cartridge in hand keeps the sidearm from counting as full. The main gun's spare count is
    // still 0 from the step above, so a reload that starts here does not depend on it.
    player->SetCurMagAmmoInHand(1);
    toasts.clear();
    window->OnReload();
    EXPECT_TRUE(window->IsReload);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(UIWindowControlTest, NoShotsWhileThisWindowReloads) {
    player->SetAmmo(50, 10);
    window->OnReload();
    // The press is accepted and remembered in ShootStart, but the magazine must stay at 10 while
    // the reload runs. Holding back the shot is thus separate from ignoring the button.
    window->OnShoot(true);
    Frames(5);
    EXPECT_EQ(player->GetCurMagAmmo(), 10) << "holding shoot does not attack during the reload";
    EXPECT_TRUE(window->ShootStart);
}

TEST_F(UIWindowControlTest, SwapCoolsDownSilentlyAndDashFallsBackToTheAttackDirection) {
    // Kept for both checks: the first swap must leave this weapon, and a second swap that went
    // through and brought it back would fail the later comparison.
    const eItemType before = player->CurWeaponType;
    window->OnSwapWeapon();
    EXPECT_NE(player->CurWeaponType, before);
    EXPECT_EQ(Count(sounds, "CHANGE_WEAPON_SOUND"), 1);
    toasts.clear();
    window->OnSwapWeapon();
    EXPECT_NE(player->CurWeaponType, before) << "ignored while it fills";
    EXPECT_TRUE(toasts.empty());

    // With the last move direction reset, the dash has no movement to follow and needs the attack
    // direction. The sound and the fill show that it still took place.
    player->LastMoveDir = engine::Vector2();
    window->OnDash();
    EXPECT_EQ(Count(sounds, "EVADE_SOUND"), 1);
    EXPECT_TRUE(window->DashBtn->IsFilling());
    window->OnDash();
    EXPECT_EQ(toasts.size(), 1u) << "the cool-down toast";
    // Lets the dash cool-down run out. A count of exactly one leaves no room for an end sound from
    // the swap button, which also started filling in this test.
    Frames(130);
    EXPECT_EQ(Count(sounds, "COOLTIME_END_SOUND"), 1);
}

TEST_F(UIWindowControlTest, GrenadeNeedsOneInHand) {
    // The refused press must not start the cool-down, or the press after SetCurGrenade(2) would be
    // turned away as well.
    player->SetCurGrenade(0);
    window->OnGrenade();
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_FALSE(window->GrenadeBtn->IsFilling());
    player->SetCurGrenade(2);
    window->OnGrenade();
    EXPECT_TRUE(window->GrenadeBtn->IsFilling());
}

TEST_F(UIWindowControlTest, TwoSpecialItemsAtMostAndTheSecondMovesUp) {
    CharManager::RegisterTemplate();
    CharManager::Inst()->SetMain(player);
    // SPUseItems holds the slot widgets and SPUseItemDatas the item rows now carried. The widgets
    // are made up front and stay, while the row list grows with each item added and shrinks with
    // each one used.
    for (int i = 0; i < UIWindowControl::kSPUseSlots; ++i) {
        engine::GameObject* node = engine::GameObject::Create("SPUseItem");
        node->AddComponent<engine::RectTransform>();
        window->SPUseItems.emplace_back(node->AddComponent<UIItemSPUse>());
    }
    EXPECT_TRUE(window->AddSPUseItem("60002"));
    EXPECT_TRUE(window->AddSPUseItem("60001"));
    EXPECT_FALSE(window->AddSPUseItem("60003")) << "a third is refused";
    EXPECT_FALSE(window->AddSPUseItem("no such item"));
    EXPECT_TRUE(window->SPUseItems[1]->gameObject()->activeSelf());
    // Using slot 0 removes 60002 from the list, so 60001 goes from index 1 to index 0 and the
    // first widget has to be given the new row.
    window->OnSPUseItem(0);  // the X-Tos: runs for a while
    ASSERT_EQ(window->SPUseItemDatas.size(), 1u);
    EXPECT_EQ(window->SPUseItemDatas[0]->ItemID(), "60001") << "the second moved up";
    EXPECT_EQ(window->SPUseItems[0]->Data, window->SPUseItemDatas[0]);
    EXPECT_FALSE(window->SPUseItems[1]->gameObject()->activeSelf()) << "the emptied slot is hidden";
    window->OnSPUseItem(5);  // outside the slots: nothing
    window->OnSPUseItem(1);  // a slot without an item: nothing, though it still holds its old row
    // No failure sound yet shows that the two presses above were dropped before any use was tried.
    // The refusal below does make the sound, and it keeps the item.
    EXPECT_EQ(Count(sounds, "BT_FAIL_SOUND"), 0);
    window->OnSPUseItem(0);  // refused while the X-Tos runs
    EXPECT_EQ(window->SPUseItemDatas.size(), 1u);
    EXPECT_EQ(Count(sounds, "BT_FAIL_SOUND"), 1);
}

TEST_F(UIWindowControlTest, DisablingReleasesShootOnceAndStopsTheFrameWork) {
    window->OnShoot(true);
    UIWindowControl::SetEnable(false);
    EXPECT_FALSE(window->IsPressShoot());
    // The press is recorded even while the window is disabled. That makes the next call a real
    // test: if a repeated false released the button again, IsPressShoot would be false.
    window->OnShoot(true);
    UIWindowControl::SetEnable(false);
    EXPECT_TRUE(window->IsPressShoot()) << "a second false does nothing";
    const int mag = player->GetCurMagAmmo();
    // The button still counts as held during these frames, so frame work that went on running
    // would be free to fire and lower the magazine.
    Frames(10);
    EXPECT_EQ(player->GetCurMagAmmo(), mag) << "nothing runs while disabled";
}

TEST_F(UIWindowControlTest, KeysPressTheSameButtons) {
    player->SetAmmo(50, 10);
    Input::PostKeyPress(KeyCode::R);
    Frames(1);
    EXPECT_TRUE(window->IsReload) << "R reloads";
    // Lets the reload that R started run to its end before the other keys are tried.
    Frames(400);
    Input::PostKeyDown(KeyCode::Space);
    // Only the key-down was posted, so the press has to last over both frames until the key-up
    // arrives.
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
    // The shared SetUp leaves the stick unset, so this test attaches one; the D key has to act
    // through it.
    window->Joystick = node->AddComponent<MobileJoystick_UI>();
    // The rectangle runs from -20 to 20 on both axes, so a player placed at the origin has room to
    // walk right.
    BaseChar::SetMoveRect(engine::Rect(-20, -20, 40, 40));
    player->SetPos({0, 0, 0});
    Frames(1);
    // Read after one frame at the start position, so the comparison below measures only the walk.
    const float x0 = player->Trans->position().x;
    Input::PostKeyDown(KeyCode::D);
    Frames(10);
    EXPECT_TRUE(player->IsMoving) << "the stick's direction reached Move";
    EXPECT_GT(player->LastMoveDir.x, 0.0f);
    EXPECT_GT(player->Trans->position().x, x0) << "and the player walked right";
    Input::PostKeyUp(KeyCode::D);
    Frames(2);
    EXPECT_FALSE(player->IsMoving) << "a released stick stops the player";
}

// The skill buttons on a player whose own skill heals (Anariel) and whose job skill does not.
class UIWindowControlSkillTest : public UIWindowControlTest {
protected:
    void SetUp() override {
        UIWindowControlTest::SetUp();
        // The base SetUp has already made a player and given it to the window. That one is
        // removed, and MainCharInst is pointed at its replacement further down, since the window
        // would otherwise go on driving the removed player.
        player->Remove();
        player = MakePlayer("2");
        ASSERT_NE(player, nullptr);
        ASSERT_NE(player->SkillData, nullptr);
        // The counter tests rest on this: only a heal skill has limited uses and a visible count,
        // so different skill data should stop here and not in a later check.
        ASSERT_TRUE(SKILL_INFO::IsHeal(*player->SkillData));
        window->MainCharInst = player;
        window->SkillBtn = Button("Skill");
        window->JobSkillBtn = Button("JobSkill");
        window->SkillCount = Label("SkillCount");
        window->JobSkillCount = Label("JobSkillCount");
        // Takes the place of the object manager. It records the id before it decides, so played
        // also counts refused attempts, and false tells the window that the skill did not start. A
        // heal skill is entered in PlayData here, because the remaining uses follow from that
        // count.
        UIWindowControl::GetHooks().PlaySkill = [this](MainChar& owner, const std::string& id) {
            played.push_back(id);
            if (refuse) return false;
            // the object manager counts a heal skill's use in the run
            if (const SkillInfo* row = SKILL_INFO::Get(id); row && SKILL_INFO::IsHeal(*row)) PlayData::Inst()->AddHealCount(id);
            EXPECT_EQ(&owner, player);
            return true;
        };
        // Both updates come last, once the player, the buttons and the count labels are in place
        // for them to fill, show or hide.
        window->UpdateSkill();
        window->UpdateJob();
    }

    static engine::Label* Label(const char* name) {
        engine::GameObject* node = engine::GameObject::Create(name);
        node->AddComponent<engine::RectTransform>();
        return node->AddComponent<engine::Label>();
    }
    // An unset label gives a readable text instead of a null access, so a failed comparison shows
    // what went wrong.
    std::string Shown(const engine::Ref<engine::Label>& label) const { return label ? label->text() : "(none)"; }
    // Runs frame by frame to the end of the fill, with a limit so that a stuck button cannot hang
    // the test. The assertion inside leaves only this helper; the calling test goes on and fails
    // at its own checks.
    void WaitCoolDown(UIFillButton& button) {
        for (int i = 0; i < 5000 && button.IsFilling(); ++i) Frames(1);
        ASSERT_FALSE(button.IsFilling());
    }

    std::vector<std::string> played;
    bool refuse = false;
};

TEST_F(UIWindowControlSkillTest, AHealSkillServesTwicePerStageAndItsCounterCountsDown) {
    EXPECT_TRUE(window->SkillCount->gameObject()->activeSelf()) << "a heal skill shows its counter";
    Frames(1);
    EXPECT_EQ(Shown(window->SkillCount), "2/2");
    const std::string id = player->SkillData->SkillID();
    // Each pass is one full use: press, counter down by one, then the wait for the cool-down.
    // Without the wait the second press would be refused for the cool-down and the limit would
    // never be reached.
    for (const char* left : {"1/2", "0/2"}) {
        window->OnSKill();
        EXPECT_TRUE(window->SkillBtn->IsFilling());
        EXPECT_FLOAT_EQ(window->SkillBtn->Duration, player->SkillData->CoolTime);
        Frames(1);
        EXPECT_EQ(Shown(window->SkillCount), left);
        WaitCoolDown(*window->SkillBtn);
    }
    EXPECT_EQ(Count(sounds, "COOLTIME_END_SOUND"), 2) << "each cool-down ends with its sound";
    toasts.clear();
    window->OnSKill();
    // The cool-down has ended by now, so it is the limit of two that stops this press, before the
    // PlaySkill hook is called.
    EXPECT_EQ(played.size(), 2u) << "the third use never reaches the object manager";
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], STRING::Get("txt_fail_jobskill_heal"));
    EXPECT_FALSE(window->SkillBtn->IsFilling());
    // the next stage gives two uses again
    PlayData::Inst()->SetStage(2);
    // The label is rewritten by the frame work, so the new stage shows only after a frame.
    Frames(1);
    EXPECT_EQ(Shown(window->SkillCount), "2/2");
    window->OnSKill();
    // Two uses from the first stage and one from the second make three in all.
    EXPECT_EQ(played.size(), 3u);
}

TEST_F(UIWindowControlSkillTest, APressDuringTheCoolDownOrARefusedSkillStartsNothing) {
    refuse = true;
    window->OnSKill();
    // The hook was reached and said no, so the attempt is recorded although no fill began.
    EXPECT_EQ(played.size(), 1u);
    EXPECT_FALSE(window->SkillBtn->IsFilling()) << "a refused skill starts no cool-down";
    EXPECT_TRUE(toasts.empty()) << "and says nothing";
    refuse = false;
    // Goes through at once, because the refused press left no cool-down behind; played now holds
    // two entries.
    window->OnSKill();
    ASSERT_TRUE(window->SkillBtn->IsFilling());
    toasts.clear();
    window->OnSKill();
    EXPECT_EQ(played.size(), 2u) << "a press while it fills is not a use";
    ASSERT_EQ(toasts.size(), 1u);
    // No frame has run since the fill began, so the toast still shows the whole 35 seconds.
    EXPECT_EQ(toasts[0], STRING::GetFormat("txt_control_colltime", "35"));
    EXPECT_EQ(Count(sounds, "COOLTIME_SOUND"), 1);
    // no job yet: the job-skill button is hidden and its press does nothing
    EXPECT_FALSE(window->JobSkillBtn->gameObject()->activeSelf());
    window->OnJobSkill();
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(UIWindowControlSkillTest, AJobChoiceShowsTheJobSkillAndTheBadgeFaceFollowsTheRun) {
    engine::GameObject* badge = engine::GameObject::Create("CharStatUp");
    badge->AddComponent<engine::RectTransform>();
    window->CharStatUp = badge->GetComponent<engine::RectTransform>();
    // Walks over the addresses of the two window fields, so each one receives its own new object.
    for (auto* face : {&window->LevelUp, &window->JobUpgrade}) {
        engine::GameObject* node = engine::GameObject::Create("Face");
        *face = node->AddComponent<engine::RectTransform>();
    }
    PlayData* run = PlayData::Inst();
    // Puts the run exactly at the level where a job is offered while none is chosen yet, which is
    // the case for the JobUpgrade face.
    run->MainCharData.SetLevel(run->UpgradeJobLV);
    window->UpdateJob();
    EXPECT_TRUE(window->JobUpgrade->gameObject()->activeSelf()) << "a job may be chosen now";
    EXPECT_FALSE(window->LevelUp->gameObject()->activeSelf());
    run->UpgradeJobID = "JOB_SG";  // the breacher's job skill heals
    player->UpdateJob();
    ASSERT_NE(player->JobSkillData, nullptr);
    // The player has taken the new job before the hook is called, so the window finds the player's
    // JobSkillData ready when it updates its button and face.
    PlayDataHooks::JobUpgraded.Call(run->UpgradeJobID);
    EXPECT_TRUE(window->LevelUp->gameObject()->activeSelf()) << "a chosen job: points to spend";
    EXPECT_TRUE(window->JobSkillBtn->gameObject()->activeSelf());
    EXPECT_EQ(window->JobSkillData, player->JobSkillData);
    EXPECT_TRUE(window->JobSkillCount->gameObject()->activeSelf());
    window->OnJobSkill();
    EXPECT_TRUE(window->JobSkillBtn->IsFilling());
    EXPECT_FALSE(window->SkillBtn->IsFilling()) << "each button keeps its own cool-down";
    Frames(1);
    // One press took one of the job skill's two uses. The counts are kept per skill id, so the
    // character's own skill still has both.
    EXPECT_EQ(Shown(window->JobSkillCount), "1/2");
    EXPECT_EQ(Shown(window->SkillCount), "2/2") << "each heal skill counts its own uses";
}

TEST_F(UIWindowControlSkillTest, TheSkillKeysPressTheSkillButtons) {
    Input::PostKeyPress(KeyCode::F);
    Frames(1);
    EXPECT_TRUE(window->SkillBtn->IsFilling()) << "F uses the skill";
    EXPECT_EQ(played.size(), 1u);
    Input::PostKeyPress(KeyCode::C);
    Frames(1);
    // The count stays at the one entry made by F.
    EXPECT_EQ(played.size(), 1u) << "C without a job skill does nothing";
}

// The level-up badge: it slides in over 0.3 s and blinks; it slides out when put away.
class UIWindowControlBadgeTest : public UIWindowControlTest {
protected:
    void SetUp() override {
        UIWindowControlTest::SetUp();
        engine::GameObject* badge = engine::GameObject::Create("CharStatUp");
        window->CharStatUp = badge->AddComponent<engine::RectTransform>();
        window->CharStatUpGroup = badge->AddComponent<engine::CanvasGroup>();
        // The badge starts at the away height, which matches the closed state the window begins
        // with; the slide tests compare against this position.
        window->CharStatUp->transform()->SetLocalPosition({0.0f, UIWindowControl::kBadgeAwayY, 0.0f});
    }
    float Y() const { return window->CharStatUp->transform()->localPosition().y; }
    float Alpha() const { return window->CharStatUpGroup->alpha(); }
    // whole frames of the fixed step covering the seconds
    void Wait(float seconds) { Frames(static_cast<int>(std::ceil(seconds / engine::Headless::kFrame))); }
};

TEST_F(UIWindowControlBadgeTest, ItSlidesInThenBlinksAndSlidesOutOnce) {
    window->OpenCharStatUp(true);
    EXPECT_TRUE(window->IsOpenCharStatUp);
    // Two frames are enough to leave the away height but not to finish the 0.3 s slide, so open
    // and completely open can be told apart.
    Frames(2);
    EXPECT_GT(Y(), UIWindowControl::kBadgeAwayY);
    EXPECT_FALSE(window->IsCompleteOpenCharStatUp) << "still sliding";
    Wait(UIWindowControl::kBadgeSlideTime + 0.05f);
    EXPECT_FLOAT_EQ(Y(), UIWindowControl::kBadgeInY);
    EXPECT_TRUE(window->IsCompleteOpenCharStatUp);
    // Each of the two waits is a little shorter than one swing, so the first check falls near the
    // dim end and the second near the bright end.
    Wait(UIWindowControl::kBlinkTime * 0.9f);
    EXPECT_LT(Alpha(), 0.65f) << "fading toward half";
    EXPECT_GE(Alpha(), UIWindowControl::kBlinkAlpha);
    Wait(UIWindowControl::kBlinkTime * 0.9f);
    EXPECT_GT(Alpha(), 0.85f) << "and back";
    // open again while open: only the blink restarts
    window->OpenCharStatUp(true);
    // Checked without a frame in between: the restart itself puts the alpha back to full, and the
    // position shows that no second slide began.
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    EXPECT_FLOAT_EQ(Y(), UIWindowControl::kBadgeInY);
    // Covers all the swings and a small margin. An even number of swings ends at full alpha, while
    // an odd number would leave the badge half faded.
    Wait(UIWindowControl::kBlinkTime * UIWindowControl::kBlinkLoops + 0.1f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "ten swings end where they began";
    // the last stat point spent puts it away
    ASSERT_TRUE(UIItemCharStat::OpenCharStatUp);
    // Goes through the static hook that the stat items use, so this also checks that the window
    // has connected itself to it. Both flags drop inside the call, before the slide out has run.
    UIItemCharStat::OpenCharStatUp(false);
    EXPECT_FALSE(window->IsOpenCharStatUp);
    EXPECT_FALSE(window->IsCompleteOpenCharStatUp);
    Wait(UIWindowControl::kBadgeSlideTime + 0.05f);
    EXPECT_FLOAT_EQ(Y(), UIWindowControl::kBadgeAwayY);
    window->OpenCharStatUp(false);  // closed already: nothing
    Frames(2);
    EXPECT_FLOAT_EQ(Y(), UIWindowControl::kBadgeAwayY);
}

TEST_F(UIWindowControlBadgeTest, TheRunsLevelUpSlidesItIn) {
    // The window listens to the run's level-up event, and the flag is set inside the call with no
    // frame needed.
    PlayDataHooks::LevelUp.Call(1, 2);
    EXPECT_TRUE(window->IsOpenCharStatUp);
}

}  // namespace
