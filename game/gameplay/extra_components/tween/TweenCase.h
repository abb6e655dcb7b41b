#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/media/Curve.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/IEasingFunction.h"
#include "game/gameplay/extra_components/tween/TweenCallbackList.h"
#include "game/gameplay/extra_components/tween/TweenCaseAllocator.h"
#include "game/gameplay/extra_components/tween/TweenType.h"

namespace Engine {
class SceneObject;
}

namespace Korvex::DGTween {

// One running (or about to run) tween. The runner advances it in its phase until it completes
// or is killed. Cases always live in a shared_ptr made by Create(): the runner holds one while
// the case is registered, and callers may keep theirs to pause, complete or kill it later; a
// handle kept after the case ended stays valid and simply reads as not active.
//
// Every setter returns the case so that calls chain.
class TweenCase : public std::enable_shared_from_this<TweenCase> {
  public:
    TweenCase();
    virtual ~TweenCase() = default;
    TweenCase(const TweenCase&) = delete;
    TweenCase& operator=(const TweenCase&) = delete;

    // Makes a case of type T in recycled memory (no heap traffic once the game is warm).
    template <class T, class... Args>
    static std::shared_ptr<T> Create(Args&&... args) {
        return std::allocate_shared<T>(TweenCaseAllocator<T>{}, std::forward<Args>(args)...);
    }

    int activeId = -1;
    TweenType tweenType = TweenType::Update;
    float duration = 0;
    float delay = 0;
    float currentDelay = 0;
    float state = 0;
    bool isActive = false;
    bool isPaused = false;
    bool isUnscaled = false;
    bool isCompleted = false;
    bool isKilling = false;
    std::shared_ptr<IEasingFunction> easeFunction;
    TweenCallbackList onCompleteCallback;
    // The object whose life the tween depends on (set by property tweens).
    Engine::Ref<Engine::SceneObject> parentObject;

    // Registers the case with the runner in its phase.
    virtual std::shared_ptr<TweenCase> StartTween();
    // Whether the case may keep running (false once its target is gone).
    virtual bool Validate() = 0;
    // Applies the current progress.
    virtual void Invoke(float deltaTime) = 0;
    // Applies the end value.
    virtual void DefaultComplete() = 0;

    std::shared_ptr<TweenCase> SetTime(float time);
    // Also restarts the wait: the accumulated delay goes back to 0.
    std::shared_ptr<TweenCase> SetDelay(float newDelay);
    std::shared_ptr<TweenCase> SetType(TweenType type);
    std::shared_ptr<TweenCase> SetUnscaledMode(bool unscaled);

    std::shared_ptr<TweenCase> SetEasing(Ease::Type type);
    std::shared_ptr<TweenCase> SetCurveEasing(const Engine::Curve& curve);
    std::shared_ptr<TweenCase> EnableCustomEasing(const Engine::Curve& curve);
    // Any easing function; none falls back to Linear.
    std::shared_ptr<TweenCase> SetCustomEasing(std::shared_ptr<IEasingFunction> function);

    // Adds a completion callback; several run in order of addition, once, at completion.
    std::shared_ptr<TweenCase> OnComplete(std::function<void()> callback);

    std::shared_ptr<TweenCase> Pause();
    std::shared_ptr<TweenCase> Resume();
    // Jumps to the end; the end value and the callbacks follow in the case's next pass.
    std::shared_ptr<TweenCase> Complete();
    // Stops the case without completion; it leaves the runner at the end of its phase's pass.
    std::shared_ptr<TweenCase> Kill();

    // Advances the progress by one step of `deltaTime`.
    void NextState(float deltaTime);
    float Interpolate(float p) { return easeFunction->Interpolate(p); }
};

}  // namespace Korvex::DGTween
