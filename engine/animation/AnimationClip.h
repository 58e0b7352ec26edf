#pragma once
// AnimationClip: a transform animation of an object tree, shared by every ClipAnimation
// that plays it. Curves drive one property of the transform at a path below the animated
// object ("" is the object itself, "arm/hand" a grandchild); events name a function with
// parameters at a time of the clip. A clip is built once (by a template's builder or a
// test) and never changed while it plays.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/AnimationCurve.h"

namespace engine {

// How a clip goes on past its end. Default takes the component's mode (Once when that is
// Default too).
enum class WrapMode { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// local position, local Euler angles (degrees) and local scale, per axis
enum class ClipProperty { PositionX, PositionY, PositionZ, RotationX, RotationY, RotationZ, ScaleX, ScaleY, ScaleZ };

struct ClipCurve {
    std::string path;
    ClipProperty property = ClipProperty::PositionX;
    AnimationCurve curve;
};

struct AnimationEvent {
    AnimationEvent() = default;
    AnimationEvent(float at, std::string function) : time(at), functionName(std::move(function)) {}

    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0.0f;
    int intParameter = 0;
};

class AnimationClip {
public:
    explicit AnimationClip(std::string name = {}) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    // the later of the last curve key and the length set by hand
    float length() const { return length_; }
    void SetLength(float seconds);
    WrapMode wrapMode = WrapMode::Default;

    // A second curve for the same path and property replaces the first.
    void SetCurve(std::string_view path, ClipProperty property, AnimationCurve curve);
    const std::vector<ClipCurve>& curves() const { return curves_; }

    // Events are kept in time order (equal times in the order added). events() hands out a
    // copy: changing it leaves the clip alone.
    void AddEvent(AnimationEvent event);
    std::vector<AnimationEvent> events() const { return events_; }
    const std::vector<AnimationEvent>& eventList() const { return events_; }
    void ClearEvents() { events_.clear(); }

private:
    std::string name_;
    float length_ = 0.0f;
    float setLength_ = 0.0f;
    std::vector<ClipCurve> curves_;
    std::vector<AnimationEvent> events_;
};

}  // namespace engine
