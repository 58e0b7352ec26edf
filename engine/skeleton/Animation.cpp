#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Mathf.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

namespace {

// Index of the last key at or before time (0 before the first key).
template <class Key>
std::size_t KeyAt(const std::vector<Key>& keys, float time) {
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Key& key) { return t < key.time; });
    return after == keys.begin() ? 0 : static_cast<std::size_t>(after - keys.begin()) - 1;
}

// The eased fraction between keys[i] and keys[i + 1] at time, or -1 when time is on or past
// the last key (or before the first).
template <class Key>
float Fraction(const std::vector<Key>& keys, std::size_t i, float time) {
    if (i + 1 >= keys.size() || time < keys[i].time) return -1.0f;
    float span = keys[i + 1].time - keys[i].time;
    float t = span > 0.0f ? (time - keys[i].time) / span : 1.0f;
    return keys[i].curve.Evaluate(std::clamp(t, 0.0f, 1.0f));
}

float Blend(float current, float target, float alpha) { return current + (target - current) * alpha; }

float WrapAngle(float degrees) {
    degrees = std::fmod(degrees, 360.0f);
    if (degrees > 180.0f) degrees -= 360.0f;
    if (degrees < -180.0f) degrees += 360.0f;
    return degrees;
}

}  // namespace

float Curve::Evaluate(float t) const {
    switch (kind) {
        case Kind::Linear:
            return t;
        case Kind::Stepped:
            return t >= 1.0f ? 1.0f : 0.0f;
        case Kind::Bezier:
            break;
    }
    // Solve x(u) = t for u by bisection: x is monotonic when both control x lie in 0..1,
    // which the reader enforces.
    auto bezier = [](float p1, float p2, float u) {
        float v = 1.0f - u;
        return 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u;
    };
    float low = 0.0f, high = 1.0f, u = t;
    for (int step = 0; step < 24; ++step) {
        u = (low + high) * 0.5f;
        if (bezier(cx1, cx2, u) < t) low = u;
        else high = u;
    }
    return bezier(cy1, cy2, u);
}

bool Animation::HasEvent(std::string_view name) const {
    return std::any_of(events_.begin(), events_.end(), [&](const EventData& e) { return e.name == name; });
}

void Animation::Apply(Skeleton& skeleton, float time, float alpha, bool applyDiscrete) const {
    std::vector<Bone>& bones = skeleton.bones();
    for (const BoneTimeline& timeline : bones_) {
        if (timeline.keys.empty()) continue;
        Bone& bone = bones[timeline.bone];
        const BoneData& setup = *bone.data;
        std::size_t i = KeyAt(timeline.keys, time);
        const BoneKey& key = timeline.keys[i];
        float f = Fraction(timeline.keys, i, time);
        float vx = key.x, vy = key.y;
        if (f >= 0.0f) {
            const BoneKey& next = timeline.keys[i + 1];
            if (timeline.property == BoneProperty::Rotate) {
                vx = key.x + WrapAngle(next.x - key.x) * f;
            } else {
                vx = key.x + (next.x - key.x) * f;
            }
            vy = key.y + (next.y - key.y) * f;
        }
        switch (timeline.property) {
            case BoneProperty::Rotate:
                bone.rotation += WrapAngle(setup.rotation + vx - bone.rotation) * alpha;
                break;
            case BoneProperty::Translate:
                bone.x = Blend(bone.x, setup.x + vx, alpha);
                bone.y = Blend(bone.y, setup.y + vy, alpha);
                break;
            case BoneProperty::Scale:
                bone.scaleX = Blend(bone.scaleX, setup.scaleX * vx, alpha);
                bone.scaleY = Blend(bone.scaleY, setup.scaleY * vy, alpha);
                break;
        }
    }
    std::vector<Slot>& slots = skeleton.slots();
    for (const ColorTimeline& timeline : colors_) {
        if (timeline.keys.empty()) continue;
        std::size_t i = KeyAt(timeline.keys, time);
        Color value = timeline.keys[i].color;
        float f = Fraction(timeline.keys, i, time);
        if (f >= 0.0f) value = Color::LerpUnclamped(value, timeline.keys[i + 1].color, f);
        Slot& slot = slots[timeline.slot];
        slot.color = Color::LerpUnclamped(slot.color, value, alpha);
    }
    if (!applyDiscrete) return;
    for (const AttachmentTimeline& timeline : attachments_) {
        if (timeline.keys.empty() || time < timeline.keys.front().time) continue;
        const AttachmentKey& key = timeline.keys[KeyAt(timeline.keys, time)];
        Slot& slot = slots[timeline.slot];
        slot.attachment = key.name.empty() ? nullptr : skeleton.GetAttachment(timeline.slot, key.name);
    }
    if (!drawOrder_.empty() && time >= drawOrder_.front().time) {
        const DrawOrderKey& key = drawOrder_[KeyAt(drawOrder_, time)];
        std::vector<int>& order = skeleton.drawOrder();
        if (key.order.empty()) {
            for (std::size_t s = 0; s < order.size(); ++s) order[s] = static_cast<int>(s);
        } else {
            order = key.order;
        }
    }
}

}  // namespace engine
