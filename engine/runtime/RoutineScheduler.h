#pragma once
// The scheduler of routines: owns every started routine's frame, resumes routines at the
// frame phases the frame loop calls, stops them by handle, by owner, or when their owner's
// object is deactivated or destroyed. Engine-internal; game code uses Behaviour and Routine.
//
// Each operation touches only the routines it concerns: a behaviour links its routines, a
// routine links its parts and the routines waiting for it, and each wait kind keeps its own
// list (timers in a heap by due time). Within a phase, routines resume in the order they
// were started.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/runtime/Routine.h"

namespace engine {

class Behaviour;

enum class RoutineWait { None, NextFrame, Seconds, Realtime, EndOfFrame, FixedUpdate, Until, While, Routine };

// Where a waiting routine is listed; engine-internal.
enum class RoutineList : std::uint8_t { None, NextFrame, Conditions, FixedStep, EndOfFrame, Seconds, Realtime };

struct RoutineState {
    Routine::Handle handle = nullptr;
    Behaviour* owner = nullptr;
    std::uint64_t id = 0;
    std::uint64_t serial = 0;  // start order
    RoutineWait wait = RoutineWait::None;
    double until = 0.0;
    long stamp = 0;
    std::function<bool()> condition;
    bool running = false;
    bool ended = false;

    // links, all cleared when the routine ends
    RoutineState* ownerPrev = nullptr;  // the owner's routines, in start order
    RoutineState* ownerNext = nullptr;
    RoutineState* parent = nullptr;  // the routine this one runs as a part of
    RoutineState* firstPart = nullptr;
    RoutineState* lastPart = nullptr;
    RoutineState* prevPart = nullptr;
    RoutineState* nextPart = nullptr;
    RoutineState* awaited = nullptr;  // the routine this one waits for
    RoutineState* firstWaiter = nullptr;
    RoutineState* lastWaiter = nullptr;
    RoutineState* prevWaiter = nullptr;
    RoutineState* nextWaiter = nullptr;
    RoutineList list = RoutineList::None;
    std::size_t slot = 0;  // place in its list
};

class RoutineScheduler {
public:
    static RoutineScheduler& Get();

    Coroutine Start(Behaviour* owner, Routine routine);
    // With an owner, only a routine of that owner is stopped.
    void Stop(std::uint64_t id, const Behaviour* owner = nullptr);
    void StopAll(const Behaviour* owner);
    bool IsRunning(std::uint64_t id) const;
    int RunningCount() const { return runningCount_; }

    // frame phases, called by the frame loop
    void ResumeAfterFixedStep();
    void ResumeAfterUpdate();
    void ResumeAtEndOfFrame();
    // Frees the records of ended routines; never while a routine runs.
    void Collect();
    // Ends every routine without resuming it and unhooks it from its owner.
    void Reset();

    // used by the waits
    void Wait(RoutineState* state, RoutineWait wait, double until = 0.0);
    void WaitFor(RoutineState* state, RoutineWait wait, std::function<bool()> condition);
    void WaitOn(RoutineState* state, std::uint64_t id);
    // Starts child as a part of parent and runs its first step; true when parent is to
    // suspend (the child still runs, or parent was stopped: then the child never starts).
    bool StartChild(RoutineState* parent, Routine child);

private:
    RoutineState* Add(Behaviour* owner, Routine routine, RoutineState* parent);
    void Resume(RoutineState* state);
    void Finish(RoutineState* state);
    // Ends the routine, its parts and lets the routines waiting for it go on next frame.
    void StopState(RoutineState* state);
    void End(RoutineState* state);
    RoutineState* Find(std::uint64_t id) const;
    // The condition's value, or none when the routine ended while (or by) testing it.
    std::optional<bool> TestCondition(RoutineState* state);

    // wait lists
    std::vector<RoutineState*>& ListOf(RoutineList list);
    void Link(RoutineState* state, RoutineList list);
    void Unlink(RoutineState* state);
    std::size_t& HolesOf(RoutineList list);
    void Compact(RoutineList list);
    // Appends the routines of list waiting since before stampBelow to due_, in start order.
    void TakeWaiting(const std::vector<RoutineState*>& list, long stampBelow);
    // Merges the two start-ordered runs of due_ split at runEnd.
    void MergeDue(std::size_t runEnd);
    void HeapPush(RoutineState* state, RoutineList list);
    void HeapRemove(RoutineState* state);
    void HeapUp(std::vector<RoutineState*>& heap, std::size_t at);
    void HeapDown(std::vector<RoutineState*>& heap, std::size_t at);
    void LinkWaiter(RoutineState* waiter, RoutineState* awaited);
    void UnlinkWaiter(RoutineState* waiter);
    // Resumes the routines of due_ (in start order), each still due when its turn comes.
    void ResumeDue();

    RoutineState* StateAt(std::size_t slot) const { return &chunks_[slot / kChunkSlots][slot % kChunkSlots]; }

    // Records by slot, reused once freed; a slot's use count makes each id new. Records live
    // in chunks so that routines started one after another sit side by side in memory and a
    // phase's walk in start order reads forward instead of hopping between scattered records.
    static constexpr std::size_t kChunkSlots = 256;
    std::vector<std::unique_ptr<RoutineState[]>> chunks_;
    std::size_t slotCount_ = 0;
    std::vector<std::uint32_t> slotUses_;
    std::vector<std::size_t> freeSlots_;
    std::vector<RoutineState*> ended_;  // freed by Collect
    std::vector<RoutineState*> nextFrame_;
    std::vector<RoutineState*> conditions_;
    std::vector<RoutineState*> fixedStep_;
    std::vector<RoutineState*> endOfFrame_;
    std::vector<RoutineState*> seconds_;   // heap by due time
    std::vector<RoutineState*> realtime_;  // heap by due time
    std::size_t holes_[7] = {};             // per RoutineList, emptied places in the plain lists
    std::vector<RoutineState*> due_;       // scratch of the phase being resumed, in start order
    std::vector<RoutineState*> merged_;    // scratch of MergeDue
    std::vector<RoutineState*> deferred_;  // scratch: timers due but awaited in this frame
    std::vector<RoutineState*> finishScratch_;  // scratch: waiters of a routine that finished
    std::uint64_t nextSerial_ = 1;
    long fixedStepsDone_ = 0;
    int runningCount_ = 0;
    bool resumingFixed_ = false;
    bool resumingEnd_ = false;
    int depth_ = 0;  // nesting of Resume calls
};

}  // namespace engine
