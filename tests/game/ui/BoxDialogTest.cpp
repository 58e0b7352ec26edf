// The supply box's plate: its width from the box's name with a floor of 120, the price with
// its icon (rounds as magazines of the player's gun, halves to even; an advertisement shows
// its own icon and no amount), and the use button opening the box or shaking a price that
// cannot be paid.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/BoxChar.h"
#include "characters/CharManager.h"
#include "characters/MainChar.h"
#include "core/STRING.h"
#include "engine/runtime/Headless.h"
#include "game/characters/MainCharTestSupport.h"
#include "game/characters/StageRegistrySupport.h"
#include "profile/USER.h"
#include "profile/UserData.h"
#include "support/MainCamera.h"
#include "ui/BoxDialog.h"
#include "ui/UIWindowManager.h"
#include "world/GameUtil.h"
#include "world/MobBuilders.h"

namespace {

using engine::Vector3;

// Builds supply boxes from the shipped tables and checks the plate that hangs on each: its width,
// its price and its use button. SetUp prepares the stage registry, camera, window manager,
// templates and hooks, and ends by making the player. A test creates a box with Box, finds its
// plate among the window manager's dialogs with PlateOf, and then works on the plate or goes
// through the box's own dialog. Language and gold live in the shared USER data, and prices in
// rounds depend on the main character's gun, so a test sets these before the step that reads them.
class BoxDialogTest : public main_char_test::MainCharFixture {
protected:
    void SetUp() override {
        MainCharFixture::SetUp();
        UseShipped();
        stage_test::OpenStageRegistry();
        // An ASSERT inside a helper returns from that helper alone, so SetUp has to look for the
        // failure itself and stop.
        if (HasFatalFailure()) return;
        testing_support::MakeMainCamera(3.6f);
        UIWindowManager::RegisterTemplate();
        ASSERT_NE(UIWindowManager::Inst(), nullptr);
        BoxChar::ResetHooks();
        BoxChar::RegisterTemplate();
        BoxDialog::RegisterTemplate();
        // The hook is set after ResetHooks, which would otherwise drop it again.
        BoxChar::GetHooks().DropByBox = [this](BoxChar&) { ++drops; };
        Player("10001");
    }
    void TearDown() override {
        // The hook holds a pointer to this fixture, so it has to go before the fixture does.
        BoxChar::ResetHooks();
        BoxChar::ClearList();
        MobBuilders::Clear();
        // One test switches to Chinese. The option is shared, so it is put back for the tests that
        // follow.
        USER::Data().Option.Language = eLanguage::ENG;
        MainCharFixture::TearDown();
    }

    // Can be called again in the middle of a test: the new character becomes the main one, and its
    // gun sets the size of a magazine from then on.
    void Player(const std::string& weapon) {
        player = MakePlayer("1", weapon);
        ASSERT_NE(player, nullptr);
        CharManager::Inst()->SetMain(player);
    }
    // Searches inactive objects as well, because a plate stays hidden until the player walks up.
    // Plates are told apart by their owner, and a box without one gives null.
    static BoxDialog* PlateOf(BoxChar& box) {
        std::vector<BoxDialog*> plates;
        UIWindowManager::Inst()->UIDialog->GetComponentsInChildren(plates, true);
        for (BoxDialog* plate : plates) {
            if (plate->OwnerBoxChar.get() == &box) return plate;
        }
        return nullptr;
    }
    // Gives null if the mob made for this id is not a box, or if none was made.
    static BoxChar* Box(const char* id) { return dynamic_cast<BoxChar*>(GameUtil::CreateMob(id, 1, {1, 0, 0}, true)); }

