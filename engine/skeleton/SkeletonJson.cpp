/*
 * Turns the JSON text of a rig into a SkeletonData, or into one message saying what is wrong and
 * where. Reader goes through bones, slots, skins, events and animations in that order, because
 * each stage resolves names against what the earlier ones added. A bad value throws a Failure
 * carrying its place in the document; the outer Read catches it and drops the half-built data.
 */
#include "engine/skeleton/SkeletonJson.h"

#include <algorithm>
#include <cstdlib>

#include <nlohmann/json.hpp>

namespace engine {

namespace {

using json = nlohmann::json;

// Member hands its fallback back by reference, so the empty values have to be static rather than
// temporaries.
const json& EmptyList() {
    static const json empty = json::array();
    return empty;
}

const json& EmptyObject() {
    static const json empty = json::object();
    return empty;
}

// A type of its own lets Read tell these worded messages from the JSON library's exceptions.
struct Failure {
    std::string message;
};

// Fills the data it is given as it goes and undoes nothing, so after a Failure that data is
// incomplete and has to be discarded.
class Reader {
public:
    explicit Reader(SkeletonData& data) : data_(data) {}

    void Read(const json& root) {
        if (!root.is_object()) Fail("top level", "is not an object");
        data_.SetCollection(Text(root, "collection", "top level", false));
        ReadBones(Member(root, "bones", EmptyList(), "top level"));
        ReadSlots(Member(root, "slots", EmptyList(), "top level"));
        ReadSkins(Member(root, "skins", EmptyObject(), "top level"));
        // Slots are read before skins, because skins name slots, so a slot's set-up attachment can
        // only be checked now. Being in one skin is enough, whichever skin that is.
        for (const auto& slot : data_.slots()) {
            if (!slot.attachment.empty() && !FindInAnySkin(slot.index, slot.attachment)) {
                Fail("slots '" + slot.name + "'", "unknown attachment '" + slot.attachment + "'");
            }
        }
        // Events come before animations, whose event keys are checked against this list.
        const json& events = Member(root, "events", EmptyList(), "top level");
        if (!events.is_array()) Fail("events", "is not a list");
        for (const auto& e : events) {
            if (!e.is_string()) Fail("events", "holds a name that is not text");
            data_.AddEvent(e.get<std::string>());
        }
        const json& animations = Member(root, "animations", EmptyObject(), "top level");
        if (!animations.is_object()) Fail("animations", "is not an object");
        // The library keeps an object's members sorted by key, so animations are added in name
        // order, not in file order.
        for (auto it = animations.begin(); it != animations.end(); ++it) ReadAnimation(it.key(), it.value());
    }

private:
    // Marked noreturn, so code after a failed check can rely on the value being good.
    [[noreturn]] static void Fail(const std::string& where, const std::string& what) {
        throw Failure{where + ": " + what};
    }

    // The result refers into the document or to the fallback, so both must outlive its use. A
    // member that is present but null comes back as null, not as the fallback.
    static const json& Member(const json& object, const char* key, const json& fallback, const std::string& where) {
        if (!object.is_object()) Fail(where, "is not an object");
        auto found = object.find(key);
        return found == object.end() ? fallback : *found;
    }

    // Only an absent key takes the fallback; a null is not a number and fails.
    static float Number(const json& object, const char* key, float fallback, const std::string& where) {
        auto found = object.find(key);
        if (found == object.end()) return fallback;
        if (!found->is_number()) Fail(where, std::string("'") + key + "' is not a number");
        return found->get<float>();
    }

    // Null counts as absent here, so a null attachment or colour reads the same as one left out.
    static std::string Text(const json& object, const char* key, const std::string& where, bool required) {
        auto found = object.find(key);
        if (found == object.end() || found->is_null()) {
            if (required) Fail(where, std::string("has no '") + key + "'");
            return {};
        }
        if (!found->is_string()) Fail(where, std::string("'") + key + "' is not text");
        return found->get<std::string>();
    }

