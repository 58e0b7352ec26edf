#include "engine/skeleton/BoneFollower.h"


#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/base/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace engine {

BoneFollower::~BoneFollower() { LeaveTwin(); }

void BoneFollower::Initialize(SkeletonAnimation* skeleton, std::string_view boneName) {
    LeaveTwin();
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
    FindTwin();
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
    if (StillPlaced(current)) return;
    if (const Placement* twin = TwinPlacement(current)) {
        // what Place would write, in its order
        Transform* self = transform();
        self->SetLocalPosition(twin->localPosition);
        self->SetLocalRotation(twin->localRotation);
        placed_ = *twin;
        return;
    }
    Place(current);
}

void BoneFollower::FindTwin() {
    const Transform* parent = transform()->parent();
    if (!parent) return;
    for (int i = 0; i < parent->childCount(); ++i) {
        auto* other = parent->GetChild(i)->gameObject()->GetComponent<BoneFollower>();
        if (other && other != this && !other->twin_ && other->skeleton_.get() == skeleton_.get() &&
            other->rig_ == rig_ && other->bone_ == bone_) {
            twin_ = other;
            other->twin_ = this;
            return;
        }
    }
}

void BoneFollower::LeaveTwin() {
    if (twin_) twin_->twin_ = nullptr;
    twin_ = nullptr;
}

namespace {
using Mathf::SameBits;
}  // namespace

bool BoneFollower::SameInputs(const Placement& placement, const Skeleton& skeleton) const {
    const Bone& bone = skeleton.bones()[static_cast<std::size_t>(bone_)];
    const Transform* parent = transform()->parent();
    return placement.valid && SameBits(bone.worldX, placement.boneX) && SameBits(bone.worldY, placement.boneY) &&
           SameBits(bone.a, placement.boneA) && SameBits(bone.c, placement.boneC) &&
           skeleton_->transform()->worldChanges() == placement.rigChanges && parent == placement.parent &&
           (!parent || parent->worldChanges() == placement.parentChanges);
}

bool BoneFollower::StillPlaced(const Skeleton& skeleton) const {
    if (!followBoneRotation || !SameInputs(placed_, skeleton)) return false;
    const Transform* self = transform();
    return SameBits(self->localPosition(), placed_.localPosition) && SameBits(self->localRotation(), placed_.localRotation);
}

// The twin reads the same skeleton's rig, bone and transform, so its placement, worked out
// from the same inputs, holds the very values a placement of this follower would write.
const BoneFollower::Placement* BoneFollower::TwinPlacement(const Skeleton& skeleton) const {
    if (!twin_ || !followBoneRotation || twin_->rig_ != rig_ || twin_->bone_ != bone_) return nullptr;
    return SameInputs(twin_->placed_, skeleton) ? &twin_->placed_ : nullptr;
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
