#pragma once
// Animation: timelines over a skeleton's bones and slots, and named events, over a duration
// in seconds. Timelines hold keys in time order; between a key and the next the value
// follows that key's curve (linear, stepped, or a Bezier from (0,0) to (1,1) through two
// control points). Before the first key a timeline keeps its first value.
//
// Apply lays the animation over a skeleton's current pose with a weight alpha in 0..1: bone
// values are the set-up values plus the keyed offsets (rotation, translation) or factors
// (scale), blended from the current pose by alpha; slot colours blend the same way.
// Attachment and draw-order timelines switch and only apply when applyDiscrete is set.

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

class Skeleton;

// the x of a Bezier's control shape at the nodes of its bisection's first steps
struct BezierSteps;

struct Curve {
    enum class Kind { Linear, Stepped, Bezier };
    Kind kind = Kind::Linear;
    float cx1 = 0.0f, cy1 = 0.0f, cx2 = 1.0f, cy2 = 1.0f;
    // Worked out once for every Bezier of the same control x (Bezier below): the values the
    // bisection would compute itself, so a curve eases to the same bits with them or without.
    std::shared_ptr<const BezierSteps> steps;

    // a Bezier from (0,0) to (1,1) through the two control points, its first steps shared
    static Curve Bezier(float cx1, float cy1, float cx2, float cy2);

    // the eased fraction at fraction t of the way between two keys
    float Evaluate(float t) const;
    // A Bezier's two halves: the curve's parameter where its x reaches t (the costly part,
    // the same for every curve of the same control x), then the eased fraction there.
    float BezierParameter(float t) const;
    float BezierValue(float u) const;
};

struct EventData {
    std::string name;
    float time = 0.0f;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
};

class Animation {
public:
    enum class BoneProperty { Rotate, Translate, Scale };
    struct BoneKey {
        float time = 0.0f;
        float x = 0.0f;  // the angle for rotations
        float y = 0.0f;
        Curve curve;
    };
    struct BoneTimeline {
        int bone = 0;
        BoneProperty property = BoneProperty::Rotate;
        std::vector<BoneKey> keys;
    };
    struct ColorKey {
        float time = 0.0f;
        Color color;
        Curve curve;
    };
    struct ColorTimeline {
        int slot = 0;
        std::vector<ColorKey> keys;
    };
    struct AttachmentKey {
        float time = 0.0f;
        std::string name;  // empty clears the slot
    };
    struct AttachmentTimeline {
        int slot = 0;
        std::vector<AttachmentKey> keys;
    };
    // the slot indices in drawing order from this key on; empty restores the set-up order
    struct DrawOrderKey {
        float time = 0.0f;
        std::vector<int> order;
    };

    explicit Animation(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    float duration() const { return duration_; }
    void SetDuration(float seconds) { duration_ = seconds; }

    std::vector<BoneTimeline>& boneTimelines() { return bones_; }
    std::vector<ColorTimeline>& colorTimelines() { return colors_; }
    std::vector<AttachmentTimeline>& attachmentTimelines() { return attachments_; }
    std::vector<DrawOrderKey>& drawOrderKeys() { return drawOrder_; }
    // in time order
    const std::vector<EventData>& events() const { return events_; }
    std::vector<EventData>& events() { return events_; }
    bool HasEvent(std::string_view name) const;

    // time is the animation's own time (already wrapped for loops)
    void Apply(Skeleton& skeleton, float time, float alpha, bool applyDiscrete) const;

private:
    std::string name_;
    float duration_ = 0.0f;
    std::vector<BoneTimeline> bones_;
    std::vector<ColorTimeline> colors_;
    std::vector<AttachmentTimeline> attachments_;
    std::vector<DrawOrderKey> drawOrder_;
    std::vector<EventData> events_;
};

}  // namespace engine