    // "rrggbbaa" or "rrggbb"
    static Color ParseColor(const json& object, const char* key, const std::string& where) {
        std::string text = Text(object, key, where, false);
        if (text.empty()) return Color::white();
        // Checked before the conversion because strtol would accept a sign or a space and stop
        // quietly at a bad digit. The cast is needed as isxdigit is undefined for negative char
        // values.
        bool hex = std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
        if (!hex || (text.size() != 6 && text.size() != 8)) Fail(where, "colour '" + text + "' is not rrggbb[aa]");
        auto channel = [&](int i) {
            // Two digits make a channel: "ff8000" gives 1, 128/255 or about 0.502, and 0, with
            // alpha 1 because there is no fourth pair.
            return static_cast<float>(std::strtol(text.substr(i * 2, 2).c_str(), nullptr, 16)) / 255.0f;
        };
        return {channel(0), channel(1), channel(2), text.size() == 8 ? channel(3) : 1.0f};
    }

    // Names become indices here and an unknown one fails, so the indices stored from it are in
    // range.
    int Bone(const std::string& name, const std::string& where) const {
        int bone = data_.FindBone(name);
        if (bone < 0) Fail(where, "unknown bone '" + name + "'");
        return bone;
    }

    int Slot(const std::string& name, const std::string& where) const {
        int slot = data_.FindSlot(name);
        if (slot < 0) Fail(where, "unknown slot '" + name + "'");
        return slot;
    }

    bool FindInAnySkin(int slot, const std::string& name) const {
        return std::any_of(data_.skins().begin(), data_.skins().end(),
                           [&](const Skin& skin) { return skin.Find(slot, name) != nullptr; });
    }

    void ReadBones(const json& bones) {
        // An absent list falls back to an empty one and fails here too, so a rig that loads has at
        // least one bone.
        if (!bones.is_array() || bones.empty()) Fail("bones", "is not a list of at least one bone");
        for (std::size_t i = 0; i < bones.size(); ++i) {
            const json& b = bones[i];
            std::string where = "bones[" + std::to_string(i) + "]";
            std::string name = Text(b, "name", where, true);
            where += " '" + name + "'";
            // The name map holds one index per name, so a second bone of that name would hide the
            // first.
            if (data_.FindBone(name) >= 0) Fail(where, "is defined twice");
            std::string parentName = Text(b, "parent", where, false);
            int parent = -1;
            if (i > 0 && parentName.empty()) Fail(where, "has no parent (only the first bone is the root)");
            // Only bones already added can be found, so a parent listed later is reported as
            // unknown, and so is any parent named by the first bone. This is what guarantees that
            // parents stand before their children.
            if (!parentName.empty()) parent = Bone(parentName, where);
            BoneData& bone = data_.AddBone(name, parent);
            bone.length = Number(b, "length", 0.0f, where);
            bone.x = Number(b, "x", 0.0f, where);
            bone.y = Number(b, "y", 0.0f, where);
            bone.rotation = Number(b, "rotation", 0.0f, where);
            bone.scaleX = Number(b, "scaleX", 1.0f, where);
            bone.scaleY = Number(b, "scaleY", 1.0f, where);
        }
    }

    void ReadSlots(const json& slots) {
        if (!slots.is_array()) Fail("slots", "is not a list");
        // A slot's position in the list becomes its index, which is also its place in the set-up
        // draw order that ReadOrder counts from.
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const json& s = slots[i];
            std::string where = "slots[" + std::to_string(i) + "]";
            std::string name = Text(s, "name", where, true);
            where += " '" + name + "'";
            if (data_.FindSlot(name) >= 0) Fail(where, "is defined twice");
            SlotData& slot = data_.AddSlot(name, Bone(Text(s, "bone", where, true), where));
            slot.color = ParseColor(s, "color", where);
            // Kept unchecked for now, as no skin has been read yet; the top-level Read checks it
            // afterwards.
            slot.attachment = Text(s, "attachment", where, false);
        }
    }

