#include "engine/runtime/RoutineScheduler.h"

#include <algorithm>
#include <cassert>
#include <exception>
#include <iterator>
#include <string>

#include "engine/base/BlockArena.h"
#include "engine/base/Log.h"
#include "engine/base/Prefetch.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

// Seconds are summed frame by frame; a wait that is due "now" must not miss by a rounding.
constexpr double kTimeTolerance = 1e-6;

// How many routines ahead a phase asks for the memory it will read.
constexpr std::size_t kLookAhead = 16;

// Once this share of a timers' heap (one in so many) has come due in one frame, the rest due
// is taken in one pass over the heap: below it, the pops cost fewer steps than the pass and
// the heap's rebuild (staggered timers, a few due in every frame, stay on the pops).
constexpr std::size_t kPopsBeforeOnePass = 8;

std::string OwnerName(const RoutineState* state) {
    return state->owner ? state->owner->gameObject()->name() : std::string("(none)");
}

// The timers' heap order: the earliest due on top, then the first started. Timer entries
// carry both, so the heap never reads a record.
constexpr auto kLaterDue = [](const auto& a, const auto& b) {
    return a.until > b.until || (a.until == b.until && a.serial > b.serial);
};

bool StartedBefore(const RoutineState* a, const RoutineState* b) { return a->serial < b->serial; }

// the same order on the wait lists' entries, which carry the serial themselves
constexpr auto kEntryStartOrder = [](const auto& a, const auto& b) { return a.serial < b.serial; };

// A routine's id is its record's slot (low half) and the slot's use count (high half), so an
// id is never given twice and finding a record is one index.
constexpr std::uint64_t kSlotMask = 0xffffffffULL;

// The records' intrusive lists (an owner's routines, a routine's parts, its waiters).
using Link = RoutineState* RoutineState::*;

void Append(RoutineState*& first, RoutineState*& last, RoutineState* node, Link prev, Link next) {
    node->*prev = last;
    node->*next = nullptr;
    (last ? last->*next : first) = node;
    last = node;
}

void Remove(RoutineState*& first, RoutineState*& last, RoutineState* node, Link prev, Link next) {
    (node->*prev ? (node->*prev)->*next : first) = node->*next;
    (node->*next ? (node->*next)->*prev : last) = node->*prev;
    node->*prev = nullptr;
    node->*next = nullptr;
}

BlockArena& Records() {
    static BlockArena* records = new BlockArena();  // never destroyed: the scheduler frees its chunks during exit
    return *records;
}

}  // namespace

void* RoutineState::operator new[](std::size_t size) { return Records().Allocate(size); }

void RoutineState::operator delete[](void* block, std::size_t size) noexcept { Records().Free(block, size); }

RoutineScheduler& RoutineScheduler::Get() {
    static RoutineScheduler scheduler;
    return scheduler;
}

// ---- records and links

RoutineState* RoutineScheduler::Add(Behaviour* owner, Routine routine, RoutineState* parent) {
    std::size_t slot = 0;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = slotCount_++;
        if (slot / kChunkSlots == chunks_.size()) chunks_.push_back(std::make_unique<RoutineState[]>(kChunkSlots));
        slotUses_.push_back(0);
    }
    RoutineState* state = StateAt(slot);
    *state = RoutineState{};
    state->handle = routine.Release();
    state->owner = owner;
    state->id = (static_cast<std::uint64_t>(++slotUses_[slot]) << 32) | slot;
    state->serial = nextSerial_++;
    state->handle.promise().state = state;
    if (owner) {
        Append(owner->firstRoutine_, owner->lastRoutine_, state, &RoutineState::ownerPrev, &RoutineState::ownerNext);
    }
    if (parent) {
        state->parent = parent;
        Append(parent->firstPart, parent->lastPart, state, &RoutineState::prevPart, &RoutineState::nextPart);
    }
    ++runningCount_;
    return state;
}

RoutineState* RoutineScheduler::Find(std::uint64_t id) const {
    const std::size_t slot = static_cast<std::size_t>(id & kSlotMask);
    if (slot >= slotCount_) return nullptr;
    RoutineState* state = StateAt(slot);
    return state->id == id ? state : nullptr;
}

