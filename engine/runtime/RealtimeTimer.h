#pragma once
// RealtimeTimer: a task run on the main thread once a span of unscaled time has passed,
// checked at the start of each frame. For engine parts without an object of their own
// (service stand-ins); game code waits with routines instead. Timers end with the runtime's
// test reset. Main thread only.

#include <functional>

namespace engine {

class RealtimeTimer {
public:
    // Runs `task` at the first frame start at least `seconds` of unscaled time from now
    // (the next frame start for 0). Returns an id for Cancel.
    static int After(float seconds, std::function<void()> task);
    static void Cancel(int id);
    static int PendingCount();
};

}  // namespace engine
