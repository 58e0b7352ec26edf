// The marker over the player's target: it drops in and fades in, bobs in whole units, and
// rises and fades out before it goes back to the pool; the target markers make and let it go.

#include <gtest/gtest.h>

#include <cmath>

#include "characters/TargetGround.h"
#include "characters/TargetManager.h"
#include "core/Pool_World.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Headless.h"
#include "engine/ui/Image.h"
#include "game/ui/WindowFixture.h"
#include "ui/TargetDialog.h"
#include "world/BaseObject.h"
#include "world/PoolTemplates.h"

namespace {

// Adds nothing to BaseObject; a target has only to offer its top and its transform.
class Marked final : public BaseObject {};

// Steps the engine by whole frames, with the templates for marker, ground mark and target manager
// registered before the tests ask for any of them.
class TargetDialogTest : public window_test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        TargetManager::ResetHooks();
        TargetDialog::RegisterTemplate();
        TargetGround::RegisterTemplate();
        TargetManager::RegisterTemplate();
        RegisterPoolTemplates({}, {});
        ASSERT_NE(Pool_World::Inst(), nullptr);
        ASSERT_NE(Manager(), nullptr);
    }
    void TearDown() override {
        TargetManager::ResetHooks();
        WindowFixture::TearDown();
    }
    // Rounds to the nearest frame, so a product just under a whole number does not lose one: 0.75
    // s is 45 frames.
    static void Seconds(float s) { engine::Headless::StepFrames(static_cast<int>(std::lround(s * 60.0f))); }
};

TEST_F(TargetDialogTest, TheMarkerDropsInBobsAndRisesAway) {
    Marked* target = engine::GameObject::Create("target")->AddComponent<Marked>();
    target->LocalTop = {0, 1.2f, 0};
    TargetDialog* marker = TargetDialog::Create();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->transform()->parent(), Manager()->UIDialog.get()) << "on the dialog layer";
    marker->Spawn(target, 0.3f, {0, 0.35f, 0});
    EXPECT_EQ(marker->Owner.get(), target->Trans);
    // 1.2 from the target's top and 0.35 from the call make 1.55.
    EXPECT_EQ(marker->Offset, engine::Vector3(0, 1.55f, 0)) << "the target's top plus the offset";
    // No frame has run since Spawn, so Spawn itself sets the starting height and the alpha of 0.3;
    // a reused marker would otherwise show its old state first.
    EXPECT_FLOAT_EQ(marker->IconY(), TargetDialog::kDropHeight);
    EXPECT_NEAR(marker->Icon->color().a, 0.3f, 1e-5f);
    Seconds(0.35f);
    EXPECT_NEAR(marker->Icon->color().a, 1.0f, 1e-5f) << "faded in";
    // Both start outside the bob's range, so the first sample replaces them.
    float low = 100.0f, high = -100.0f;
    // One second of single frames has to touch both ends of the bob. The exact comparisons
    // afterwards work because each height is a whole number.
    for (int i = 0; i < 60; ++i) {
        engine::Headless::StepFrames(1);
        const float y = marker->IconY();
        EXPECT_EQ(y, std::round(y)) << "whole units";
        low = std::min(low, y);
        high = std::max(high, y);
    }
    EXPECT_EQ(low, 0.0f);
    EXPECT_EQ(high, TargetDialog::kBobHeight) << "bobbing between 0 and 15";

    marker->Despawn(0.7f);
    // Three frames more than the 0.7 s asked for.
    Seconds(0.75f);
    EXPECT_FALSE(marker->gameObject()->activeSelf()) << "back in the pool after its 0.7 s";
    EXPECT_FLOAT_EQ(marker->Icon->color().a, 0.0f);
}

TEST_F(TargetDialogTest, TheTargetMarkersShowAndLetGoOfTheirDialog) {
    Marked* target = engine::GameObject::Create("target")->AddComponent<Marked>();
    TargetManager* markers = TargetManager::Inst();
    ASSERT_NE(markers, nullptr);
    markers->Add(target, engine::Vector3::zero());
    ASSERT_EQ(markers->Datas.size(), 1u);
    // The entry's dialog is cast to the marker type, and a different dialog would give null. The
    // pointer is taken before Del so that the marker can still be looked at once it has been let
    // go.
    auto* dialog = dynamic_cast<TargetDialog*>(markers->Datas[0].Dialog.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->gameObject()->activeSelf());
    markers->Del(target);
    // Del does not hide the marker at once; the wait leaves time for it to rise and fade.
    Seconds(0.75f);
    EXPECT_FALSE(dialog->gameObject()->activeSelf());
}

}  // namespace
