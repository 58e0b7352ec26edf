/*
 * Checks that AnimCtrl looks for its object's animation when read, copes with one added later, and
 * takes down the clip names a single time.
 */
#include "core/AnimCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "support/RuntimeFixture.h"

namespace {

class AnimCtrlTest : public testing_support::RuntimeFixture {};

TEST_F(AnimCtrlTest, TheFirstReadThatFindsTheAnimationListsItsClipsOnce) {
    engine::GameObject* object = engine::GameObject::Create("door");
    auto* ctrl = object->AddComponent<AnimCtrl>();
    EXPECT_EQ(ctrl->Anim(), nullptr);
    EXPECT_TRUE(ctrl->Clips().empty());

    auto* anim = object->AddComponent<engine::ClipAnimation>();
    anim->AddClip(std::make_shared<engine::AnimationClip>("open"));
    // A clip added under a second name is listed by that name: "close" appears as "shut".
    anim->AddClip(std::make_shared<engine::AnimationClip>("close"), "shut");
    EXPECT_EQ(ctrl->Anim(), anim);
    EXPECT_EQ(ctrl->Clips(), (std::vector<std::string>{"open", "shut"}));

    anim->AddClip(std::make_shared<engine::AnimationClip>("slam"));
    EXPECT_EQ(ctrl->Anim(), anim);
    EXPECT_EQ(ctrl->Clips().size(), 2u) << "listed when first found, not on every read";
}

}  // namespace
