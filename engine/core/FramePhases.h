#pragma once
#include <functional>
#include <vector>

namespace Engine {

// Points in the frame where engine services and game-wide runners plug in (the tween runner's
// three phases, trigger detection, the UI's pointer dispatch). The main loop
// (engine/runtime/MainLoop.cpp) runs them in its order; the layers below it only plug in here.
enum class FramePhase {
    PhysicsStepAfterHooks,  // step 3, after every component's physics-step hook
    PhysicsStepContacts,    // step 3, trigger detection and its enter/leave hooks
    Pointer,                // step 4
    FrameAfterHooks,        // step 6, after every component's frame hook
    AfterFrameAfterHooks,   // step 8, after every component's after-frame hook
    Count
};

// The handlers of each phase, in the order they were added.
class FramePhases {
  public:
    void AddPhaseHandler(FramePhase phase, std::function<void()> handler) {
        handlers_[static_cast<int>(phase)].push_back(std::move(handler));
    }

  protected:
    FramePhases() = default;
    ~FramePhases() = default;
    void RunPhase(FramePhase phase) {
        for (auto& h : handlers_[static_cast<int>(phase)]) {
            h();
        }
    }

  private:
    std::vector<std::function<void()>> handlers_[static_cast<int>(FramePhase::Count)];
};

}  // namespace Engine
