/*
 * Producers append tasks under lock_, and the single worker thread takes them from the front and
 * runs them.
 */
#include "engine/runtime/WorkerQueue.h"

#include "engine/base/Log.h"

namespace engine {

// thread_ is declared last, so the lock, condition and deque exist before Run uses them.
WorkerQueue::WorkerQueue() : thread_([this] { Run(); }) {}

WorkerQueue::~WorkerQueue() {
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
        tasks_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void WorkerQueue::Post(Task task) {
    {
        std::lock_guard guard(lock_);
        if (stopping_) return;
        tasks_.push_back(std::move(task));
    }
    wake_.notify_one();
}

void WorkerQueue::Run() {
    while (true) {
        Task task;
        {
            std::unique_lock guard(lock_);
            wake_.wait(guard, [this] { return stopping_ || !tasks_.empty(); });
            if (stopping_) return;
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        // Runs with the lock released, so Post does not wait for a slow task.
        try {
            task();
        } catch (const std::exception& error) {
            Log::Error(std::string("worker task failed: ") + error.what());
        }
    }
}

}  // namespace engine
