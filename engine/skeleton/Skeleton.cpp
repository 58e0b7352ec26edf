#include "engine/skeleton/Skeleton.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"

namespace engine {

// A field added to Bone has to fit in these 64 bytes, or the build stops here.
static_assert(sizeof(Bone) == 64);

// The angle of the bone's world x axis, from -180 to 180 degrees. A bone at rotation 0 under a
// mirrored skeleton has a negative a and so points at 180.
float Bone::WorldRotation() const { return std::atan2(c, a) * Mathf::Rad2Deg; }

// Bones and slots keep pointers into data, so it must outlive the skeleton and its lists must not
// move. These pointers and the draw order's size come first because the set-up pose is written
// through them.
Skeleton::Skeleton(const SkeletonData& data) : data_(&data) {
    bones_.resize(data.bones().size());
    for (std::size_t i = 0; i < bones_.size(); ++i) bones_[i].data = &data.bones()[i];
    slots_.resize(data.slots().size());
    for (std::size_t i = 0; i < slots_.size(); ++i) slots_[i].data = &data.slots()[i];
    drawOrder_.resize(slots_.size());
    SetToSetupPose();
    UpdateWorldTransform();
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (Bone& bone : bones_) {
        const BoneData& d = *bone.data;
        bone.x = d.x;
        bone.y = d.y;
        bone.rotation = d.rotation;
        bone.scaleX = d.scaleX;
        bone.scaleY = d.scaleY;
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        slot.color = slot.data->color;
        slot.attachment = slot.data->attachment.empty() ? nullptr : GetAttachment(static_cast<int>(i), slot.data->attachment);
        drawOrder_[i] = static_cast<int>(i);
    }
}

void Skeleton::UpdateWorldTransform() {
    // One pass is enough only because a parent stands before its children in the list; a child
    // placed earlier would read its parent's matrix from the previous update.
    for (Bone& bone : bones_) {
        // to the bit: a zero's sign reaches the sine
        if (!Mathf::SameBits(bone.rotation, bone.trigRotation)) {
            float radians = bone.rotation * Mathf::Deg2Rad;
            bone.trigRotation = bone.rotation;
            bone.cosine = std::cos(radians);
            bone.sine = std::sin(radians);
        }
        float cosine = bone.cosine, sine = bone.sine;
        // Columns (la, lc) and (lb, ld) are the bone's scaled x and y axes: at rotation 90 and
        // scaleX 2 the x axis becomes (0, 2).
        float la = cosine * bone.scaleX, lb = -sine * bone.scaleY;
        float lc = sine * bone.scaleX, ld = cosine * bone.scaleY;
        const int parent = bone.data->parent;
        // Only root bones take the skeleton's own scale and position. The others inherit them
        // through the parent, so applying them again would count them twice.
        if (parent < 0) {
            bone.a = la * scaleX;
            bone.b = lb * scaleX;
            bone.c = lc * scaleY;
            bone.d = ld * scaleY;
            bone.worldX = bone.x * scaleX + x;
            bone.worldY = bone.y * scaleY + y;
            continue;
        }
        const Bone& p = bones_[parent];
        p.LocalToWorld(bone.x, bone.y, bone.worldX, bone.worldY);
        bone.a = p.a * la + p.b * lc;
        bone.b = p.a * lb + p.b * ld;
        bone.c = p.c * la + p.d * lc;
        bone.d = p.c * lb + p.d * ld;
    }
}

void Skeleton::SetFlipX(bool flip) {
    // Changing the sign keeps the size: 0.5 becomes -0.5.
    if (flip != flipX()) scaleX = -scaleX;
}

Bone* Skeleton::FindBone(std::string_view name) {
    int index = data_->FindBone(name);
    return index < 0 ? nullptr : &bones_[index];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int index = data_->FindSlot(name);
    return index < 0 ? nullptr : &slots_[index];
}

bool Skeleton::SetSkin(std::string_view name) {
    const Skin* skin = data_->FindSkin(name);
    if (!skin) {
        Log::Once(LogLevel::Error, "skeleton-skin:" + data_->name() + "/" + std::string(name),
                  "skeleton '" + data_->name() + "' has no skin '" + std::string(name) + "'");
        return false;
    }
    skin_ = skin;
    // Slots showing an attachment take the new skin's attachment of the same name.
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Slot& slot = slots_[i];
        if (!slot.attachment) continue;
        // A slot whose attachment the new skin lacks goes on showing the old one.
        if (const RegionAttachment* own = skin->Find(static_cast<int>(i), slot.attachment->name)) slot.attachment = own;
    }
    return true;
}

const RegionAttachment* Skeleton::GetAttachment(int slot, std::string_view name) const {
    const RegionAttachment* found = skin_ ? skin_->Find(slot, name) : nullptr;
    if (!found) {
        const Skin* fallback = data_->defaultSkin();
        found = fallback ? fallback->Find(slot, name) : nullptr;
    }
    if (found && !standIns_.empty()) {
        if (auto standIn = standIns_.find(found); standIn != standIns_.end()) return standIn->second;
    }
    return found;
}

// Finds the shown attachment among this skeleton's copies by address; null means the slot shows a
// rig attachment or nothing.
RegionAttachment* Skeleton::OwnAttachment(int slot) const {
    const RegionAttachment* shown = slots_[static_cast<std::size_t>(slot)].attachment;
    for (const auto& own : owned_) {
        if (own.get() == shown) return own.get();
    }
    return nullptr;
}

RegionAttachment* Skeleton::CopyAttachment(int slot) {
    Slot& target = slots_[static_cast<std::size_t>(slot)];
    if (RegionAttachment* own = OwnAttachment(slot)) {
        bool standsIn = false;
        for (const auto& entry : standIns_) standsIn = standsIn || entry.second == own;
        // A copy that stands in for a rig attachment is not handed out here, since changes to it
        // would show wherever that attachment is looked up. A further copy is made from it
        // instead.
        if (!standsIn) return own;
    }
    auto copy = std::make_unique<RegionAttachment>();
    if (target.attachment) {
        *copy = *target.attachment;
    } else {
        copy->name = target.data->name;
    }
    // The slot's plain pointer stays good as owned_ grows, because only the unique_ptrs move, not
    // the attachments.
    target.attachment = copy.get();
    owned_.push_back(std::move(copy));
    return owned_.back().get();
}

RegionAttachment* Skeleton::EditableAttachment(int slot) {
    if (RegionAttachment* own = OwnAttachment(slot)) return own;
    // Read before CopyAttachment, which points the slot at the copy. An empty slot has nothing to
    // stand in for, so its new attachment is not registered.
    const RegionAttachment* rig = slots_[static_cast<std::size_t>(slot)].attachment;
    RegionAttachment* copy = CopyAttachment(slot);
    if (rig) standIns_[rig] = copy;
    return copy;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view name) {
    int slot = data_->FindSlot(slotName);
    const RegionAttachment* attachment = nullptr;
    if (slot >= 0 && !name.empty()) attachment = GetAttachment(slot, name);
    // An empty name clears the slot, so it fails only when the slot itself is unknown. On failure
    // the slot keeps what it shows.
    if (slot < 0 || (!name.empty() && !attachment)) {
        Log::Once(LogLevel::Error, "skeleton-attachment:" + data_->name() + "/" + std::string(slotName) + "/" + std::string(name),
                  "skeleton '" + data_->name() + "' has no attachment '" + std::string(name) + "' for slot '" +
                      std::string(slotName) + "'");
        return false;
    }
    slots_[slot].attachment = attachment;
    return true;
}

}  // namespace engine
