/*
 * Runs the game's tweens in three independent phases: update, fixed update and late update.
 * AddTween puts a case in the next slot of its phase, and RunPass, called by the frame loop,
 * advances each case, completes it and finally takes out those that were killed. Killing during a
 * pass only queues the case, so slots do not shift under the loop; holes are closed later by
 * Reorganize. The phase arrays are static and work without a Tween object, which is needed only to
 * run routines. The factory functions at the end create, configure and start the common kinds of
 * case.
 */
#include "game/gameplay/extra_components/tween/Tween.h"

#include <string>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "game/gameplay/extra_components/tween/TweenCaseDefault.h"
#include "game/gameplay/extra_components/tween/TweenCaseFixedUpdateNextFrame.h"
#include "game/gameplay/extra_components/tween/TweenCaseLateUpdateNextFrame.h"
#include "game/gameplay/extra_components/tween/TweenCaseUpdateNextFrame.h"

namespace Korvex::DGTween {

namespace {
constexpr int kGrowthStep = 50;
}

// The state of one phase, by reference, so that the three phases share one implementation.
struct Tween::Phase {
    TweenList& tweens;
    int& count;
    bool& hasActive;
    bool& requiresReorganization;
    int& reorganizeFromID;
    int& maxActiveLookupID;
    std::vector<TweenCase*>& killing;
    int& framesCount;
    const char* label;
};

// Maps a tween type to its phase, or to null for a value outside the three. The array order must
// follow the TweenType values, because the type is used as the index.
Tween::Phase* Tween::PhaseOf(TweenType tweenType) {
    static Phase phases[] = {
        {updateTweens, updateTweensCount, hasActiveUpdateTweens, updateRequiresActiveReorganization,
         updateReorganizeFromID, updateMaxActiveLookupID, updateKillingTweens, updateFramesCount,
         "update"},
        {fixedTweens, fixedTweensCount, hasActiveFixedTweens, fixedRequiresActiveReorganization,
         fixedReorganizeFromID, fixedMaxActiveLookupID, fixedKillingTweens, fixedFramesCount,
         "fixed"},
        {lateTweens, lateTweensCount, hasActiveLateTweens, lateRequiresActiveReorganization,
         lateReorganizeFromID, lateMaxActiveLookupID, lateKillingTweens, lateFramesCount, "late"},
    };
    const auto index = static_cast<int32_t>(tweenType);
    return index >= 0 && index < 3 ? &phases[index] : nullptr;
}

// Drops everything that is registered before sizing the arrays, so calling it in mid-game ends
// running tweens without their callbacks. A negative size counts as 0, which is allowed since
// AddTween grows a full array.
void Tween::Init(int update, int fixed, int late, bool logs) {
    const int sizes[] = {update, fixed, late};
    for (int i = 0; i < 3; ++i) {
        Phase& phase = *PhaseOf(static_cast<TweenType>(i));
        Clear(phase);
        const auto size = static_cast<size_t>(sizes[i] > 0 ? sizes[i] : 0);
        phase.tweens.assign(size, nullptr);
        phase.killing.reserve(size);
    }
    systemLogs = logs;
}

// Empties a phase at once, calling no completion callbacks. Resetting activeId matters for cases
// that someone else still holds: with a stale slot number AddTween would refuse them.
void Tween::Clear(Phase& phase) {
    for (auto& tweenCase : phase.tweens) {
        if (tweenCase) {
            tweenCase->activeId = -1;
            tweenCase->isActive = false;
            tweenCase = nullptr;
        }
    }
    // These are raw pointers to cases whose last share may just have been released, so they must
    // go together with the slots.
    phase.killing.clear();
    phase.count = 0;
    phase.hasActive = false;
    phase.requiresReorganization = false;
    phase.reorganizeFromID = -1;
    phase.maxActiveLookupID = -1;
}

// The first Tween becomes the runner and survives scene loads; later ones leave it in place and
// stay passive.
void Tween::OnCreate() {
    if (instance == nullptr) {
        instance = this;
        Object().GetWorld().KeepAcrossLoads(Object());
    }
}

void Tween::OnDestroyed() {
    if (instance == this) {
        // Must come before instance is cleared, since DestroyObject reaches the routines through
        // it.
        DestroyObject();
        instance = nullptr;
    }
}

void Tween::RegisterPhases(Engine::FramePhases& loop) {
    loop.AddPhaseHandler(Engine::FramePhase::FrameAfterHooks, [] { RunUpdate(); });
    loop.AddPhaseHandler(Engine::FramePhase::PhysicsStepAfterHooks, [] { RunFixedUpdate(); });
    loop.AddPhaseHandler(Engine::FramePhase::AfterFrameAfterHooks, [] { RunLateUpdate(); });
}

Engine::RoutineId Tween::StartRunnerRoutine(Engine::Routine routine) {
    // Without a runner the routine is dropped and 0 is returned in place of an id.
    if (instance == nullptr) {
        Engine::Log::Warning("[Tween]: No tween runner to start the routine on.");
        return 0;
    }
    return instance->StartRoutine(std::move(routine));
}

void Tween::StopRunnerRoutine(Engine::RoutineId id) {
    if (instance != nullptr) {
        instance->StopRoutine(id);
    }
}

// Stops the runner's routines and empties all phases; the scene object itself and the instance
// pointer are left as they are. The phases are cleared even when no runner exists.
void Tween::DestroyObject() {
    if (instance != nullptr) {
        instance->StopAllRoutines();
    }
    for (int i = 0; i < 3; ++i) {
        Clear(*PhaseOf(static_cast<TweenType>(i)));
    }
}

int Tween::TweensCount(TweenType tweenType) {
    const Phase* phase = PhaseOf(tweenType);
    return phase ? phase->count : 0;
}

// Adds a fixed 50 slots, so an array of 300 becomes 350. The new slots are null.
void Tween::Grow(Phase& phase) {
    const size_t size = phase.tweens.size() + kGrowthStep;
    phase.tweens.resize(size);
    phase.killing.reserve(size);
    Engine::Log::Warning(std::string("[Tween]: The amount of the tweens (") + phase.label +
                         ") was adjusted. Current size - " + std::to_string(size) +
                         ". Change the default amount to prevent performance leak!");
}

void Tween::AddTween(const std::shared_ptr<TweenCase>& tweenCase, TweenType tweenType) {
    Phase* phase = PhaseOf(tweenType);
    // An activeId other than -1 means the case already occupies a slot; adding it again would have
    // two slots share one id. A case that is being killed is not taken back either.
    if (phase == nullptr || !tweenCase || tweenCase->activeId != -1 || tweenCase->isKilling) {
        return;
    }
    if (phase->count >= static_cast<int>(phase->tweens.size())) {
        Grow(*phase);
    }
    // The new slot is taken from count, which is right only while the slots are packed. With three
    // cases and slot 1 removed, count is 2 but slot 2 is still in use; closing the hole first
    // moves that case to slot 1 and frees slot 2.
    if (phase->requiresReorganization) {
        Reorganize(*phase);
    }
    tweenCase->isActive = true;
    const int slot = phase->count;
    tweenCase->activeId = slot;
    phase->maxActiveLookupID = slot;
    phase->tweens[static_cast<size_t>(slot)] = tweenCase;
    phase->hasActive = true;
    ++phase->count;

    // While a collection is open, it receives each newly registered case, whatever its phase.
    if (isActiveTweenCaseCollectionEnabled && activeTweenCaseCollection) {
        activeTweenCaseCollection->AddTween(tweenCase);
    }
}

// Marks a registered case for removal at the end of its phase's pass. Only a raw pointer is
// stored; the share in the slot keeps the case alive until RemoveTween runs.
void Tween::QueueKilling(TweenCase& tweenCase) {
    const int slot = tweenCase.activeId;
    if (slot < 0) {
        return;  // not registered: nothing to take out
    }
    // Normally the case's own phase; look at the others in case its type was changed while
    // it ran.
    const int own = static_cast<int32_t>(tweenCase.tweenType);
    // A type outside the range starts the search at phase 0. For own = 1 the order is 1, 2, 0.
    const int start = own >= 0 && own < 3 ? own : 0;
    for (int k = 0; k < 3; ++k) {
        Phase* phase = PhaseOf(static_cast<TweenType>((start + k) % 3));
        if (slot < static_cast<int>(phase->tweens.size()) &&
            phase->tweens[static_cast<size_t>(slot)].get() == &tweenCase) {
            phase->killing.push_back(&tweenCase);
            return;
        }
    }
}

void Tween::RemoveTween(Phase& phase, TweenCase& tweenCase) {
    const int slot = tweenCase.activeId;
    // The slot must still hold this very case; otherwise removing it would throw out another one
    // and spoil the count.
    if (slot < 0 || slot >= static_cast<int>(phase.tweens.size()) ||
        phase.tweens[static_cast<size_t>(slot)].get() != &tweenCase) {
        return;
    }
    tweenCase.activeId = -1;
    phase.requiresReorganization = true;
    // Remembers the lowest hole only, because Reorganize closes all holes above it in one sweep.
    if (phase.reorganizeFromID == -1 || slot < phase.reorganizeFromID) {
        phase.reorganizeFromID = slot;
    }
    // Keep the case alive until its bookkeeping is done; the slot may hold the last share.
    std::shared_ptr<TweenCase> removed = std::move(phase.tweens[static_cast<size_t>(slot)]);
    --phase.count;
    phase.hasActive = phase.count > 0;
    // A removed case never runs its callbacks again; dropping them now also frees whatever they
    // hold (a collection holds its cases, and each case's counter holds the collection).
    removed->onCompleteCallback.Clear();
}

// Packs the cases into slots 0 to count - 1. With A, hole, C, hole, E and a first hole at 1, C
// moves to slot 1 and E to slot 2, and the highest used slot becomes 2.
void Tween::Reorganize(Phase& phase) {
    if (phase.count <= 0) {
        phase.maxActiveLookupID = -1;
    } else if (phase.reorganizeFromID >= 0) {
        // Move every case above the first hole down into the lowest free slot, keeping order.
        int free = phase.reorganizeFromID;
        for (int i = phase.reorganizeFromID + 1; i <= phase.maxActiveLookupID; ++i) {
            auto& tweenCase = phase.tweens[static_cast<size_t>(i)];
            if (tweenCase) {
                // The id has to follow the move, as QueueKilling and RemoveTween find the case
                // through it.
                tweenCase->activeId = free;
                phase.tweens[static_cast<size_t>(free)] = std::move(tweenCase);
                ++free;
            }
        }
        phase.maxActiveLookupID = free - 1;
    }
    phase.reorganizeFromID = -1;
    phase.requiresReorganization = false;
}

void Tween::RunPass(Phase& phase, float delta, float unscaledDelta) {
    // Counted before the early return, so the frame number also advances in passes without tweens.
    ++phase.framesCount;
    if (!phase.hasActive) {
        return;
    }
    if (phase.requiresReorganization) {
        Reorganize(phase);
    }
    const bool frozen = Engine::Clock::TimeScale() == 0;

    // The count is read again at every step: cases started by callbacks run in this pass.
    for (int i = 0; i < phase.count && i < static_cast<int>(phase.tweens.size()); ++i) {
        // A share of our own: a callback may empty the arrays under us.
        std::shared_ptr<TweenCase> tweenCase = phase.tweens[static_cast<size_t>(i)];
        if (!tweenCase) {
            continue;
        }
        if (!tweenCase->Validate()) {
            // A case that fails validation is taken out without completing, so its callback does
            // not run.
            tweenCase->Kill();
            continue;
        }
        if (!tweenCase->isActive || tweenCase->isPaused) {
            continue;
        }
        float step = unscaledDelta;
        if (!tweenCase->isUnscaled) {
            // At a time scale of 0, scaled cases are skipped altogether, including their delay and
            // their completion check; unscaled ones carry on.
            if (frozen) {
                continue;
            }
            step = delta;
        }
        // With a delay of 0.5 and steps of 0.2, the waiting time reads 0.2, 0.4 and 0.6 after
        // three passes, and the fourth is the first to interpolate. The excess of 0.1 is not
        // carried over.
        if (tweenCase->delay > 0 && tweenCase->delay > tweenCase->currentDelay) {
            // Still waiting; the interpolation starts in the pass after the delay is reached.
            tweenCase->currentDelay += step;
        } else {
            tweenCase->NextState(step);
            tweenCase->Invoke(step);
        }
        // A case that killed itself while applying its value does not complete.
        if (tweenCase->isCompleted && !tweenCase->isKilling) {
            tweenCase->DefaultComplete();
            tweenCase->onCompleteCallback.Invoke();
            // If the callback emptied the phase, activeId is already -1 and QueueKilling has
            // nothing to queue; the local share keeps the case valid up to here.
            tweenCase->Kill();
        }
    }

    // Last killed first. Taking them off the back one by one also copes with a case killed by
    // a destructor that runs during a removal.
    while (!phase.killing.empty()) {
        TweenCase* killed = phase.killing.back();
        phase.killing.pop_back();
        RemoveTween(phase, *killed);
    }
}

void Tween::RunUpdate() {
    RunPass(*PhaseOf(TweenType::Update), Engine::Clock::DeltaTime(),
            Engine::Clock::UnscaledDeltaTime());
}

void Tween::RunFixedUpdate() {
    const float step = Engine::Clock::PhysicsStep();
    // The fixed step comes unscaled from the clock, so the scale is applied here: a step of 0.02
    // at a time scale of 0.5 gives 0.01 for scaled cases and 0.02 for unscaled ones.
    RunPass(*PhaseOf(TweenType::FixedUpdate), step * Engine::Clock::TimeScale(), step);
}

void Tween::RunLateUpdate() {
    RunPass(*PhaseOf(TweenType::LateUpdate), Engine::Clock::DeltaTime(),
            Engine::Clock::UnscaledDeltaTime());
}

std::shared_ptr<TweenCase> Tween::DelayedCall(float delay, Callback callback, bool unscaledTime,
                                              TweenType tweenType) {
    return StartDelayedCall(nullptr, delay, std::move(callback), unscaledTime, tweenType);
}

std::shared_ptr<TweenCase> Tween::DelayedCall(Engine::SceneObject& owner, float delay,
                                              Callback callback, bool unscaledTime,
                                              TweenType tweenType) {
    return StartDelayedCall(Engine::LifeRef(&owner), delay, std::move(callback), unscaledTime,
                            tweenType);
}

std::shared_ptr<TweenCase> Tween::StartDelayedCall(Engine::Ref<Engine::SceneObject> owner,
                                                   float delay, Callback callback,
                                                   bool unscaledTime, TweenType tweenType) {
    // With no time to wait, the callback runs before this function returns and there is no case to
    // hand back, so callers must be ready for null.
    if (delay <= 0) {
        if (callback) {
            callback();
        }
        return nullptr;
    }
    auto tweenCase = TweenCase::Create<TweenCaseDefault>();
    tweenCase->parentObject = std::move(owner);
    // The wait is the case's duration, not its delay, so completing the case is what fires the
    // callback.
    tweenCase->duration = delay;
    tweenCase->isUnscaled = unscaledTime;
    tweenCase->tweenType = tweenType;
    tweenCase->OnComplete(std::move(callback));
    return tweenCase->StartTween();
}

// Each phase has its own case class, and tweenType must name the same phase as the class chosen.
// For an unknown type nothing is created and the callback is dropped.
std::shared_ptr<TweenCaseNextFrame> Tween::NextFrame(Callback callback, int framesOffset,
                                                     bool unscaledTime, TweenType updateMethod) {
    std::shared_ptr<TweenCaseNextFrame> tweenCase;
    switch (updateMethod) {
        case TweenType::Update:
            tweenCase =
                TweenCase::Create<TweenCaseUpdateNextFrame>(std::move(callback), framesOffset);
            break;
        case TweenType::FixedUpdate:
            tweenCase =
                TweenCase::Create<TweenCaseFixedUpdateNextFrame>(std::move(callback), framesOffset);
            break;
        case TweenType::LateUpdate:
            tweenCase =
                TweenCase::Create<TweenCaseLateUpdateNextFrame>(std::move(callback), framesOffset);
            break;
        default:
            return nullptr;
    }
    tweenCase->tweenType = updateMethod;
    tweenCase->isUnscaled = unscaledTime;
    tweenCase->StartTween();
    return tweenCase;
}

std::shared_ptr<TweenCaseFloat> Tween::DoFloat(float startValue, float resultValue, float time,
                                               TweenCaseFloat::Callback callback, float delay,
                                               bool unscaledTime, TweenType tweenType) {
    auto tweenCase =
        TweenCase::Create<TweenCaseFloat>(startValue, resultValue, std::move(callback));
    tweenCase->duration = time;
    tweenCase->delay = delay;
    tweenCase->isUnscaled = unscaledTime;
    tweenCase->tweenType = tweenType;
    tweenCase->StartTween();
    return tweenCase;
}

std::shared_ptr<TweenCaseColor> Tween::DoColor(glm::vec4 startValue, glm::vec4 resultValue,
                                               float time, TweenCaseColor::Callback callback,
                                               bool unscaledTime, TweenType tweenType) {
    auto tweenCase =
        TweenCase::Create<TweenCaseColor>(startValue, resultValue, std::move(callback));
    tweenCase->duration = time;
    tweenCase->isUnscaled = unscaledTime;
    tweenCase->tweenType = tweenType;
    tweenCase->StartTween();
    return tweenCase;
}

std::shared_ptr<TweenCaseCondition> Tween::DoWaitForCondition(TweenCaseCondition::Callback callback,
                                                              bool unscaledTime,
                                                              TweenType tweenType) {
    // No duration is set here, unlike in the other factories: the callback is handed to the case
    // as its condition.
    auto tweenCase = TweenCase::Create<TweenCaseCondition>(std::move(callback));
    tweenCase->isUnscaled = unscaledTime;
    tweenCase->tweenType = tweenType;
    tweenCase->StartTween();
    return tweenCase;
}

// Only one collection is open at a time. Beginning B while A is open sends later cases to B, and
// ending B does not reopen A. The caller's share keeps a collection alive after
// EndTweenCaseCollection lets go of it.
std::shared_ptr<TweenCaseCollection> Tween::BeginTweenCaseCollection() {
    activeTweenCaseCollection = TweenCaseCollection::Create();
    isActiveTweenCaseCollectionEnabled = true;
    return activeTweenCaseCollection;
}

void Tween::EndTweenCaseCollection() {
    isActiveTweenCaseCollectionEnabled = false;
    activeTweenCaseCollection = nullptr;
}

// Reaches only the cases registered at this moment; one added afterwards runs normally. Slots can
// be null, as the array is usually larger than the number of cases.
void Tween::Pause(TweenType tweenType) {
    if (Phase* phase = PhaseOf(tweenType)) {
        for (const auto& tweenCase : phase->tweens) {
            if (tweenCase) {
                tweenCase->Pause();
            }
        }
    }
}

void Tween::Resume(TweenType tweenType) {
    if (Phase* phase = PhaseOf(tweenType)) {
        for (const auto& tweenCase : phase->tweens) {
            if (tweenCase) {
                tweenCase->Resume();
            }
        }
    }
}

// Kills every case in the phase without completing it. The slots are emptied at the end of the
// phase's current or next pass, so TweensCount does not drop right away.
void Tween::Remove(TweenType tweenType) {
    if (Phase* phase = PhaseOf(tweenType)) {
        // By index: killing only queues, so the array does not change under the loop.
        for (size_t i = 0; i < phase->tweens.size(); ++i) {
            if (auto tweenCase = phase->tweens[i]) {
                tweenCase->Kill();
            }
        }
    }
}

void Tween::PauseAll() {
    Pause(TweenType::Update);
    Pause(TweenType::FixedUpdate);
    Pause(TweenType::LateUpdate);
}

void Tween::ResumeAll() {
    Resume(TweenType::Update);
    Resume(TweenType::FixedUpdate);
    Resume(TweenType::LateUpdate);
}

void Tween::RemoveAll() {
    Remove(TweenType::Update);
    Remove(TweenType::FixedUpdate);
    Remove(TweenType::LateUpdate);
}

namespace {

// A fresh process's state, for tests (see Engine::ProcessReset).
const Engine::ProcessReset kReset("DGTween::Tween", Engine::ProcessReset::Stage::Users, [] {
    // Routines are stopped and cases dropped first, then the arrays shrink to size 0, so the next
    // AddTween grows its phase to 50 slots.
    Tween::DestroyObject();
    Tween::Init(0, 0, 0, false);
});

}  // namespace

}  // namespace Korvex::DGTween
