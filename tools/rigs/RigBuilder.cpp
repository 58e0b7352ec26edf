/*
 * Collects a rig as one JSON document plus a set of named pictures, both held in a single output
 * that Finish hands over. The building calls append to or overwrite sections of the document and
 * return the builder, so they can be chained. Bone, slot and event names are also remembered in
 * sets, which AnimationOfThisRig uses to filter a clip; declare those names before calling it, or
 * their keys are dropped.
 */
#include "RigBuilder.h"

namespace rigs {

using json = nlohmann::json;

RigBuilder::RigBuilder(const std::string& collection, float pixelsPerUnit) : pixelsPerUnit_(pixelsPerUnit) {
    // Each section exists from the start, so a rig without events or clips still has them as empty
    // containers. Bones, slots and events are arrays and keep call order; skins and animations are
    // objects keyed by name.
    output_.rig = {{"collection", collection}, {"bones", json::array()}, {"slots", json::array()},
                   {"skins", json::object()}, {"events", json::array()}, {"animations", json::object()}};
}

RigBuilder& RigBuilder::Bone(const std::string& name, const std::string& parent, float x, float y, float length,
                             float rotation, float scale) {
    json bone = {{"name", name}, {"x", x}, {"y", y}, {"length", length}, {"rotation", rotation}};
    // An empty parent and a scale of 1 are left out of the document rather than written as
    // defaults.
    if (!parent.empty()) bone["parent"] = parent;
    if (scale != 1.0f) bone["scaleX"] = bone["scaleY"] = scale;
    output_.rig["bones"].push_back(bone);
    bones_.insert(name);
    return *this;
}

RigBuilder& RigBuilder::Slot(const std::string& name, const std::string& bone, const std::string& attachment) {
    json slot = {{"name", name}, {"bone", bone}};
    if (!attachment.empty()) slot["attachment"] = attachment;
    output_.rig["slots"].push_back(slot);
    slots_.insert(name);
    return *this;
}

// A place of 1.2 by 0.5 at 50 pixels per unit gives a canvas of 60 by 25.
Svg RigBuilder::Canvas(const Place& place) const {
    return Svg(place.width * pixelsPerUnit_, place.height * pixelsPerUnit_);
}

RigBuilder& RigBuilder::Region(const std::string& skin, const std::string& slot, const std::string& attachment,
                               const Place& place, const std::string& image, const Svg& svg) {
    // emplace leaves an existing picture alone, so skins that need different pictures must use
    // different image names. The region below is still written, and replaces one with the same
    // skin, slot and attachment.
    output_.images.emplace(image, svg.Text());
    json region = {{"image", image}, {"x", place.x}, {"y", place.y}, {"width", place.width}, {"height", place.height}};
    if (place.rotation != 0.0f) region["rotation"] = place.rotation;
    output_.rig["skins"][skin][slot][attachment] = region;
    return *this;
}

RigBuilder& RigBuilder::Region(const std::string& skin, const std::string& slot, const std::string& attachment,
                               const Place& place, const std::string& image, const std::function<void(Svg&)>& draw) {
    // A known image skips the drawing work. The blank Svg only fills the parameter; its text is
    // discarded because the name is already taken.
    if (HasImage(image)) return Region(skin, slot, attachment, place, image, Svg(0.0f, 0.0f));
    Svg svg = Canvas(place);
    draw(svg);
    return Region(skin, slot, attachment, place, image, svg);
}

RigBuilder& RigBuilder::EmptyRegion(const std::string& skin, const std::string& slot, const std::string& attachment) {
    output_.rig["skins"][skin][slot][attachment] = {{"image", "Empty"}};
    return *this;
}

RigBuilder& RigBuilder::Events(const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        output_.rig["events"].push_back(name);
        events_.insert(name);
    }
    return *this;
}

RigBuilder& RigBuilder::Animation(const std::string& name, const Clip& clip) {
    output_.rig["animations"][name] = clip.ToJson();
    return *this;
}

RigBuilder& RigBuilder::AnimationOfThisRig(const std::string& name, const Clip& clip) {
    json animation = clip.ToJson();
    for (const char* part : {"bones", "slots"}) {
        if (!animation.contains(part)) continue;
        // The conversion to std::string makes this compare text instead of pointers. The reference
        // binds to the member set, so nothing is copied.
        const std::set<std::string>& known = std::string(part) == "bones" ? bones_ : slots_;
        json kept = json::object();
        for (const auto& [key, timelines] : animation[part].items()) {
            if (known.count(key)) kept[key] = timelines;
        }
        // A clip with keys for `body` and `wing` on a rig with only `body` keeps the first. If
        // nothing matches, the section stays as an empty object, whereas an emptied event list is
        // removed.
        animation[part] = kept;
    }
    if (animation.contains("events")) {
        json kept = json::array();
        for (const json& event : animation["events"]) {
            if (events_.count(event["name"].get<std::string>())) kept.push_back(event);
        }
        if (kept.empty()) animation.erase("events");
        else animation["events"] = kept;
    }
    output_.rig["animations"][name] = animation;
    return *this;
}

RigBuilder& RigBuilder::Image(const std::string& name, const Svg& svg) {
    output_.images.emplace(name, svg.Text());
    return *this;
}

RigOutput RigBuilder::Finish() {
    // The move avoids copying the pictures and leaves the builder spent, so this is the last call
    // on it.
    return std::move(output_);
}

}  // namespace rigs