    MainChar* player = nullptr;
    int drops = 0;
};

TEST_F(BoxDialogTest, ThePlateNamesTheBoxAndShowsAPaidBoxsPrice) {
    // three characters of Chinese make a short name
    USER::Data().Option.Language = eLanguage::CHS;
    BoxChar* free = Box("40001");
    ASSERT_NE(free, nullptr);
    BoxDialog* plate = PlateOf(*free);
    ASSERT_NE(plate, nullptr);
    EXPECT_FALSE(plate->IsShown()) << "until the player walks up";
    EXPECT_EQ(plate->Offset, Vector3(0.0f, free->Height(), 0.0f)) << "on the box's top";
    EXPECT_EQ(plate->Name->text(), STRING::Get("txt_monster_40001"));
    EXPECT_FALSE(plate->RectCost->gameObject()->activeSelf()) << "a free box shows no price";
    // A guard for the next line: with a name this short it is the floor that sets the width.
    ASSERT_LT(plate->Name->preferredWidth(), 90.0f);
    EXPECT_FLOAT_EQ(plate->MyRect()->sizeDelta().x, BoxDialog::kMinWidth) << "never narrower than 120";

    // Switched before the second box is made, since that plate needs a name long enough to pass
    // the floor.
    USER::Data().Option.Language = eLanguage::ENG;
    BoxChar* paid = Box("40002");
    BoxDialog* price = PlateOf(*paid);
    ASSERT_NE(price, nullptr);
    EXPECT_TRUE(price->RectCost->gameObject()->activeSelf());
    EXPECT_TRUE(price->IconCost->gameObject()->activeSelf());
    EXPECT_EQ(price->CostValue->text(), "150");
    // The opposite guard: the name plus its padding passes the floor, so the next line measures
    // the width taken from the name.
    ASSERT_GT(price->Name->preferredWidth() + BoxDialog::kNamePadding, BoxDialog::kMinWidth);
    EXPECT_NEAR(price->MyRect()->sizeDelta().x, price->Name->preferredWidth() + BoxDialog::kNamePadding, 0.01f);
}

TEST_F(BoxDialogTest, PricesShowInWholeUnitsAndRoundsAsMagazinesOfThePlayersGun) {
    BoxChar* paid = Box("40002");
    BoxDialog* plate = PlateOf(*paid);
    ASSERT_NE(plate, nullptr);
    struct Case {
        const char* weapon;  // magazine 5 (12001) or 7 (12004)
        eOpenCostType type;
        float value;
        const char* shown;
    };
    // Half a magazine of 5 is 2.5 rounds and shows 2, while half of 7 is 3.5 and shows 4. Rounding
    // halves up would give 3 for the first, and cutting them off would give 3 for the second. Gold
    // of 150.4 shows 150.
    const Case cases[] = {{"12001", eOpenCostType::Ammo, 0.5f, "2"},   {"12004", eOpenCostType::Ammo, 0.5f, "4"},
                          {"12001", eOpenCostType::Gold, 150.4f, "150"}, {"12001", eOpenCostType::Health, 30.0f, "30"},
                          {"12001", eOpenCostType::Grenade, 2.0f, "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.weapon) + " " + std::string(EnumName(c.type)));
        // The gun has to change before UpdateCost, which works out the rounds from the player's
        // gun.
        Player(c.weapon);
        plate->UpdateCost(c.type, c.value);
        EXPECT_TRUE(plate->IconCost->gameObject()->activeSelf());
        EXPECT_FALSE(plate->IconAd->gameObject()->activeSelf());
        EXPECT_EQ(plate->CostValue->text(), c.shown);
    }
    // Comes after the priced cases, so the icon and amount they left showing have to be hidden
    // again.
    plate->UpdateCost(eOpenCostType::AD, 1.0f);
    EXPECT_TRUE(plate->IconAd->gameObject()->activeSelf());
    EXPECT_FALSE(plate->IconCost->gameObject()->activeSelf());
    EXPECT_FALSE(plate->CostValue->gameObject()->activeSelf());
}

TEST_F(BoxDialogTest, APriceThatCannotBePaidShakesAndOnePaidOpensTheBox) {
    BoxChar* paid = Box("40002");
    BoxDialog* plate = PlateOf(*paid);
    ASSERT_NE(plate, nullptr);
    // Taken before the shake starts, as the point that the offsets are measured from and that the
    // price must return to.
    const engine::Vector2 home = plate->RectCost->anchoredPosition();
    paid->MyDialog()->Show(true);
    // One short of the price of 150, the nearest amount that must still be refused.
    USER::Data().SetGold(149);
    paid->MyDialog()->Use();
    EXPECT_FALSE(paid->IsOpened());
    EXPECT_TRUE(plate->IsShaking());
    engine::Headless::StepFrames(30);
    const engine::Vector2 moved = plate->RectCost->anchoredPosition() - home;
    EXPECT_LE(std::abs(moved.x), 2.0f);
    EXPECT_LE(std::abs(moved.y), 2.0f) << "within its strength";
    engine::Headless::StepFrames(40);
    EXPECT_FALSE(plate->IsShaking()) << "a second's shake";
    // An exact comparison: the price goes back to its starting point and does not stay at the last
    // offset of the shake.
    EXPECT_EQ(plate->RectCost->anchoredPosition(), home);

    // Exactly the price is enough, and it leaves a balance of 0.
    USER::Data().SetGold(150);
    paid->MyDialog()->Use();
    EXPECT_TRUE(paid->IsOpened());
    EXPECT_TRUE(plate->Removed) << "the plate goes with the opening";
    EXPECT_EQ(USER::Data().GetGold(), 0);
}

}  // namespace
