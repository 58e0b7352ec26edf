// Points that follow bones, the utility that gathers them, and a rig's drawing split into
// parts with sorting orders of their own.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "SkeletonFixture.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderFixture.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonPartsRenderer.h"
#include "engine/skeleton/SkeletonRenderSeparator.h"
#include "engine/skeleton/SkeletonUtility.h"

namespace skeleton_test {
namespace {

using engine::Vector3;

// "lower" sits at the end of "upper" (1 long, set up at 45 degrees); "swing" turns upper by 90
const float kHalfRoot2 = std::sqrt(0.5f);
const Vector3 kLowerSetup{1.0f + kHalfRoot2, kHalfRoot2, 0.0f};
const Vector3 kLowerSwung{1.0f - kHalfRoot2, kHalfRoot2, 0.0f};

void ExpectAt(const engine::Transform* t, const Vector3& at) {
    EXPECT_NEAR(t->position().x, at.x, 1e-4f);
    EXPECT_NEAR(t->position().y, at.y, 1e-4f);
}

// the bits of a local placement, so two placements compare exactly
std::vector<std::uint32_t> LocalPoseBits(const engine::Transform* t) {
    const Vector3& p = t->localPosition();
    const engine::Quaternion& q = t->localRotation();
    std::vector<std::uint32_t> out;
    for (float value : {p.x, p.y, p.z, q.x, q.y, q.z, q.w}) out.push_back(std::bit_cast<std::uint32_t>(value));
    return out;
}

class SkeletonParts : public render_test::RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        rig = engine::GameObject::Create("hero");
        rig->transform()->SetPosition({2.0f, 0.0f, 0.0f});
        anim = rig->AddComponent<engine::SkeletonAnimation>();
        anim->Initialize(ReadRig());
    }
    engine::GameObject* rig = nullptr;
    engine::SkeletonAnimation* anim = nullptr;
};

TEST_F(SkeletonParts, AFollowerStartsAtTheSetupPoseThenFollowsTheAnimatedBone) {
    anim->state().SetAnimation(0, "swing", true);
    anim->UpdateAnimation(0.1f);
    auto* follower = engine::GameObject::Create("muzzle")->AddComponent<engine::BoneFollower>();
    follower->Initialize(anim, "lower");
    ASSERT_TRUE(follower->valid());
    ExpectAt(follower->transform(), kLowerSetup + Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_NEAR(follower->transform()->eulerAngles().z, 45.0f, 1e-3f);
    Frames(1);
    ExpectAt(follower->transform(), kLowerSwung + Vector3(2.0f, 0.0f, 0.0f));
    EXPECT_NEAR(follower->transform()->eulerAngles().z, 135.0f, 1e-3f);
    anim->skeleton().SetFlipX(true);
    Frames(1);
    ExpectAt(follower->transform(), Vector3(2.0f - kLowerSwung.x, kLowerSwung.y, 0.0f));
    // given another rig, the skeleton's bone of that name is found again
    anim->Initialize(ReadRig(R"({"bones": [{"name": "root"}, {"name": "lower", "parent": "root", "x": 3}]})"));
    Frames(1);
    ExpectAt(follower->transform(), {5.0f, 0.0f, 0.0f});

    engine::LogCapture log;
    auto* lost = engine::GameObject::Create("lost")->AddComponent<engine::BoneFollower>();
    lost->transform()->SetPosition({5.0f, 5.0f, 0.0f});
    lost->Initialize(anim, "tail");
    Frames(2);
    EXPECT_FALSE(lost->valid());
    ExpectAt(lost->transform(), {5.0f, 5.0f, 0.0f});
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
}

TEST_F(SkeletonParts, TheUtilityGathersChainedPointsUnderItsBoneRoot) {
    auto* utility = rig->AddComponent<engine::SkeletonUtility>();
    EXPECT_EQ(utility->boneRoot(), nullptr);
    engine::BoneFollower* upper = utility->SpawnBone("upper");
    engine::BoneFollower* lower = utility->SpawnBone("lower", upper->transform());
    ASSERT_NE(utility->boneRoot(), nullptr);
    engine::Transform* found = rig->transform()->Find("SkeletonUtility-SkeletonRoot/upper/lower");
    ASSERT_EQ(found, lower->transform());
    ExpectAt(upper->transform(), {3.0f, 0.0f, 0.0f});
    ExpectAt(lower->transform(), kLowerSetup + Vector3(2.0f, 0.0f, 0.0f));
}

// A follower that already stands where its bone is stays as it is; so after each change of
// what it stands on it must stand exactly where a new follower of the same bone and parent does.
// "lower" stands on "upper"; "free" has no parent, so only the rig's own placement moves it.
TEST_F(SkeletonParts, AFollowerMovesAgainWhenItsBoneItsRigItsParentOrItselfMoved) {
    auto* utility = rig->AddComponent<engine::SkeletonUtility>();
    engine::BoneFollower* upper = utility->SpawnBone("upper");
    engine::BoneFollower* lower = utility->SpawnBone("lower", upper->transform());
    auto* free = engine::GameObject::Create("free")->AddComponent<engine::BoneFollower>();
    free->Initialize(anim, "lower");
    // follows with each in turn, then compares each with a new follower beside it
    auto followAndCompare = [&](const std::string& after, std::vector<engine::BoneFollower*> followers) {
        for (engine::BoneFollower* follower : followers) follower->Follow();
        for (engine::BoneFollower* follower : followers) {
            auto* fresh = engine::GameObject::Create("fresh")->AddComponent<engine::BoneFollower>();
            fresh->transform()->SetParent(follower->transform()->parent(), false);
            fresh->Initialize(anim, follower->boneName());
            fresh->Follow();
            EXPECT_EQ(LocalPoseBits(follower->transform()), LocalPoseBits(fresh->transform())) << follower->name() << " after " << after;
            engine::Object::DestroyImmediate(fresh->gameObject());
        }
    };
    const std::vector<engine::BoneFollower*> all = {upper, lower, free};
    followAndCompare("the first placement", all);
    followAndCompare("nothing changed", all);
    rig->transform()->SetPosition({3.0f, 1.0f, 0.0f});
    followAndCompare("the rig moved", all);
    anim->skeleton().FindBone("lower")->rotation = 30.0f;
    anim->skeleton().FindBone("upper")->rotation = 10.0f;
    anim->RefreshMesh();
    followAndCompare("the bones turned", all);
    upper->transform()->SetLocalPosition({0.5f, 0.5f, 0.0f});
    followAndCompare("the parent moved by hand", {lower});
    followAndCompare("the parent followed again", all);
    lower->transform()->SetLocalPosition({9.0f, 9.0f, 0.0f});
    free->transform()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 20.0f));
    followAndCompare("the follower itself moved", all);
    anim->skeleton().SetFlipX(true);
    anim->RefreshMesh();
    followAndCompare("the rig flipped", all);
}

