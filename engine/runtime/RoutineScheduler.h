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
#include <initializer_list>
#include <memory>
#include <new>
#include <optional>
#include <vector>

#include "engine/runtime/Routine.h"

namespace engine {

class Behaviour;

// One byte, as RoutineList: both sit with the flags at the end of a record's first line.
enum class RoutineWait : std::uint8_t { None, NextFrame, Seconds, Realtime, EndOfFrame, FixedUpdate, Until, While, Routine };

// Where a waiting routine is listed; engine-internal.
enum class RoutineList : std::uint8_t { None, NextFrame, Conditions, FixedStep, EndOfFrame, Seconds, Realtime };

struct alignas(64) RoutineState {
    // What the phases read and write of every routine they resume or test lies together at
    // the front, in one cache line (a condition included: a waiting routine is tested every
    // frame); the rest is read when a routine starts, ends, waits for another or on a timer.
    Routine::Handle handle = nullptr;
    std::function<bool()> condition;  // set only while it waits on one (Until, While)
    std::uint64_t serial = 0;         // start order
    long stamp = 0;
    std::uint32_t slot = 0;  // place in its plain list (kept after it leaves: it may take the place back)
    RoutineWait wait = RoutineWait::None;
    RoutineList list = RoutineList::None;
    bool running = false;
    bool ended = false;

    RoutineState* awaited = nullptr;  // the routine this one waits for (only while wait is Routine)
    double until = 0.0;               // a timer's due time
    std::uint64_t ticket = 0;         // a timer's place in its heap
    Behaviour* owner = nullptr;
    std::uint64_t id = 0;

    // links, all cleared when the routine ends
    RoutineState* ownerPrev = nullptr;  // the owner's routines, in start order
    RoutineState* ownerNext = nullptr;
    RoutineState* parent = nullptr;  // the routine this one runs as a part of
    RoutineState* firstPart = nullptr;
    RoutineState* lastPart = nullptr;
    RoutineState* prevPart = nullptr;
    RoutineState* nextPart = nullptr;
    RoutineState* firstWaiter = nullptr;
    RoutineState* lastWaiter = nullptr;
    RoutineState* prevWaiter = nullptr;
    RoutineState* nextWaiter = nullptr;

    // The scheduler's chunks of records come from an arena of their own
    // (engine/base/BlockArena.h), one after another, on large pages.
    static void* operator new[](std::size_t size);
    static void* operator new[](std::size_t size, std::align_val_t) { return operator new[](size); }
    static void operator delete[](void* block, std::size_t size) noexcept;
    static void operator delete[](void* block, std::size_t size, std::align_val_t) noexcept {
        operator delete[](block, size);
    }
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
    // An entry of a plain wait list or of due_: the routine with the two values the phases
    // sort and filter by, so a phase's walks read the lists and touch a routine's record only
    // to resume it (a hole has no state, and keeps the start order of the routine that left).
    struct Waiting {
        RoutineState* state;
        std::uint64_t serial;
        long stamp;
    };
    // An entry of a timers' heap, with its due time and start order; the entry of a routine
    // that left the heap early stays until it comes up (it is current while the routine
    // still waits there under the same ticket).
    struct Timed {
        double until;
        std::uint64_t serial;
        RoutineState* state;
        std::uint64_t ticket;
    };
    std::vector<Waiting>& PlainList(RoutineList list);
    std::vector<Timed>& HeapOf(RoutineList list);
    std::size_t& StaleOf(RoutineList list);
    double& LatestDueOf(RoutineList list);
    static bool Current(const Timed& entry, RoutineList list);
    void Link(RoutineState* state, RoutineList list);
    void Unlink(RoutineState* state);
    std::size_t& HolesOf(RoutineList list);
    // Closes the holes of a list and puts it back in start order.
    void Compact(RoutineList list);
    // Waits for the next frame as one that began waiting the frame before: resumed at the
    // next resumption, this frame's if it is still to come.
    void WaitFromLastFrame(RoutineState* state);
    // Appends the routines of list[from, end) waiting since before stampBelow to due_.
    void TakeWaiting(const std::vector<Waiting>& list, std::size_t from, long stampBelow);
    void HeapPush(RoutineState* state, RoutineList list);
    void HeapRemove(RoutineState* state);
    void LinkWaiter(RoutineState* waiter, RoutineState* awaited);
    void UnlinkWaiter(RoutineState* waiter);
    // Resumes, in start order, the routines of lists waiting since before stampBelow and
    // those the caller put in due_, each if it is still due when its turn comes; what begins
    // to wait meanwhile waits for the next resumption.
    void ResumeWaiting(std::initializer_list<RoutineList> lists, long stampBelow);
    // The phase's test of a routine taken from a wait list or a timer.
    void ResumeIfDue(RoutineState* state, long frame);

    RoutineState* StateAt(std::size_t slot) const { return &chunks_[slot / kChunkSlots][slot % kChunkSlots]; }

    // Records by slot, reused once freed; a slot's use count makes each id new. Records live
    // in chunks so that routines started one after another sit side by side in memory and a
    // phase's walk in start order reads forward instead of hopping between scattered records.
    // A chunk is small enough for the records' arena, which lays chunks one after another.
    static constexpr std::size_t kChunkSlots = 8;
    std::vector<std::unique_ptr<RoutineState[]>> chunks_;
    std::size_t slotCount_ = 0;
    std::vector<std::uint32_t> slotUses_;
    std::vector<std::size_t> freeSlots_;
    std::vector<RoutineState*> ended_;  // freed by Collect
    std::vector<Waiting> nextFrame_;
    std::vector<Waiting> conditions_;
    std::vector<Waiting> fixedStep_;
    std::vector<Waiting> endOfFrame_;
    std::vector<Timed> seconds_;   // heap by due time
    std::vector<Timed> realtime_;  // heap by due time
    std::size_t staleTimers_[2] = {};  // entries of seconds_ and realtime_ no longer current
    // of seconds_ and realtime_, the latest due time pushed since the heap was last empty: every
    // entry is due once that one is
    double latestDue_[2] = {};
    std::uint64_t nextTicket_ = 1;
    // per RoutineList: emptied places in the plain lists, and how long a head of each list is
    // in start order (a list is, but for routines that began to wait there after routines
    // started later)
    std::size_t holes_[7] = {};
    std::size_t orderedEnd_[7] = {};
    std::vector<Waiting> due_;                // scratch of a phase: timers, entries out of order
    std::vector<RoutineState*> resuming_;     // scratch of a phase: the routines due, in start order
    std::vector<Waiting> merged_;             // scratch of Compact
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
