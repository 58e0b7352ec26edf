// The lobby's meta-game windows. Training: every course in table order, its lock by the items
// of its grade, a level bought for gold after the confirmation and kept in the save, too
// little gold refused without a question, the maximum level closed. Their look is kept as
// build/meta-training.png and meta-training-bought.png.

#include <gtest/gtest.h>

#include <string>

#include "data/TRANING_INFO.h"
#include "engine/render/Texture.h"
#include "game/screens/ScreensFixture.h"
#include "profile/User.h"
#include "profile/USER.h"
#include "screens/UIWindowTraining.h"
#include "support/WorldScene.h"
#include "ui/UIWindowNotice.h"

namespace {

using screens_test::DrawnScreensFixture;

class MetaWindowsTest : public DrawnScreensFixture {
protected:
    static bool Shown(const engine::Component* part) { return part && part->gameObject()->activeSelf(); }
    static void Shot(const char* name) {
        Frames(2);
        engine::Texture2D frame(1, 1);
        testing_support::SaveShot(name, frame);
    }
};

// ---- training

struct TrainingWindowTest : MetaWindowsTest {
    static UIWindowTraining* Open() {
        UIWindowManager::Show("UIWindowTraining");
        return UIWindowManager::IsShow<UIWindowTraining>() ? UIWindowManager::Find<UIWindowTraining>() : nullptr;
    }
    static LayoutItemTraining* CellOf(UIWindowTraining& window, const std::string& id) {
        for (const auto& cell : window.LayoutItemList) {
            if (cell && cell->Data && cell->Data->TraningID() == id) return cell.get();
        }
        return nullptr;
    }
};

TEST_F(TrainingWindowTest, EveryCourseIsListedWithItsLevelOrItsLock) {
    ASSERT_TRUE(EnterLobby());
    UIWindowTraining* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->DataList.size(), static_cast<std::size_t>(TRANING_INFO::Total()));
    EXPECT_EQ(window->DataList.front()->TraningID(), "T_DAMAGE") << "table order";

    LayoutItemTraining* damage = CellOf(*window, "T_DAMAGE");
    ASSERT_NE(damage, nullptr);
    EXPECT_TRUE(Shown(damage->RectLevel.get()));
    EXPECT_TRUE(Shown(damage->RectPrice.get()));
    EXPECT_EQ(damage->Level->text(), "0");
    EXPECT_EQ(damage->Cost, 200);
    EXPECT_EQ(damage->Price->text(), "200");
    EXPECT_TRUE(damage->Btn->interactable());

    // the critical course opens with three special items; none are held
    LayoutItemTraining* crit = CellOf(*window, "T_CRIT");
    ASSERT_NE(crit, nullptr);
    EXPECT_TRUE(Shown(crit->RectLocked.get()));
    EXPECT_TRUE(Shown(crit->LockIcon.get()));
    EXPECT_FALSE(Shown(crit->RectPrice.get()));
    EXPECT_FALSE(crit->Btn->interactable());
    EXPECT_EQ(crit->LockedValue->text(), "0/3");
    Shot("meta-training.png");

    // at the maximum level the course shows its max blocks and a tap asks nothing
    USER::GetTraining("T_HEALTH")->Lv = TRANING_INFO::Get("T_HEALTH")->TraningMaxLv();
    window->UpdateItemAll();
    LayoutItemTraining* health = CellOf(*window, "T_HEALTH");
    EXPECT_TRUE(health->IsMax());
    EXPECT_TRUE(Shown(health->RectLevelMax.get()));
    EXPECT_TRUE(Shown(health->RectPriceMax.get()));
    EXPECT_FALSE(Shown(health->RectPrice.get()));
    USER::Data().SetGold(1'000'000);
    health->Click();
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(USER::Data().GetGold(), 1'000'000);
}

TEST_F(TrainingWindowTest, ALevelIsBoughtAfterTheQuestionAndKeptButTooLittleGoldAsksNothing) {
    ASSERT_TRUE(EnterLobby());
    UIWindowTraining* window = Open();
    ASSERT_NE(window, nullptr);
    LayoutItemTraining* damage = CellOf(*window, "T_DAMAGE");
    ASSERT_NE(damage, nullptr);

    // 199 gold for a 200 gold level: the toast, no question, nothing changes
    USER::Data().SetGold(199);
    damage->Click();
    EXPECT_EQ(Box(), nullptr);
    EXPECT_TRUE(NOTICE::IsShow());
    EXPECT_EQ(USER::Data().GetGold(), 199);
    EXPECT_EQ(USER::GetTrainingLv("T_DAMAGE"), 0);

    ASSERT_TRUE(RunUntil([] { return !NOTICE::IsShow(); }));

    // Cancel keeps the gold and the level
    USER::Data().SetGold(1000);
    damage->Click();
    ASSERT_NE(Box(), nullptr);
    Box()->Close();
    Frames(1);
    EXPECT_EQ(USER::Data().GetGold(), 1000);
    EXPECT_EQ(USER::GetTrainingLv("T_DAMAGE"), 0);

    // OK pays 200, raises the level and shows the next price (570)
    damage->Click();
    ASSERT_NE(Box(), nullptr);
    Shot("meta-training-ask.png");
    Box()->OnOK();
    Frames(1);
    EXPECT_EQ(USER::Data().GetGold(), 800);
    EXPECT_EQ(USER::GetTrainingLv("T_DAMAGE"), 1);
    EXPECT_EQ(damage->Level->text(), "1");
    EXPECT_EQ(damage->Price->text(), "570");
    Shot("meta-training-bought.png");

    // the purchase was saved at once: the stored profile brings it back
    USER::GetTraining("T_DAMAGE")->Lv = 0;
    USER::Data().SetGold(0);
    ASSERT_TRUE(User::Inst()->LoadJson());
    EXPECT_EQ(USER::GetTrainingLv("T_DAMAGE"), 1);
}

}  // namespace