// Two followers of one bone under one parent are twins: the second to follow after a change
// takes the first's placement. After each change one twin follows alone (the other's placement
// is then out of date), then the other: each must stand exactly where a follower of its own
// (beside them, with no twin left to pair with) stands.
TEST_F(SkeletonParts, TwinFollowersStandWhereAFollowerOfTheirOwnDoes) {
    auto* utility = rig->AddComponent<engine::SkeletonUtility>();
    engine::BoneFollower* first = utility->SpawnBone("lower");
    engine::BoneFollower* second = utility->SpawnBone("lower");
    engine::GameObject::Create("shoot")->transform()->SetParent(first->transform(), false);
    auto followAndCompare = [&](const std::string& after, engine::BoneFollower* follower) {
        follower->Follow();
        auto* own = utility->SpawnBone(follower->boneName());
        own->followBoneRotation = follower->followBoneRotation;
        own->Follow();
        EXPECT_EQ(LocalPoseBits(follower->transform()), LocalPoseBits(own->transform()))
            << (follower == first ? "first" : "second") << " after " << after;
        engine::Object::DestroyImmediate(own->gameObject());
    };
    struct Step {
        std::string change;
        std::function<void()> apply;
    };
    const std::vector<Step> steps = {
        {"the first placement", [] {}},
        {"nothing changed", [] {}},
        {"the bones turned",
         [&] {
             anim->skeleton().FindBone("lower")->rotation = 30.0f;
             anim->skeleton().FindBone("upper")->rotation = 10.0f;
             anim->RefreshMesh();
         }},
        {"the rig moved", [&] { rig->transform()->SetPosition({3.0f, 1.0f, 0.0f}); }},
        {"the parent moved", [&] { utility->boneRoot()->SetLocalPosition({0.5f, -0.25f, 0.0f}); }},
        {"the parent turned",
         [&] { utility->boneRoot()->SetLocalRotation(engine::Quaternion::Euler(0.0f, 0.0f, 15.0f)); }},
        {"a twin moved by hand", [&] { second->transform()->SetLocalPosition({9.0f, 9.0f, 0.0f}); }},
        {"the rig flipped",
         [&] {
             anim->skeleton().SetFlipX(true);
             anim->RefreshMesh();
         }},
        {"the rig was given another",
         [&] { anim->Initialize(ReadRig(R"({"bones": [{"name": "root"}, {"name": "lower", "parent": "root", "x": 3, "rotation": 20}]})")); }},
        {"a twin stopped turning with its bone", [&] { first->followBoneRotation = false; }},
        {"it turned with its bone again", [&] { first->followBoneRotation = true; }},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        steps[i].apply();
        // either twin in turn is the one that follows alone
        engine::BoneFollower* alone = i % 2 == 0 ? first : second;
        followAndCompare(steps[i].change, alone);
        followAndCompare(steps[i].change, alone == first ? second : first);
    }
    // a twin left alone follows on its own
    engine::Object::DestroyImmediate(first->gameObject());
    rig->transform()->SetPosition({-1.0f, 2.0f, 0.0f});
    followAndCompare("its twin went", second);
}

