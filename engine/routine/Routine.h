#pragma once
#include <exception>
#include <utility>
#include "engine/routine/Coroutine.h"

#include "engine/routine/Scheduler.h"
#include "engine/routine/Waits.h"

namespace Engine {

// A routine: a coroutine started on a scene object (Component::StartRoutine) that waits on
// frames or clocks (engine/routine/Waits.h) and ends with its object. A routine can await
// another routine, which then runs as part of it.
class Routine {
  public:
    struct promise_type {
        RoutineState ownState;
        // A root routine's link names its own state; an awaited one links to its awaiter.
        ChainLink link{&ownState, nullptr};
        std::coroutine_handle<> parent;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a routine from a routine runs it inline as part of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class ParentPromise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<ParentPromise> parent) {
        promise_type& child = handle_.promise();
        child.link.routine = nullptr;
        if constexpr (requires { parent.promise().link; }) {
            child.link.awaiter = &parent.promise().link;
        }
        child.parent = parent;
        return handle_;
    }
    void await_resume() const noexcept {}

  private:
    void Reset() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }
    Handle handle_;
};

}  // namespace Engine
