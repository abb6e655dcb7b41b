#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/FramePhases.h"
#include "engine/routine/Routine.h"
#include "game/gameplay/extra_components/tween/TweenCase.h"
#include "game/gameplay/extra_components/tween/TweenCaseCollection.h"
#include "game/gameplay/extra_components/tween/TweenCaseColor.h"
#include "game/gameplay/extra_components/tween/TweenCaseCondition.h"
#include "game/gameplay/extra_components/tween/TweenCaseFloat.h"
#include "game/gameplay/extra_components/tween/TweenCaseNextFrame.h"
#include "game/gameplay/extra_components/tween/TweenType.h"

namespace Korvex::DGTween {

// The one tween runner of the process. It keeps a fixed-capacity array of running cases per
// phase and advances each array once per pass of its phase:
//   RunUpdate()      - every frame, after the components' frame hooks;
//   RunFixedUpdate() - every physics step, after the components' physics-step hooks;
//   RunLateUpdate()  - every frame, after the components' after-frame hooks.
// A case killed during a pass keeps its slot until the pass ends, so slots never shift while
// callbacks run; the holes are compacted before the next pass or registration. Steady state
// allocates nothing: arrays are sized up front and grow only past their capacity.
//
// The runner's state is class-wide; the component is the runner's presence in the scene: the
// first one becomes `instance`, lives across scene loads and runs routines for callers that
// have no object of their own.
class Tween : public Engine::Component {
  public:
    using Callback = std::function<void()>;
    using TweenList = std::vector<std::shared_ptr<TweenCase>>;

    // Sizes the three phase arrays; drops whatever was registered before.
    static void Init(int update, int fixed, int late, bool systemLogs);
    // Hooks the three passes into the engine's frame; call once per loop.
    static void RegisterPhases(Engine::FramePhases& loop);

    // One pass of each phase. The physics-step pass advances by the physics step (scaled, or
    // unscaled for real-time cases); the other two by the frame's deltas.
    static void RunUpdate();
    static void RunFixedUpdate();
    static void RunLateUpdate();

    // Registers a case in a phase; a phase outside the three is ignored, and so is a case that
    // is already registered or was killed (a killed case is never revived).
    static void AddTween(const std::shared_ptr<TweenCase>& tweenCase, TweenType tweenType);

    // Runs `callback` once `delay` seconds have passed; at once (returning none) for delay <= 0.
    static std::shared_ptr<TweenCase> DelayedCall(float delay, Callback callback,
                                                  bool unscaledTime = false,
                                                  TweenType tweenType = TweenType::Update);
    // The same, bound to the current life of `owner`: once the owner is destroyed or (pooled)
    // goes back to its pool, the call is dropped and never touches the owner's next use.
    static std::shared_ptr<TweenCase> DelayedCall(Engine::SceneObject& owner, float delay,
                                                  Callback callback, bool unscaledTime = false,
                                                  TweenType tweenType = TweenType::Update);
    // Runs `callback` in the pass of `updateMethod` whose counter reaches the current one plus
    // `framesOffset` (offsets 0 and 1 both mean the next pass). None for an unknown phase.
    static std::shared_ptr<TweenCaseNextFrame> NextFrame(
        Callback callback, int framesOffset = 1, bool unscaledTime = false,
        TweenType updateMethod = TweenType::Update);
    static std::shared_ptr<TweenCaseFloat> DoFloat(float startValue, float resultValue, float time,
                                                   TweenCaseFloat::Callback callback,
                                                   float delay = 0, bool unscaledTime = false,
                                                   TweenType tweenType = TweenType::Update);
    static std::shared_ptr<TweenCaseColor> DoColor(glm::vec4 startValue, glm::vec4 resultValue,
                                                   float time, TweenCaseColor::Callback callback,
                                                   bool unscaledTime = false,
                                                   TweenType tweenType = TweenType::Update);
    // Asks `callback` every pass; the wait ends when the callback calls Complete() on the case.
    static std::shared_ptr<TweenCaseCondition> DoWaitForCondition(
        TweenCaseCondition::Callback callback, bool unscaledTime = false,
        TweenType tweenType = TweenType::Update);

