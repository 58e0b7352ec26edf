#pragma once
// Skeleton: one posed instance of a SkeletonData. Bones carry their local pose (set by
// animations or by hand) and, after UpdateWorldTransform, their placement in the skeleton's
// space: worldX/worldY and the 2x2 matrix a b / c d. A negative scaleX on the skeleton flips
// the whole rig about its origin. Slots carry a colour, the current attachment (from the
// active skin, else the default skin) and the draw order.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Color.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

// One cache line a bone: a crowd's rigs are posed every frame, and their bones are most of
// what the posing reads and writes (the parent is the rig data's).
struct alignas(64) Bone {
    const BoneData* data = nullptr;
    float x = 0.0f, y = 0.0f, rotation = 0.0f, scaleX = 1.0f, scaleY = 1.0f;
    // world placement
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, worldX = 0.0f, worldY = 0.0f;
    // the cosine and sine of the rotation they were last worked out for, kept by
    // UpdateWorldTransform: most bones of a posed rig keep their angle from one pose to the next
    float trigRotation = 0.0f, cosine = 1.0f, sine = 0.0f;

    float WorldRotation() const;
    void LocalToWorld(float localX, float localY, float& outX, float& outY) const {
        outX = a * localX + b * localY + worldX;
        outY = c * localX + d * localY + worldY;
    }
};

struct Slot {
    const SlotData* data = nullptr;
    Color color = Color::white();
    const RegionAttachment* attachment = nullptr;
};

class Skeleton {
public:
    explicit Skeleton(const SkeletonData& data);

    const SkeletonData& data() const { return *data_; }

    // pose
    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    void UpdateWorldTransform();

    // whole-rig placement and tint
    float x = 0.0f, y = 0.0f;
    float scaleX = 1.0f, scaleY = 1.0f;
    Color color = Color::white();
    bool flipX() const { return scaleX < 0.0f; }
    void SetFlipX(bool flip);

    // bones and slots by name (nullptr when absent)
    std::vector<Bone>& bones() { return bones_; }
    const std::vector<Bone>& bones() const { return bones_; }
    Bone* FindBone(std::string_view name);
    std::vector<Slot>& slots() { return slots_; }
    const std::vector<Slot>& slots() const { return slots_; }
    Slot* FindSlot(std::string_view name);
    // slot indices, first drawn first
    std::vector<int>& drawOrder() { return drawOrder_; }
    const std::vector<int>& drawOrder() const { return drawOrder_; }

    // skins and attachments
    const Skin* skin() const { return skin_; }
    // An unknown name keeps the current skin and returns false (logged once).
    bool SetSkin(std::string_view name);
    // from the active skin, else the default skin
    const RegionAttachment* GetAttachment(int slot, std::string_view name) const;
    // An empty name clears the slot. An unknown slot or attachment changes nothing and
    // returns false (logged once).
    bool SetAttachment(std::string_view slot, std::string_view name);

    // Attachments of this instance alone: the rig's data is shared and never changes, so a
    // change of a slot's picture, place or scale goes to an attachment the skeleton owns.
    // Both give the attachment the slot then shows; a slot showing nothing first shows a new
    // region named like the slot (no image).
    // The slot's own copy of what it shows (kept when it already shows one of its own); it
    // lasts until the slot shows another attachment.
    RegionAttachment* CopyAttachment(int slot);
    // The attachment the slot shows, made this skeleton's own where it is the rig's: the copy
    // then stands in for the rig's attachment wherever this skeleton shows it again
    // (animation keys, the set-up pose, SetAttachment).
    RegionAttachment* EditableAttachment(int slot);
    // the slot's attachment when this skeleton owns it, else nullptr
    RegionAttachment* OwnAttachment(int slot) const;

private:
    const SkeletonData* data_;
    std::vector<Bone> bones_;
    std::vector<Slot> slots_;
    std::vector<int> drawOrder_;
    const Skin* skin_ = nullptr;
    std::vector<std::unique_ptr<RegionAttachment>> owned_;
    // rig attachment -> this skeleton's copy standing in for it
    std::unordered_map<const RegionAttachment*, const RegionAttachment*> standIns_;
};

}  // namespace engine
