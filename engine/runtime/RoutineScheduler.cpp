#include "engine/runtime/RoutineScheduler.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

// Seconds are summed frame by frame; a wait that is due "now" must not miss by a rounding.
constexpr double kTimeTolerance = 1e-6;

std::string OwnerName(const RoutineState* state) {
    return state->owner ? state->owner->gameObject()->name() : std::string("(none)");
}

}  // namespace

RoutineScheduler& RoutineScheduler::Get() {
    static RoutineScheduler scheduler;
    return scheduler;
}

RoutineState* RoutineScheduler::Add(Behaviour* owner, Routine routine, std::uint64_t parent) {
    auto state = std::make_unique<RoutineState>();
    state->handle = routine.Release();
    state->owner = owner;
    state->id = nextId_++;
    state->parent = parent;
    state->handle.promise().state = state.get();
    RoutineState* raw = state.get();
    states_.push_back(std::move(state));
    byId_.emplace(raw->id, raw);
    if (owner) ++owner->routineCount_;
    return raw;
}

Coroutine RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner || owner->IsDestroyed() || owner->dying_ || owner->gameObject()->destroying_ ||
        !owner->gameObject()->activeInHierarchy()) {
        Log::Error("cannot start a routine on '" + (owner ? owner->gameObject()->name() : std::string("(none)")) +
                   "': its object is inactive or destroyed");
        return {};
    }
    RoutineState* state = Add(owner, std::move(routine), 0);
    std::uint64_t id = state->id;
    Resume(state);
    return Coroutine(id);
}

bool RoutineScheduler::StartChild(RoutineState* parent, Routine child) {
    // a stopped parent suspends here for good (its Resume then frees it with the child unrun)
    if (parent->ended) return true;
    RoutineState* state = Add(parent->owner, std::move(child), parent->id);
    Resume(state);
    if (parent->ended) return true;
    if (state->ended) return false;
    parent->wait = RoutineWait::Routine;
    parent->waitingOn = state->id;
    return true;
}

RoutineState* RoutineScheduler::Find(std::uint64_t id) const {
    auto found = byId_.find(id);
    return found == byId_.end() ? nullptr : found->second;
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    const RoutineState* state = Find(id);
    return state && !state->ended;
}

int RoutineScheduler::RunningCount() const {
    return static_cast<int>(std::count_if(states_.begin(), states_.end(), [](const auto& s) { return !s->ended; }));
}

void RoutineScheduler::Wait(RoutineState* state, RoutineWait wait, double until) {
    state->wait = wait;
    state->until = until;
    switch (wait) {
        case RoutineWait::FixedUpdate: state->stamp = fixedStepsDone_ + (resumingFixed_ ? 1 : 0); break;
        case RoutineWait::EndOfFrame: state->stamp = Time::frameCount() + (resumingEnd_ ? 1 : 0); break;
        default: state->stamp = Time::frameCount(); break;
    }
}

void RoutineScheduler::WaitFor(RoutineState* state, RoutineWait wait, std::function<bool()> condition) {
    Wait(state, wait);
    state->condition = std::move(condition);
}

void RoutineScheduler::WaitOn(RoutineState* state, std::uint64_t id) {
    Wait(state, RoutineWait::Routine);
    state->waitingOn = id;
}

void RoutineScheduler::Resume(RoutineState* state) {
    if (state->ended || !state->handle) return;
    state->wait = RoutineWait::None;
    state->condition = nullptr;
    state->running = true;
    ++depth_;
    state->handle.resume();
    --depth_;
    state->running = false;
    if (state->ended) {
        // stopped while it ran: the frame can go now that it is suspended
        if (state->handle) {
            state->handle.destroy();
            state->handle = nullptr;
        }
        return;
    }
    if (state->handle.done()) Finish(state);
}

void RoutineScheduler::Finish(RoutineState* state) {
    if (std::exception_ptr error = state->handle.promise().error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            Log::Error("routine on '" + OwnerName(state) + "' failed: " + e.what());
        } catch (...) {
            Log::Error("routine on '" + OwnerName(state) + "' failed");
        }
    }
    std::uint64_t id = state->id;
    End(state);
    // whoever waits for this routine goes on at once
    for (std::size_t i = 0; i < states_.size(); ++i) {
        RoutineState* waiter = states_[i].get();
        if (!waiter->ended && !waiter->running && waiter->wait == RoutineWait::Routine && waiter->waitingOn == id) {
            Resume(waiter);
        }
    }
}

