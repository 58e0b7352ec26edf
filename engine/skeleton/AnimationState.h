#pragma once
// AnimationState: numbered tracks of animation entries over one skeleton. Each track plays
// its current entry, optionally cross-fading from the entry it replaced, and holds a queue
// of entries waiting their turn. Higher tracks are applied over lower ones.
//
// Timing: Update(delta) scales delta by the state's timeScale; an entry's own time advances
// by that times the entry's timeScale; mixes advance by the state-scaled delta, so a mix
// lasts mixDuration seconds of state time whatever the entries' speeds.
// Queued entries (AddAnimation): a delay <= 0 starts the entry that many seconds (of the
// previous entry's time) before the previous entry ends, less the mix duration, so the mix
// completes as the previous entry ends.
//
// Notices, delivered inside Update in time order: event (only from current entries: an
// entry replaced before an event's time never fires it), complete (each time an entry
// reaches its end, every loop), end (the entry left its track: replaced, cleared or past its
// trackEnd). An event exactly at a looping entry's duration fires once per loop. Listeners
// may change the tracks; entries stay valid while held.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Mathf.h"
#include "engine/skeleton/Animation.h"

namespace engine {

class Skeleton;
class SkeletonData;

class TrackEntry {
public:
    const Animation* animation() const { return animation_; }
    int trackIndex() const { return trackIndex_; }
    bool isEmptyAnimation() const;

    bool loop = false;
    float delay = 0.0f;
    float timeScale = 1.0f;
    float mixDuration = 0.0f;
    // while this entry mixes out, its attachment keys still apply until the mix passes this
    float attachmentThreshold = 0.0f;
    float trackTime = 0.0f;
    float trackEnd = Mathf::Infinity;
    float alpha = 1.0f;

    // the animation's own time at the current track time
    float AnimationTime() const;
    float mixTime() const { return mixTime_; }
    const std::shared_ptr<TrackEntry>& mixingFrom() const { return mixingFrom_; }

private:
    friend class AnimationState;
    const Animation* animation_ = nullptr;
    int trackIndex_ = 0;
    float mixTime_ = 0.0f;
    std::shared_ptr<TrackEntry> mixingFrom_;
    std::shared_ptr<TrackEntry> next_;
    bool ended_ = false;
    bool empty_ = false;

public:
    // Last, after all the state a frame's update and pose read: the listeners are read only
    // when a notice is due, so the entry's every-frame state shares the lines of its block.
    std::function<void(TrackEntry&, const EventData&)> onEvent;
    std::function<void(TrackEntry&)> onComplete;
    std::function<void(TrackEntry&)> onEnd;
};

class AnimationState {
public:
    explicit AnimationState(const SkeletonData& data);

    float timeScale = 1.0f;
    // used when an entry's own mix is not given
    float defaultMix = 0.0f;

    // tracks; animations by name (an unknown name logs once and returns nullptr)
    // New entries take defaultMix as their mix duration; a queued entry's start is worked
    // out from it when added. An entry held after it ended stays readable.
    using Entry = std::shared_ptr<TrackEntry>;
    Entry SetAnimation(int track, std::string_view name, bool loop);
    Entry SetAnimation(int track, const Animation* animation, bool loop);
    Entry AddAnimation(int track, std::string_view name, bool loop, float delay);
    Entry AddAnimation(int track, const Animation* animation, bool loop, float delay);
    // mixes the track out to the set-up pose over mixDuration
    Entry SetEmptyAnimation(int track, float mixDuration);
    Entry AddEmptyAnimation(int track, float mixDuration, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntry* GetCurrent(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

    void Update(float delta);
    // Poses the skeleton: bones from the set-up pose, then every track in order.
    void Apply(Skeleton& skeleton) const;
    // inside Update (a listener is running)
    bool updating() const { return updating_ > 0; }
    // Ends every entry and empties the tracks without a notice: a state its owner replaces
    // from one of its own notices delivers nothing more in the Update under way.
    void Abandon();

private:
    Entry NewEntry(int track, const Animation* animation, bool loop, bool empty = false);
    void SetCurrent(int track, Entry entry);
    Entry Queue(int track, Entry entry, float delay);
    void End(TrackEntry& entry);
    // advances the entry's own time by delta (already scaled) and delivers its notices
    void Advance(const Entry& entry, float delta);
    void AdvanceMix(TrackEntry& entry, float delta);
    void UpdateTrack(int track, float delta);
    void ApplyEntry(const TrackEntry& entry, Skeleton& skeleton, float alpha) const;
    const Animation* Find(std::string_view name) const;

    // The tracks share the time scale's line: a crowd's states are each updated and applied
    // once a frame, far apart in the cache. The empty animation and the listeners come last.
    std::vector<Entry> tracks_;
    int updating_ = 0;
    const SkeletonData* data_;
    Animation empty_{"<empty>"};

public:
    std::function<void(TrackEntry&, const EventData&)> onEvent;
    std::function<void(TrackEntry&)> onComplete;
    std::function<void(TrackEntry&)> onEnd;
};

}  // namespace engine
