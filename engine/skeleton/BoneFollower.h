#pragma once
// BoneFollower: keeps its object on one bone of a skeleton: at the bone's world position and,
// with followBoneRotation, turned the way the bone points (a flipped skeleton's bones point
// the other way). Bound
// with Initialize, it stands where the bone is in the rig's set-up pose at once (the points
// a character is built with are right before its first animation frame), then follows the
// animated bone in every LateUpdate, after the skeletons posed in Update.
// A follower whose skeleton is gone, or whose bone the rig lacks (logged once), stays put.
// Two followers of one bone of one skeleton under one parent (a rig's two gun points on its
// root bone) stand in the same place: the second to follow after a change takes the first's
// placement, which is what its own would give to the bit.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Quaternion.h"
#include "engine/base/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class SkeletonAnimation;
class Skeleton;
class SkeletonData;

class BoneFollower : public Behaviour {
public:
    BoneFollower() = default;
    ~BoneFollower() override;

    bool followBoneRotation = true;

    void Initialize(SkeletonAnimation* skeleton, std::string_view boneName);
    SkeletonAnimation* skeletonAnimation() const { return skeleton_.get(); }
    const std::string& boneName() const { return boneName_; }
    bool valid() const { return skeleton_ && bone_ >= 0; }

    // places the object on the bone's current pose now
    void Follow();

protected:
    void LateUpdate() override { Follow(); }

private:
    struct Placement;

    void Place(const Skeleton& skeleton);
    // whether placing on the skeleton again would write what the last placement wrote
    bool StillPlaced(const Skeleton& skeleton) const;
    // whether a placement on the skeleton now would read what `placement` read
    bool SameInputs(const Placement& placement, const Skeleton& skeleton) const;
    // the twin's placement, when it read what a placement of this follower would read now
    const Placement* TwinPlacement(const Skeleton& skeleton) const;
    // Pairs this follower with a sibling of the same skeleton and bone that has no twin yet.
    void FindTwin();
    void LeaveTwin();

    // What a follow reads first (skeleton, rig, bone, twin) and then the last placement fill
    // the follower's first two lines of its own: a crowd's followers each run once a frame.
    Ref<SkeletonAnimation> skeleton_;
    const SkeletonData* rig_ = nullptr;  // the rig bone_ indexes
    int bone_ = -1;
    // the follower of the same skeleton and bone found beside this one at Initialize; each of
    // a pair clears the other's link when it goes
    BoneFollower* twin_ = nullptr;
    // What the last placement read and wrote, to the bit. While the bone, the rig's and the
    // parent's world placements and the object's own local pose are all as they were, a new
    // placement would give the same local pose, so the follower leaves it alone.
    struct Placement {
        bool valid = false;
        float boneX = 0.0f, boneY = 0.0f, boneA = 0.0f, boneC = 0.0f;
        std::uint32_t rigChanges = 0;
        const Transform* parent = nullptr;
        std::uint32_t parentChanges = 0;
        Vector3 localPosition;
        Quaternion localRotation;
    };
    Placement placed_;
    std::string boneName_;
};

}  // namespace engine
