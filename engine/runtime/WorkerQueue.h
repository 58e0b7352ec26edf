#pragma once
// WorkerQueue: one background thread that runs posted tasks in order, for blocking work
// (web requests) that must not hold up the frame. A task hands its result to the game
// with MainThread::Post. Destroying the queue drops the tasks that have not started and
// waits for the running one, so a task never outlives the object that posted it.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class WorkerQueue {
public:
    using Task = std::function<void()>;

    WorkerQueue();
    ~WorkerQueue();
    WorkerQueue(const WorkerQueue&) = delete;
    WorkerQueue& operator=(const WorkerQueue&) = delete;

    void Post(Task task);

private:
    void Run();

    std::mutex lock_;
    std::condition_variable wake_;
    std::deque<Task> tasks_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
