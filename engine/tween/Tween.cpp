/*
 * Keeps one shared list of tween states and moves the active ones forward each frame. Make appends
 * a state and returns a handle sharing it; UpdateAll passes active states to Step, which uses up
 * the delay, captures the start value and applies eased progress until Finish applies 1 and runs
 * the callback. Stopping a tween clears its active flag and leaves the entry in place, to be
 * erased at the end of UpdateAll, so callbacks can kill or add tweens during the walk.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

struct TweenState {
    // target
    Ref<Object> target;
    // The address tells a tween made without a target from one whose target was destroyed, since
    // the Ref is empty in both cases. It is only compared, never dereferenced.
    const Object* targetKey = nullptr;
    // timing
    float duration = 0.0f;
    float delayLeft = 0.0f;
    float elapsed = 0.0f;
    Ease ease = kDefaultEase;
    bool independent = false;
    int loops = 1;
    int loopsDone = 0;
    // value
    std::function<void()> capture;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    bool started = false;
    bool active = true;

    bool TargetGone() const { return targetKey && !target; }
};

namespace {

struct TweenList {
    std::vector<std::shared_ptr<TweenState>> tweens;
};

TweenList& List() {
    static TweenList list;
    // The static initialiser runs once, so the frame and reset hooks are added with the first use
    // of the list and not again.
    static const bool hooked = [] {
        Runtime::AddHook(FramePhase::AfterLateUpdate, &Tween::UpdateAll);
        Runtime::AddResetHook(&Tween::Reset);
        return true;
    }();
    (void)hooked;
    return list;
}

void Finish(TweenState& t, bool runCallback) {
    // A tween completed during its delay has no start value yet, and TweenLerp reads the start
    // even at progress 1.
    if (!t.started && t.capture) t.capture();
    t.started = true;
    if (t.apply) t.apply(1.0f);
    t.active = false;
    if (runCallback && t.onComplete) {
        // Moved out first, so the callback runs at most once and stays alive even if it sets a new
        // OnComplete on this tween.
        auto callback = std::move(t.onComplete);
        callback();
    }
}

void Step(TweenState& t) {
    if (t.TargetGone()) {
        t.active = false;
        return;
    }
    float dt = t.independent ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (t.delayLeft > 0.0f) {
        t.delayLeft -= dt;
        if (t.delayLeft > 0.0f) return;
        // The time left over from the delay goes into the tween: with 0.25 s of delay left and a
        // step of 0.75 s, delayLeft becomes -0.5 and the tween advances 0.5 s.
        dt = -t.delayLeft;
        t.delayLeft = 0.0f;
    }
    if (!t.started) {
        if (t.capture) t.capture();
        t.started = true;
    }
    t.elapsed += dt;
    if (t.duration > 0.0f && t.elapsed < t.duration) {
        t.apply(Evaluate(t.ease, t.elapsed / t.duration));
        return;
    }
    // With loops 3 this holds at loopsDone 0 and 1 and fails at 2, so the third pass finishes. A
    // negative count always holds.
    bool loopsAgain = t.loops < 0 || t.loopsDone + 1 < t.loops;
    if (loopsAgain && t.duration > 0.0f) {
        ++t.loopsDone;
        // Keeps the overshoot so loops stay in time: 1.25 s into a 1 s loop goes on at 0.25. A
        // zero duration must not get here, as fmod by zero gives NaN.
        t.elapsed = std::fmod(t.elapsed, t.duration);
        t.apply(Evaluate(t.ease, t.elapsed / t.duration));
        return;
    }
    Finish(t, true);
}

}  // namespace

Tween Tween::Make(Object* target, float duration, std::function<void()> capture, std::function<void(float)> apply) {
    auto state = std::make_shared<TweenState>();
    state->target = target;
    state->targetKey = target;
    state->duration = std::max(duration, 0.0f);
    state->capture = std::move(capture);
    state->apply = std::move(apply);
    List().tweens.push_back(state);
    return Tween(std::move(state));
}

Tween& Tween::SetDelay(float seconds) {
    if (state_ && !state_->started) state_->delayLeft = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    if (state_) state_->ease = ease;
    return *this;
}

Tween& Tween::SetUpdate(bool independentUpdate) {
    if (state_) state_->independent = independentUpdate;
    return *this;
}

Tween& Tween::SetLoops(int loops) {
    if (state_) state_->loops = loops == 0 ? 1 : loops;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (state_) state_->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const { return state_ && state_->active && !state_->TargetGone(); }

bool Tween::IsPlaying() const { return IsActive() && state_->delayLeft <= 0.0f; }

float Tween::Elapsed() const { return state_ ? state_->elapsed : 0.0f; }

void Tween::Kill(bool complete) {
    if (!state_ || !state_->active) return;
    if (complete && !state_->TargetGone()) {
        Finish(*state_, true);
    } else {
        state_->active = false;
    }
}

int Tween::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    int killed = 0;
    auto& tweens = List().tweens;
    // Completing a tween may run a callback that adds tweens and moves the vector's storage, hence
    // the index, the size read on each pass and the held copy of the pointer.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        std::shared_ptr<TweenState> t = tweens[i];
        if (!t->active || t->targetKey != target) continue;
        Tween(t).Kill(complete);
        ++killed;
    }
    return killed;
}

int Tween::KillAll() {
    int killed = 0;
    for (auto& t : List().tweens) {
        if (t->active) ++killed;
        t->active = false;
    }
    return killed;
}

// Counts by the flag alone, so a tween whose target was destroyed still counts until its next
// Step, while IsActive already reads false.
int Tween::ActiveCount() {
    const auto& tweens = List().tweens;
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(), [](const auto& t) { return t->active; }));
}

void Tween::UpdateAll() {
    auto& tweens = List().tweens;
    // The count is fixed beforehand so tweens added by callbacks wait for the next frame; the
    // second bound ends the loop if a callback calls Reset and empties the list.
    std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count && i < tweens.size(); ++i) {
        // A callback may add tweens (the list may grow) or kill this one: hold it while it steps.
        std::shared_ptr<TweenState> t = tweens[i];
        if (t->active) Step(*t);
    }
    tweens.erase(std::remove_if(tweens.begin(), tweens.end(), [](const auto& t) { return !t->active; }), tweens.end());
}

void Tween::Reset() {
    auto& tweens = List().tweens;
    // Handles outlive the list, so the flags are cleared for them to read as inactive.
    for (auto& t : tweens) t->active = false;
    tweens.clear();
}

}  // namespace engine
