/*
 * Declares the one-call entry points that turn a target, an end value and timing into a running
 * tween case. Overloads are told apart by the type of the target or of the result, and each call
 * returns its concrete case type, which converts to a TweenCase pointer for KillActive. The
 * animating calls all end in the private Run template, so the timing set-up lives in one place.
 * Run is defined in the header because DOAction, itself a template, instantiates it wherever it is
 * used.
 */
#pragma once
#include <memory>
#include <utility>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/Visual.h"
#include "game/gameplay/extra_components/tween/TweenCase.h"
#include "game/gameplay/extra_components/tween/TweenCaseAction.h"
#include "game/gameplay/extra_components/tween/TweenCaseAnchoredPosition.h"
#include "game/gameplay/extra_components/tween/TweenCaseCanvasGroupFade.h"
#include "game/gameplay/extra_components/tween/TweenCaseImageFill.h"
#include "game/gameplay/extra_components/tween/TweenCaseLocalMove.h"
#include "game/gameplay/extra_components/tween/TweenCaseLocalMoveZ.h"
#include "game/gameplay/extra_components/tween/TweenCaseLocalRotateEuler.h"
#include "game/gameplay/extra_components/tween/TweenCaseLocalRotateQuaternion.h"
#include "game/gameplay/extra_components/tween/TweenCasePosition.h"
#include "game/gameplay/extra_components/tween/TweenCasePositionY.h"
#include "game/gameplay/extra_components/tween/TweenCaseRotateEuler.h"
#include "game/gameplay/extra_components/tween/TweenCaseRotateQuaternion.h"
#include "game/gameplay/extra_components/tween/TweenCaseScale.h"
#include "game/gameplay/extra_components/tween/TweenCaseVisualColor.h"
#include "game/gameplay/extra_components/tween/TweenCaseVisualFade.h"
#include "game/gameplay/extra_components/tween/TweenType.h"

namespace Korvex::DGTween {

// One-call tweens of a single property, from its value now to `resultValue` over `time`
// seconds, after `delay` seconds, on game time unless `unscaledTime`, in the phase
// `tweenType`. Each returns the started case.
class TweenExtensions {
  public:
    // The optional arguments go by position, and a bool converts to a float without complaint:
    // DOMove(target, position, 1, true) asks for a delay of one second, not for unscaled time.
    // Spell out the delay, even 0, whenever unscaledTime is passed.
    static std::shared_ptr<TweenCasePosition> DOMove(Engine::Transform& target,
                                                     glm::vec3 resultValue, float time,
                                                     float delay = 0, bool unscaledTime = false,
                                                     TweenType tweenType = TweenType::Update);
    // The result is a height to reach, not a distance: from y = 3, a resultValue of 5 climbs 2.
    static std::shared_ptr<TweenCasePositionY> DOMoveY(Engine::Transform& target, float resultValue,
                                                       float time, float delay = 0,
                                                       bool unscaledTime = false,
                                                       TweenType tweenType = TweenType::Update);
    static std::shared_ptr<TweenCaseLocalMove> DOLocalMove(Engine::Transform& target,
                                                           glm::vec3 resultValue, float time,
                                                           float delay = 0,
                                                           bool unscaledTime = false,
                                                           TweenType tweenType = TweenType::Update);
    static std::shared_ptr<TweenCaseLocalMoveZ> DOLocalMoveZ(
        Engine::Transform& target, float resultValue, float time, float delay = 0,
        bool unscaledTime = false, TweenType tweenType = TweenType::Update);
    // Pass a unit quaternion. The blend takes the dot product of start and result as the cosine of
    // the angle between them, which holds only when both have length 1.
    static std::shared_ptr<TweenCaseRotateQuaternion> DORotate(
        Engine::Transform& target, glm::quat resultValue, float time, float delay = 0,
        bool unscaledTime = false, TweenType tweenType = TweenType::Update);
    // Euler angles in degrees, each blended on its own.
    static std::shared_ptr<TweenCaseRotateEuler> DORotate(Engine::Transform& target,
                                                          glm::vec3 resultValue, float time,
                                                          float delay = 0,
                                                          bool unscaledTime = false,
                                                          TweenType tweenType = TweenType::Update);
    static std::shared_ptr<TweenCaseLocalRotateQuaternion> DOLocalRotate(
        Engine::Transform& target, glm::quat resultValue, float time, float delay = 0,
        bool unscaledTime = false, TweenType tweenType = TweenType::Update);
    static std::shared_ptr<TweenCaseLocalRotateEuler> DOLocalRotate(
        Engine::Transform& target, glm::vec3 resultValue, float time, float delay = 0,
        bool unscaledTime = false, TweenType tweenType = TweenType::Update);
    // An end scale, not a factor: 2 on an object already at scale 2 leaves its size as it is.
    static std::shared_ptr<TweenCaseScale> DOScale(Engine::Transform& target, glm::vec3 resultValue,
                                                   float time, float delay = 0,
                                                   bool unscaledTime = false,
                                                   TweenType tweenType = TweenType::Update);
    // The same on all three axes.
    static std::shared_ptr<TweenCaseScale> DOScale(Engine::Transform& target, float resultValue,
                                                   float time, float delay = 0,
                                                   bool unscaledTime = false,
                                                   TweenType tweenType = TweenType::Update);

