#include "engine/skeleton/BoneFollower.h"


#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/base/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

void BoneFollower::Initialize(SkeletonAnimation* skeleton, std::string_view boneName) {
    placed_ = Placement{};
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
        placed_ = Placement{};
        rig_ = &current.data();
        bone_ = rig_->FindBone(boneName_);
        if (bone_ < 0) return;
    }
    if (!StillPlaced(current)) Place(current);
}

namespace {
using Mathf::SameBits;
bool SameBits(const Vector3& a, const Vector3& b) { return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z); }
bool SameBits(const Quaternion& a, const Quaternion& b) {
    return SameBits(a.x, b.x) && SameBits(a.y, b.y) && SameBits(a.z, b.z) && SameBits(a.w, b.w);
}
}  // namespace

bool BoneFollower::StillPlaced(const Skeleton& skeleton) const {
    if (!placed_.valid || !followBoneRotation) return false;
    const Bone& bone = skeleton.bones()[static_cast<std::size_t>(bone_)];
    const Transform* self = transform();
    const Transform* parent = self->parent();
    return SameBits(bone.worldX, placed_.boneX) && SameBits(bone.worldY, placed_.boneY) && SameBits(bone.a, placed_.boneA) &&
           SameBits(bone.c, placed_.boneC) && skeleton_->transform()->worldChanges() == placed_.rigChanges &&
           parent == placed_.parent && (!parent || parent->worldChanges() == placed_.parentChanges) &&
           SameBits(self->localPosition(), placed_.localPosition) && SameBits(self->localRotation(), placed_.localRotation);
}

void BoneFollower::Place(const Skeleton& skeleton) {
    placed_.valid = false;
    const Bone& bone = skeleton.bones()[static_cast<std::size_t>(bone_)];
    Transform* rig = skeleton_->transform();
    Transform* self = transform();
    self->SetPosition(rig->TransformPoint({bone.worldX, bone.worldY, 0.0f}));
    if (!followBoneRotation) return;
    // the direction the bone's x axis points, which a flip turns round
    self->SetRotation(rig->rotation() * Quaternion::Euler(0.0f, 0.0f, bone.WorldRotation()));
    // Both world placements were read just now (the parent's by SetRotation), so any later
    // change of them counts; a placement without the rotation leaves the parent unread.
    placed_ = {true, bone.worldX, bone.worldY, bone.a, bone.c, rig->worldChanges(), self->parent(),
               self->parent() ? self->parent()->worldChanges() : 0u, self->localPosition(), self->localRotation()};
}

}  // namespace engine
