#pragma once
// MainThread: work posted from any thread and run on the main thread at the start of the
// next frame, in the order posted. The only thread-safe entry of the engine besides Log.

#include <functional>

namespace engine {

class MainThread {
public:
    using Task = std::function<void()>;

    // Any thread.
    static void Post(Task task);

    // Main thread: runs every task posted before the call (tasks they post wait for the next
    // drain). A task that throws is logged; the rest still run. Returns how many ran.
    static int Drain();
    static int PendingCount();
    static void ResetForTests();
};

}  // namespace engine
