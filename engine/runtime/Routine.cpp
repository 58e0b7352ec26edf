#include "engine/runtime/Routine.h"

#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/Time.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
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
    handle_ = nullptr;
    return handle;
}

bool Routine::Awaiter::await_suspend(Handle awaiting) {
    return RoutineScheduler::Get().StartChild(awaiting.promise().state, std::move(routine));
}

bool Coroutine::IsRunning() const { return id_ != 0 && RoutineScheduler::Get().IsRunning(id_); }

bool Coroutine::Awaiter::await_ready() const noexcept { return !RoutineScheduler::Get().IsRunning(id); }

void Coroutine::Awaiter::await_suspend(Routine::Handle awaiting) const {
    RoutineScheduler::Get().WaitOn(awaiting.promise().state, id);
}

void NextFrame::await_suspend(Routine::Handle awaiting) const {
    RoutineScheduler::Get().Wait(awaiting.promise().state, RoutineWait::NextFrame);
}

void WaitForSeconds::await_suspend(Routine::Handle awaiting) const {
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

void WaitUntil::await_suspend(Routine::Handle awaiting) {
    RoutineScheduler::Get().WaitFor(awaiting.promise().state, RoutineWait::Until, std::move(condition));
}

void WaitWhile::await_suspend(Routine::Handle awaiting) {
    RoutineScheduler::Get().WaitFor(awaiting.promise().state, RoutineWait::While, std::move(condition));
}

}  // namespace engine
