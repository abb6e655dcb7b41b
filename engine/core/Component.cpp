/*
 * Carries out the parts of a component that need its object and world: switching it on or off, and
 * starting or stopping routines through the world's scheduler.
 */
#include "engine/core/Component.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/routine/Routine.h"

namespace Engine {

Transform& Component::GetTransform() const {
    return owner_->GetTransform();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Stored before the refresh, which is handed this component and can then read the new flag.
    enabled_ = enabled;
    owner_->GetWorld().RefreshComponent(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && owner_ && owner_->ActiveInHierarchy() && !destroyPending_;
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!routine.Valid()) {
        return 0;
    }
    if (!owner_->ActiveInHierarchy()) {
        Log::Warning("Routine cannot start on the inactive object \"" + owner_->Name() + "\"");
        return 0;
    }
    Scheduler& scheduler = owner_->GetWorld().GetScheduler();
    Routine::Handle handle = routine.Release();
    RoutineState& state = handle.promise().ownState;
    // The state lives inside the coroutine's own promise, so it must be filled in before
    // registering and resuming.
    state.root = handle;
    state.owner = owner_;
    state.ownerLife = owner_->Life();
    state.ownerLifeNumber = owner_->CurrentLife();
    state.starter = this;
    // The id is kept in a local because the resume may free the state.
    const RoutineId id = scheduler.Register(state);
    handle.resume();  // runs to its first wait (or to its end, which frees it)
    return id;
}

void Component::StopRoutine(RoutineId id) {
    // 0 is what a failed StartRoutine returns, so stopping it does nothing.
    if (id != 0) {
        owner_->GetWorld().GetScheduler().Stop(id);
    }
}

void Component::StopAllRoutines() {
    owner_->GetWorld().GetScheduler().StopStartedBy(*this);
}

}  // namespace Engine
