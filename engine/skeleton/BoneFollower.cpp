#include "engine/skeleton/BoneFollower.h"

#include "engine/base/Log.h"
#include "engine/base/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

void BoneFollower::Initialize(SkeletonAnimation* skeleton, std::string_view boneName) {
    skeleton_ = skeleton;
    boneName_ = std::string(boneName);
    bone_ = -1;
    if (!skeleton || !skeleton->valid()) return;
    const Skeleton& current = skeleton->skeleton();
    rig_ = &current.data();
    bone_ = current.data().FindBone(boneName);
    if (bone_ < 0) {
        Log::Once(LogLevel::Error, "bone-follower:" + current.data().name() + "/" + boneName_,
                  "bone follower '" + name() + "': skeleton '" + current.data().name() + "' has no bone '" + boneName_ + "'");
        return;
    }
    Skeleton setup(current.data());
    setup.x = current.x;
    setup.y = current.y;
    setup.scaleX = current.scaleX;
    setup.scaleY = current.scaleY;
    setup.UpdateWorldTransform();
    Place(setup);
}

void BoneFollower::Follow() {
    if (!valid() || !skeleton_->valid()) return;
    const Skeleton& current = skeleton_->skeleton();
    if (&current.data() != rig_) {  // the skeleton was given another rig: find the bone again
        rig_ = &current.data();
        bone_ = rig_->FindBone(boneName_);
        if (bone_ < 0) return;
    }
    Place(current);
}

void BoneFollower::Place(const Skeleton& skeleton) {
    const Bone& bone = skeleton.bones()[static_cast<std::size_t>(bone_)];
    Transform* rig = skeleton_->transform();
    transform()->SetPosition(rig->TransformPoint({bone.worldX, bone.worldY, 0.0f}));
    if (!followBoneRotation) return;
    // the direction the bone's x axis points, which a flip turns round
    transform()->SetRotation(rig->rotation() * Quaternion::Euler(0.0f, 0.0f, bone.WorldRotation()));
}

}  // namespace engine