    // Alpha of a canvas group, or of a UI image or text.
    static std::shared_ptr<TweenCaseCanvasGroupFade> DOFade(
        Engine::Ui::CanvasGroup& target, float resultValue, float time, float delay = 0,
        bool unscaledTime = false, TweenType tweenType = TweenType::Update);
    // The overload is picked at compile time from the declared type of the argument, not from what
    // the object turns out to be at run time.
    static std::shared_ptr<TweenCaseVisualFade> DOFade(Engine::Ui::Visual& target,
                                                       float resultValue, float time,
                                                       float delay = 0, bool unscaledTime = false,
                                                       TweenType tweenType = TweenType::Update);
    // One eased progress drives all four channels, so they arrive together; channels that need
    // different timing need a different approach, such as DOAction.
    static std::shared_ptr<TweenCaseVisualColor> DOColor(Engine::Ui::Visual& target,
                                                         glm::vec4 resultValue, float time,
                                                         float delay = 0, bool unscaledTime = false,
                                                         TweenType tweenType = TweenType::Update);
    // The fill to end at, not an amount to add to the present one.
    static std::shared_ptr<TweenCaseImageFill> DOFillAmount(
        Engine::Ui::Image& target, float resultValue, float time, float delay = 0,
        bool unscaledTime = false, TweenType tweenType = TweenType::Update);
    // An end point too: to shift a rectangle by (10, 0), add that to its present anchored position
    // and pass the sum.
    static std::shared_ptr<TweenCaseAnchoredPosition> DOAnchoredPosition(
        Engine::Ui::Rectangle& target, glm::vec2 resultValue, float time, float delay = 0,
        bool unscaledTime = false, TweenType tweenType = TweenType::Update);

    // Calls `action` with (start, result, eased progress) each pass.
    template <class T>
    static std::shared_ptr<TweenCaseAction<T>> DOAction(typename TweenCaseAction<T>::Action action,
                                                        T startValue, T resultValue, float time,
                                                        float delay = 0, bool unscaledTime = false,
                                                        TweenType tweenType = TweenType::Update) {
        // T is deduced from startValue and resultValue alone, because the action's type is a
        // nested name that takes no part in deduction. A lambda therefore converts to it, but 0
        // with 1.0f does not compile, as int and float disagree on T; write 0.0f.
        return Run(
            TweenCase::Create<TweenCaseAction<T>>(std::move(action), startValue, resultValue), time,
            delay, unscaledTime, tweenType);
    }

    // Kills the case when there is one and it still runs; whether it did.
    static bool KillActive(const std::shared_ptr<TweenCase>& tweenCase);

  private:
    // Common last step of the calls above. It expects a non-null case, as it writes to it without
    // a test. It does not look for an earlier tween of the same property; a caller who wants to
    // replace one keeps the returned case and passes it to KillActive first.
    template <class Case>
    static std::shared_ptr<Case> Run(std::shared_ptr<Case> tweenCase, float time, float delay,
                                     bool unscaledTime, TweenType tweenType) {
        tweenCase->currentDelay = 0;
        // Replaces whatever duration the case's constructor may have set.
        tweenCase->duration = time;
        tweenCase->delay = delay;
        tweenCase->tweenType = tweenType;
        tweenCase->isUnscaled = unscaledTime;
        // Comes after the fields are filled, so that the case has its phase, timing and clock
        // choice in place when it starts.
        tweenCase->StartTween();
        // StartTween returns a plain TweenCase pointer, so its result is ignored and the original
        // pointer is returned to keep the concrete type for the caller.
        return tweenCase;
    }
};

}  // namespace Korvex::DGTween
