#include "engine/skeleton/Animation.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <utility>

#include "engine/base/Lanes.h"
#include "engine/base/Mathf.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

namespace {
// the steps of a curve's bisection, of which the first are looked up
constexpr int kBisectionSteps = 24;
constexpr int kSharedSteps = 12;
static_assert((kBisectionSteps - kSharedSteps) % 2 == 0 && kSharedSteps % 2 == 0, "the unshared steps go two at a time");
}  // namespace

// x at every node of the first steps, in heap order: the node of step s on the way down is
// 2^s plus the steps gone right so far, read as a binary number (index 0 unused).
struct BezierSteps {
    float cx1 = 0.0f, cx2 = 0.0f;
    std::array<float, std::size_t{1} << kSharedSteps> x{};
};

namespace {

// a cubic Bezier coordinate from 0 to 1 with control values p1 and p2, at parameter u (one
// float or four lanes of them)
template <class U>
U CubicFromZeroToOne(float p1, float p2, U u) {
    U v = 1.0f - u;
    return 3.0f * v * v * u * p1 + 3.0f * v * u * u * p2 + u * u * u;
}

// Index of the last key at or before time (0 before the first key).
template <class Key>
std::size_t KeyAt(const std::vector<Key>& keys, float time) {
    auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                  [](float t, const Key& key) { return t < key.time; });
    return after == keys.begin() ? 0 : static_cast<std::size_t>(after - keys.begin()) - 1;
}

// The Bezier parameters solved so far in one Apply. A clip's timelines mostly share their
// key times and curve shapes, so they ask for the same bisection again and again; its answer
// depends only on the control x and the fraction, so a remembered one is the same to the bit.
class BezierMemo {
public:
    float Parameter(const Curve& curve, float t) {
        for (int i = 0; i < count_; ++i) {
            const Entry& entry = entries_[static_cast<std::size_t>(i)];
            if (entry.t == t && entry.cx1 == curve.cx1 && entry.cx2 == curve.cx2) return entry.u;
        }
        float u = curve.BezierParameter(t);
        entries_[static_cast<std::size_t>(next_)] = {curve.cx1, curve.cx2, t, u};
        next_ = (next_ + 1) % kSize;
        count_ = std::min(count_ + 1, kSize);
        return u;
    }

private:
    // a clip of the shipped rigs has at most six distinct ones at a time
    static constexpr int kSize = 8;
    struct Entry {
        float cx1, cx2, t, u;
    };
    std::array<Entry, kSize> entries_;
    int count_ = 0;
    int next_ = 0;
};

// The eased fraction between keys[i] and keys[i + 1] at time, or -1 when time is on or past
// the last key (or before the first).
template <class Key>
float Fraction(const std::vector<Key>& keys, std::size_t i, float time, BezierMemo& memo) {
    if (i + 1 >= keys.size() || time < keys[i].time) return -1.0f;
    float span = keys[i + 1].time - keys[i].time;
    float t = std::clamp(span > 0.0f ? (time - keys[i].time) / span : 1.0f, 0.0f, 1.0f);
    const Curve& curve = keys[i].curve;
    if (curve.kind != Curve::Kind::Bezier) return curve.Evaluate(t);
    return curve.BezierValue(memo.Parameter(curve, t));
}

float Blend(float current, float target, float alpha) { return current + (target - current) * alpha; }

float WrapAngle(float degrees) {
    // fmod gives back any value within a turn as it is
    if (!(degrees > -360.0f && degrees < 360.0f)) degrees = std::fmod(degrees, 360.0f);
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
    return BezierValue(BezierParameter(t));
}

Curve Curve::Bezier(float cx1, float cy1, float cx2, float cy2) {
    // a handful of shapes serve all the rigs; the readers of rigs may run side by side
    static std::mutex lock;
    static std::map<std::pair<std::uint32_t, std::uint32_t>, std::shared_ptr<const BezierSteps>> shapes;
    Curve curve{Kind::Bezier, cx1, cy1, cx2, cy2, nullptr};
    std::lock_guard<std::mutex> held(lock);
    std::shared_ptr<const BezierSteps>& shape = shapes[{std::bit_cast<std::uint32_t>(cx1), std::bit_cast<std::uint32_t>(cx2)}];
    if (!shape) {
        auto steps = std::make_shared<BezierSteps>();
        steps->cx1 = cx1;
        steps->cx2 = cx2;
        for (std::size_t node = 1; node < steps->x.size(); ++node) {
            // node = 2^depth + j stands at u = (2j + 1) / 2^(depth + 1), a value floats hold exactly
            int depth = std::bit_width(node) - 1;
            std::size_t j = node - (std::size_t{1} << depth);
            float u = std::ldexp(static_cast<float>(2 * j + 1), -(depth + 1));
            steps->x[node] = CubicFromZeroToOne(cx1, cx2, u);
        }
        shape = std::move(steps);
    }
    curve.steps = shape;
    return curve;
}

float Curve::BezierParameter(float t) const {
    // Solve x(u) = t for u by bisection: x is monotonic when both control x lie in 0..1,
    // which the reader enforces. The midpoints are exact, so a shared x is the very value.
    float low = 0.0f, high = 1.0f, u = t;
    int step = 0;
    if (steps && Mathf::SameBits(steps->cx1, cx1) && Mathf::SameBits(steps->cx2, cx2)) {
        std::size_t node = 1;
        for (; step < kSharedSteps; ++step) {
            u = (low + high) * 0.5f;
            bool below = steps->x[node] < t;
            if (below) low = u;
            else high = u;
            node = 2 * node + (below ? 1 : 0);
        }
    }
    // Two steps at a time: the midpoint and both midpoints the next step may take are worked
    // out side by side, each lane with the very operations of the one-step loop, so the two
    // steps give its bits with half the chain of dependent arithmetic.
    for (; step < kBisectionSteps; step += 2) {
        const float mid = (low + high) * 0.5f;
        const float lower = (low + mid) * 0.5f;
        const float upper = (mid + high) * 0.5f;
        const Float4 x = CubicFromZeroToOne(cx1, cx2, Float4{mid, lower, upper, upper});
        if (x[0] < t) {
            low = mid;
            u = upper;
            if (x[2] < t) low = u;
            else high = u;
        } else {
            high = mid;
            u = lower;
            if (x[1] < t) low = u;
            else high = u;
        }
    }
    return u;
}

float Curve::BezierValue(float u) const { return CubicFromZeroToOne(cy1, cy2, u); }

bool Animation::HasEvent(std::string_view name) const {
    return std::any_of(events_.begin(), events_.end(), [&](const EventData& e) { return e.name == name; });
}

void Animation::Apply(Skeleton& skeleton, float time, float alpha, bool applyDiscrete) const {
    std::vector<Bone>& bones = skeleton.bones();
    BezierMemo memo;
    for (const BoneTimeline& timeline : bones_) {
        if (timeline.keys.empty()) continue;
        Bone& bone = bones[timeline.bone];
        const BoneData& setup = *bone.data;
        std::size_t i = KeyAt(timeline.keys, time);
        const BoneKey& key = timeline.keys[i];
        float f = Fraction(timeline.keys, i, time, memo);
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
        float f = Fraction(timeline.keys, i, time, memo);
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
