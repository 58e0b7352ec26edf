// The level-up badge: over its character at its scale, it pops in, holds 1.5 s of game time,
// lifts away while its level fades, then goes back to the pool by itself; a copy reused
// meanwhile is left alone. The player character's dialogs come and go with it.

#include <gtest/gtest.h>

#include "characters/MainChar.h"
#include "characters/MainCharHooks.h"
#include "engine/render/Texture.h"
#include "engine/render/Sprite.h"
#include "engine/render/Material.h"
#include "game/ui/DialogTestSupport.h"
#include "ui/LvUpDialog.h"
#include "ui/MainCharDialogs.h"
#include "ui/ReloadDialog.h"
#include "ui/SPUseDialog.h"
#include "world/PlayDataHooks.h"

namespace {

using dialog_test::Figure;

// Hooks and dialog templates are shared beyond one test, so the fixture empties the hooks on both
// sides of each test and registers the three templates the dialogs are made from.
class LvUpDialogTest : public dialog_test::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        PlayDataHooks::Clear();
        MainCharHooks::Reset();
        LvUpDialog::RegisterTemplate();
        ReloadDialog::RegisterTemplate();
        SPUseDialog::RegisterTemplate();
    }
    void TearDown() override {
        // The hooks go before the base fixture takes its world down, so no handler from this test
        // is left for the next one.
        PlayDataHooks::Clear();
        MainCharHooks::Reset();
        DialogFixture::TearDown();
    }
};

TEST_F(LvUpDialogTest, TheBadgeHoldsOverItsCharacterThenLiftsAwayAndGoesBackByItself) {
    Figure* dragon = MakeChar({0.0f, 0.0f, 0.0f}, "dragon");
    LvUpDialog* badge = LvUpDialog::Create(dragon, 12, 0.5f);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->Level->text(), "12");
    EXPECT_EQ(badge->Offset, dragon->LocalTop);
    EXPECT_EQ(badge->transform()->localScale(), engine::Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(badge->Clip(), "start");
    // The two checks bracket the 1.5 s hold: at 1.4 s the clip is still "start", at 1.6 s it is
    // "end". The last wait brings the total to 2.15 s, when lift and fade are over.
    Seconds(1.4f);
    EXPECT_EQ(badge->Clip(), "start") << "held";
    EXPECT_FLOAT_EQ(badge->AnimGroup->alpha(), 1.0f);
    Seconds(0.2f);
    EXPECT_EQ(badge->Clip(), "end");
    EXPECT_TRUE(badge->gameObject()->activeSelf()) << "the level still fading";
    Seconds(0.55f);
    EXPECT_FALSE(badge->gameObject()->activeSelf()) << "back in the pool";
    EXPECT_FLOAT_EQ(badge->Level->color().a, 0.0f);

    EXPECT_EQ(LvUpDialog::Create(nullptr, 3, 1.0f), nullptr) << "no badge over nobody";
}

TEST_F(LvUpDialogTest, ABadgeGivenBackEarlyLeavesTheCopysNextLifeAlone) {
    Figure* player = MakeChar({0.0f, 0.0f, 0.0f}, "player");
    LvUpDialog* first = LvUpDialog::Create(player, 2, 1.0f);
    ASSERT_NE(first, nullptr);
    Seconds(1.0f);
    // Gives the badge back 1 s into its life, while its first sequence still has steps to come.
    Manager()->ClearDialog();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    LvUpDialog* second = LvUpDialog::Create(player, 3, 1.0f);
    // If the pool handed out another object, the rest of the test would say nothing about reuse.
    ASSERT_EQ(second, first) << "the same copy again";
    // past the end of the first sequence, inside the second's hold
    Seconds(1.1f);
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_EQ(second->Clip(), "start");
    EXPECT_EQ(second->Level->text(), "3");
    Seconds(1.0f);
    EXPECT_FALSE(second->gameObject()->activeSelf()) << "its own sequence ended it";
}

TEST_F(LvUpDialogTest, ThePlayersDialogsComeWithItsLifeAndGoWithIt) {
    MainCharDialogs::Install();
    MainChar* player = MakeChar<MainChar>({0.0f, 0.0f, 0.0f}, "player");
    MainCharHooks::Get().LoadDialog(*player);
    MainCharHooks::Get().LoadDialog(*player);
    // Kept as a raw pointer because ReleaseDialog empties the player's own reference, and Removed
    // is still read from the gauge afterwards.
    ReloadDialog* gauge = player->ReloadDialog.get();
    ASSERT_NE(gauge, nullptr);
    ASSERT_NE(player->SPUseDialog.get(), nullptr);

    MainCharHooks::Get().PlayReloadGauge(*player, 1.0f);
    EXPECT_TRUE(gauge->IsShown());
    MainCharHooks::Get().StopReloadGauge(*player);
    EXPECT_FALSE(gauge->IsShown());

    // A jump from level 4 to 6 gives one badge for the level reached, not one for each level
    // passed.
    PlayDataHooks::LevelUp.Call(4, 6);
    std::vector<LvUpDialog*> badges;
    Layer()->GetComponentsInChildren(badges, false);
    ASSERT_EQ(badges.size(), 1u) << "one badge, loading twice adds no second";
    EXPECT_EQ(badges[0]->Level->text(), "6") << "the final level";
    // Longer than a badge's whole run, so the badge for level 6 cannot be mistaken for a new one
    // in the count after the release.
    Seconds(2.5f);

    MainCharHooks::Get().ReleaseDialog(*player);
    EXPECT_TRUE(gauge->Removed);
    EXPECT_FALSE(player->ReloadDialog);
    PlayDataHooks::LevelUp.Call(6, 7);
    badges.clear();
    Layer()->GetComponentsInChildren(badges, false);
    EXPECT_TRUE(badges.empty()) << "no badge after the character's dialogs went";
    // A second release finds the references already empty and must simply return.
    MainCharHooks::Get().ReleaseDialog(*player);
}

}  // namespace