    void ReadSkins(const json& skins) {
        if (!skins.is_object()) Fail("skins", "is not an object");
        for (auto skin = skins.begin(); skin != skins.end(); ++skin) {
            // The reference stays valid through this pass because the next skin is added only
            // after this one is filled.
            Skin& target = data_.AddSkin(skin.key());
            std::string skinWhere = "skins '" + skin.key() + "'";
            if (!skin->is_object()) Fail(skinWhere, "is not an object");
            for (auto slot = skin->begin(); slot != skin->end(); ++slot) {
                int slotIndex = Slot(slot.key(), skinWhere);
                if (!slot->is_object()) Fail(skinWhere + " '" + slot.key() + "'", "is not an object");
                for (auto a = slot->begin(); a != slot->end(); ++a) {
                    std::string where = skinWhere + " '" + slot.key() + "/" + a.key() + "'";
                    if (!a->is_object()) Fail(where, "is not an object");
                    RegionAttachment region;
                    region.name = a.key();
                    // With no image given the attachment's own name is used, so "hand" shows the
                    // image "hand". An image given as null or as empty text stays empty, and the
                    // attachment then draws nothing.
                    region.image = a->contains("image") ? Text(*a, "image", where, false) : a.key();
                    region.x = Number(*a, "x", 0.0f, where);
                    region.y = Number(*a, "y", 0.0f, where);
                    region.rotation = Number(*a, "rotation", 0.0f, where);
                    region.scaleX = Number(*a, "scaleX", 1.0f, where);
                    region.scaleY = Number(*a, "scaleY", 1.0f, where);
                    region.width = Number(*a, "width", 1.0f, where);
                    region.height = Number(*a, "height", 1.0f, where);
                    region.color = ParseColor(*a, "color", where);
                    target.Add(slotIndex, std::move(region));
                }
            }
        }
    }

    // An absent or null curve and "linear" all give the default curve.
    Curve ReadCurve(const json& key, const std::string& where) {
        Curve curve;
        auto found = key.find("curve");
        if (found == key.end() || found->is_null()) return curve;
        if (found->is_string() && *found == "stepped") {
            curve.kind = Curve::Kind::Stepped;
            return curve;
        }
        if (found->is_string() && *found == "linear") return curve;
        if (!found->is_array() || found->size() != 4 ||
            !std::all_of(found->begin(), found->end(), [](const json& v) { return v.is_number(); })) {
            Fail(where, "curve is not \"linear\", \"stepped\" or [cx1, cy1, cx2, cy2]");
        }
        curve = Curve::Bezier((*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>(),
                              (*found)[3].get<float>());
        // With both control x values in 0..1 the curve never runs backwards in time, so each
        // moment has one value. The y values are not limited, so a curve may overshoot its keys.
        if (curve.cx1 < 0.0f || curve.cx1 > 1.0f || curve.cx2 < 0.0f || curve.cx2 > 1.0f) {
            Fail(where, "curve control x outside 0..1");
        }
        return curve;
    }

    // the keys of one timeline, checked for time order; the animation lasts to its last key
    template <class Visit>
    void Keys(const json& keys, const std::string& where, Animation& animation, Visit visit) {
        if (!keys.is_array()) Fail(where, "is not a list of keys");
        float previous = 0.0f;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            std::string keyWhere = where + "[" + std::to_string(i) + "]";
            if (!keys[i].is_object()) Fail(keyWhere, "is not an object");
            float time = Number(keys[i], "time", 0.0f, keyWhere);
            // Equal times are allowed: 0, 0.5, 0.5 passes, while 0.5, 0.4 fails. A key without a
            // time counts as 0, so it cannot follow a later one.
            if (time < previous || time < 0.0f) Fail(keyWhere, "time goes backwards");
            previous = time;
            // All timelines of the animation raise the same duration, so it ends up at the latest
            // key of them all.
            animation.SetDuration(std::max(animation.duration(), time));
            visit(keys[i], time, keyWhere);
        }
    }

