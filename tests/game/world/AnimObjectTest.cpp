/*
 * Checks how an animated object starts, keeps and pauses its clips, sorts and colours itself, and
 * leaves the scene. SetUp loads a real rig onto one hero, and the tests then work on that object
 * or on a second one beside it. The clip tests move the animation on by hand with UpdateAnimation,
 * so track times can be compared exactly; the removal test runs whole frames instead, because its
 * delay counts in game time.
 */
#include <gtest/gtest.h>

#include "core/ProjectLayers.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sprites/SpriteCollectionData.h"
#include "support/RuntimeFixture.h"
#include "world/AnimObject.h"
#include "world/GameUtil.h"

namespace {

// an animated object with the player characters' rig as the build writes it
class AnimObjectTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        RuntimeFixture::SetUp();
        ProjectLayers::Define();
        engine::GameObject* go = engine::GameObject::Create("hero");
        go->AddComponent<engine::SortingGroup>();
        hero = go->AddComponent<AnimObject>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use the rig
        // without checking it again.
        ASSERT_TRUE(hero->LoadAnim("cha_body_spine_SkeletonData", "MainChar", {0.0f, 0.0f, 0.0f}, 1.0f, {0.0f, 0.0f, 0.0f}));
    }
    // A clip must be playing on the layer, as the current track is read without a check.
    float TrackTime(int layer) const { return hero->Anim->state().GetCurrent(layer)->trackTime; }

    AnimObject* hero = nullptr;
};

// Asking for the clip already running leaves its time at 0.5, while another clip starts from 0. A
// clip the rig does not have changes nothing and has length 0.
TEST_F(AnimObjectTest, PlayKeepsARunningClipAndReplacesAnother) {
    hero->Play("gun_idle", 0, true);
    hero->Anim->UpdateAnimation(0.5f);
    hero->Play("gun_idle", 0, true);
    EXPECT_FLOAT_EQ(TrackTime(0), 0.5f);
    EXPECT_TRUE(hero->IsPlaying("gun_idle", 0));
    hero->Play("gun_run", 0, true);
    EXPECT_TRUE(hero->IsPlaying("gun_run", 0));
    EXPECT_FLOAT_EQ(TrackTime(0), 0.0f);
    hero->PlayOnce("no_such_clip", 0, 0.1f, 0.0f);
    EXPECT_TRUE(hero->IsPlaying("gun_run", 0));
    EXPECT_FALSE(hero->IsPlaying("no_such_clip", 0));
    EXPECT_GT(hero->GetClipLength("gun_shoot"), 0.0f);
    EXPECT_FLOAT_EQ(hero->GetClipLength("no_such_clip"), 0.0f);
}

// While paused, a step of 0.5 moves the track by nothing, yet AnimSpeed still reads 1.5. After
// resuming, the same step moves it by 0.5 * 1.5 = 0.75.
TEST_F(AnimObjectTest, PauseStopsTheBodyTrackAndResumesAtTheSpeedSetBefore) {
    hero->PlayForce("gun_run", 0, true);
    hero->SetSpeed(1.5f, 0);
    hero->PauseAnim(true);
    hero->Anim->UpdateAnimation(0.5f);
    EXPECT_FLOAT_EQ(TrackTime(0), 0.0f);
    EXPECT_FLOAT_EQ(hero->AnimSpeed, 1.5f);
    hero->PauseAnim(false);
    hero->Anim->UpdateAnimation(0.5f);
    EXPECT_FLOAT_EQ(TrackTime(0), 0.75f);
}

TEST_F(AnimObjectTest, SetPosDropsDepthAndSortsByTheGroundPoint) {
    hero->SetPos({3.0f, -0.5f, 4.0f});
    EXPECT_EQ(hero->Trans->position(), engine::Vector3(3.0f, -0.5f, 0.0f));
    EXPECT_EQ(hero->SortingOrder(), GameUtil::CalSortingOrder({3.0f, -0.5f, 0.0f}));
    // The fixed number catches a change in CalSortingOrder itself, which the comparison above
    // would let through.
    EXPECT_EQ(hero->SortingOrder(), 506);
    hero->SetFlip(true);
    EXPECT_TRUE(hero->IsFlip());
    hero->SetFlip(false);
    EXPECT_FALSE(hero->IsFlip());
}

