/*
 * Advances a set of named clip states and blends them into the transforms of one object tree. In
 * each frame Advance moves fades and times, then Sample writes the pose, then events go out and
 * finished states stop. Sample works through channels, one for each distinct pair of transform and
 * property, so states that animate the same property add into the same sum. Bind builds the
 * channels when first needed, and adding or removing a clip clears bound_ to have them rebuilt.
 * states_ owns the states while byName_ holds plain pointers to them, so the two must change
 * together.
 */
#include "engine/animation/ClipAnimation.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

// ClipProperty lists position, rotation and scale, three axes each
int AxisOf(ClipProperty property) { return static_cast<int>(property) % 3; }
// Depends on the order of the enum: RotationZ has the value 5, so its axis is 5 % 3 = 2 and its
// group 5 / 3 = 1.
int GroupOf(ClipProperty property) { return static_cast<int>(property) / 3; }
bool IsRotation(ClipProperty property) { return GroupOf(property) == 1; }

float& Axis(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

Vector3 Get(const Transform& t, int group) {
    return group == 0 ? t.localPosition() : group == 1 ? t.localEulerAngles() : t.localScale();
}

void Set(Transform& t, int group, const Vector3& v) {
    if (group == 0) {
        t.SetLocalPosition(v);
    } else if (group == 1) {
        t.SetLocalEulerAngles(v);
    } else {
        t.SetLocalScale(v);
    }
}

float Read(const Transform& t, ClipProperty property) {
    Vector3 v = Get(t, GroupOf(property));
    return Axis(v, AxisOf(property));
}

// The transform takes whole vectors, so the current one is read first and written back with one
// axis changed; the other two axes keep their values.
void Write(Transform& t, ClipProperty property, float value) {
    Vector3 v = Get(t, GroupOf(property));
    Axis(v, AxisOf(property)) = value;
    Set(t, GroupOf(property), v);
}

}  // namespace

void ClipAnimation::SetClip(std::shared_ptr<const AnimationClip> clip) { clip_ = std::move(clip); }

ClipState* ClipAnimation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string_view name) {
    if (!clip) return nullptr;
    std::string key(name.empty() ? std::string_view(clip->name()) : name);
    WrapMode mode = clip->wrapMode == WrapMode::Default ? wrapMode : clip->wrapMode;
    // The key and the mode are worked out above because clip is moved from here and is empty
    // afterwards.
    auto state = std::make_unique<ClipState>(key, std::move(clip), mode);
    ClipState* added = state.get();
    auto found = byName_.find(key);
    if (found != byName_.end()) {
        for (auto& existing : states_) {
            // Replacing in place keeps the state's position in the order added. The old state is
            // destroyed here, so pointers to it that callers got from AddClip or GetState end with
            // it.
            if (existing.get() == found->second) existing = std::move(state);
        }
        found->second = added;
    } else {
        states_.push_back(std::move(state));
        byName_.emplace(std::move(key), added);
    }
    // A new state has no channel indices yet, and Sample indexes them by curve, so it must bind
    // again before it poses.
    bound_ = false;
    return added;
}

void ClipAnimation::RemoveClip(std::string_view name) {
    auto found = byName_.find(std::string(name));
    if (found == byName_.end()) return;
    ClipState* state = found->second;
    byName_.erase(found);
    std::erase_if(states_, [state](const std::unique_ptr<ClipState>& s) { return s.get() == state; });
    bound_ = false;
}

ClipState* ClipAnimation::GetState(std::string_view name) const {
    auto found = byName_.find(std::string(name));
    return found == byName_.end() ? nullptr : found->second;
}

ClipState* ClipAnimation::Find(std::string_view clipName, std::string_view caller) const {
    ClipState* state = GetState(clipName);
    if (!state) {
        Log::Once(LogLevel::Warning, "clip-animation:" + name() + "/" + std::string(clipName),
                  std::string(caller) + ": '" + name() + "' has no clip '" + std::string(clipName) + "'");
    }
    return state;
}

bool ClipAnimation::Play() {
    if (!clip_) return false;
    for (const auto& state : states_) {
        // Compares the clip object and not its name, so a clip that was added under another name
        // is still found.
        if (&state->clip() == clip_.get()) return Play(state->name());
    }
    return Play(AddClip(clip_)->name());
}

bool ClipAnimation::Play(std::string_view name) {
    ClipState* target = Find(name, "Play");
    if (!target) return false;
    for (const auto& state : states_) {
        if (state.get() != target && state->enabled) StopState(*state);
    }
    target->enabled = true;
    target->weight = 1.0f;
    // Clears what an earlier CrossFade left behind; otherwise Advance would go on moving the
    // weight and might stop the state at the end of that fade.
    target->fadeRate_ = 0.0f;
    target->stopWhenFaded_ = false;
    return true;
}