void RoutineScheduler::End(RoutineState* state) {
    if (state->ended) return;
    state->ended = true;
    state->condition = nullptr;
    if (state->owner) --state->owner->routineCount_;
    if (!state->running && state->handle) {
        state->handle.destroy();
        state->handle = nullptr;
    }
}

void RoutineScheduler::Stop(std::uint64_t id, const Behaviour* owner) {
    RoutineState* state = Find(id);
    if (!state || state->ended || (owner && state->owner != owner)) return;
    End(state);
    for (std::size_t i = 0; i < states_.size(); ++i) {
        RoutineState* other = states_[i].get();
        if (other->ended) continue;
        if (other->parent == id) {
            Stop(other->id);
        } else if (other->wait == RoutineWait::Routine && other->waitingOn == id) {
            // a routine waiting for a stopped one goes on at the next resumption
            other->wait = RoutineWait::NextFrame;
            other->stamp = Time::frameCount() - 1;
        }
    }
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    if (!owner || owner->routineCount_ == 0) return;
    for (std::size_t i = 0; i < states_.size(); ++i) {
        RoutineState* state = states_[i].get();
        if (!state->ended && state->owner == owner) Stop(state->id);
    }
}

void RoutineScheduler::ResumeAfterFixedStep() {
    resumingFixed_ = true;
    for (std::size_t i = 0, count = states_.size(); i < count; ++i) {
        RoutineState* state = states_[i].get();
        if (state->ended || state->running || state->wait != RoutineWait::FixedUpdate) continue;
        if (state->stamp <= fixedStepsDone_) Resume(state);
    }
    resumingFixed_ = false;
    ++fixedStepsDone_;
}

void RoutineScheduler::ResumeAfterUpdate() {
    const long frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const double realNow = Time::realtimeSinceStartupAsDouble();
    for (std::size_t i = 0, count = states_.size(); i < count; ++i) {
        RoutineState* state = states_[i].get();
        if (state->ended || state->running || state->stamp >= frame) continue;
        bool due = false;
        switch (state->wait) {
            case RoutineWait::NextFrame: due = true; break;
            case RoutineWait::Seconds: due = now + kTimeTolerance >= state->until; break;
            case RoutineWait::Realtime: due = realNow + kTimeTolerance >= state->until; break;
            case RoutineWait::Until:
            case RoutineWait::While: {
                const RoutineWait kind = state->wait;
                std::optional<bool> value = TestCondition(state);
                if (!value) continue;
                due = kind == RoutineWait::Until ? *value : !*value;
                break;
            }
            default: break;
        }
        if (due) Resume(state);
    }
}

std::optional<bool> RoutineScheduler::TestCondition(RoutineState* state) {
    // The condition may stop its own routine (deactivate, destroy or give back its object):
    // it and the frame it reads stay alive until it returns, and the routine ends after.
    std::function<bool()> condition = std::move(state->condition);
    state->running = true;
    ++depth_;
    bool value = false;
    bool failed = false;
    try {
        value = condition();
    } catch (const std::exception& e) {
        Log::Error("routine condition on '" + OwnerName(state) + "' failed: " + e.what());
        failed = true;
    } catch (...) {
        Log::Error("routine condition on '" + OwnerName(state) + "' failed");
        failed = true;
    }
    --depth_;
    state->running = false;
    if (failed) End(state);
    if (state->ended) {
        if (state->handle) {
            state->handle.destroy();
            state->handle = nullptr;
        }
        return std::nullopt;
    }
    state->condition = std::move(condition);
    return value;
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    resumingEnd_ = true;
    const long frame = Time::frameCount();
    for (std::size_t i = 0, count = states_.size(); i < count; ++i) {
        RoutineState* state = states_[i].get();
        if (state->ended || state->running || state->wait != RoutineWait::EndOfFrame) continue;
        if (state->stamp <= frame) Resume(state);
    }
    resumingEnd_ = false;
}

void RoutineScheduler::Collect() {
    if (depth_ > 0) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < states_.size(); ++i) {
        if (states_[i]->ended && !states_[i]->running) {
            byId_.erase(states_[i]->id);
            continue;
        }
        if (kept != i) states_[kept] = std::move(states_[i]);
        ++kept;
    }
    states_.resize(kept);
}

void RoutineScheduler::Reset() {
    for (auto& state : states_) {
        state->ended = true;
        if (state->handle) state->handle.destroy();
        state->handle = nullptr;
    }
    states_.clear();
    byId_.clear();
    fixedStepsDone_ = 0;
    resumingFixed_ = false;
    resumingEnd_ = false;
    depth_ = 0;
}

}  // namespace engine
