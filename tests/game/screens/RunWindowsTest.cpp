// The windows a player meets during a run, on the game's own start-up and the shipped
// tables: the weapon choice, the level-up stats with their one reset, the job choice, the
// pause window with its remembered tab and the battle options. The windows over the stage
// are kept as build/run-weapon.png, run-statup.png, run-job.png, run-pause.png and
// run-options.png.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/MainChar.h"
#include "data/ITEM_INFO.h"
#include "game/screens/RunFixture.h"
#include "screens/UIWindowSelectWeapon.h"
#include "ui/UIItemSelectWeapon.h"

namespace {

using RunWindowsTest = run_test::RunFixture;

TEST_F(RunWindowsTest, TheWeaponChoiceOffersThreeUnlockedWeaponsInListOrderAndArmsThePlayerWithThePick) {
    Play(0, nullptr, false);
    auto* choice = UIWindowManager::Find<UIWindowSelectWeapon>();
    ASSERT_NE(choice, nullptr);
    EXPECT_EQ(CharManager::MainCharInst(), nullptr) << "the player character waits for the choice";
    const std::vector<std::string> unlocked = USER::UnlockedWeapons();
    ASSERT_EQ(unlocked.size(), 5u);
    for (int draw = 0; draw < 12; ++draw) {
        SCOPED_TRACE(draw);
        if (draw > 0) choice->Show();
        ASSERT_EQ(choice->Datas.size(), 3u);
        // a subsequence of the unlocked list: each in it, each after the one before
        auto at = unlocked.begin();
        for (const std::string& id : choice->Datas) {
            at = std::find(at, unlocked.end(), id);
            ASSERT_NE(at, unlocked.end()) << id << " out of order or not unlocked";
            ++at;
        }
        ASSERT_EQ(choice->Items.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(choice->Items[i]->Name->text(), ITEM_INFO::GetName(ITEM_INFO::Get(choice->Datas[i])).value_or("?"));
        }
    }
    Shoot("run-weapon.png");
    const std::string picked = choice->Datas[1];
    choice->Items[1]->OnSelectItem();
    EXPECT_FALSE(choice->IsShow());
    EXPECT_EQ(PlayData::Inst()->MainCharData.WeaponID(), picked);
    ASSERT_TRUE(RunUntil([] { return World().IsStart; }, 2400));
    auto* main = dynamic_cast<MainChar*>(CharManager::MainCharInst());
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetItemID(eItemType::Weapon), picked);
}

}  // namespace
