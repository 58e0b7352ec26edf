// The rig preview in its own scene: it loads the rig with its collection and skin at half
// scale and logs every slot's attachment; W and D held together walk it along (1, 1), not
// normalised; letting go stops it; loading again replaces the preview; the camera follows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "characters/BaseChar.h"
#include "core/AtlasManager.h"
#include "core/ProjectLayers.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Headless.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/data/DataTestSupport.h"
#include "profile/User.h"
#include "screens/AnimTool.h"
#include "support/RuntimeFixture.h"
#include "world/CameraFollow.h"
#include "world/PoolTemplates.h"
#include "world/SortingLayerUtil.h"

namespace {

using engine::KeyCode;
using engine::Vector3;

// Builds the tool's scene on the shipped tables and steers it with posted key events, stepping
// headless frames so that the events take effect. SetUp defines the layers and registers the
// templates and tables before BuildScene, then steps one frame before it asks for the tool. The
// tests follow the preview through MyChar(), whose Trans gives the walk and whose Anim gives the
// skeleton and the current clip. TearDown lets go of the tables and the shared character state
// while the runtime is still up.
class AnimToolTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        engine::Resources::SetRootFolder(ONAIR_RESOURCES_DIR);
        ProjectLayers::Define();
        SortingLayerUtil::Init();
        BaseChar::ResetShared();
        AtlasManager::RegisterTemplate();
        RegisterPoolTemplates({}, {});
        tables = std::make_unique<data_test::ShippedTables>();
        AnimTool::BuildScene();
        engine::Headless::StepFrames(1);
        tool = AnimTool::Inst();
        ASSERT_NE(tool, nullptr);
    }
    void TearDown() override {
        tables.reset();
        BaseChar::ResetShared();
        RuntimeFixture::TearDown();
    }

    // Held by pointer so that TearDown can end it before the base fixture's TearDown; as a plain
    // member it would last until the fixture itself is destroyed.
    std::unique_ptr<data_test::ShippedTables> tables;
    AnimTool* tool = nullptr;
};

TEST_F(AnimToolTest, ItLoadsTheRigWithItsSkinAndLogsEverySlot) {
    BaseChar* c = tool->MyChar();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->gameObject()->name(), "myChar");
    EXPECT_EQ(c->Trans->parent(), tool->transform());
    ASSERT_NE(c->Anim, nullptr);
    EXPECT_EQ(c->Anim->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));
    const auto& slots = c->Anim->skeleton().slots();
    ASSERT_FALSE(slots.empty());
    ASSERT_EQ(tool->SlotLines().size(), slots.size());
    // A line is the slot's name, a dot and the attachment's name. For an empty slot nothing
    // follows the dot.
    EXPECT_EQ(tool->SlotLines().front(),
              slots.front().data->name + "." + (slots.front().attachment ? slots.front().attachment->name : ""));
    EXPECT_TRUE(std::any_of(slots.begin(), slots.end(), [](const engine::Slot& s) { return s.attachment; }))
        << "the skin shows";
    EXPECT_TRUE(AtlasManager::Inst()->HasAtlas("Game.2x"));
    EXPECT_NE(User::Inst(), nullptr);
    EXPECT_EQ(CameraFollow::Inst()->Player.get(), c->Trans);

    // loading again replaces the preview
    engine::Ref<BaseChar> first(c);
    engine::Input::PostKeyPress(KeyCode::R);
    engine::Headless::StepFrames(1);
    // The Ref turns false once its object is destroyed, which shows that the old preview is gone
    // and not merely hidden. From here on c serves only as an address to compare.
    EXPECT_FALSE(first);
    ASSERT_NE(tool->MyChar(), nullptr);
    EXPECT_NE(tool->MyChar(), c);
}

TEST_F(AnimToolTest, WAndDTogetherWalkAlongOneOneAndLettingGoStops) {
    BaseChar* c = tool->MyChar();
    ASSERT_NE(c, nullptr);
    const Vector3 from = c->Trans->position();
    engine::Input::PostKeyDown(KeyCode::W);
    engine::Input::PostKeyDown(KeyCode::D);
    engine::Headless::StepFrames(10);
    const Vector3 walked = c->Trans->position() - from;
    EXPECT_GT(walked.x, 0.0f);
    EXPECT_NEAR(walked.x, walked.y, 1e-4f) << "along (1, 1)";
    EXPECT_TRUE(c->IsMoving);
    ASSERT_NE(c->Anim->state().GetCurrent(0), nullptr);
    EXPECT_EQ(c->Anim->state().GetCurrent(0)->animation()->name(), "run") << "the rig's run clip";

    // one key alone: the walk along one axis is as long per frame as each axis of (1, 1)
    engine::Input::PostKeyUp(KeyCode::W);
    // One frame passes after W is let go, so the ten measured next hold D alone and match the ten
    // of the diagonal walk.
    engine::Headless::StepFrames(1);
    const Vector3 before = c->Trans->position();
    engine::Headless::StepFrames(10);
    const Vector3 alone = c->Trans->position() - before;
    EXPECT_NEAR(alone.y, 0.0f, 1e-5f);
    // If the direction were normalised, the diagonal's x would be only about 0.71 of this
    // distance, far outside the tolerance.
    EXPECT_NEAR(alone.x, walked.x, 0.02f) << "the sum is not normalised";

    engine::Input::PostKeyUp(KeyCode::D);
    engine::Headless::StepFrames(1);
    EXPECT_FALSE(c->IsMoving);
    EXPECT_EQ(c->Anim->state().GetCurrent(0)->animation()->name(), "idle");
    // Taken after the frame that handled the release. The position must then stay exactly equal,
    // so even a slow drift would fail.
    const Vector3 rest = c->Trans->position();
    engine::Headless::StepFrames(5);
    EXPECT_EQ(c->Trans->position(), rest);
}

}  // namespace
