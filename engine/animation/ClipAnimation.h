#pragma once
// ClipAnimation: plays AnimationClips on the transforms of its object tree. Each clip added
// gets a ClipState under a name; Play and CrossFade choose what plays; every Update advances
// the enabled states by the frame's scaled time, poses the tree (Sample) and delivers the
// clip events passed over, in time order, to onEvent.
//
// Callers may rely on:
// - Play(name) stops every other state and gives the named one weight 1; a state already
//   playing keeps its time, a stopped one starts from 0.
// - CrossFade(name, seconds) fades the named state in and every other playing state out
//   over that time; the faded-out ones stop.
// - Stop rewinds: a stopped state has time 0, weight 0 and is disabled.
// - A clip that ends (Once, or Default under a Default or Once component mode) is posed at
//   its end, its events up to and at the end are delivered, then it stops.
// - Blending: every property is the weighted mean of the states driving it; where the
//   weights sum below 1 the rest of the value stays as it was.
// - Event listeners may play, stop, or cross-fade; they must not add or remove clips.
// Unknown names given to Play, CrossFade or Stop log once and change nothing.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/ClipState.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class Transform;

class ClipAnimation : public Behaviour {
public:
    // the clip Play() plays, and plays on enable when playAutomatically is set
    const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
    void SetClip(std::shared_ptr<const AnimationClip> clip);
    bool playAutomatically = true;
    // the mode of states whose clip says Default, taken when the clip is added
    WrapMode wrapMode = WrapMode::Default;

    // states, in the order added; a name already used replaces that state
    ClipState* AddClip(std::shared_ptr<const AnimationClip> clip, std::string_view name = {});
    void RemoveClip(std::string_view name);
    ClipState* GetState(std::string_view name) const;
    const std::vector<std::unique_ptr<ClipState>>& states() const { return states_; }
    int GetClipCount() const { return static_cast<int>(states_.size()); }

    // playback
    bool Play();
    bool Play(std::string_view name);
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    void Stop();
    void Stop(std::string_view name);
    bool IsPlaying(std::string_view name) const;
    bool isPlaying() const;
    // poses the tree from the states as they are now
    void Sample();
    // advances by delta seconds of the states' time, poses, delivers events, ends clips;
    // Update runs it with the frame's scaled delta
    void Advance(float delta);

    std::function<void(const AnimationEvent&)> onEvent;

protected:
    void OnEnable() override;
    void Update() override;

private:
    // one animated property of one transform, summed over the states each sample
    struct Channel {
        Ref<Transform> target;
        ClipProperty property = ClipProperty::PositionX;
        float sum = 0.0f;
        float weight = 0.0f;
    };

    ClipState* Find(std::string_view name, std::string_view caller) const;
    void StopState(ClipState& state);
    void Bind();
    void DeliverEvents(ClipState& state);
    void Deliver(ClipState& state, float from, float to, bool fromStart);

    std::shared_ptr<const AnimationClip> clip_;
    std::vector<std::unique_ptr<ClipState>> states_;
    std::unordered_map<std::string, ClipState*> byName_;
    std::vector<Channel> channels_;
    bool bound_ = false;
};

}  // namespace engine
