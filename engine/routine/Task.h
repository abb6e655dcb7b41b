#pragma once
#include <coroutine>
#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "engine/routine/Cancellation.h"
#include "engine/routine/Waits.h"

namespace Engine {

namespace Detail {
// Logs the failure of a task nobody awaits; cancellations end quietly.
void ReportDetachedTaskFailure(const std::exception_ptr& error);

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;
    std::exception_ptr error;
    bool detached = false;

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            TaskPromiseBase& p = h.promise();
            if (p.continuation) {
                return p.continuation;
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
}  // namespace Detail

// An asynchronous operation: it runs at once until its first wait, continues in the routine
// step of later frames, and hands its result (or its exception) to whoever awaits it. Awaiting
// a task that is already complete does not suspend. Dropping a running task lets it run on
// to its end; its failure is then logged (cancellation is not a failure).
template <class T = void>
class Task {
  public:
    struct promise_type : Detail::TaskPromiseBase {
        std::optional<T> value;
        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        template <class U>
        void return_value(U&& v) {
            value.emplace(std::forward<U>(v));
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
        if (handle_.promise().error) {
            std::rethrow_exception(handle_.promise().error);
        }
        return *handle_.promise().value;
    }

    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept {
        handle_.promise().continuation = awaiting;
    }
    T await_resume() { return Result(); }

  private:
    void Drop() {
        if (!handle_) {
            return;
        }
        if (handle_.done()) {
            handle_.destroy();
        } else {
            handle_.promise().detached = true;
        }
        handle_ = {};
    }
    Handle handle_;
};

template <>
class Task<void> {
  public:
    struct promise_type : Detail::TaskPromiseBase {
        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        void return_void() {}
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
    void Result() const {
        if (handle_ && handle_.promise().error) {
            std::rethrow_exception(handle_.promise().error);
        }
    }

    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(std::coroutine_handle<> awaiting) noexcept {
        handle_.promise().continuation = awaiting;
    }
    void await_resume() { Result(); }

  private:
    void Drop() {
        if (!handle_) {
            return;
        }
        if (handle_.done()) {
            handle_.destroy();
        } else {
            handle_.promise().detached = true;
        }
        handle_ = {};
    }
    Handle handle_;
};

// A real-time delay that the token can cancel: the awaiting chain then gets OperationCanceled.
inline Wait Delay(double realSeconds, CancellationToken token = {}) {
    return WaitRealSeconds(realSeconds, std::move(token));
}

}  // namespace Engine
