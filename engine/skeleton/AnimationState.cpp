/*
 * Moves each track's playback forward and turns it into notices and blended poses. Update uses up
 * a waiting entry's delay, then advances its mix and its own time, while Advance reports the
 * events and ends passed on the way. A queued entry that falls due goes through SetCurrent just as
 * a directly set one does, so replacing, mixing and end notices share one path. Apply only reads
 * the times Update left behind. Listeners may change the tracks midway, so entries are held by
 * shared pointer and ended_ is checked between calls.
 */
#include "engine/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

namespace {
// a frame never runs more loops than this (a huge delta after a stall)
constexpr int kMaxLoopsPerUpdate = 64;
}  // namespace

bool TrackEntry::isEmptyAnimation() const { return empty_; }

// With a duration of 2 and a trackTime of 5, a looping entry reads 1 and any other holds its last
// pose at 2. A looping entry exactly on a multiple of the duration reads 0, the start of the next
// loop.
float TrackEntry::AnimationTime() const {
    float duration = animation_->duration();
    if (duration <= 0.0f) return 0.0f;
    if (loop) return std::fmod(trackTime, duration);
    return std::min(trackTime, duration);
}

AnimationState::AnimationState(const SkeletonData& data) : data_(&data) {}

const Animation* AnimationState::Find(std::string_view name) const {
    const Animation* animation = data_->FindAnimation(name);
    if (!animation) {
        Log::Once(LogLevel::Error, "skeleton-animation:" + data_->name() + "/" + std::string(name),
                  "skeleton '" + data_->name() + "' has no animation '" + std::string(name) + "'");
    }
    return animation;
}

AnimationState::Entry AnimationState::NewEntry(int track, const Animation* animation, bool loop, bool empty) {
    auto entry = std::make_shared<TrackEntry>();
    entry->animation_ = animation;
    entry->trackIndex_ = track;
    entry->loop = loop;
    entry->mixDuration = defaultMix;
    entry->empty_ = empty;
    return entry;
}

AnimationState::Entry AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const Animation* animation = Find(name);
    // An unknown name leaves the track and its queue as they were.
    return animation ? SetAnimation(track, animation, loop) : nullptr;
}

AnimationState::Entry AnimationState::SetAnimation(int track, const Animation* animation, bool loop) {
    Entry entry = NewEntry(track, animation, loop);
    SetCurrent(track, entry);
    return entry;
}

AnimationState::Entry AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const Animation* animation = Find(name);
    return animation ? AddAnimation(track, animation, loop, delay) : nullptr;
}

AnimationState::Entry AnimationState::AddAnimation(int track, const Animation* animation, bool loop, float delay) {
    return Queue(track, NewEntry(track, animation, loop), delay);
}

AnimationState::Entry AnimationState::SetEmptyAnimation(int track, float mixDuration) {
    // The entry points at a member of this state, so its animation can be read only while the
    // state exists. With nothing keyed in it, the mix just fades the replaced entry towards the
    // set-up pose.
    Entry entry = NewEntry(track, &empty_, false, true);
    // Set before SetCurrent, which reads it to decide whether the replaced entry is kept for
    // mixing.
    entry->mixDuration = mixDuration;
    SetCurrent(track, entry);
    return entry;
}

AnimationState::Entry AnimationState::AddEmptyAnimation(int track, float mixDuration, float delay) {
    Entry entry = NewEntry(track, &empty_, false, true);
    entry->mixDuration = mixDuration;
    return Queue(track, entry, delay);
}

// Turns delay into a point on the previous entry's trackTime, which UpdateTrack compares it with.
// A positive delay already is one and is stored as given.
AnimationState::Entry AnimationState::Queue(int track, Entry entry, float delay) {
    TrackEntry* last = GetCurrent(track);
    if (!last) {
        // On an empty track there is nothing to count back from: the entry becomes current at once
        // and waits out its own delay.
        entry->delay = std::max(delay, 0.0f);
        SetCurrent(track, entry);
        return entry;
    }
    while (last->next_) last = last->next_.get();
    if (delay <= 0.0f) {
        float duration = last->animation_->duration();
        if (duration > 0.0f) {
            // Counts from the end of the loop now playing: duration 2, trackTime 5, delay 0 and a
            // mix of 0.2 give 2 * (1 + 2) - 0.2 = 5.8. An entry still waiting in the queue has
            // trackTime 0, so its first loop's end is used.
            if (last->loop) delay += duration * (1.0f + std::floor(last->trackTime / duration));
            else delay += std::max(duration, last->trackTime);
            delay -= entry->mixDuration;
        } else {
            delay += last->trackTime;
        }
    }
    entry->delay = std::max(delay, 0.0f);
    last->next_ = entry;
    return entry;
}

