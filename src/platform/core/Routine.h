#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/core/Coroutine.h"

namespace wb {

namespace detail {

// Coroutine frames of routines, recycled: a run starts routines all the time (a spawn, a blink, a death,
// an effect's timer), and a frame given back is handed out again for the next routine of its size class,
// so steady play does not touch the heap. Frames are never returned to the system; what is kept is the
// most that was ever alive at once. Main thread only, like every routine.
class RoutineFrames {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* frame, std::size_t size) noexcept;
    // Frames held for reuse, for tests.
    static int spareCount();
};

}  // namespace detail

// What a suspended routine waits for. Filled in by the awaitables below, read by the scheduler.
struct RoutineWait {
    enum class Kind { None, Seconds, NextFrame, Until, Routine };
    Kind kind = Kind::None;
    float seconds = 0.0f;
    std::function<bool()> predicate;
    // For Kind::Routine: the id of the routine waited for.
    uint64_t routine = 0;
};

// A timed sequence written as a coroutine: `co_await Wait(1.5f)`, `co_await NextFrame()`,
// `co_await WaitUntil(predicate)`. Started with Component::StartRoutine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        static void* operator new(std::size_t size) { return detail::RoutineFrames::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept {
            detail::RoutineFrames::Free(frame, size);
        }

        RoutineWait wait;
        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        // Suspended until StartRoutine runs it, so a routine never runs for an inactive owner.
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    Handle Release() { return std::exchange(handle, {}); }

private:
    explicit Routine(Handle h) : handle(h) {}
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

namespace detail {

struct WaitAwaiter {
    RoutineWait::Kind kind;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait.kind = kind;
        h.promise().wait.seconds = seconds;
    }
    void await_resume() const noexcept {}
};

struct UntilAwaiter {
    std::function<bool()> predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) {
        h.promise().wait.kind = RoutineWait::Kind::Until;
        h.promise().wait.predicate = std::move(predicate);
    }
    void await_resume() const noexcept {}
};

}  // namespace detail

class RoutineScheduler;

namespace detail {

struct RoutineAwaiter {
    const RoutineScheduler* scheduler;
    uint64_t routine;
    bool await_ready() const;
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait.kind = RoutineWait::Kind::Routine;
        h.promise().wait.routine = routine;
    }
    void await_resume() const noexcept {}
};

}  // namespace detail

// Waits `seconds` of scaled game time: a wait of t begun at game time T resumes in the first frame whose
// game time is at least T + t. A wait of 0 resumes in the next frame.
inline detail::WaitAwaiter Wait(float seconds) { return {RoutineWait::Kind::Seconds, seconds}; }
// Resumes in the routine phase of the next frame, paused or not.
inline detail::WaitAwaiter NextFrame() { return {RoutineWait::Kind::NextFrame, 0.0f}; }
// Goes on at once if the predicate already holds, else in the first frame in which it does.
inline detail::UntilAwaiter WaitUntil(std::function<bool()> predicate) { return {std::move(predicate)}; }

// Identifies a started routine, for StopRoutine. Stays safe to use after the routine has ended.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace wb
