#pragma once
// Routines: resumable per-frame sequences written as C++20 coroutines.
//
//   Routine Blink(Behaviour* self) {
//       while (true) {
//           co_await WaitForSeconds{0.5f};   // scaled game time
//           ...
//       }
//   }
//   Coroutine running = behaviour->StartCoroutine(Blink(behaviour));
//
// A function returning Routine is a routine; nothing of it runs until it is started on a
// behaviour (Behaviour::StartCoroutine), which runs its first step at once, in the calling
// frame. Inside a routine these can be awaited (when each resumes: engine/runtime/Runtime.h):
//   NextFrame{}                 the next frame, after Update
//   WaitForSeconds{s}           s seconds of scaled time (never while the time scale is 0)
//   WaitForSecondsRealtime{s}   s seconds of unscaled time
//   WaitForEndOfFrame{}         the end of this frame (after rendering)
//   WaitForFixedUpdate{}        after the next fixed step (never while the time scale is 0)
//   WaitUntil{f} / WaitWhile{f} until f() is true / false; tested at once, then every frame
//   another Routine             runs it as a part of this one, to its end
//   a Coroutine handle          until that started routine ends (or is stopped)
// An exception leaving a routine ends that routine only and is logged. A routine stopped by
// its own step (its object deactivated or destroyed there) ends at its next co_await, whatever
// it awaits: a condition already true or an ended handle does not carry it further, and a
// routine awaited there is never started.
// A routine's parameters live in its frame for its whole run: pass values, or references
// (and captures) only to what outlives the routine; a routine that is a lambda must not
// capture, as the lambda object dies before the routine does.
//
// Ownership: a Routine owns its coroutine frame until it is started; then the scheduler owns
// it until the routine ends or is stopped. A Coroutine handle owns nothing.

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        std::exception_ptr error;

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }

        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = nullptr; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    // Hands the frame over (to the scheduler); the Routine is empty afterwards.
    Handle Release();

    // Awaiting a routine inside another runs it as a part of the awaiting one.
    struct Awaiter;
    Awaiter operator co_await() &&;

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_ = nullptr;
};

struct Routine::Awaiter {
    Routine routine;
    bool await_ready() const noexcept { return !routine.valid(); }
    bool await_suspend(Handle awaiting);
    void await_resume() const noexcept {}
};

inline Routine::Awaiter Routine::operator co_await() && { return Awaiter{std::move(*this)}; }

// A handle to a started routine.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::uint64_t id) : id_(id) {}

    bool IsRunning() const;
    std::uint64_t id() const { return id_; }
    bool operator==(const Coroutine& other) const { return id_ == other.id_; }

    struct Awaiter {
        std::uint64_t id;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(Routine::Handle awaiting) const;
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() const { return Awaiter{id_}; }

private:
    std::uint64_t id_ = 0;
};

// waits
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting) const;
    void await_resume() const noexcept {}
};

struct WaitForSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting) const;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting) const;
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle awaiting) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle awaiting);
    void await_resume() const noexcept {}
};

}  // namespace engine