// The new entry is in place before End runs, so an end listener already sees it as current.
void AnimationState::SetCurrent(int track, Entry entry) {
    if (track >= static_cast<int>(tracks_.size())) tracks_.resize(track + 1);
    Entry old = tracks_[track];
    tracks_[track] = entry;
    if (!old) return;
    old->next_ = nullptr;  // what was queued behind the replaced entry never plays
    // The replaced entry keeps its own mixingFrom_, so a mix interrupted by another forms a chain
    // that AdvanceMix and ApplyEntry follow. Without a mix duration it is let go at once.
    if (entry->mixDuration > 0.0f) entry->mixingFrom_ = old;
    End(*old);
}

void AnimationState::End(TrackEntry& entry) {
    if (entry.ended_) return;
    // Marked before the listeners run, so a listener that clears or replaces the track again
    // cannot cause a second end notice.
    entry.ended_ = true;
    if (entry.onEnd) entry.onEnd(entry);
    if (onEnd) onEnd(entry);
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || track >= static_cast<int>(tracks_.size()) || !tracks_[track]) return;
    Entry old = std::move(tracks_[track]);
    tracks_[track] = nullptr;
    old->next_ = nullptr;
    old->mixingFrom_ = nullptr;
    End(*old);
}

void AnimationState::ClearTracks() {
    for (int track = 0; track < trackCount(); ++track) ClearTrack(track);
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || track >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[track].get();
}

void AnimationState::Update(float delta) {
    delta *= timeScale;
    // A count, not a flag: if a listener calls Update again, updating() stays true until the outer
    // call finishes.
    ++updating_;
    // trackCount() is read afresh each time round, so a track added by a listener is still reached
    // in this Update.
    for (int track = 0; track < trackCount(); ++track) UpdateTrack(track, delta);
    --updating_;
}

void AnimationState::Abandon() {
    for (Entry& entry : tracks_) {
        for (TrackEntry* ending = entry.get(); ending; ending = ending->next_.get()) ending->ended_ = true;
        entry = nullptr;  // the track keeps its place: an Update under way still walks it
    }
}

void AnimationState::UpdateTrack(int track, float delta) {
    // This copy keeps the entry alive when a listener clears or replaces it.
    Entry entry = tracks_[track];
    if (!entry) return;
    if (entry->delay > 0.0f) {
        entry->delay -= delta;
        if (entry->delay > 0.0f) return;
        // Only the time left after the wait is played: a delay of 0.3 and a delta of 0.5 leave
        // 0.2.
        delta = -entry->delay;
        entry->delay = 0.0f;
    }
    AdvanceMix(*entry, delta);
    Advance(entry, delta * entry->timeScale);
    if (tracks_[track] != entry) return;  // a listener changed the track

    Entry next = entry->next_;
    if (next && entry->trackTime >= next->delay) {
        // The part of this frame past the start belongs to the next entry.
        float over = entry->timeScale > 0.0f ? (entry->trackTime - next->delay) / entry->timeScale : 0.0f;
        // Until now the delay was a point on the previous entry's time. Left in place, it would be
        // waited out a second time as a current entry's delay.
        next->delay = 0.0f;
        SetCurrent(track, next);
        // The mix also starts part-way into the frame. At timeScale 2, a trackTime of 3.4 against
        // a start of 3 gives over = 0.2 seconds of state time.
        if (next->mixingFrom_) next->mixTime_ = over;
        if (next->mixingFrom_ && next->mixTime_ >= next->mixDuration) next->mixingFrom_ = nullptr;
        Advance(next, over * next->timeScale);
        return;
    }
    if (entry->trackTime >= entry->trackEnd) ClearTrack(track);
}

