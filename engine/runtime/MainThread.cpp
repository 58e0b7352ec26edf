/*
 * Hands tasks from any thread to the main thread through one locked queue. Post appends under the
 * mutex; Drain swaps the whole batch out under the same mutex and runs it unlocked.
 */
#include "engine/runtime/MainThread.h"

#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace engine {

namespace {

struct Queue {
    std::mutex mutex;
    std::vector<MainThread::Task> posted;
    std::vector<MainThread::Task> running;  // reused between drains
};

Queue& TheQueue() {
    static Queue queue;
    return queue;
}

}  // namespace

void MainThread::Post(Task task) {
    // An empty function would throw when called, so it is dropped here.
    if (!task) return;
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.posted.push_back(std::move(task));
}

int MainThread::Drain() {
    Queue& queue = TheQueue();
    {
        // The lock ends with this block: a task that posts would otherwise lock the mutex its own
        // thread already holds.
        std::lock_guard lock(queue.mutex);
        if (queue.posted.empty()) return 0;
        queue.running.swap(queue.posted);
    }
    int ran = 0;
    for (Task& task : queue.running) {
        try {
            task();
        } catch (const std::exception& e) {
            Log::Error(std::string("main-thread task failed: ") + e.what());
        } catch (...) {
            Log::Error("main-thread task failed");
        }
        ++ran;
    }
    // Destroys the tasks but keeps the vector's capacity for a later swap.
    queue.running.clear();
    return ran;
}

int MainThread::PendingCount() {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    return static_cast<int>(queue.posted.size());
}

void MainThread::ResetForTests() {
    Queue& queue = TheQueue();
    std::lock_guard lock(queue.mutex);
    queue.posted.clear();
}

}  // namespace engine