void ClipAnimation::CrossFade(std::string_view name, float fadeLength) {
    ClipState* target = Find(name, "CrossFade");
    if (!target) return;
    // Without a positive length the rate below could not be computed, so the change happens at
    // once through Play.
    if (fadeLength <= 0.0f) {
        Play(name);
        return;
    }
    for (const auto& state : states_) {
        ClipState& s = *state;
        if (&s == target) {
            s.enabled = true;
            s.fadeTarget_ = 1.0f;
            s.stopWhenFaded_ = false;
        } else if (s.enabled) {
            s.fadeTarget_ = 0.0f;
            s.stopWhenFaded_ = true;
        } else {
            continue;
        }
        // The rate comes from the distance still to go, so a fade takes the full length from
        // whatever weight it starts at: from 0.25 to 1 over 0.3 seconds is 2.5 per second.
        s.fadeRate_ = std::abs(s.fadeTarget_ - s.weight) / fadeLength;
        // A playing state already at weight 0 gets rate 0, which Advance takes for no fade, so its
        // stop has to happen here.
        if (s.fadeRate_ == 0.0f && s.stopWhenFaded_) StopState(s);
    }
}

void ClipAnimation::Stop() {
    for (const auto& state : states_) StopState(*state);
}

void ClipAnimation::Stop(std::string_view name) {
    if (ClipState* state = Find(name, "Stop")) StopState(*state);
}

// Rewinds the event cursor along with the time, so events at time 0 fire again in the next run.
// fadeTarget_ can stay as it is, since it is read only while fadeRate_ is above 0.
void ClipAnimation::StopState(ClipState& state) {
    state.enabled = false;
    state.weight = 0.0f;
    state.time_ = 0.0f;
    state.eventCursor_ = 0.0f;
    state.eventsFromStart_ = true;
    state.fadeRate_ = 0.0f;
    state.stopWhenFaded_ = false;
}

bool ClipAnimation::IsPlaying(std::string_view name) const {
    const ClipState* state = GetState(name);
    return state && state->enabled;
}

bool ClipAnimation::isPlaying() const {
    for (const auto& state : states_) {
        if (state->enabled) return true;
    }
    return false;
}

void ClipAnimation::OnEnable() {
    if (playAutomatically && clip_) Play();
}

void ClipAnimation::Update() { Advance(Time::deltaTime()); }

void ClipAnimation::Advance(float delta) {
    for (const auto& state : states_) {
        ClipState& s = *state;
        if (!s.enabled) continue;
        if (s.fadeRate_ > 0.0f) {
            s.weight = Mathf::MoveTowards(s.weight, s.fadeTarget_, s.fadeRate_ * delta);
            // The fade ends on exact equality, so it relies on MoveTowards landing on the target
            // and not passing it.
            if (s.weight == s.fadeTarget_) {
                s.fadeRate_ = 0.0f;
                if (s.stopWhenFaded_) {
                    // Stopping before Sample keeps the state out of this frame's pose; its
                    // remaining events are not delivered.
                    StopState(s);
                    continue;
                }
            }
        }
        s.time_ += delta * s.speed;
    }
    // Posing comes before delivery so that listeners see the tree at the new time, and before the
    // end check because StopState sets the time back to 0. The tree then keeps the end pose, as
    // Sample skips disabled states.
    Sample();
    for (std::size_t i = 0; i < states_.size(); ++i) {
        ClipState& s = *states_[i];
        if (!s.enabled) continue;
        DeliverEvents(s);
        // enabled is tested again because a listener may have stopped the state during delivery.
        if (s.enabled && s.EndsAtLength() && s.time_ >= s.length()) StopState(s);
    }
}

void ClipAnimation::Bind() {
    channels_.clear();
    for (const auto& state : states_) {
        const std::vector<ClipCurve>& curves = state->clip().curves();
        state->targets_.assign(curves.size(), nullptr);
        // A curve whose path finds no transform keeps channel -1, which Sample skips; the clip's
        // other curves still play.
        state->channels_.assign(curves.size(), -1);
        for (std::size_t i = 0; i < curves.size(); ++i) {
            const ClipCurve& curve = curves[i];
            Transform* target = curve.path.empty() ? transform() : transform()->Find(curve.path);
            if (!target) {
                Log::Once(LogLevel::Warning, "clip-path:" + name() + "/" + state->clip().name() + "/" + curve.path,
                          "clip '" + state->clip().name() + "' of '" + name() + "' animates '" + curve.path +
                              "', which the object does not have");
                continue;
            }
            state->targets_[i] = target;
            int channel = -1;
            for (std::size_t c = 0; c < channels_.size(); ++c) {
                if (channels_[c].target.get() == target && channels_[c].property == curve.property) {
                    channel = static_cast<int>(c);
                }
            }
            if (channel < 0) {
                channel = static_cast<int>(channels_.size());
                channels_.push_back({target, curve.property});
            }
            state->channels_[i] = channel;
        }
    }
    bound_ = true;
}

