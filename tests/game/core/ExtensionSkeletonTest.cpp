#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ExtensionSkeleton.h"
#include "engine/object/GameObject.h"
#include "engine/skeleton/SkeletonJson.h"
#include "support/RuntimeFixture.h"

namespace {

const char* kRig = R"({
  "bones": [{"name": "root"}, {"name": "arm", "parent": "root", "x": 1}],
  "slots": [{"name": "gun", "bone": "arm", "attachment": "rifle"}],
  "skins": {"default": {"gun": {"rifle": {"x": 0.5, "y": 0.25, "width": 1, "height": 0.2}, "pistol": {}}},
            "hero2": {}},
  "events": ["shoot"],
  "animations": {
    "fire": {"duration": 1, "events": [{"time": 0.25, "name": "shoot"}, {"time": 0.75, "name": "shoot"}]},
    "idle": {"bones": {"arm": {"rotate": [{"time": 0, "angle": 10}, {"time": 2, "angle": 0}]}}}
  }
})";

class ExtensionSkeletonTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        std::string error;
        data = engine::SkeletonJson::Read(kRig, "rig", &error);
        ASSERT_TRUE(data) << error;
        anim = engine::GameObject::Create("hero")->AddComponent<engine::SkeletonAnimation>();
        anim->Initialize(data);
    }
    std::shared_ptr<const engine::SkeletonData> data;
    engine::SkeletonAnimation* anim = nullptr;
};

TEST_F(ExtensionSkeletonTest, ClipQueriesAndInvalidClipsLeaveTheTrackAlone) {
    EXPECT_FLOAT_EQ(Extension::GetLength(anim, "idle"), 2.0f);
    EXPECT_FLOAT_EQ(Extension::GetLength(anim, "walk"), 0.0f);
    EXPECT_FLOAT_EQ(Extension::GetEventTime(anim, "fire", "shoot"), 0.25f);
    EXPECT_FLOAT_EQ(Extension::GetEventTime(anim, "idle", "shoot"), 0.0f);
    auto idle = Extension::Play(anim, "idle", 0, true);
    ASSERT_TRUE(idle);
    EXPECT_EQ(Extension::Play(anim, "", 0, true), nullptr);
    EXPECT_EQ(Extension::PlayOnce(anim, "walk", 0, 0.2f, 0.0f), nullptr);
    EXPECT_EQ(anim->state().GetCurrent(0), idle.get());
    EXPECT_EQ(Extension::Play(nullptr, "idle", 0, true), nullptr);
}

TEST_F(ExtensionSkeletonTest, PlayOnceCutsInThenFadesTheTrackBackToTheSetupPose) {
    Extension::Play(anim, "idle", 0, true);
    auto fire = Extension::PlayOnce(anim, "fire", 0, 0.2f, 0.0f);
    ASSERT_TRUE(fire);
    EXPECT_EQ(fire->mixingFrom(), nullptr);  // no blend in
    EXPECT_FLOAT_EQ(fire->attachmentThreshold, 1.0f);
    anim->UpdateAnimation(0.5f);
    EXPECT_EQ(anim->state().GetCurrent(0), fire.get());
    anim->UpdateAnimation(0.35f);  // 0.2 before the end the fade back starts
    ASSERT_TRUE(anim->state().GetCurrent(0)->isEmptyAnimation());
    EXPECT_EQ(anim->state().GetCurrent(0)->mixingFrom(), fire);
}

TEST_F(ExtensionSkeletonTest, PlayDurationEndsTheClipAfterItsTime) {
    Extension::PlayDuration(anim, "idle", 1, 0.5f);
    anim->UpdateAnimation(0.25f);
    EXPECT_EQ(anim->state().GetCurrent(1)->animation()->name(), "idle");
    anim->UpdateAnimation(0.3f);
    EXPECT_TRUE(anim->state().GetCurrent(1) == nullptr || anim->state().GetCurrent(1)->isEmptyAnimation());
}

TEST_F(ExtensionSkeletonTest, SlotsSkinsAndAttachmentOffsets) {
    engine::Skeleton* skeleton = &anim->skeleton();
    EXPECT_EQ(Extension::GetAttackmentPos(anim, "gun"), engine::Vector3(0.5f, 0.25f, 0.0f));
    Extension::SetSlot(skeleton, "gun", "bazooka");  // not in the rig: nothing changes
    EXPECT_EQ(skeleton->FindSlot("gun")->attachment->name, "rifle");
    Extension::SetSlot(skeleton, "gun", "pistol");
    EXPECT_EQ(skeleton->FindSlot("gun")->attachment->name, "pistol");
    Extension::SetSlot(skeleton, "gun", "");
    EXPECT_EQ(skeleton->FindSlot("gun")->attachment, nullptr);
    EXPECT_EQ(Extension::GetAttackmentPos(anim, "gun"), engine::Vector3::zero());
    Extension::SetSlot(skeleton, "holster", "pistol");
    Extension::SetSlot(nullptr, "gun", "pistol");
    EXPECT_TRUE(Extension::HasSkin(skeleton, "hero2"));
    EXPECT_FALSE(Extension::HasSkin(skeleton, ""));
    EXPECT_FALSE(Extension::HasSkin(skeleton, "hero9"));
    EXPECT_FLOAT_EQ(Extension::GetDuration(engine::AnimationCurve{{0.0f, 3.0f}, {1.5f, -2.0f}}), 1.5f);
}

}  // namespace
