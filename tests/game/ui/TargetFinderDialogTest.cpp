// The off-screen pointer: its offset and distance text, hiding while its monster is on screen,
// giving itself back when the monster is gone, and the list of live pointers emptied by
// Remove, AllClear and the dialog layer's clearing at a scene change.

#include <gtest/gtest.h>

#include <string>

#include "characters/CharManager.h"
#include "characters/SpawnManager.h"
#include "core/UtilScreen.h"
#include "engine/render/Camera.h"
#include "game/ui/DialogTestSupport.h"
#include "ui/TargetFinderDialog.h"

namespace {

using dialog_test::Figure;
using engine::Vector3;

class TargetFinderDialogTest : public dialog_test::DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        CharManager::ResetHooks();
        SpawnManager::ResetHooks();
        TargetFinderDialog::RegisterTemplate();
        // the view is the box of 10 x 10 units round (100, 100): the test's characters are off it
        engine::Camera* camera = engine::Camera::main();
        ASSERT_NE(camera, nullptr);
        camera->transform()->SetPosition({100.0f, 100.0f, -10.0f});
    }
    void TearDown() override {
        TargetFinderDialog::AllClear();
        CharManager::ResetHooks();
        SpawnManager::ResetHooks();
        DialogFixture::TearDown();
    }
};

TEST_F(TargetFinderDialogTest, ThePointerSitsAtMostTwoUnitsOutAndShowsTheDistanceInWholeMetres) {
    struct Case {
        float distance;
        float offset;
        std::string text;
    };
    const Case cases[] = {{1.5f, 1.5f, "2m"}, {30.0f, 2.0f, "30m"}, {2.5f, 2.0f, "2m"}, {3.5f, 2.0f, "4m"}};
    Figure* player = MakeChar({0.0f, 0.0f, 0.0f}, "player");
    player->enemy = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        Figure* mob = MakeChar({0.0f, c.distance, 0.0f}, "mob");
        TargetFinderDialog* pointer = TargetFinderDialog::Create(player, mob, false);
        ASSERT_NE(pointer, nullptr);
        EXPECT_TRUE(pointer->IsPointing());
        EXPECT_NEAR(pointer->Offset.y, c.offset, 1e-4f);
        EXPECT_NEAR(pointer->Offset.x, 0.0f, 1e-4f);
        EXPECT_EQ(pointer->LengthText->text(), c.text) << "halves to even";
        EXPECT_TRUE(pointer->IconNormal->gameObject()->activeSelf());
        EXPECT_FALSE(pointer->IconBoss->gameObject()->activeSelf());
        TargetFinderDialog::Remove(mob);
        EXPECT_FALSE(pointer->gameObject()->activeSelf()) << "back in the pool";
    }
    EXPECT_TRUE(TargetFinderDialog::List().empty());

    // the arrow turns its tip to the target: one to the right turns it a quarter clockwise
    Figure* right = MakeChar({10.0f, 0.0f, 0.0f}, "right");
    TargetFinderDialog* pointer = TargetFinderDialog::Create(player, right, true);
    ASSERT_NE(pointer, nullptr);
    EXPECT_NEAR(pointer->Arrow->transform()->localEulerAngles().z, 270.0f, 1e-3f);
    EXPECT_TRUE(pointer->IconBoss->gameObject()->activeSelf()) << "a boss's pointer";
}

TEST_F(TargetFinderDialogTest, AMonsterOnScreenHidesItsPointerAndAGoneMonsterTakesItAway) {
    Figure* player = MakeChar({95.0f, 100.0f, 0.0f}, "player");
    player->enemy = false;
    Figure* mob = MakeChar({80.0f, 100.0f, 0.0f}, "mob");
    TargetFinderDialog* pointer = TargetFinderDialog::Create(player, mob, false);
    ASSERT_NE(pointer, nullptr);
    EXPECT_TRUE(pointer->IsPointing());

    // its box touching the view's left edge counts as on screen
    const engine::Bounds view = Util::GetCameraBounds(engine::Camera::main(), 1.0f, 1.0f);
    mob->Trans->SetPosition({view.min().x - 0.4f, 100.0f, 0.0f});
    Frames(1);
    EXPECT_FALSE(pointer->IsPointing());
    EXPECT_TRUE(pointer->gameObject()->activeSelf()) << "hidden, not given back";
    mob->Trans->SetPosition({view.min().x - 0.5f, 100.0f, 0.0f});
    Frames(1);
    EXPECT_TRUE(pointer->IsPointing()) << "off again";

    // the stage's camera may stand at the stage's own depth: the plane alone decides
    engine::Camera::main()->transform()->SetPosition({100.0f, 100.0f, 0.0f});
    mob->Trans->SetPosition({view.min().x - 0.4f, 100.0f, 0.0f});
    Frames(1);
    EXPECT_FALSE(pointer->IsPointing()) << "on screen with the camera at depth 0";

    mob->Removing = true;
    Frames(1);
    EXPECT_FALSE(pointer->gameObject()->activeSelf()) << "gave itself back";
    EXPECT_TRUE(TargetFinderDialog::List().empty());
    EXPECT_EQ(TargetFinderDialog::Create(player, mob, false), nullptr) << "none to a monster that is going";
}

TEST_F(TargetFinderDialogTest, TheRegistryAndTheSpawnerDrivePointersAndASceneChangeEmptiesTheList) {
    Figure* player = MakeChar({0.0f, 0.0f, 0.0f}, "player");
    player->enemy = false;
    Figure* a = MakeChar({0.0f, 5.0f, 0.0f}, "a");
    Figure* b = MakeChar({5.0f, 0.0f, 0.0f}, "b");
    CharManager::GetHooks().ShowPointer(*player, *a);
    SpawnManager::GetHooks().CreateArrow(*player, *b, false);
    SpawnManager::GetHooks().CreateArrow(*player, *a, false);
    ASSERT_EQ(TargetFinderDialog::List().size(), 3u);

    // the first pointer to a goes; the later one stays
    TargetFinderDialog* second = TargetFinderDialog::List()[2].get();
    CharManager::GetHooks().RemovePointer(*a);
    ASSERT_EQ(TargetFinderDialog::List().size(), 2u);
    EXPECT_EQ(TargetFinderDialog::List()[1].get(), second);

    SpawnManager::GetHooks().ClearArrows();
    EXPECT_TRUE(TargetFinderDialog::List().empty());
    EXPECT_FALSE(second->gameObject()->activeSelf());

    // pointers left at a scene change go with the dialog layer's clearing
    TargetFinderDialog::Create(player, a, false);
    TargetFinderDialog::Create(player, b, true);
    Manager()->ClearDialog();
    EXPECT_TRUE(TargetFinderDialog::List().empty());
    TargetFinderDialog::AllClear();
    EXPECT_TRUE(TargetFinderDialog::List().empty());
}

}  // namespace