void AnimationState::AdvanceMix(TrackEntry& entry, float delta) {
    TrackEntry* from = entry.mixingFrom_.get();
    if (!from) return;
    entry.mixTime_ += delta;
    if (entry.mixTime_ >= entry.mixDuration) {
        // Dropping the link releases the whole chain of older mixes behind it too.
        entry.mixingFrom_ = nullptr;
        return;
    }
    // An entry mixing out keeps moving (its pose goes on), but it delivers nothing.
    from->trackTime += delta * from->timeScale;
    // The entry mixing out may itself still be mixing from an older one.
    AdvanceMix(*from, delta);
}

void AnimationState::Advance(const Entry& entry, float delta) {
    float last = entry->trackTime;
    float now = last + delta;
    // Stored before any notice, so listeners read the new time; the segments below work from the
    // local last and now.
    entry->trackTime = now;
    if (delta <= 0.0f) return;
    float duration = entry->animation_->duration();
    const std::vector<EventData>& events = entry->animation_->events();

    auto fire = [&](const EventData& event) {
        if (entry->onEvent) entry->onEvent(*entry, event);
        // The entry's own listener comes first, and if it ends the entry the state's listener is
        // not called.
        if (!entry->ended_ && onEvent) onEvent(*entry, event);
    };
    auto complete = [&] {
        if (entry->onComplete) entry->onComplete(*entry);
        if (!entry->ended_ && onComplete) onComplete(*entry);
    };
    // Fires the events in [from, to) of the animation's time, and those at the very end
    // when the segment reaches it; false once a listener ended the entry.
    auto segment = [&](float from, float to, bool reachesEnd) {
        for (const EventData& event : events) {
            if (entry->ended_) return false;
            // The range is half open so that an event on a frame boundary fires in one frame only.
            // That would miss an event at the very end, hence the extra test when the end is
            // reached.
            bool inside = event.time >= from && (event.time < to || (reachesEnd && event.time >= duration));
            if (inside) fire(event);
        }
        if (reachesEnd && !entry->ended_) complete();
        return !entry->ended_;
    };

    if (duration <= 0.0f) {
        // Without a duration the entry completes once, on its first step forward from time 0.
        if (last <= 0.0f) segment(0.0f, 0.0f, true);
        return;
    }
    if (!entry->loop) {
        // Once last has reached the duration nothing more fires, so a finished entry holding its
        // pose completes only once.
        if (last < duration) segment(last, std::min(now, duration), now >= duration);
        return;
    }
    // Splits the step by loop. With duration 2, going from 1.5 to 4.5 gives the segments 1.5 to 2,
    // 0 to 2 and 0 to 0.5, with two completes. Past the cap trackTime has still moved the full
    // step, but the remaining loops deliver nothing.
    int firstLoop = static_cast<int>(std::floor(last / duration));
    int lastLoop = std::min(static_cast<int>(std::floor(now / duration)), firstLoop + kMaxLoopsPerUpdate);
    for (int loop = firstLoop; loop <= lastLoop; ++loop) {
        float start = loop * duration;
        float from = std::max(last - start, 0.0f);
        float to = std::min(now - start, duration);
        bool reachesEnd = now >= start + duration;
        // When now falls exactly on a loop's start, that loop has no time to play yet.
        if (from >= to && !reachesEnd) continue;
        if (!segment(from, to, reachesEnd)) return;
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Only bones are reset; slot colours, attachments and draw order carry over from the last
    // frame until a timeline writes them.
    skeleton.SetBonesToSetupPose();
    for (const Entry& entry : tracks_) {
        if (entry && entry->delay <= 0.0f) ApplyEntry(*entry, skeleton, entry->alpha);
    }
}

void AnimationState::ApplyEntry(const TrackEntry& entry, Skeleton& skeleton, float alpha) const {
    float mix = 1.0f;
    if (const TrackEntry* from = entry.mixingFrom_.get()) {
        mix = entry.mixDuration > 0.0f ? std::min(1.0f, entry.mixTime_ / entry.mixDuration) : 1.0f;
        // A quarter of the way through a mix at alpha 1, the old entry is laid down at 0.75 and
        // the new one over it at 0.25.
        float fromAlpha = alpha * (1.0f - mix);
        if (from->mixingFrom_) ApplyEntry(*from, skeleton, fromAlpha);
        else from->animation_->Apply(skeleton, from->AnimationTime(), fromAlpha, mix < from->attachmentThreshold);
    }
    entry.animation_->Apply(skeleton, entry.AnimationTime(), alpha * mix, true);
}

}  // namespace engine
