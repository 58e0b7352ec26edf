/*
 * Checks how the window manager moves and clears what sits on its dialog layer and its UI node.
 * Two bare components registered as pool templates act as the dialog and the effect, so the
 * results depend on the manager and the pool alone. The fixture brings up the world pool and the
 * manager before a test spawns anything. A test then puts pieces under the manager's nodes, calls
 * one manager operation and reads back call counts, parents and removed flags.
 */
#include <gtest/gtest.h>

#include "core/Pool_World.h"
#include "game/ui/WindowFixture.h"
#include "ui/BaseDialog.h"
#include "ui/BaseEffect.h"
#include "world/ObjectPool.h"
#include "world/PoolTemplates.h"

namespace {

class NamePlate final : public BaseDialog {
public:
    // Counts the position updates; the override does not call the base, so nothing is moved.
    int followed = 0;
    void UpdatePos() override { ++followed; }
};

class Sparkle final : public BaseEffect {};

class DialogLayerTest : public window_test::WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        engine::Resources::RegisterTemplate("NamePlate", [](engine::GameObject& root) { root.AddComponent<NamePlate>(); });
        engine::Resources::RegisterTemplate("Sparkle", [](engine::GameObject& root) { root.AddComponent<Sparkle>(); });
        static const PoolEntry world[] = {{"ui", "NamePlate", 2}, {"fx", "Sparkle", 1}};
        RegisterPoolTemplates(world, {});
        ASSERT_NE(Pool_World::Inst(), nullptr);
        ASSERT_NE(Manager(), nullptr);
    }

    static engine::Transform* Layer() { return Manager()->UIDialog.get(); }
};

TEST_F(DialogLayerTest, UpdateDialogMovesEveryLiveDialogInactiveOnesIncluded) {
    NamePlate* shown = ObjectPool::Spawn<NamePlate>("NamePlate", Layer());
    NamePlate* hidden = ObjectPool::Spawn<NamePlate>("NamePlate", Layer());
    hidden->SetActive(false);
    NamePlate* removed = ObjectPool::Spawn<NamePlate>("NamePlate", Layer());
    // Removed before the update, so it is no longer a live dialog and its count must stay at 0.
    removed->Remove();

    Manager()->UpdateDialog();
    EXPECT_EQ(shown->followed, 1);
    EXPECT_EQ(hidden->followed, 1);
    EXPECT_EQ(removed->followed, 0);
}

TEST_F(DialogLayerTest, ClearUIGivesDialogsBackRemovesEffectsAndDropsTheRest) {
    ObjectPool* pool = ObjectPool::Inst();
    NamePlate* plate = ObjectPool::Spawn<NamePlate>("NamePlate", Layer());
    engine::GameObject* loose = engine::GameObject::Create("loose");
    loose->transform()->SetParent(Layer(), false);
    // A Ref turns false once its object is destroyed, which a raw pointer could not show.
    engine::Ref<engine::GameObject> looseRef(loose);
    Sparkle* sparkle = ObjectPool::Spawn<Sparkle>("Sparkle", Manager()->UINode.get());
    // Switched off first, so the clearing is shown to work from a disabled layer.
    Manager()->SetEnabledDialog(false);

    // a plate inside a plain node of the layer, and a row inside a plate
    engine::GameObject* group = engine::GameObject::Create("group");
    group->transform()->SetParent(Layer(), false);
    NamePlate* grouped = ObjectPool::Spawn<NamePlate>("NamePlate", group->transform());
    // Built directly, not spawned, so the pool never handed this one out.
    auto* row = engine::GameObject::Create("row")->AddComponent<NamePlate>();
    row->transform()->SetParent(plate->transform(), false);

    Manager()->ClearUI();
    EXPECT_TRUE(Manager()->EnabledDialog()) << "the layer is switched on to clear it";
    EXPECT_EQ(grouped->transform()->parent(), pool->transform()) << "every piece on the layer goes back";
    EXPECT_EQ(row->transform()->parent(), plate->transform()) << "a piece inside a piece stays in it";
    EXPECT_TRUE(plate->Removed);
    EXPECT_EQ(plate->transform()->parent(), pool->transform()) << "back in the pool";
    EXPECT_FALSE(plate->gameObject()->activeSelf());
    EXPECT_TRUE(sparkle->Removed);
    EXPECT_EQ(sparkle->transform()->parent(), pool->transform());
    // The two idle plates are plate and grouped; row is still under plate.
    EXPECT_EQ(pool->IdleCount("NamePlate"), 2);

    // Destruction waits for the end of the frame, so one frame must pass before the loose object
    // and the child count are checked.
    Frames(1);
    EXPECT_FALSE(looseRef) << "what the pool does not own is destroyed at the end of the frame";
    EXPECT_EQ(Layer()->childCount(), 0);
}

}  // namespace
