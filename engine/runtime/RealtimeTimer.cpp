/*
 * Holds one-shot tasks with absolute due times on the unscaled clock and runs them from a
 * frame-start hook. The first After call registers that hook; from then on each frame start moves
 * the due timers out of the waiting list and calls them.
 */
#include "engine/runtime/RealtimeTimer.h"

#include <algorithm>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"

namespace engine {

namespace {

struct Timer {
    int id;
    double due;
    std::function<void()> task;
};

struct TimerState {
    std::vector<Timer> timers;
    std::vector<Timer> due;  // kept for its room
    int nextId = 1;
    bool hooked = false;
};

TimerState& State() {
    static TimerState state;
    return state;
}

void RunDue() {
    TimerState& state = State();
    if (state.timers.empty()) return;
    const double now = Time::realtimeSinceStartupAsDouble();
    // Being stable, the partition keeps due timers in the order they were added, not in order of
    // due time.
    auto firstLater = std::stable_partition(state.timers.begin(), state.timers.end(),
                                            [now](const Timer& timer) { return timer.due <= now; });
    // Due timers leave the waiting list before any task runs, so a task can call After without
    // disturbing this loop; its new timer waits for a later frame start.
    state.due.assign(std::make_move_iterator(state.timers.begin()), std::make_move_iterator(firstLater));
    state.timers.erase(state.timers.begin(), firstLater);
    for (Timer& timer : state.due) timer.task();
    state.due.clear();
}

void Hook() {
    TimerState& state = State();
    if (state.hooked) return;
    state.hooked = true;
    Runtime::AddHook(FramePhase::FrameStart, RunDue);
    Runtime::AddResetHook([] { State().timers.clear(); });
}

}  // namespace

int RealtimeTimer::After(float seconds, std::function<void()> task) {
    Hook();
    TimerState& state = State();
    const int id = state.nextId++;
    // A negative span counts as 0.
    state.timers.push_back({id, Time::realtimeSinceStartupAsDouble() + std::max(0.0f, seconds), std::move(task)});
    return id;
}

// An id that is no longer waiting removes nothing.
void RealtimeTimer::Cancel(int id) {
    auto& timers = State().timers;
    timers.erase(std::remove_if(timers.begin(), timers.end(), [id](const Timer& timer) { return timer.id == id; }), timers.end());
}

int RealtimeTimer::PendingCount() { return static_cast<int>(State().timers.size()); }

}  // namespace engine