void ClipAnimation::Sample() {
    if (!bound_) Bind();
    for (Channel& channel : channels_) {
        channel.sum = 0.0f;
        channel.weight = 0.0f;
    }
    for (const auto& state : states_) {
        if (!state->enabled || state->weight <= 0.0f) continue;
        float time = state->SampleTime();
        const std::vector<ClipCurve>& curves = state->clip().curves();
        for (std::size_t i = 0; i < curves.size(); ++i) {
            int c = state->channels_[i];
            if (c < 0) continue;
            // With values 10 at weight 0.5 and 4 at weight 0.25, the sum is 6 and the weight 0.75,
            // which gives a mean of 8 below. If the property now stands at 2, the partial weight
            // makes it 2 + (8 - 2) * 0.75 = 6.5.
            channels_[c].sum += state->weight * curves[i].curve.Evaluate(time);
            channels_[c].weight += state->weight;
        }
    }
    for (Channel& channel : channels_) {
        Transform* target = channel.target.get();
        if (!target || channel.weight <= 0.0f) continue;
        float value = channel.sum / channel.weight;
        if (channel.weight < 1.0f) {
            float current = Read(*target, channel.property);
            value = IsRotation(channel.property) ? Mathf::LerpAngle(current, value, channel.weight)
                                                 : Mathf::Lerp(current, value, channel.weight);
        }
        Write(*target, channel.property, value);
    }
}

void ClipAnimation::DeliverEvents(ClipState& state) {
    float from = state.eventCursor_, to = state.time_;
    bool fromStart = state.eventsFromStart_;
    // Time that stood still or ran backwards delivers nothing and leaves the cursor alone. The
    // exception is the first delivery of a run, where events exactly at the start are still due.
    if (to < from || (to == from && !fromStart)) return;
    // The cursor moves before the listeners run, so a listener that stops the state or sets its
    // time has the last word on it.
    state.eventCursor_ = to;
    state.eventsFromStart_ = false;
    Deliver(state, from, to, fromStart);
}

void ClipAnimation::Deliver(ClipState& state, float from, float to, bool fromStart) {
    const AnimationClip& clip = state.clip();
    const std::vector<AnimationEvent>& events = clip.eventList();
    if (events.empty() || !onEvent) return;
    // an event fires in the frame whose time reaches it; one at the very start of a run fires
    // in its first frame
    auto inside = [&](float at) { return (at > from || (fromStart && at == from)) && at <= to; };
    auto fire = [&](const AnimationEvent& event) {
        onEvent(event);
        return state.enabled;  // a listener that stopped the state ends its delivery
    };
    float length = clip.length();
    bool periodic = length > 0.0f && (state.wrapMode == WrapMode::Loop || state.wrapMode == WrapMode::PingPong);
    if (!periodic) {
        for (const AnimationEvent& event : events) {
            if (inside(event.time) && !fire(event)) return;
        }
        return;
    }
    // the unwrapped times of each event, period after period
    bool pingPong = state.wrapMode == WrapMode::PingPong;
    float period = pingPong ? 2.0f * length : length;
    // Starts at the period that holds from. For a loop of length 2 going from 3.5 to 4.5, base is
    // 2 and then 4: an event at 2 fires as 2 + 2 = 4, and one at 0.5 as 4 + 0.5 = 4.5.
    for (float base = std::floor(from / period) * period; base <= to; base += period) {
        for (const AnimationEvent& event : events) {
            if (inside(base + event.time) && !fire(event)) return;
        }
        if (!pingPong) continue;
        // The way back meets the events in reverse, so walking them backwards keeps time order.
        // With length 2 the period is 4, and an event at 0.5 fires at 0.5 and again at 4 - 0.5 =
        // 3.5.
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->time <= 0.0f || it->time >= length) continue;  // the turning points fire once
            if (inside(base + period - it->time) && !fire(*it)) return;
        }
    }
}

}  // namespace engine
