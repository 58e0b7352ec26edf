/*
 * Checks the skeleton helpers on a small rig parsed from text: playing clips on tracks, switching
 * slots and skins, changing how one character looks, splitting the drawing order and following
 * bones. Two components are initialised from the same shared data in the look tests, so a change
 * that leaked from one character into the shared rig would show on the other. UpdateAnimation is
 * called with explicit times, so clip times can be followed without running frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/ExtensionSkeleton.h"
#include "engine/object/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/skeleton/SkeletonPartsRenderer.h"
#include "engine/skeleton/SkeletonUtility.h"
#include "engine/skeleton/SkeletonJson.h"
#include "support/RuntimeFixture.h"

namespace {

// The gun slot starts with the rifle, whose offset (0.5, 0.25) the position tests read, while the
// pistol has no offset. The fire clip raises the same event twice, at 0.25 and 0.75, to show which
// one a query returns.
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
    // The first of the two events counts.
    EXPECT_FLOAT_EQ(Extension::GetEventTime(anim, "fire", "shoot"), 0.25f);
    EXPECT_FLOAT_EQ(Extension::GetEventTime(anim, "idle", "shoot"), 0.0f);
    // Occupies the track first, so that the invalid calls below can be seen to leave this entry in
    // place and not just to return null.
    auto idle = Extension::Play(anim, "idle", 0, true);
    ASSERT_TRUE(idle);
    EXPECT_EQ(Extension::Play(anim, "", 0, true), nullptr);
    EXPECT_EQ(Extension::PlayOnce(anim, "walk", 0, 0.2f, 0.0f), nullptr);
    EXPECT_EQ(anim->state().GetCurrent(0), idle.get());
    EXPECT_EQ(Extension::Play(nullptr, "idle", 0, true), nullptr);
}

// The clip lasts 1 second and the fade back takes 0.2, so it begins at 0.8. The first update stops
// at 0.5, where the clip is still current; the second reaches 0.85, where an empty animation has
// taken the track and blends out of the clip.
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
    // The clip itself lasts 2 seconds, so its disappearance at 0.55 can only come from the 0.5
    // given here.
    Extension::PlayDuration(anim, "idle", 1, 0.5f);
    anim->UpdateAnimation(0.25f);
    EXPECT_EQ(anim->state().GetCurrent(1)->animation()->name(), "idle");
    anim->UpdateAnimation(0.3f);
    // A track that is already cleared and one still fading out through an empty animation both
    // count as ended.
    EXPECT_TRUE(anim->state().GetCurrent(1) == nullptr || anim->state().GetCurrent(1)->isEmptyAnimation());
}

TEST_F(ExtensionSkeletonTest, SlotsSkinsAndAttachmentOffsets) {
    engine::Skeleton* skeleton = &anim->skeleton();
    // This is the attachment's own offset; the arm's x of 1 is not added.
    EXPECT_EQ(Extension::GetAttackmentPos(anim, "gun"), engine::Vector3(0.5f, 0.25f, 0.0f));
    Extension::SetSlot(skeleton, "gun", "bazooka");  // not in the rig: nothing changes
    EXPECT_EQ(skeleton->FindSlot("gun")->attachment->name, "rifle");
    Extension::SetSlot(skeleton, "gun", "pistol");
    EXPECT_EQ(skeleton->FindSlot("gun")->attachment->name, "pistol");
    // An empty name clears the slot, unlike an unknown name, which leaves it as it was. The
    // position then reads as zero.
    Extension::SetSlot(skeleton, "gun", "");
    EXPECT_EQ(skeleton->FindSlot("gun")->attachment, nullptr);
    EXPECT_EQ(Extension::GetAttackmentPos(anim, "gun"), engine::Vector3::zero());
    // An unknown slot and a null skeleton are both ignored; the calls pass by not crashing.
    Extension::SetSlot(skeleton, "holster", "pistol");
    Extension::SetSlot(nullptr, "gun", "pistol");
    EXPECT_TRUE(Extension::HasSkin(skeleton, "hero2"));
    EXPECT_FALSE(Extension::HasSkin(skeleton, ""));
    EXPECT_FALSE(Extension::HasSkin(skeleton, "hero9"));
    // The length comes from the key times, 0 to 1.5, and not from the values 3 and -2.
    EXPECT_FLOAT_EQ(Extension::GetDuration(engine::AnimationCurve{{0.0f, 3.0f}, {1.5f, -2.0f}}), 1.5f);
}

// look changes on a rig drawn from the player characters' sprite collection, with a second
// copy of the same rig that must keep its own look
class ExtensionSkeletonLook : public ExtensionSkeletonTest {
protected:
    void SetUp() override {
        ExtensionSkeletonTest::SetUp();
        anim->LoadCollection("MainChar");
        ASSERT_NE(anim->collection(), nullptr);
        other = engine::GameObject::Create("other")->AddComponent<engine::SkeletonAnimation>();
        other->Initialize(data);
        other->LoadCollection("MainChar");
    }
    const engine::RegionAttachment* Gun(engine::SkeletonAnimation* a) const { return a->skeleton().FindSlot("gun")->attachment; }
    engine::SkeletonAnimation* other = nullptr;
};

TEST_F(ExtensionSkeletonLook, ChangeAttachmentUVShowsTheSpriteOrEmpty) {
    struct Case {
        const char* sprite;
        const char* image;
        int vertices;
    };
    // A sprite that is missing from the collection gives the image "Empty" and no vertices, while
    // a found one gives a quad of 4. The last case follows two empty ones to show that the slot
    // recovers. The attachment's name stays "rifle" throughout, so code that looks it up by name
    // is not affected by the new image.
    for (const Case& c : {Case{"pistol", "pistol", 4}, Case{"", "Empty", 0}, Case{"bazooka", "Empty", 0}, Case{"gun", "gun", 4}}) {
        Extension::ChangeAttachmentUV(anim, "gun", c.sprite, true);
        EXPECT_EQ(Gun(anim)->image, c.image) << c.sprite;
        EXPECT_EQ(Gun(anim)->name, "rifle");
        EXPECT_EQ(anim->meshRenderer()->mesh()->vertexCount(), c.vertices) << c.sprite << " shows at once";
    }
    EXPECT_EQ(Gun(other)->image, "rifle");  // the other copy keeps the rig's look
    // No slot has this name, so the image from the last case above, "gun", must remain.
    Extension::ChangeAttachmentUV(anim, "", "pistol", true);
    EXPECT_EQ(Gun(anim)->image, "gun");
}

// The last argument of ChangeAttachmentUV decides how long the change lasts. With true it belongs
// to what the slot shows now and is lost when the slot switches away and back. With false it
// replaces the rig's rifle for this skeleton alone, so it survives both the switch and a return to
// the set-up pose.
TEST_F(ExtensionSkeletonLook, ACopyLastsUntilTheSlotChangesWhileAnEditStandsInForTheRigsAttachment) {
    engine::Skeleton& skeleton = anim->skeleton();
    Extension::ChangeAttachmentUV(anim, "gun", "pistol", true);
    skeleton.SetAttachment("gun", "pistol");
    skeleton.SetAttachment("gun", "rifle");
    EXPECT_EQ(Gun(anim)->image, "rifle");  // the copy is gone with the change
    Extension::ChangeAttachmentUV(anim, "gun", "pistol", false);
    skeleton.SetAttachment("gun", "pistol");
    skeleton.SetAttachment("gun", "rifle");
    EXPECT_EQ(Gun(anim)->image, "pistol");
    skeleton.SetSlotsToSetupPose();
    EXPECT_EQ(Gun(anim)->image, "pistol");
    EXPECT_EQ(Gun(other)->image, "rifle");
    // a slot showing nothing first shows a new region named like the slot
    skeleton.SetAttachment("gun", "");
    // The slot was just emptied, so there is nothing to copy and a region is made. The z of 3 is
    // dropped, as the check of the position shows.
    Extension::ChangeAttachment(anim, "gun", "gun", {0.25f, -0.5f, 3.0f});
    ASSERT_NE(Gun(anim), nullptr);
    EXPECT_EQ(Gun(anim)->name, "gun");
    EXPECT_EQ(Gun(anim)->image, "gun");
    EXPECT_EQ(Extension::GetAttackmentPos(anim, "gun"), engine::Vector3(0.25f, -0.5f, 0.0f));
}

TEST_F(ExtensionSkeletonLook, ScaleKeepsEachComponentsSignAndPosMovesTheOffset) {
    Extension::ChangeAttachmentScale(anim, "gun", {0.5f, 0.5f});
    // The first scale change gave this skeleton its own attachment, so it can be edited here
    // without touching the other character.
    engine::RegionAttachment* gun = anim->skeleton().OwnAttachment(anim->skeleton().data().FindSlot("gun"));
    ASSERT_NE(gun, nullptr);
    gun->scaleX = -1.0f;
    // The size is replaced and not multiplied: y goes from 0.5 to 2, where multiplying would give
    // 1. x was turned to -1, so it becomes -2 and a mirrored gun stays mirrored.
    Extension::ChangeAttachmentScale(anim, "gun", {2.0f, 2.0f});
    EXPECT_FLOAT_EQ(Gun(anim)->scaleX, -2.0f);
    EXPECT_FLOAT_EQ(Gun(anim)->scaleY, 2.0f);
    Extension::ChangeAttachmentPos(anim, "gun", {1.0f, 2.0f, 9.0f});
    EXPECT_EQ(Extension::GetAttackmentPos(anim, "gun"), engine::Vector3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(Extension::GetAttackmentPos(other, "gun"), engine::Vector3(0.5f, 0.25f, 0.0f));
}

// Copy takes over whether a slot shows something, not what it shows. With the source's gun hidden
// the target's pistol goes too; with the source showing a pistol the target goes back to its own
// rifle.
TEST_F(ExtensionSkeletonLook, CopyTakesTheSourcesSkinAndWhichSlotsShow) {
    other->skeleton().SetSkin("hero2");
    other->skeleton().SetAttachment("gun", "");
    anim->skeleton().SetAttachment("gun", "pistol");
    Extension::Copy(anim, other);
    EXPECT_EQ(anim->skeleton().skin()->name(), "hero2");
    EXPECT_EQ(Gun(anim), nullptr);
    other->skeleton().SetAttachment("gun", "pistol");
    Extension::Copy(anim, other);
    ASSERT_NE(Gun(anim), nullptr);
    EXPECT_EQ(Gun(anim)->name, "rifle");  // its own set-up attachment
}

TEST_F(ExtensionSkeletonTest, AddSeparatorSplitsAtTheSlotWithTheGivenOrders) {
    Extension::AddSeparator(nullptr, "gun", {1, 3});
    // Three orders are given, but one separator slot makes two parts, so the 5 is not used.
    Extension::AddSeparator(anim, "gun", {1, 3, 5});
    std::vector<engine::SkeletonPartsRenderer*> parts;
    anim->gameObject()->GetComponentsInChildren(parts, true);
    ASSERT_EQ(parts.size(), 2u);  // one separator slot: two parts, whatever the orders asked
    EXPECT_EQ(parts[0]->meshRenderer()->sortingOrder(), 1);
    EXPECT_EQ(parts[1]->meshRenderer()->sortingOrder(), 3);
    // The first part draws what comes before the separator slot. The gun is the rig's only slot,
    // so that part is empty and its quad lands in the second.
    EXPECT_EQ(parts[0]->meshRenderer()->mesh()->vertexCount(), 0);
    EXPECT_EQ(parts[1]->meshRenderer()->mesh()->vertexCount(), 4);
}

TEST_F(ExtensionSkeletonTest, UtilityBonesAndFollowers) {
    auto* utility = anim->gameObject()->AddComponent<engine::SkeletonUtility>();
    utility->SpawnBone("arm");
    Extension::RemoveUtilityBone(anim);
    // The bone root is looked at only after a frame has run, so that a removal done at the end of
    // the frame has taken effect.
    Frames(1);
    EXPECT_EQ(utility->boneRoot(), nullptr);
    Extension::RemoveUtilityBone(anim);  // nothing left to remove
    auto* follower = engine::GameObject::Create("point")->AddComponent<engine::BoneFollower>();
    // Init also renames the follower's object from "point" to the name of the bone.
    Extension::Init(follower, "arm", anim);
    EXPECT_EQ(follower->gameObject()->name(), "arm");
    EXPECT_EQ(follower->boneName(), "arm");
    EXPECT_TRUE(follower->valid());
}

}  // namespace
