#include "engine/routine/Scheduler.h"

#include <algorithm>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/LiveInstances.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"

namespace Engine {

Scheduler::Scheduler() {
    waiting_.reserve(256);
    resuming_.reserve(256);
    routines_.reserve(128);
    LiveInstances<Scheduler>::Add(this);
}

Scheduler::~Scheduler() {
    Shutdown();
    LiveInstances<Scheduler>::Remove(this);
}

Scheduler& Scheduler::Current() {
    return LiveInstances<Scheduler>::Current();
}

Scheduler* Scheduler::CurrentOrNull() {
    return LiveInstances<Scheduler>::Newest();
}

bool Scheduler::IsOver(const RoutineState& state) {
    return state.stopped || !state.ownerLife || !state.ownerLife->Holds(state.ownerLifeNumber) ||
           !state.owner->ActiveInHierarchy();
}

void Scheduler::EndChain(RoutineState& state) {
    Unregister(state);
    DestroyRoutine(&state);
}

void Scheduler::Add(Waiter waiter) {
    waiting_.push_back(std::move(waiter));
}

bool Scheduler::IsDue(const Waiter& w) const {
    switch (w.kind) {
        case WaitKind::Frames:
            return Clock::FrameCount() >= w.frame;
        case WaitKind::GameSeconds:
            return Clock::TimeExact() >= w.until - 1e-9;
        case WaitKind::RealSeconds:
            return Clock::UnscaledTimeExact() >= w.until - 1e-9;
        case WaitKind::Condition:
            return !w.condition || (*w.condition)();
    }
    return true;
}

void Scheduler::DestroyRoutine(RoutineState* state) {
    // Destroying the root frame also destroys any routine it was awaiting.
    std::coroutine_handle<> root = state->root;
    state->root = {};
    if (root) {
        root.destroy();
    }
}

void Scheduler::ResumeDue() {
    resuming_.swap(waiting_);
    size_t kept = 0;
    for (size_t i = 0; i < resuming_.size(); ++i) {
        Waiter& w = resuming_[i];
        if (RoutineState* st = w.link ? w.link->FindRoutine() : nullptr; st && IsOver(*st)) {
            // The whole chain goes, this wait's frame with it: `w` is not touched again.
            EndChain(*st);
            continue;
        }
        bool due = IsDue(w);
        if (w.cancel && w.cancel->cancelled) {
            *w.result = Canceled;
            due = true;
        } else if (due) {
            *w.result = Done;
        }
        if (!due) {
            if (kept != i) {
                resuming_[kept] = std::move(w);
            }
            ++kept;
            continue;
        }
        // Waits made while resuming go to waiting_ and are looked at next frame.
        w.handle.resume();
    }
    // Waits that are not over keep their place ahead of those made during this step.
    resuming_.resize(kept);
    waiting_.insert(waiting_.begin(), std::make_move_iterator(resuming_.begin()),
                    std::make_move_iterator(resuming_.end()));
    resuming_.clear();
}

void Scheduler::Shutdown() {
    // Tasks unwind with SchedulerShutdown; routines are dropped. Unwinding may start new waits,
    // so repeat a few times.
    for (int round = 0; round < 16 && (!waiting_.empty() || !routines_.empty()); ++round) {
        std::vector<Waiter> pending;
        pending.swap(waiting_);
        for (Waiter& w : pending) {
            if (RoutineState* st = w.link ? w.link->FindRoutine() : nullptr) {
                if (st->root) {
                    EndChain(*st);
                }
                continue;
            }
            *w.result = Aborted;
            w.handle.resume();
        }
        // Routines that were never waiting (stopped inside their first run) have nothing left.
        std::vector<RoutineState*> left;
        left.swap(routines_);
        for (RoutineState* st : left) {
            DestroyRoutine(st);
        }
    }
}

RoutineId Scheduler::Register(RoutineState& state) {
    state.id = ++nextId_;
    state.scheduler = this;
    routines_.push_back(&state);
    return state.id;
}

void Scheduler::Unregister(RoutineState& state) {
    auto it = std::find(routines_.begin(), routines_.end(), &state);
    if (it != routines_.end()) {
        routines_.erase(it);
    }
}

void Scheduler::Stop(RoutineId id) {
    for (RoutineState* st : routines_) {
        if (st->id == id) {
            st->stopped = true;
        }
    }
}

void Scheduler::StopOwnedBy(const SceneObject& owner) {
    for (RoutineState* st : routines_) {
        if (st->owner == &owner) {
            st->stopped = true;
        }
    }
}

void Scheduler::StopStartedBy(const Component& starter) {
    for (RoutineState* st : routines_) {
        if (st->starter == &starter) {
            st->stopped = true;
        }
    }
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        return Detail::HandBack(p.link, p.parent);
    }
    // A root routine owns its frame once started: it goes when it ends.
    if (p.ownState.scheduler) {
        p.ownState.scheduler->Unregister(p.ownState);
    }
    p.ownState.root = {};
    h.destroy();
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        Log::Error("Routine failed with an unknown error");
    }
}

std::coroutine_handle<> Detail::HandBack(const ChainLink& link,
                                         std::coroutine_handle<> awaiter) noexcept {
    RoutineState* st = link.FindRoutine();
    if (st && Scheduler::IsOver(*st)) {
        // The owner went (or the routine was stopped) while this part ran: nothing of the
        // chain runs again.
        if (st->scheduler) {
            st->scheduler->EndChain(*st);
        }
        return std::noop_coroutine();
    }
    return awaiter;
}

void Detail::ReportDetachedTaskFailure(const std::exception_ptr& error) {
    if (!error) {
        return;
    }
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceled&) {
    } catch (const std::exception& e) {
        Log::Error(std::string("Task failed: ") + e.what());
    } catch (...) {
        Log::Error("Task failed with an unknown error");
    }
}

}  // namespace Engine
