#pragma once
#include <exception>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include "engine/routine/Coroutine.h"

#include "engine/routine/Cancellation.h"
#include "engine/routine/Waits.h"

namespace Engine {

namespace Detail {
// Logs the failure of a task nobody awaits; cancellations end quietly.
void ReportDetachedTaskFailure(const std::exception_ptr& error);

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    // Set once awaited: the awaiter's link, through which a task awaited from a routine
    // belongs to that routine's chain.
    ChainLink link;
    bool detached = false;

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            TaskPromiseBase& p = h.promise();
            if (p.continuation) {
                return HandBack(p.link, p.continuation);
            }
            if (p.detached) {
                ReportDetachedTaskFailure(p.error);
                h.destroy();
            }
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
};

template <class P>
void Await(TaskPromiseBase& task, std::coroutine_handle<P> awaiting) noexcept {
    task.continuation = awaiting;
    if constexpr (requires { awaiting.promise().link; }) {
        task.link.awaiter = &awaiting.promise().link;
    }
}

// The end of a Task object. A finished task goes at once. A running one that is awaited goes
// with its awaiter (whose frame is being destroyed, or the task would not be dropped while it
// waits on it); one nobody awaits runs on by itself.
inline void Drop(std::coroutine_handle<> handle, TaskPromiseBase& task) {
    if (handle.done() || task.link.awaiter) {
        handle.destroy();
    } else {
        task.detached = true;
    }
}

// Where a task's promise keeps what the coroutine returns: a value, or nothing for Task<void>.
template <class T>
struct TaskResult : TaskPromiseBase {
    std::optional<T> value;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};
template <>
struct TaskResult<void> : TaskPromiseBase {
    void return_void() {}
};
}  // namespace Detail

// An asynchronous operation: it runs at once until its first wait, continues in the routine
// step of later frames, and hands its result (or its exception) to whoever awaits it. Awaiting
// a task that is already complete does not suspend. Dropping a running task lets it run on
// to its end; its failure is then logged (cancellation is not a failure).
//
// Awaited from a routine (at any depth, through other tasks), a task is part of that routine:
// it stops with it when the routine's owner is switched off or destroyed, wherever it waits,
// and it is destroyed with its awaiter.
template <class T = void>
class Task {
  public:
    struct promise_type : Detail::TaskResult<T> {
        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Drop();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Task() { Drop(); }

    bool Valid() const { return static_cast<bool>(handle_); }
    bool IsCompleted() const { return !handle_ || handle_.done(); }
    bool IsFaulted() const { return handle_ && handle_.done() && handle_.promise().error; }
    bool IsCanceled() const {
        if (!IsFaulted()) {
            return false;
        }
        try {
            std::rethrow_exception(handle_.promise().error);
        } catch (const OperationCanceled&) {
            return true;
        } catch (...) {
            return false;
        }
    }
    // The result of a completed task; rethrows its exception.
    T Result() const {
        if (handle_ && handle_.promise().error) {
            std::rethrow_exception(handle_.promise().error);
        }
        if constexpr (!std::is_void_v<T>) {
            return *handle_.promise().value;
        }
    }

    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    template <class P>
    void await_suspend(std::coroutine_handle<P> awaiting) noexcept {
        Detail::Await(handle_.promise(), awaiting);
    }
    T await_resume() { return Result(); }

  private:
    void Drop() {
        if (!handle_) {
            return;
        }
        Detail::Drop(handle_, handle_.promise());
        handle_ = {};
    }
    Handle handle_;
};

// A real-time delay that the token can cancel: the awaiting chain then gets OperationCanceled.
inline Wait Delay(double realSeconds, CancellationToken token = {}) {
    return WaitRealSeconds(realSeconds, std::move(token));
}

}  // namespace Engine
