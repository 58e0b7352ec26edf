#include "engine/skeleton/Skeleton.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"

namespace engine {

float Bone::WorldRotation() const { return std::atan2(c, a) * Mathf::Rad2Deg; }

Skeleton::Skeleton(const SkeletonData& data) : data_(&data) {
    bones_.resize(data.bones().size());
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        bones_[i].data = &data.bones()[i];
        bones_[i].parent = data.bones()[i].parent;
    }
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
    for (Bone& bone : bones_) {
        float radians = bone.rotation * Mathf::Deg2Rad;
        float cosine = std::cos(radians), sine = std::sin(radians);
        float la = cosine * bone.scaleX, lb = -sine * bone.scaleY;
        float lc = sine * bone.scaleX, ld = cosine * bone.scaleY;
        if (bone.parent < 0) {
            bone.a = la * scaleX;
            bone.b = lb * scaleX;
            bone.c = lc * scaleY;
            bone.d = ld * scaleY;
            bone.worldX = bone.x * scaleX + x;
            bone.worldY = bone.y * scaleY + y;
            continue;
        }
        const Bone& p = bones_[bone.parent];
        p.LocalToWorld(bone.x, bone.y, bone.worldX, bone.worldY);
        bone.a = p.a * la + p.b * lc;
        bone.b = p.a * lb + p.b * ld;
        bone.c = p.c * la + p.d * lc;
        bone.d = p.c * lb + p.d * ld;
    }
}

void Skeleton::SetFlipX(bool flip) {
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
        if (const RegionAttachment* own = skin->Find(static_cast<int>(i), slot.attachment->name)) slot.attachment = own;
    }
    return true;
}

const RegionAttachment* Skeleton::GetAttachment(int slot, std::string_view name) const {
    if (skin_) {
        if (const RegionAttachment* found = skin_->Find(slot, name)) return found;
    }
    const Skin* fallback = data_->defaultSkin();
    return fallback ? fallback->Find(slot, name) : nullptr;
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view name) {
    int slot = data_->FindSlot(slotName);
    const RegionAttachment* attachment = nullptr;
    if (slot >= 0 && !name.empty()) attachment = GetAttachment(slot, name);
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
