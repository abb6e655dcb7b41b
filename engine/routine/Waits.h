#pragma once
#include <functional>
#include "engine/routine/Coroutine.h"

#include "engine/core/Clock.h"
#include "engine/routine/Cancellation.h"
#include "engine/routine/Scheduler.h"

namespace Engine {

// One awaitable for every wait a routine or a task can make. A wait given a token that is
// cancelled resumes (in the next routine step) by raising OperationCanceled.
class Wait {
  public:
    Wait(WaitKind kind, int frames, double seconds, CancellationToken token = {})
        : kind_(kind), frames_(frames), seconds_(seconds), token_(std::move(token)) {}
    Wait(std::function<bool()> condition, CancellationToken token = {})
        : kind_(WaitKind::Condition), condition_(std::move(condition)), token_(std::move(token)) {}

    bool await_ready() {
        if (token_.IsCancellationRequested()) {
            result_ = Scheduler::Canceled;
            return true;
        }
        return false;
    }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) {
        Scheduler::Waiter w;
        w.handle = handle;
        if constexpr (requires { handle.promise().link; }) {
            w.link = &handle.promise().link;
        }
        w.kind = kind_;
        w.frame = Clock::FrameCount() + (frames_ < 1 ? 1 : frames_);
        w.until = kind_ == WaitKind::RealSeconds ? Clock::UnscaledTimeExact() + seconds_
                                                 : Clock::TimeExact() + seconds_;
        w.condition = condition_ ? &condition_ : nullptr;
        w.cancel = token_.State();
        w.result = &result_;
        Scheduler::Current().Add(std::move(w));
    }

    void await_resume() const {
        if (result_ == Scheduler::Canceled) {
            throw OperationCanceled();
        }
        if (result_ == Scheduler::Aborted) {
            throw SchedulerShutdown();
        }
    }

  private:
    WaitKind kind_;
    int frames_ = 1;
    double seconds_ = 0;
    std::function<bool()> condition_;
    CancellationToken token_;
    int result_ = Scheduler::Pending;
};

// Resumes in the routine step of the frame `frames` frames from now (1: the next frame).
inline Wait WaitFrames(int frames = 1) {
    return Wait(WaitKind::Frames, frames, 0);
}
inline Wait NextFrame(CancellationToken token = {}) {
    return Wait(WaitKind::Frames, 1, 0, std::move(token));
}
// Game time: keeps counting while the game's pause flag is up; stops under a time scale of 0.
inline Wait WaitSeconds(double seconds, CancellationToken token = {}) {
    return Wait(WaitKind::GameSeconds, 0, seconds, std::move(token));
}
// Real time: unaffected by the time scale.
inline Wait WaitRealSeconds(double seconds, CancellationToken token = {}) {
    return Wait(WaitKind::RealSeconds, 0, seconds, std::move(token));
}
// Checked once per routine step until it holds.
inline Wait WaitUntil(std::function<bool()> condition, CancellationToken token = {}) {
    return Wait(std::move(condition), std::move(token));
}

}  // namespace Engine
