/*
 * Connects coroutine frames and awaitable waits to the routine scheduler. Frames come from the
 * routine arena, and a Routine destroys its frame unless Release has handed it over. Each
 * await_suspend passes the awaiting routine's state to the scheduler with the kind of wait; where
 * it returns a bool, true leaves the routine suspended and false lets it go on at once.
 */
#include "engine/runtime/Routine.h"

#include "engine/runtime/RoutineFrameArena.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/Time.h"

namespace engine {

void* Routine::promise_type::operator new(std::size_t size) { return RoutineFrameArena::Allocate(size); }

// The arena needs the size back to free the block, so this is the sized form of delete.
void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    RoutineFrameArena::Free(frame, size);
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The frame held so far is destroyed first, as nothing else would free it.
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

Routine::Handle Routine::Release() {
    Handle handle = handle_;
    // Clearing the handle keeps the destructor from destroying a frame that now has another owner.
    handle_ = nullptr;
    return handle;
}

bool Routine::Awaiter::await_suspend(Handle awaiting) {
    // False comes back when the child ended within its first step, so the parent goes on without a
    // pause.
    return RoutineScheduler::Get().StartChild(awaiting.promise().state, std::move(routine));
}

// Id 0 is the default handle, which stands for no routine.
bool Coroutine::IsRunning() const { return id_ != 0 && RoutineScheduler::Get().IsRunning(id_); }

bool Coroutine::Awaiter::await_suspend(Routine::Handle awaiting) const {
    RoutineState* state = awaiting.promise().state;
    RoutineScheduler& scheduler = RoutineScheduler::Get();
    // A stopped routine must stay suspended, so this test comes before the one that could let it
    // go on.
    if (state->ended) return true;
    if (!scheduler.IsRunning(id)) return false;
    scheduler.WaitOn(state, id);
    return true;
}

void NextFrame::await_suspend(Routine::Handle awaiting) const {
    RoutineScheduler::Get().Wait(awaiting.promise().state, RoutineWait::NextFrame);
}

void WaitForSeconds::await_suspend(Routine::Handle awaiting) const {
    // The due time is fixed here, at the await: 0.5 seconds awaited at time 10 is due at 10.5.
    RoutineScheduler::Get().Wait(awaiting.promise().state, RoutineWait::Seconds, Time::timeAsDouble() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle awaiting) const {
    RoutineScheduler::Get().Wait(awaiting.promise().state, RoutineWait::Realtime,
                                 Time::realtimeSinceStartupAsDouble() + seconds);
}

void WaitForEndOfFrame::await_suspend(Routine::Handle awaiting) const {
    RoutineScheduler::Get().Wait(awaiting.promise().state, RoutineWait::EndOfFrame);
}

void WaitForFixedUpdate::await_suspend(Routine::Handle awaiting) const {
    RoutineScheduler::Get().Wait(awaiting.promise().state, RoutineWait::FixedUpdate);
}

bool WaitUntil::await_suspend(Routine::Handle awaiting) {
    RoutineState* state = awaiting.promise().state;
    if (state->ended) return true;
    const bool value = condition();
    if (state->ended) return true;  // the condition stopped its own routine
    if (value) return false;
    // The condition moves from the coroutine frame to the scheduler, which tests it from now on.
    RoutineScheduler::Get().WaitFor(state, RoutineWait::Until, std::move(condition));
    return true;
}

bool WaitWhile::await_suspend(Routine::Handle awaiting) {
    RoutineState* state = awaiting.promise().state;
    if (state->ended) return true;
    const bool value = condition();
    if (state->ended) return true;  // the condition stopped its own routine
    if (!value) return false;
    RoutineScheduler::Get().WaitFor(state, RoutineWait::While, std::move(condition));
    return true;
}

}  // namespace engine