    void ReadAnimation(const std::string& name, const json& a) {
        std::string where = "animations '" + name + "'";
        if (!a.is_object()) Fail(where, "is not an object");
        // The reference stays good while the timelines are filled, as the data allocates each
        // animation separately.
        Animation& animation = data_.AddAnimation(name);
        const json& bones = Member(a, "bones", EmptyObject(), where);
        for (auto bone = bones.begin(); bone != bones.end(); ++bone) {
            std::string boneWhere = where + " bones '" + bone.key() + "'";
            int index = Bone(bone.key(), where);
            // A filled list or a plain number here has no member names, so key() throws a library
            // exception, which the outer Read reports as a bad value.
            for (auto property = bone->begin(); property != bone->end(); ++property) {
                Animation::BoneTimeline timeline;
                timeline.bone = index;
                bool scale = false;
                if (property.key() == "rotate") timeline.property = Animation::BoneProperty::Rotate;
                else if (property.key() == "translate") timeline.property = Animation::BoneProperty::Translate;
                else if (property.key() == "scale") {
                    timeline.property = Animation::BoneProperty::Scale;
                    scale = true;
                } else Fail(boneWhere, "unknown timeline '" + property.key() + "'");
                bool rotate = timeline.property == Animation::BoneProperty::Rotate;
                Keys(*property, boneWhere + " " + property.key(), animation, [&](const json& k, float time, const std::string& kw) {
                    Animation::BoneKey key;
                    key.time = time;
                    // A rotate key keeps its angle in x and leaves y at 0. Parts left out take the
                    // value that changes nothing: 1 for scale, 0 otherwise, so a scale key holding
                    // only x 2 becomes 2, 1.
                    key.x = Number(k, rotate ? "angle" : "x", scale ? 1.0f : 0.0f, kw);
                    key.y = rotate ? 0.0f : Number(k, "y", scale ? 1.0f : 0.0f, kw);
                    key.curve = ReadCurve(k, kw);
                    timeline.keys.push_back(key);
                });
                animation.boneTimelines().push_back(std::move(timeline));
            }
        }
        const json& slots = Member(a, "slots", EmptyObject(), where);
        for (auto slot = slots.begin(); slot != slots.end(); ++slot) {
            std::string slotWhere = where + " slots '" + slot.key() + "'";
            int index = Slot(slot.key(), where);
            for (auto property = slot->begin(); property != slot->end(); ++property) {
                if (property.key() == "attachment") {
                    Animation::AttachmentTimeline timeline;
                    timeline.slot = index;
                    Keys(*property, slotWhere + " attachment", animation, [&](const json& k, float time, const std::string& kw) {
                        std::string attachment = Text(k, "name", kw, false);
                        // A key without a name is valid and stands for showing no attachment, so
                        // only a given name is looked up. Any skin may supply it, since the active
                        // skin is not known while reading.
                        if (!attachment.empty() && !FindInAnySkin(index, attachment)) {
                            Fail(kw, "unknown attachment '" + attachment + "'");
                        }
                        timeline.keys.push_back({time, attachment});
                    });
                    animation.attachmentTimelines().push_back(std::move(timeline));
                } else if (property.key() == "color") {
                    Animation::ColorTimeline timeline;
                    timeline.slot = index;
                    Keys(*property, slotWhere + " color", animation, [&](const json& k, float time, const std::string& kw) {
                        timeline.keys.push_back({time, ParseColor(k, "color", kw), ReadCurve(k, kw)});
                    });
                    animation.colorTimelines().push_back(std::move(timeline));
                } else {
                    Fail(slotWhere, "unknown timeline '" + property.key() + "'");
                }
            }
        }
        // An animation without this list gets the empty one, for which Keys makes no visit.
        const json& drawOrder = Member(a, "drawOrder", EmptyList(), where);
        Keys(drawOrder, where + " drawOrder", animation, [&](const json& k, float time, const std::string& kw) {
            animation.drawOrderKeys().push_back({time, ReadOrder(k, kw)});
        });
        const json& events = Member(a, "events", EmptyList(), where);
        Keys(events, where + " events", animation, [&](const json& k, float time, const std::string& kw) {
            EventData event;
            event.name = Text(k, "name", kw, true);
            if (!data_.HasEvent(event.name)) Fail(kw, "unknown event '" + event.name + "'");
            event.time = time;
            // Read as a float and cut toward zero, so 2.9 becomes 2.
            event.intValue = static_cast<int>(Number(k, "int", 0.0f, kw));
            event.floatValue = Number(k, "float", 0.0f, kw);
            event.stringValue = Text(k, "string", kw, false);
            animation.events().push_back(std::move(event));
        });
        // A written duration can only lengthen the animation: with the last key at 1.5, a duration
        // of 2 gives 2, but 1 leaves 1.5.
        animation.SetDuration(std::max(animation.duration(), Number(a, "duration", 0.0f, where)));
    }