void RoutineScheduler::LinkWaiter(RoutineState* waiter, RoutineState* awaited) {
    waiter->awaited = awaited;
    Append(awaited->firstWaiter, awaited->lastWaiter, waiter, &RoutineState::prevWaiter, &RoutineState::nextWaiter);
}

void RoutineScheduler::UnlinkWaiter(RoutineState* waiter) {
    // only a routine waiting for another has one: the others' records are not read past their
    // first line
    assert((waiter->wait == RoutineWait::Routine || !waiter->awaited) && "awaits another only while it waits for it");
    if (waiter->wait != RoutineWait::Routine) return;
    RoutineState* awaited = waiter->awaited;
    if (!awaited) return;
    Remove(awaited->firstWaiter, awaited->lastWaiter, waiter, &RoutineState::prevWaiter, &RoutineState::nextWaiter);
    waiter->awaited = nullptr;
}

// ---- wait lists

std::vector<RoutineScheduler::Waiting>& RoutineScheduler::PlainList(RoutineList list) {
    switch (list) {
        case RoutineList::NextFrame: return nextFrame_;
        case RoutineList::Conditions: return conditions_;
        case RoutineList::FixedStep: return fixedStep_;
        case RoutineList::EndOfFrame: return endOfFrame_;
        case RoutineList::Seconds:
        case RoutineList::Realtime:
        case RoutineList::None: break;
    }
    assert(false && "only the plain wait lists have entries");
    return due_;
}

std::vector<RoutineScheduler::Timed>& RoutineScheduler::HeapOf(RoutineList list) {
    assert((list == RoutineList::Seconds || list == RoutineList::Realtime) && "only the timers are heaps");
    return list == RoutineList::Realtime ? realtime_ : seconds_;
}

void RoutineScheduler::Link(RoutineState* state, RoutineList list) {
    if (list == RoutineList::Seconds || list == RoutineList::Realtime) {
        HeapPush(state, list);
        return;
    }
    std::vector<Waiting>& entries = PlainList(list);
    const std::size_t index = static_cast<std::size_t>(list);
    state->list = list;
    // A routine waiting again where it was resumed from takes its own place back (a hole
    // with its start order), so the list stays in order and needs no closing up.
    if (state->slot < entries.size()) {
        Waiting& place = entries[state->slot];
        if (!place.state && place.serial == state->serial) {
            place = {state, state->serial, state->stamp};
            --holes_[index];
            return;
        }
    }
    std::size_t& orderedEnd = orderedEnd_[index];
    if (orderedEnd == entries.size() && (entries.empty() || entries.back().serial < state->serial)) ++orderedEnd;
    state->slot = static_cast<std::uint32_t>(entries.size());
    entries.push_back({state, state->serial, state->stamp});
}

void RoutineScheduler::Unlink(RoutineState* state) {
    if (state->list == RoutineList::None) return;
    if (state->list == RoutineList::Seconds || state->list == RoutineList::Realtime) {
        HeapRemove(state);
        return;
    }
    // a hole keeps the list in the order routines began to wait; Compact closes them
    PlainList(state->list)[state->slot].state = nullptr;
    ++HolesOf(state->list);
    state->list = RoutineList::None;
}

std::size_t& RoutineScheduler::HolesOf(RoutineList list) { return holes_[static_cast<std::size_t>(list)]; }