TEST_F(SkeletonParts, SeparatorSlotsSplitTheDrawingIntoSortedParts) {
    engine::NullBackend* backend = InstallNullBackend();
    MakeCamera("Camera", {0.0f, 0.0f, -10.0f}, 5.0f);
    MakeSprite("gun", SolidSprite({0, 0, 255, 255}), {}, nullptr)->SetSortingOrder(7);
    ASSERT_TRUE(anim->AddSeparatorSlot("arm"));
    auto* separator = engine::SkeletonRenderSeparator::AddToSkeletonRenderer(anim, 0, 0, 10, 2, true);
    const auto& parts = separator->partsRenderers();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[0]->meshRenderer()->sortingOrder(), 2);
    EXPECT_EQ(parts[1]->meshRenderer()->sortingOrder(), 12);
    EXPECT_FALSE(anim->meshRenderer()->enabled());
    // the plate before the arm slot, the sleeve from it on (the hand shows "Empty")
    EXPECT_EQ(parts[0]->meshRenderer()->mesh()->vertexCount(), 4);
    EXPECT_EQ(parts[1]->meshRenderer()->mesh()->vertexCount(), 4);
    EXPECT_EQ(parts[1]->meshRenderer()->mesh()->colors32()[0], engine::Color32(255, 0, 0, 128));
    engine::Graphics::Render();
    EXPECT_EQ(DrawnNames(*backend), (std::vector<std::string>{"Part[0]", "gun", "Part[1]"}));
    // asked again, the skeleton keeps its one separator and its parts
    EXPECT_EQ(engine::SkeletonRenderSeparator::AddToSkeletonRenderer(anim), separator);
    EXPECT_EQ(separator->partsRenderers().size(), 2u);
    EXPECT_FALSE(anim->AddSeparatorSlot("tail"));
    // a destroyed part makes the skeleton draw whole again until parts are asked for anew
    engine::Object::Destroy(parts[1]->gameObject());
    Frames(2);  // gone at the end of the first frame, drawn whole in the next
    EXPECT_TRUE(anim->meshRenderer()->enabled());
    EXPECT_EQ(anim->meshRenderer()->mesh()->vertexCount(), 8);
    engine::SkeletonRenderSeparator::AddToSkeletonRenderer(anim);
    ASSERT_EQ(separator->partsRenderers().size(), 2u);
    EXPECT_EQ(separator->partsRenderers()[1]->meshRenderer()->mesh()->vertexCount(), 4);
    EXPECT_FALSE(anim->meshRenderer()->enabled());
}

TEST_F(SkeletonParts, PartsMadeUnderAnInactiveObjectAreSortedAndDrawnOnceItShows) {
    engine::NullBackend* backend = InstallNullBackend();
    MakeCamera("Camera", {0.0f, 0.0f, -10.0f}, 5.0f);
    engine::GameObject* window = engine::GameObject::Create("window");
    window->SetActive(false);
    rig->transform()->SetParent(window->transform(), false);
    ASSERT_TRUE(anim->AddSeparatorSlot("arm"));
    // a screen builds its preview before it is shown: the parts' own set-up has not run yet
    auto* separator = engine::SkeletonRenderSeparator::AddToSkeletonRenderer(anim, 0, 0, 10, 2, true);
    const auto& parts = separator->partsRenderers();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1]->meshRenderer()->sortingOrder(), 12);
    window->SetActive(true);
    Frames(1);
    engine::Graphics::Render();
    EXPECT_EQ(DrawnNames(*backend), (std::vector<std::string>{"Part[0]", "Part[1]"}));
}

}  // namespace
}  // namespace skeleton_test
