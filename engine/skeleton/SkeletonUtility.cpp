/*
 * Makes child objects that follow the skeleton's bones, creating the shared root when a point
 * without a parent first needs it.
 */
#include "engine/skeleton/SkeletonUtility.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/BoneFollower.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

SkeletonAnimation* SkeletonUtility::skeletonAnimation() const { return gameObject()->GetComponent<SkeletonAnimation>(); }

Transform* SkeletonUtility::SpawnRoot() {
    // The reference reads as null once the root is destroyed, so the next call makes a new one.
    if (!boneRoot_) {
        GameObject* root = GameObject::Create(std::string(kRootName));
        root->transform()->SetParent(transform(), false);
        boneRoot_ = root->transform();
    }
    return boneRoot_.get();
}

BoneFollower* SkeletonUtility::SpawnBone(std::string_view boneName, Transform* parent) {
    SkeletonAnimation* skeleton = skeletonAnimation();
    // Checked before anything is created, so a failed call leaves no stray object behind.
    if (!skeleton) return nullptr;
    GameObject* point = GameObject::Create(std::string(boneName));
    point->transform()->SetParent(parent ? parent : SpawnRoot(), false);
    auto* follower = point->AddComponent<BoneFollower>();
    follower->Initialize(skeleton, boneName);
    return follower;
}

}  // namespace engine