void RoutineScheduler::Compact(RoutineList list) {
    std::size_t& holes = HolesOf(list);
    std::size_t& orderedEnd = orderedEnd_[static_cast<std::size_t>(list)];
    std::vector<Waiting>& entries = PlainList(list);
    if (holes == 0 && orderedEnd == entries.size()) return;
    // the places before the first hole do not change: their records are not touched
    const std::size_t firstHole = static_cast<std::size_t>(
        std::find_if(entries.begin(), entries.end(), [](const Waiting& entry) { return !entry.state; }) -
        entries.begin());
    std::size_t kept = firstHole;
    std::size_t keptOrdered = std::min(firstHole, orderedEnd);
    for (std::size_t at = firstHole; at < entries.size(); ++at) {
        if (!entries[at].state) continue;
        if (at < orderedEnd) ++keptOrdered;
        entries[kept++] = entries[at];
    }
    std::size_t moved = firstHole;
    entries.resize(kept);
    holes = 0;
    if (keptOrdered < kept) {
        // the routines that began to wait out of start order are merged into the ordered head
        const auto head = entries.begin() + static_cast<std::ptrdiff_t>(keptOrdered);
        std::sort(head, entries.end(), kEntryStartOrder);
        moved = std::min(moved, static_cast<std::size_t>(
                                    std::upper_bound(entries.begin(), head, *head, kEntryStartOrder) - entries.begin()));
        merged_.clear();
        std::merge(entries.begin(), head, head, entries.end(), std::back_inserter(merged_), kEntryStartOrder);
        std::copy(merged_.begin(), merged_.end(), entries.begin());
    }
    orderedEnd = kept;
    for (std::size_t at = moved; at < kept; ++at) entries[at].state->slot = static_cast<std::uint32_t>(at);
}

void RoutineScheduler::WaitFromLastFrame(RoutineState* state) {
    Wait(state, RoutineWait::NextFrame);
    state->stamp = Time::frameCount() - 1;
    if (state->list == RoutineList::NextFrame) nextFrame_[state->slot].stamp = state->stamp;
}

void RoutineScheduler::TakeWaiting(const std::vector<Waiting>& list, std::size_t from, long stampBelow) {
    for (std::size_t at = from; at < list.size(); ++at) {
        const Waiting& entry = list[at];
        if (entry.state && entry.stamp < stampBelow) due_.push_back(entry);
    }
}

void RoutineScheduler::HeapPush(RoutineState* state, RoutineList list) {
    std::vector<Timed>& heap = HeapOf(list);
    state->list = list;
    state->ticket = nextTicket_++;
    double& latest = LatestDueOf(list);
    latest = heap.empty() ? state->until : std::max(latest, state->until);
    heap.push_back({state->until, state->serial, state, state->ticket});
    std::push_heap(heap.begin(), heap.end(), kLaterDue);
}

void RoutineScheduler::HeapRemove(RoutineState* state) {
    // The entry stays where it is and is passed over when it comes up; the heap is rebuilt
    // once most of it is such entries, so stopping timers early never lets it grow unbounded.
    const RoutineList list = state->list;
    state->list = RoutineList::None;
    std::vector<Timed>& heap = HeapOf(list);
    std::size_t& stale = StaleOf(list);
    if (++stale * 2 <= heap.size()) return;
    std::erase_if(heap, [list](const Timed& entry) { return !Current(entry, list); });
    std::make_heap(heap.begin(), heap.end(), kLaterDue);
    stale = 0;
}

std::size_t& RoutineScheduler::StaleOf(RoutineList list) {
    return staleTimers_[list == RoutineList::Realtime ? 1 : 0];
}

double& RoutineScheduler::LatestDueOf(RoutineList list) { return latestDue_[list == RoutineList::Realtime ? 1 : 0]; }

bool RoutineScheduler::Current(const Timed& entry, RoutineList list) {
    return entry.state->list == list && entry.state->ticket == entry.ticket;
}

// ---- starting and waiting

Coroutine RoutineScheduler::Start(Behaviour* owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner || owner->IsDestroyed() || owner->dying_ || owner->gameObject()->destroying_ ||
        !owner->gameObject()->activeInHierarchy()) {
        Log::Error("cannot start a routine on '" + (owner ? owner->gameObject()->name() : std::string("(none)")) +
                   "': its object is inactive or destroyed");
        return {};
    }
    RoutineState* state = Add(owner, std::move(routine), nullptr);
    std::uint64_t id = state->id;
    Resume(state);
    return Coroutine(id);
}

bool RoutineScheduler::StartChild(RoutineState* parent, Routine child) {
    // a stopped parent suspends here for good (its Resume then frees it with the child unrun)
    if (parent->ended) return true;
    RoutineState* state = Add(parent->owner, std::move(child), parent);
    Resume(state);
    if (parent->ended) return true;
    if (state->ended) return false;
    Wait(parent, RoutineWait::Routine);
    LinkWaiter(parent, state);
    return true;
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    const RoutineState* state = Find(id);
    return state && !state->ended;
}

