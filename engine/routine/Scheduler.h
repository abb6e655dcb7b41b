#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>
#include "engine/routine/Coroutine.h"

#include "engine/core/Ref.h"
#include "engine/routine/Cancellation.h"

namespace Engine {

class SceneObject;
class Component;
class Scheduler;
using RoutineId = uint64_t;

enum class WaitKind { Frames, GameSeconds, RealSeconds, Condition };

// What a running routine needs the scheduler to know; lives in the routine's root frame.
struct RoutineState {
    RoutineId id = 0;
    std::coroutine_handle<> root;
    SceneObject* owner = nullptr;
    LifeToken ownerLife;
    // The owner's life the routine started in (a pooled owner's later lives do not run it).
    uint32_t ownerLifeNumber = LifeFlag::kWholeLife;
    const Component* starter = nullptr;
    // The scheduler it is registered with.
    Scheduler* scheduler = nullptr;
    bool stopped = false;
};

// Ties every coroutine of a routine's chain to the routine: a routine's frames name its state,
// a task names the frame that awaits it once it is awaited. So a task awaited from a routine,
// at any depth, carries the routine's owner and stop state: when the owner is switched off or
// destroyed, or the routine is stopped, the whole chain ends wherever it waits, and a task
// finishing then does not hand control back to its awaiter.
struct ChainLink {
    RoutineState* routine = nullptr;
    const ChainLink* awaiter = nullptr;

    // The routine this coroutine runs for; none for a task nobody awaits from a routine.
    RoutineState* FindRoutine() const {
        for (const ChainLink* l = this; l; l = l->awaiter) {
            if (l->routine) {
                return l->routine;
            }
        }
        return nullptr;
    }
};

// Holds every suspended routine and task wait and resumes them in step 7 of the frame.
class Scheduler {
  public:
    // The outcome a resumed wait reads.
    enum Result : int { Pending = 0, Done = 1, Canceled = 2, Aborted = 3 };

    struct Waiter {
        std::coroutine_handle<> handle;
        const ChainLink* link = nullptr;
        WaitKind kind = WaitKind::Frames;
        int64_t frame = 0;
        double until = 0;
        const std::function<bool()>* condition = nullptr;
        std::shared_ptr<CancelState> cancel;
        int* result = nullptr;
    };

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The newest scheduler alive (each World has one).
    static Scheduler& Current();
    static Scheduler* CurrentOrNull();

    // Whether a routine may not run any more: stopped, or its owner switched off, destroyed or
    // past the life it started in.
    static bool IsOver(const RoutineState& state);
    // Ends a routine that is over from inside its own chain (a coroutine of it is finishing):
    // the whole chain is destroyed at once. Nothing of the chain may be touched afterwards.
    void EndChain(RoutineState& state);

    void Add(Waiter waiter);
    // Step 7: resumes the waits that are over, in the order they began to wait. Waits that begin
    // during this call are looked at in the next frame.
    void ResumeDue();
    // Ends every wait: routines are dropped, tasks resume with SchedulerShutdown.
    void Shutdown();

    RoutineId Register(RoutineState& state);
    void Unregister(RoutineState& state);
    void Stop(RoutineId id);
    void StopOwnedBy(const SceneObject& owner);
    void StopStartedBy(const Component& starter);
    size_t WaitingCount() const { return waiting_.size(); }
    size_t RoutineCount() const { return routines_.size(); }

  private:
    bool IsDue(const Waiter& w) const;
    static void DestroyRoutine(RoutineState* state);

    std::vector<Waiter> waiting_;
    std::vector<Waiter> resuming_;
    std::vector<RoutineState*> routines_;
    RoutineId nextId_ = 0;
};

namespace Detail {
// Where a finishing coroutine of a chain goes next: its awaiter, or nowhere when the chain's
// routine is over (the chain is then destroyed, the finishing frame with it).
std::coroutine_handle<> HandBack(const ChainLink& link, std::coroutine_handle<> awaiter) noexcept;
}  // namespace Detail

}  // namespace Engine
