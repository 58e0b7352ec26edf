// Rig copies for the world and the UI, made from the shipped player rig.

#include <gtest/gtest.h>

#include <vector>

#include "core/ProjectLayers.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/RuntimeFixture.h"
#include "world/GameUtil.h"

namespace {

using engine::Vector3;

// Copies rigs in the three ways GameUtil offers: by the name of the skeleton data, from a template
// that holds a rig, and from a living rig for use in the UI. Each test places the copy under a
// shared parent, then checks its transform and that a failed call returns null. The parent's child
// count shows whether such a call left an object behind.
constexpr const char* kRig = "cha_body_spine_SkeletonData";

class GameUtilSkeletonsTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
        parent = engine::GameObject::Create("parent")->transform();
        // Away from the origin, so that a copy placed in world space would fail the checks of its
        // local position.
        parent->SetPosition({10, 0, 0});
    }

    engine::Transform* parent = nullptr;
};

TEST_F(GameUtilSkeletonsTest, ANamedRigIsCopiedUnderItsParentAndPlaced) {
    engine::SkeletonAnimation* anim = GameUtil::LoadAnim(kRig, "MainChar", parent, {1, 2, 0}, 0.5f, {0, 0, 90});
    ASSERT_NE(anim, nullptr);
    ASSERT_TRUE(anim->valid());
    engine::Transform* t = anim->transform();
    EXPECT_EQ(t->parent(), parent);
    EXPECT_TRUE(anim->gameObject()->activeInHierarchy());
    EXPECT_EQ(t->localPosition(), Vector3(1, 2, 0));
    EXPECT_EQ(t->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    EXPECT_NEAR(t->localEulerAngles().z, 90.0f, 1e-3f) << "angles in degrees";

    engine::SkeletonAnimation* again = GameUtil::LoadAnim(kRig, "MainChar", parent, {}, 1.0f, {});
    EXPECT_NE(again, anim) << "every call makes its own copy";
    EXPECT_EQ(GameUtil::LoadAnim("no_such_rig", "MainChar", parent, {}, 1.0f, {}), nullptr);
    // The two good copies only: the unknown name added no child.
    EXPECT_EQ(parent->childCount(), 2);
}

TEST_F(GameUtilSkeletonsTest, ATemplateGivesItsRigOrNothing) {
    // The rig sits on a child of the template's root, so LoadAnim has to search below the root to
    // find it.
    engine::Resources::RegisterTemplate("RigHolder", [](engine::GameObject& root) {
        auto* body = engine::GameObject::Create("body");
        body->transform()->SetParent(root.transform(), false);
        body->AddComponent<engine::SkeletonAnimation>()->Initialize(kRig);
    });
    engine::Resources::RegisterTemplate("NoRig", [](engine::GameObject&) {});
    auto* prefab = engine::Resources::Load<engine::Template>("RigHolder");
    engine::SkeletonAnimation* anim = GameUtil::LoadAnim(prefab, parent, {0, 1, 0}, 2.0f, {});
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(anim->valid());
    // Position and scale go to the copy's root, one level above the object that carries the rig.
    engine::Transform* copy = anim->transform()->parent();
    EXPECT_EQ(copy->parent(), parent);
    EXPECT_EQ(copy->localPosition(), Vector3(0, 1, 0));
    EXPECT_EQ(copy->localScale(), Vector3(2, 2, 2));

    EXPECT_EQ(GameUtil::LoadAnim(engine::Resources::Load<engine::Template>("NoRig"), parent, {}, 1.0f, {}), nullptr);
    EXPECT_EQ(GameUtil::LoadAnim(nullptr, parent, {}, 1.0f, {}), nullptr);
    // No frame runs in between, so the rejected copy must have left the parent by the time
    // LoadAnim returns.
    EXPECT_EQ(parent->childCount(), 1) << "a template without a rig leaves nothing behind";
}

TEST_F(GameUtilSkeletonsTest, TheUICopyWearsTheSourcesLookMirroredOnTheCharacterUILayer) {
    engine::SkeletonAnimation* source = GameUtil::LoadAnim(kRig, "MainChar", nullptr, {}, 1.0f, {});
    ASSERT_NE(source, nullptr);
    ASSERT_TRUE(source->skeleton().SetSkin("tia"));
    // Emptied after the skin is set: a copy that only repeated the skin's name would show this
    // part again.
    source->skeleton().slots()[2].attachment = nullptr;

    engine::SkeletonAnimation* ui = GameUtil::LoadUIAnim(source, parent, {0, 0, 0}, 100.0f, {});
    ASSERT_NE(ui, nullptr);
    const engine::Skeleton& copy = ui->skeleton();
    ASSERT_NE(copy.skin(), nullptr);
    EXPECT_EQ(copy.skin()->name(), "tia");
    EXPECT_EQ(copy.slots()[2].attachment, nullptr) << "a hidden part stays hidden";
    // The same attachment object, compared by pointer; the copy shares it with the source.
    EXPECT_EQ(copy.slots()[3].attachment, source->skeleton().slots()[3].attachment);
    EXPECT_EQ(ui->collection(), source->collection()) << "drawn with the source's pictures";
    // The mirroring is done on the skeleton's own scale, 1 becoming -1, so the transform's scale
    // is free for the size of 100.
    EXPECT_FLOAT_EQ(copy.scaleX, -1.0f);
    EXPECT_FLOAT_EQ(source->skeleton().scaleX, 1.0f) << "the source keeps its facing";
    EXPECT_EQ(ui->gameObject()->layer(), ProjectLayers::kCharUILayer);
    EXPECT_EQ(ui->transform()->parent(), parent);

    EXPECT_EQ(GameUtil::LoadUIAnim(nullptr, parent, {}, 1.0f, {}), nullptr);
}

}  // namespace