    // offsets move named slots from their place in the set-up order
    std::vector<int> ReadOrder(const json& key, const std::string& where) {
        const json& offsets = Member(key, "offsets", EmptyList(), where);
        if (!offsets.is_array()) Fail(where, "offsets is not a list");
        // A key without offsets gives an empty list, not the set-up order spelled out.
        if (offsets.empty()) return {};
        int count = static_cast<int>(data_.slots().size());
        // -1 marks a place not taken yet. With four slots and slot 0 moved by 2, the first pass
        // gives -1, -1, 0, -1, and filling with the unmoved 1, 2, 3 gives 1, 2, 0, 3.
        std::vector<int> order(count, -1);
        std::vector<int> unchanged;
        std::vector<bool> moved(count, false);
        for (const json& o : offsets) {
            int slot = Slot(Text(o, "slot", where, true), where);
            int place = slot + static_cast<int>(Number(o, "offset", 0.0f, where));
            // Fails for a place before the first or past the last slot, and for one that another
            // offset has already taken.
            if (place < 0 || place >= count || order[place] >= 0) Fail(where, "offset moves a slot outside the order");
            order[place] = slot;
            moved[slot] = true;
        }
        // Going up by index keeps the unmoved slots in their set-up order among themselves.
        for (int slot = 0; slot < count; ++slot) {
            if (!moved[slot]) unchanged.push_back(slot);
        }
        std::size_t next = 0;
        for (int& place : order) {
            if (place < 0) place = unchanged[next++];
        }
        return order;
    }

    SkeletonData& data_;
};

}  // namespace

// The name becomes the data's name and also starts the error text. The error pointer may be null,
// and it is written only on failure.
std::unique_ptr<SkeletonData> SkeletonJson::Read(std::string_view text, std::string_view name, std::string* error) {
    auto data = std::make_unique<SkeletonData>();
    data->SetName(std::string(name));
    // The last argument turns parse exceptions off, so bad text gives a discarded value, tested
    // below.
    json root = json::parse(text.begin(), text.end(), nullptr, false);
    std::string message;
    if (root.is_discarded()) {
        message = "is not JSON";
    } else {
        try {
            Reader(*data).Read(root);
        } catch (const Failure& failure) {
            message = failure.message;
        } catch (const json::exception& e) {
            message = std::string("bad value: ") + e.what();
        }
    }
    // Each caught error leaves a non-empty message, so an empty one means the whole document was
    // read.
    if (message.empty()) return data;
    if (error) *error = std::string(name) + ": " + message;
    return nullptr;
}

}  // namespace engine
