#pragma once
// The scheduler of routines: owns every started routine's frame, resumes routines at the
// frame phases the frame loop calls, stops them by handle, by owner, or when their owner's
// object is deactivated or destroyed. Engine-internal; game code uses Behaviour and Routine.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/runtime/Routine.h"

namespace engine {

class Behaviour;

enum class RoutineWait { None, NextFrame, Seconds, Realtime, EndOfFrame, FixedUpdate, Until, While, Routine };

struct RoutineState {
    Routine::Handle handle = nullptr;
    Behaviour* owner = nullptr;
    std::uint64_t id = 0;
    std::uint64_t parent = 0;  // the routine this one runs as a part of, 0 for none
    RoutineWait wait = RoutineWait::None;
    double until = 0.0;
    long stamp = 0;
    std::function<bool()> condition;
    std::uint64_t waitingOn = 0;
    bool running = false;
    bool ended = false;
};

class RoutineScheduler {
public:
    static RoutineScheduler& Get();

    Coroutine Start(Behaviour* owner, Routine routine);
    // With an owner, only a routine of that owner is stopped.
    void Stop(std::uint64_t id, const Behaviour* owner = nullptr);
    void StopAll(const Behaviour* owner);
    bool IsRunning(std::uint64_t id) const;
    int RunningCount() const;

    // frame phases, called by the frame loop
    void ResumeAfterFixedStep();
    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();
    // Frees the records of ended routines; never while a routine runs.
    void Collect();
    // Ends every routine without resuming it. Owners are not touched (they may be gone); a
    // live owner's count goes stale, which only costs its next StopAll a scan.
    void Reset();

    // used by the waits
    void Wait(RoutineState* state, RoutineWait wait, double until = 0.0);
    void WaitFor(RoutineState* state, RoutineWait wait, std::function<bool()> condition);
    void WaitOn(RoutineState* state, std::uint64_t id);
    // Starts child as a part of parent and runs its first step; true when parent is to
    // suspend (the child still runs, or parent was stopped: then the child never starts).
    bool StartChild(RoutineState* parent, Routine child);

private:
    RoutineState* Add(Behaviour* owner, Routine routine, std::uint64_t parent);
    void Resume(RoutineState* state);
    void Finish(RoutineState* state);
    void End(RoutineState* state);
    // The condition's value, or none when the routine ended while (or by) testing it.
    std::optional<bool> TestCondition(RoutineState* state);
    RoutineState* Find(std::uint64_t id) const;

    std::vector<std::unique_ptr<RoutineState>> states_;
    std::unordered_map<std::uint64_t, RoutineState*> byId_;
    std::uint64_t nextId_ = 1;
    long fixedStepsDone_ = 0;
    bool resumingFixed_ = false;
    bool resumingEnd_ = false;
    int depth_ = 0;  // nesting of Resume calls
};

}  // namespace engine