void RoutineScheduler::Wait(RoutineState* state, RoutineWait wait, double until) {
    // a routine stopped by its own step suspends at this await for good: it is listed nowhere
    if (state->ended) return;
    Unlink(state);
    UnlinkWaiter(state);
    state->wait = wait;
    if (wait == RoutineWait::Seconds || wait == RoutineWait::Realtime) state->until = until;
    switch (wait) {
        case RoutineWait::FixedUpdate: state->stamp = fixedStepsDone_ + (resumingFixed_ ? 1 : 0); break;
        case RoutineWait::EndOfFrame: state->stamp = Time::frameCount() + (resumingEnd_ ? 1 : 0); break;
        default: state->stamp = Time::frameCount(); break;
    }
    switch (wait) {
        case RoutineWait::NextFrame: Link(state, RoutineList::NextFrame); break;
        case RoutineWait::Seconds: Link(state, RoutineList::Seconds); break;
        case RoutineWait::Realtime: Link(state, RoutineList::Realtime); break;
        case RoutineWait::EndOfFrame: Link(state, RoutineList::EndOfFrame); break;
        case RoutineWait::FixedUpdate: Link(state, RoutineList::FixedStep); break;
        case RoutineWait::Until:
        case RoutineWait::While: Link(state, RoutineList::Conditions); break;
        case RoutineWait::None:
        case RoutineWait::Routine: break;
    }
}

void RoutineScheduler::WaitFor(RoutineState* state, RoutineWait wait, std::function<bool()> condition) {
    if (state->ended) return;
    Wait(state, wait);
    state->condition = std::move(condition);
}

void RoutineScheduler::WaitOn(RoutineState* state, std::uint64_t id) {
    if (state->ended) return;
    RoutineState* awaited = Find(id);
    if (!awaited || awaited->ended) {
        // ended meanwhile: go on at the next resumption
        WaitFromLastFrame(state);
        return;
    }
    Wait(state, RoutineWait::Routine);
    LinkWaiter(state, awaited);
}

// ---- running and ending

void RoutineScheduler::Resume(RoutineState* state) {
    if (state->ended || !state->handle) return;
    Unlink(state);
    UnlinkWaiter(state);
    if (state->wait == RoutineWait::Until || state->wait == RoutineWait::While) state->condition = nullptr;
    state->wait = RoutineWait::None;
    state->running = true;
    ++depth_;
    state->handle.resume();
    --depth_;
    state->running = false;
    if (state->ended) {
        // stopped while it ran: the frame can go now that it is suspended
        state->condition = nullptr;
        if (state->handle) {
            state->handle.destroy();
            state->handle = nullptr;
        }
        return;
    }
    if (state->handle.done()) Finish(state);
}

std::optional<bool> RoutineScheduler::TestCondition(RoutineState* state) {
    // The condition may stop its own routine (deactivate, destroy or give back its object):
    // it and the frame it reads stay alive until it returns (End leaves the condition of a
    // running routine in place), and the routine ends after.
    state->running = true;
    ++depth_;
    bool value = false;
    bool failed = false;
    try {
        value = state->condition();
    } catch (const std::exception& e) {
        Log::Error("routine condition on '" + OwnerName(state) + "' failed: " + e.what());
        failed = true;
    } catch (...) {
        Log::Error("routine condition on '" + OwnerName(state) + "' failed");
        failed = true;
    }
    --depth_;
    state->running = false;
    if (failed) StopState(state);
    if (state->ended) {
        state->condition = nullptr;
        if (state->handle) {
            state->handle.destroy();
            state->handle = nullptr;
        }
        return std::nullopt;
    }
    return value;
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
    // whoever waits for this routine goes on at once, in start order
    std::vector<RoutineState*> waiters;
    waiters.swap(finishScratch_);
    waiters.clear();
    for (RoutineState* waiter = state->firstWaiter; waiter; waiter = waiter->nextWaiter) waiters.push_back(waiter);
    for (RoutineState* waiter : waiters) UnlinkWaiter(waiter);
    End(state);
    std::sort(waiters.begin(), waiters.end(), StartedBefore);
    for (RoutineState* waiter : waiters) {
        if (!waiter->ended && !waiter->running && waiter->wait == RoutineWait::Routine) Resume(waiter);
    }
    waiters.clear();
    if (finishScratch_.capacity() < waiters.capacity()) finishScratch_.swap(waiters);
}

