#pragma once
#include <functional>
#include <vector>

namespace Engine {

class Backend;
class FrameTap;
class World;

// Points in the frame where engine services and game-wide runners plug in (the tween runner's
// three phases, trigger detection, the UI's pointer dispatch). See MainLoop.cpp for the order.
enum class FramePhase {
    PhysicsStepAfterHooks,  // step 3, after every component's physics-step hook
    PhysicsStepContacts,    // step 3, trigger detection and its enter/leave hooks
    Pointer,                // step 4
    FrameAfterHooks,        // step 6, after every component's frame hook
    AfterFrameAfterHooks,   // step 8, after every component's after-frame hook
    Count
};

class MainLoop {
  public:
    MainLoop(World& world, Backend& backend);
    ~MainLoop();
    MainLoop(const MainLoop&) = delete;
    MainLoop& operator=(const MainLoop&) = delete;

    // Runs one whole frame; returns false once the backend asks to quit or the tap ends the run.
    bool RunFrame();
    // Runs frames until `seconds` of real frame time have passed or quit is asked.
    void RunFor(double seconds);

    void AddPhaseHandler(FramePhase phase, std::function<void()> handler);
    // A recorder or a replayer of the run (none: the backend's frames as they come). Not owned;
    // it must outlive the loop or be taken off first.
    void SetTap(FrameTap* tap) { tap_ = tap; }
    // The newest loop alive; never one that is gone.
    static MainLoop& Current();
    static MainLoop* CurrentOrNull();

  private:
    World& world_;
    Backend& backend_;
    FrameTap* tap_ = nullptr;
    std::vector<std::function<void()>> handlers_[static_cast<int>(FramePhase::Count)];
    void RunPhase(FramePhase phase);
};

}  // namespace Engine
