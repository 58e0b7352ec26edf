#pragma once
// SkeletonData: the shared, read-only description of a rig: bones (parents before children),
// slots in set-up draw order, skins of region attachments, event names and animations.
// Skeleton instances and animation states point into it; it must outlive them (the loader
// keeps every loaded data as a prototype and hands each request its own copy).

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Color.h"
#include "engine/skeleton/Animation.h"

namespace engine {

struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;  // -1 for the root
    float length = 0.0f;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;  // degrees, counter-clockwise
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    Color color = Color::white();
    std::string attachment;  // the set-up attachment; empty for none
};

// A rectangle of one image placed on its slot's bone. The image "Empty" (or none) draws
// nothing but still counts as the slot's attachment. width and height are the drawn size
// whatever the picture's own size.
struct RegionAttachment {
    static constexpr std::string_view EmptyImage = "Empty";

    std::string name;
    std::string image;
    // counts the changes of image on an attachment a skeleton owns, so drawers that keep
    // the picture they found for it look again
    std::uint32_t revision = 0;
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
    float width = 1.0f;
    float height = 1.0f;
    Color color = Color::white();

    bool hasImage() const { return !image.empty() && image != EmptyImage; }
};

class Skin {
public:
    explicit Skin(std::string name = {}) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    void Add(int slot, RegionAttachment attachment);
    // nullptr when the skin has no attachment of that name for the slot
    const RegionAttachment* Find(int slot, std::string_view name) const;

private:
    // an attachment's slot and name, looked up as views so a frame's look-up builds no string
    struct KeyView {
        int slot;
        std::string_view name;
    };
    struct Key {
        int slot;
        std::string name;
        operator KeyView() const { return {slot, name}; }  // NOLINT: implicit, for the look-up
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(KeyView key) const;
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(KeyView a, KeyView b) const { return a.slot == b.slot && a.name == b.name; }
    };

    std::string name_;
    std::unordered_map<Key, RegionAttachment, KeyHash, KeyEqual> attachments_;
};

class SkeletonData {
public:
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    bool empty() const { return bones_.empty(); }
    // the sprite collection region images are drawn from; empty for none
    const std::string& collection() const { return collection_; }
    void SetCollection(std::string name) { collection_ = std::move(name); }

    // bones, slots, skins, events, animations: looked up by name in constant time; -1 or
    // nullptr when absent
    const std::vector<BoneData>& bones() const { return bones_; }
    int FindBone(std::string_view name) const;
    const std::vector<SlotData>& slots() const { return slots_; }
    int FindSlot(std::string_view name) const;
    const Skin* defaultSkin() const { return FindSkin("default"); }
    const Skin* FindSkin(std::string_view name) const;
    const std::vector<Skin>& skins() const { return skins_; }
    bool HasEvent(std::string_view name) const;
    const std::vector<std::string>& events() const { return events_; }
    const Animation* FindAnimation(std::string_view name) const;
    const std::vector<std::unique_ptr<Animation>>& animations() const { return animations_; }

    // building (the JSON reader, tests); instances point at skins and attachments, so
    // nothing is added once a Skeleton uses the data
    BoneData& AddBone(std::string name, int parent);
    SlotData& AddSlot(std::string name, int bone);
    Skin& AddSkin(std::string name);
    void AddEvent(std::string name);
    Animation& AddAnimation(std::string name);

private:
    std::string name_;
    std::string collection_;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::vector<Skin> skins_;
    std::vector<std::string> events_;
    std::vector<std::unique_ptr<Animation>> animations_;
    std::unordered_map<std::string, int> boneIndex_;
    std::unordered_map<std::string, int> slotIndex_;
    std::unordered_map<std::string, int> animationIndex_;
};

}  // namespace engine
