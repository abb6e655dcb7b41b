#pragma once
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Cancellation.h"

namespace Engine {

class SceneObject;
class Component;
using RoutineId = uint64_t;

enum class WaitKind { Frames, GameSeconds, RealSeconds, Condition };

// What a running routine needs the scheduler to know; lives in the routine's root frame.
struct RoutineState {
    RoutineId id = 0;
    std::coroutine_handle<> root;
    SceneObject* owner = nullptr;
    LifeToken ownerLife;
    const Component* starter = nullptr;
    bool stopped = false;
};

// Holds every suspended routine and task wait and resumes them in step 7 of the frame.
class Scheduler {
  public:
    // The outcome a resumed wait reads.
    enum Result : int { Pending = 0, Done = 1, Canceled = 2, Aborted = 3 };

    struct Waiter {
        std::coroutine_handle<> handle;
        RoutineState* routine = nullptr;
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

    static Scheduler& Current();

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
    Scheduler* previous_ = nullptr;
};

}  // namespace Engine
