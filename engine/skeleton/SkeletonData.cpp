/*
 * Holds a rig's bones, slots, skins, events and animations and finds them by name. Adding a bone,
 * slot or animation also records its index in a map for that kind, which the matching look-up
 * reads; skins and events are searched in order instead. Indices link the records, so a bone's
 * parent and a slot's bone have to be added before they are referred to.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cassert>
#include <functional>

namespace engine {

namespace {
int FindIndex(const std::unordered_map<std::string, int>& index, std::string_view name) {
    auto found = index.find(std::string(name));
    return found == index.end() ? -1 : found->second;
}
}  // namespace

// Stored keys convert to KeyView and pass through this same function, so a look-up by view hashes
// exactly like the stored key. The multiplication spreads small slot numbers over the whole word,
// which keeps one name used in several slots from colliding.
std::size_t Skin::KeyHash::operator()(KeyView key) const {
    return std::hash<std::string_view>{}(key.name) ^ (static_cast<std::size_t>(key.slot) * 0x9E3779B97F4A7C15ull);
}

void Skin::Add(int slot, RegionAttachment attachment) {
    // The key copies the name before the attachment is moved from. Adding the same slot and name
    // again overwrites the earlier attachment.
    Key key{slot, attachment.name};
    attachments_[std::move(key)] = std::move(attachment);
}

const RegionAttachment* Skin::Find(int slot, std::string_view name) const {
    auto found = attachments_.find(KeyView{slot, name});
    return found == attachments_.end() ? nullptr : &found->second;
}

int SkeletonData::FindBone(std::string_view name) const { return FindIndex(boneIndex_, name); }
int SkeletonData::FindSlot(std::string_view name) const { return FindIndex(slotIndex_, name); }

const Skin* SkeletonData::FindSkin(std::string_view name) const {
    for (const Skin& skin : skins_) {
        if (skin.name() == name) return &skin;
    }
    return nullptr;
}

bool SkeletonData::HasEvent(std::string_view name) const {
    return std::find(events_.begin(), events_.end(), name) != events_.end();
}

const Animation* SkeletonData::FindAnimation(std::string_view name) const {
    int index = FindIndex(animationIndex_, name);
    return index < 0 ? nullptr : animations_[index].get();
}

// A parent of -1 passes the check and makes a root. The returned reference holds only until the
// next AddBone, which may move the vector's storage.
BoneData& SkeletonData::AddBone(std::string name, int parent) {
    assert(parent < static_cast<int>(bones_.size()));
    BoneData& bone = bones_.emplace_back();
    bone.index = static_cast<int>(bones_.size()) - 1;
    bone.parent = parent;
    // The name is used as the map key first, because the next line moves it away.
    boneIndex_[name] = bone.index;
    bone.name = std::move(name);
    return bone;
}

SlotData& SkeletonData::AddSlot(std::string name, int bone) {
    assert(bone >= 0 && bone < static_cast<int>(bones_.size()));
    SlotData& slot = slots_.emplace_back();
    slot.index = static_cast<int>(slots_.size()) - 1;
    slot.bone = bone;
    slotIndex_[name] = slot.index;
    slot.name = std::move(name);
    return slot;
}

Skin& SkeletonData::AddSkin(std::string name) {
    return skins_.emplace_back(std::move(name));
}

void SkeletonData::AddEvent(std::string name) {
    if (!HasEvent(name)) events_.push_back(std::move(name));
}

// The index is the size before the push, which is the new animation's place. Each animation is
// allocated on its own, so the returned reference survives later additions.
Animation& SkeletonData::AddAnimation(std::string name) {
    animationIndex_[name] = static_cast<int>(animations_.size());
    animations_.push_back(std::make_unique<Animation>(std::move(name)));
    return *animations_.back();
}

}  // namespace engine