void RoutineScheduler::End(RoutineState* state) {
    if (state->ended) return;
    state->ended = true;
    --runningCount_;
    if (!state->running) state->condition = nullptr;
    Unlink(state);
    UnlinkWaiter(state);
    if (Behaviour* owner = state->owner) {
        Remove(owner->firstRoutine_, owner->lastRoutine_, state, &RoutineState::ownerPrev, &RoutineState::ownerNext);
    }
    if (RoutineState* parent = state->parent) {
        Remove(parent->firstPart, parent->lastPart, state, &RoutineState::prevPart, &RoutineState::nextPart);
        state->parent = nullptr;
    }
    for (RoutineState* part = state->firstPart; part;) {
        RoutineState* next = part->nextPart;
        part->parent = part->prevPart = part->nextPart = nullptr;
        part = next;
    }
    state->firstPart = state->lastPart = nullptr;
    // a routine waiting for a stopped one goes on at the next resumption
    while (RoutineState* waiter = state->firstWaiter) {
        UnlinkWaiter(waiter);
        WaitFromLastFrame(waiter);
    }
    ended_.push_back(state);
    if (!state->running && state->handle) {
        state->handle.destroy();
        state->handle = nullptr;
    }
}

void RoutineScheduler::StopState(RoutineState* state) {
    if (state->ended) return;
    while (RoutineState* part = state->firstPart) StopState(part);
    End(state);
}

void RoutineScheduler::Stop(std::uint64_t id, const Behaviour* owner) {
    RoutineState* state = Find(id);
    if (!state || state->ended || (owner && state->owner != owner)) return;
    StopState(state);
}

void RoutineScheduler::StopAll(const Behaviour* owner) {
    if (!owner) return;
    while (RoutineState* state = owner->firstRoutine_) StopState(state);
}

// ---- phases

inline void RoutineScheduler::ResumeIfDue(RoutineState* state, long frame) {
    if (state->ended || state->running) return;
    switch (state->wait) {
        case RoutineWait::FixedUpdate:
            if (resumingFixed_ && state->stamp <= fixedStepsDone_) Resume(state);
            break;
        case RoutineWait::EndOfFrame:
            if (resumingEnd_ && state->stamp <= frame) Resume(state);
            break;
        case RoutineWait::NextFrame:
        case RoutineWait::Seconds:
        case RoutineWait::Realtime:
            if (!resumingFixed_ && !resumingEnd_ && state->stamp < frame) Resume(state);
            break;
        case RoutineWait::Until:
        case RoutineWait::While: {
            if (resumingFixed_ || resumingEnd_ || state->stamp >= frame) break;
            const RoutineWait kind = state->wait;
            std::optional<bool> value = TestCondition(state);
            if (value && *value == (kind == RoutineWait::Until)) Resume(state);
            break;
        }
        case RoutineWait::None:
        case RoutineWait::Routine: break;
    }
}