// An attachment name the rig lacks leaves the slot empty, and SetSkin then fills it again.
TEST_F(AnimObjectTest, SlotsSkinsAndTheColourStack) {
    engine::Skeleton* skeleton = hero->Skeleton();
    AnimObject::SetSlot(skeleton, "slot_gun", "");
    EXPECT_EQ(skeleton->FindSlot("slot_gun")->attachment, nullptr);
    AnimObject::SetSlot(skeleton, "slot_gun", "no_such_gun");
    EXPECT_EQ(skeleton->FindSlot("slot_gun")->attachment, nullptr);
    hero->SetSkin("tia");  // puts every slot back to the set-up pose
    ASSERT_NE(skeleton->FindSlot("slot_gun")->attachment, nullptr);
    EXPECT_TRUE(skeleton->FindSlot("slot_gun")->attachment->hasImage());  // the default skin's rifle
    AnimObject::SetSlotColor(skeleton, "body02", {1.0f, 0.0f, 0.0f, 1.0f});
    EXPECT_EQ(skeleton->FindSlot("body02")->color, engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    // The colour stack is read back from this material, so the hero gets one of its own first.
    hero->Mat = engine::Material::Create();
    hero->AddColor({0.5f, 1.0f, 1.0f, 1.0f});
    hero->AddColor({1.0f, 0.5f, 1.0f, 0.5f});
    // The stacked colours multiply channel by channel: red 0.5 * 1, green 1 * 0.5, blue 1 * 1,
    // alpha 1 * 0.5.
    EXPECT_EQ(hero->Mat->GetColor("_Color"), engine::Color(0.5f, 0.5f, 1.0f, 0.5f));
    hero->ResetColor();
    EXPECT_EQ(hero->Mat->GetColor("_Color"), engine::Color::white());
}

TEST_F(AnimObjectTest, DelayRemoveInvalidatesAtOnceAndRemovesAfterTheDelay) {
    // The Ref turns false when the object is destroyed, which the raw hero pointer cannot show;
    // after the last frames hero must not be touched.
    engine::Ref<AnimObject> held(hero);
    hero->DelayRemove(2.0f);
    EXPECT_FALSE(hero->IsValid());
    EXPECT_FALSE(hero->Removed);
    Frames(100);  // 1.67 s
    ASSERT_TRUE(held);
    EXPECT_FALSE(hero->Removed);
    // 130 frames in all are about 2.17 seconds, past the delay of 2.
    Frames(30);
    EXPECT_FALSE(held);  // with no pool in the scene a removed object is destroyed
}

// An object left without a rig still accepts Play and IsPlaying: the first does nothing and the
// second answers false.
TEST_F(AnimObjectTest, ARigThatCannotLoadGivesFalse) {
    AnimObject* other = engine::GameObject::Create("other")->AddComponent<AnimObject>();
    EXPECT_FALSE(other->LoadAnim("no_such_rig", "Game", {}, 1.0f, {}));
    EXPECT_EQ(other->Skeleton(), nullptr);
    other->Play("gun_idle", 0, true);
    EXPECT_FALSE(other->IsPlaying("gun_idle", 0));
}

// Loading by name sets SkeletonUtil, tied to the hero's own Anim. Loading from a template leaves
// it null, and the copy keeps its utility component but without a bone root.
TEST_F(AnimObjectTest, ARigByNameGetsAUtilityAndATemplateCopyLosesItsUtilityPoints) {
    ASSERT_NE(hero->SkeletonUtil, nullptr);
    EXPECT_EQ(hero->SkeletonUtil->skeletonAnimation(), hero->Anim);
    EXPECT_EQ(hero->Anim->collection()->name(), "MainChar");
    const engine::Template lobby("LobbyChar", [](engine::GameObject& root) {
        root.AddComponent<engine::SkeletonAnimation>()->Initialize("cha_body_spine_SkeletonData");
        // Spawns the bone root on purpose, so that the copy has one to lose.
        root.AddComponent<engine::SkeletonUtility>()->SpawnRoot();
    });
    auto* go = engine::GameObject::Create("lobby");
    go->AddComponent<engine::SortingGroup>();
    auto* figure = go->AddComponent<AnimObject>();
    ASSERT_TRUE(figure->LoadAnim(&lobby, {0.0f, 0.5f, 0.0f}, 2.0f, {0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(figure->SkeletonUtil, nullptr);
    EXPECT_EQ(figure->Anim->gameObject()->GetComponent<engine::SkeletonUtility>()->boneRoot(), nullptr);
    EXPECT_GT(figure->Anim->meshRenderer()->mesh()->vertexCount(), 0);
    // The scale goes to the rig's own transform.
    EXPECT_FLOAT_EQ(figure->Anim->transform()->localScale().x, 2.0f);
    // The cast picks the template overload, which a bare nullptr would not make clear.
    EXPECT_FALSE(figure->LoadAnim(static_cast<const engine::Template*>(nullptr), {}, 1.0f, {}));
}

}  // namespace
