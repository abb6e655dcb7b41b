#include "engine/runtime/MainLoop.h"

#include "engine/backend/Backend.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameTap.h"
#include "engine/core/LiveInstances.h"
#include "engine/core/World.h"
#include "engine/io/SceneLoader.h"

namespace Engine {

MainLoop::MainLoop(World& world, Backend& backend) : world_(world), backend_(backend) {
    LiveInstances<MainLoop>::Add(this);
}

MainLoop::~MainLoop() {
    LiveInstances<MainLoop>::Remove(this);
}

MainLoop& MainLoop::Current() {
    return LiveInstances<MainLoop>::Current();
}

MainLoop* MainLoop::CurrentOrNull() {
    return LiveInstances<MainLoop>::Newest();
}

// The frame. Several game rules depend on this order (a routine resumes after the frame hooks
// of the frame whose clock reached its wait; first-active hooks run before the frame hooks of
// the same frame; destroys land after every hook has run).
bool MainLoop::RunFrame() {
    // 1. Input: pointer events are queued for step 4.
    if (!backend_.PollInput()) {
        return false;
    }
    // 2. Clocks. A tap may set the step: a replay runs with the recorded one.
    double delta = backend_.FrameDelta();
    if (tap_) {
        delta = tap_->TimeStep(Clock::FrameCount() + 1, delta);
    }
    Clock::BeginFrame(delta);
    // 3. Physics steps while the accumulated game time allows: component hooks, the physics-step
    //    phase of the runners (tweens), then trigger detection with its enter/leave hooks.
    for (int steps = Clock::TakePhysicsSteps(); steps > 0; --steps) {
        Clock::SetInPhysicsStep(true);
        world_.RunPhysicsStepHooks();
        RunPhase(FramePhase::PhysicsStepAfterHooks);
        RunPhase(FramePhase::PhysicsStepContacts);
        Clock::SetInPhysicsStep(false);
    }
    // 4. Pointer events to the user interface (clicks call their handlers). A tap first sees
    //    what is queued: a recorder writes it down, a replayer puts the recorded input instead.
    if (tap_) {
        tap_->InputArrived(Clock::FrameCount());
    }
    RunPhase(FramePhase::Pointer);
    // 5. First-active hooks of components that became active since the last frame.
    world_.RunFirstActiveHooks();
    // 6. Frame hooks, then the per-frame phase of the runners.
    world_.RunFrameHooks();
    RunPhase(FramePhase::FrameAfterHooks);
    // 7. Routines and task continuations whose waits are over.
    world_.GetScheduler().ResumeDue();
    // 8. After-frame hooks, then the after-frame phase of the runners.
    world_.RunAfterFrameHooks();
    RunPhase(FramePhase::AfterFrameAfterHooks);
    // 9. Deferred destroys, then a pending scene load: one step of its preparation, or its
    //    switch once it is prepared and allowed to activate.
    world_.FlushDestroys();
    SceneLoader::ProcessPending(world_);
    // The frame's state is complete: a tap takes its hash here.
    const bool goOn = !tap_ || tap_->FrameDone(Clock::FrameCount());
    // 10. Draw and present.
    backend_.Present(world_);
    return goOn;
}

void MainLoop::RunFor(double seconds) {
    double elapsed = 0;
    while (elapsed + 1e-9 < seconds) {
        if (!RunFrame()) {
            return;
        }
        elapsed += Clock::UnscaledDeltaTime();
    }
}

}  // namespace Engine
