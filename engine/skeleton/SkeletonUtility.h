#pragma once
// SkeletonUtility: named points that follow bones of the skeleton on its object, gathered
// under one bone-root child ("SkeletonUtility-SkeletonRoot") so they can be found by path and
// removed together. Each point is a BoneFollower named after its bone.

#include <string_view>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class BoneFollower;
class SkeletonAnimation;
class Transform;

class SkeletonUtility : public Behaviour {
public:
    static constexpr std::string_view kRootName = "SkeletonUtility-SkeletonRoot";

    SkeletonAnimation* skeletonAnimation() const;
    // nullptr until SpawnRoot made it (or after it was destroyed)
    Transform* boneRoot() const { return boneRoot_.get(); }
    Transform* SpawnRoot();
    // a point following the bone, under parent (the bone root when null); nullptr without a
    // skeleton on the object
    BoneFollower* SpawnBone(std::string_view boneName, Transform* parent = nullptr);

private:
    Ref<Transform> boneRoot_;
};

}  // namespace engine