    // Every tween started between Begin and End also joins the returned collection.
    static std::shared_ptr<TweenCaseCollection> BeginTweenCaseCollection();
    static void EndTweenCaseCollection();

    static void Pause(TweenType tweenType);
    static void Resume(TweenType tweenType);
    // Kills every tween of the phase.
    static void Remove(TweenType tweenType);
    static void PauseAll();
    static void ResumeAll();
    static void RemoveAll();
    // Stops the runner's routines and empties all three arrays at once, without completing or
    // killing anything.
    static void DestroyObject();

    // A routine on the runner's object, for callers without an object of their own; 0 (and a
    // warning) when there is no runner.
    static Engine::RoutineId StartRunnerRoutine(Engine::Routine routine);
    static void StopRunnerRoutine(Engine::RoutineId id);
    static Tween* Instance() { return instance; }

    static int UpdateFramesCount() { return updateFramesCount; }
    static const TweenList& UpdateTweens() { return updateTweens; }
    static int FixedUpdateFramesCount() { return fixedFramesCount; }
    static const TweenList& FixedTweens() { return fixedTweens; }
    static int LateUpdateFramesCount() { return lateFramesCount; }
    static const TweenList& LateTweens() { return lateTweens; }
    // Live cases of a phase (0 for an unknown phase).
    static int TweensCount(TweenType tweenType);
    static bool SystemLogs() { return systemLogs; }

  protected:
    void OnCreate() override;
    void OnDestroyed() override;

  private:
    friend class TweenCase;
    struct Phase;

    static Phase* PhaseOf(TweenType tweenType);
    static std::shared_ptr<TweenCase> StartDelayedCall(Engine::Ref<Engine::SceneObject> owner,
                                                       float delay, Callback callback,
                                                       bool unscaledTime, TweenType tweenType);
    static void RunPass(Phase& phase, float delta, float unscaledDelta);
    static void RemoveTween(Phase& phase, TweenCase& tweenCase);
    static void Reorganize(Phase& phase);
    static void Grow(Phase& phase);
    static void Clear(Phase& phase);
    // Kill(): queue a case for removal at the end of its phase's pass.
    static void QueueKilling(TweenCase& tweenCase);

    static inline TweenList updateTweens;
    static inline int updateTweensCount = 0;
    static inline bool hasActiveUpdateTweens = false;
    static inline bool updateRequiresActiveReorganization = false;
    static inline int updateReorganizeFromID = -1;
    static inline int updateMaxActiveLookupID = -1;
    static inline std::vector<TweenCase*> updateKillingTweens;
    static inline int updateFramesCount = 0;

    static inline TweenList fixedTweens;
    static inline int fixedTweensCount = 0;
    static inline bool hasActiveFixedTweens = false;
    static inline bool fixedRequiresActiveReorganization = false;
    static inline int fixedReorganizeFromID = -1;
    static inline int fixedMaxActiveLookupID = -1;
    static inline std::vector<TweenCase*> fixedKillingTweens;
    static inline int fixedFramesCount = 0;

    static inline TweenList lateTweens;
    static inline int lateTweensCount = 0;
    static inline bool hasActiveLateTweens = false;
    static inline bool lateRequiresActiveReorganization = false;
    static inline int lateReorganizeFromID = -1;
    static inline int lateMaxActiveLookupID = -1;
    static inline std::vector<TweenCase*> lateKillingTweens;
    static inline int lateFramesCount = 0;

    static inline std::shared_ptr<TweenCaseCollection> activeTweenCaseCollection;
    static inline bool isActiveTweenCaseCollectionEnabled = false;

    static inline Tween* instance = nullptr;
    static inline bool systemLogs = false;
};

}  // namespace Korvex::DGTween