void RoutineScheduler::ResumeWaiting(std::initializer_list<RoutineList> lists, long stampBelow) {
    // The routines due are taken in one pass over the lists' ordered heads, where they lie,
    // merged with what had to be copied (timers, entries out of order): only the records go
    // to the scratch. What begins to wait from here on is not among them and waits for the
    // next resumption; a routine stopped meanwhile is passed over when its turn comes.
    assert(lists.size() >= 1 && lists.size() <= 2 && "one or two lists are resumed at once");
    const Waiting* ranges[2][2] = {};
    std::size_t count = 0;
    for (RoutineList list : lists) {
        const std::vector<Waiting>& entries = PlainList(list);
        const std::size_t orderedEnd = orderedEnd_[static_cast<std::size_t>(list)];
        TakeWaiting(entries, orderedEnd, stampBelow);
        ranges[count][0] = entries.data();
        ranges[count++][1] = entries.data() + orderedEnd;
    }
    // timers due together mostly come out in start order already
    if (!std::is_sorted(due_.begin(), due_.end(), kEntryStartOrder)) std::sort(due_.begin(), due_.end(), kEntryStartOrder);
    std::vector<RoutineState*> resuming;
    resuming.swap(resuming_);
    resuming.clear();
    // Three sources in plain variables, not an array indexed by the one taken: a store to the
    // head just taken followed by loads of the others through one index stalls the processor
    // (it cannot tell them apart in time) on every turn.
    constexpr std::uint64_t kDone = ~std::uint64_t{0};
    auto seek = [stampBelow](const Waiting*& at, const Waiting* end) {
        while (at != end && (!at->state || at->stamp >= stampBelow)) ++at;
        return at != end ? at->serial : kDone;
    };
    const Waiting* aAt = ranges[0][0];
    const Waiting* aEnd = ranges[0][1];
    const Waiting* bAt = ranges[1][0];
    const Waiting* bEnd = ranges[1][1];
    const Waiting* dAt = due_.data();
    const Waiting* dEnd = due_.data() + due_.size();
    std::uint64_t a = seek(aAt, aEnd);
    std::uint64_t b = seek(bAt, bEnd);
    std::uint64_t d = seek(dAt, dEnd);
    while (true) {
        if (a < b && a < d) {
            resuming.push_back(aAt->state);
            a = seek(++aAt, aEnd);
        } else if (b < d) {
            resuming.push_back(bAt->state);
            b = seek(++bAt, bEnd);
        } else if (d != kDone) {
            resuming.push_back(dAt->state);
            d = seek(++dAt, dEnd);
        } else {
            break;
        }
    }
    due_.clear();

    const long frame = Time::frameCount();
    for (std::size_t i = 0; i < resuming.size(); ++i) {
        // Records and frames are far apart once there are many routines: ask for those of
        // the routines a few turns ahead (a record, then the frame of one to resume: a
        // condition is in the record), so they arrive while these run. Records live until
        // Collect, so every one may be read.
        if (i + 2 * kLookAhead < resuming.size()) Prefetch(resuming[i + 2 * kLookAhead]);
        if (i + kLookAhead < resuming.size()) {
            const RoutineState* soon = resuming[i + kLookAhead];
            if (soon->wait != RoutineWait::Until && soon->wait != RoutineWait::While) Prefetch(soon->handle.address());
            // a timer waits again on one: its due time and ticket are in the record's second line
            if (soon->wait == RoutineWait::Seconds || soon->wait == RoutineWait::Realtime) Prefetch(&soon->until);
        }
        ResumeIfDue(resuming[i], frame);
    }
    resuming.clear();
    if (resuming_.capacity() < resuming.capacity()) resuming_.swap(resuming);
}

void RoutineScheduler::ResumeAfterFixedStep() {
    resumingFixed_ = true;
    due_.clear();
    ResumeWaiting({RoutineList::FixedStep}, fixedStepsDone_ + 1);
    Compact(RoutineList::FixedStep);
    resumingFixed_ = false;
    ++fixedStepsDone_;
}

void RoutineScheduler::ResumeAfterUpdate() {
    const long frame = Time::frameCount();
    // Timers due now leave their heap; those awaited in this very frame go back for the next.
    due_.clear();
    deferred_.clear();
    auto takeDue = [this, frame](std::vector<Timed>& heap, RoutineList list, double now) {
        const std::size_t firstDeferred = deferred_.size();
        auto isDue = [now](const Timed& entry) { return now + kTimeTolerance >= entry.until; };
        auto take = [this, frame, list](const Timed& entry) {
            RoutineState* state = entry.state;
            if (!Current(entry, list)) {
                --StaleOf(list);
                return;
            }
            state->list = RoutineList::None;
            if (state->stamp < frame) {
                due_.push_back({state, state->serial, state->stamp});
            } else {
                deferred_.push_back(state);
            }
        };
        // One by one while few are due. Once many are (a wave of timers started together),
        // one pass over the heap takes the rest and the heap is made again from what is left:
        // the pops would cost a walk down the heap each, a miss per level once the heap
        // outgrows the cache, where the pass reads it forward once (and in the order they
        // were pushed when all are due). The order they are taken in does not matter: due_ is
        // put in start order before anything resumes.
        if (heap.empty() || !isDue(heap.front())) return;
        const std::size_t popsAtMost = now + kTimeTolerance >= LatestDueOf(list) ? 0 : heap.size() / kPopsBeforeOnePass;
        for (std::size_t popped = 0; !heap.empty() && isDue(heap.front()); ++popped) {
            if (popped == popsAtMost) {
                const auto rest = std::partition(heap.begin(), heap.end(), [&](const Timed& entry) { return !isDue(entry); });
                for (auto at = rest; at != heap.end(); ++at) {
                    // taking one reads both lines of its record that a timer uses
                    if (heap.end() - at > static_cast<std::ptrdiff_t>(kLookAhead)) {
                        Prefetch(at[kLookAhead].state);
                        Prefetch(&at[kLookAhead].state->ticket);
                    }
                    take(*at);
                }
                heap.erase(rest, heap.end());
                std::make_heap(heap.begin(), heap.end(), kLaterDue);
                break;
            }
            const Timed top = heap.front();
            std::pop_heap(heap.begin(), heap.end(), kLaterDue);
            heap.pop_back();
            take(top);
        }
        for (std::size_t i = firstDeferred; i < deferred_.size(); ++i) HeapPush(deferred_[i], list);
    };
    takeDue(seconds_, RoutineList::Seconds, Time::timeAsDouble());
    takeDue(realtime_, RoutineList::Realtime, Time::realtimeSinceStartupAsDouble());
    ResumeWaiting({RoutineList::NextFrame, RoutineList::Conditions}, frame);
    Compact(RoutineList::NextFrame);
    Compact(RoutineList::Conditions);
}

void RoutineScheduler::ResumeAtEndOfFrame() {
    resumingEnd_ = true;
    const long frame = Time::frameCount();
    due_.clear();
    ResumeWaiting({RoutineList::EndOfFrame}, frame + 1);
    Compact(RoutineList::EndOfFrame);
    resumingEnd_ = false;
}

void RoutineScheduler::Collect() {
    if (depth_ > 0) return;
    for (RoutineState* state : ended_) {
        if (state->handle) state->handle.destroy();
        state->handle = nullptr;
        freeSlots_.push_back(static_cast<std::size_t>(state->id & kSlotMask));
        state->id = 0;
    }
    ended_.clear();
    // lists no phase has walked lately (fixed steps at time scale 0) close their holes here
    for (RoutineList list : {RoutineList::NextFrame, RoutineList::Conditions, RoutineList::FixedStep,
                             RoutineList::EndOfFrame}) {
        if (HolesOf(list) > PlainList(list).size() / 2) Compact(list);
    }
}

void RoutineScheduler::Reset() {
    freeSlots_.clear();
    for (std::size_t slot = 0; slot < slotCount_; ++slot) {
        RoutineState* state = StateAt(slot);
        if (state->id != 0 && !state->ended && state->owner) {
            state->owner->firstRoutine_ = nullptr;
            state->owner->lastRoutine_ = nullptr;
        }
        if (state->handle) state->handle.destroy();
        *state = RoutineState{};
    }
    // taken from the back: the lowest slots first, so routines started next lie in order
    for (std::size_t slot = slotCount_; slot-- > 0;) freeSlots_.push_back(slot);
    ended_.clear();
    for (auto* list : {&nextFrame_, &conditions_, &fixedStep_, &endOfFrame_, &due_, &merged_}) list->clear();
    resuming_.clear();
    seconds_.clear();
    realtime_.clear();
    deferred_.clear();
    staleTimers_[0] = staleTimers_[1] = 0;
    for (std::size_t& holes : holes_) holes = 0;
    for (std::size_t& orderedEnd : orderedEnd_) orderedEnd = 0;
    runningCount_ = 0;
    fixedStepsDone_ = 0;
    resumingFixed_ = false;
    resumingEnd_ = false;
    depth_ = 0;
}

}  // namespace engine
