/*
 * Builds the tween case that fits each target and property, then hands it with its timing to the
 * private Run template, which sets it up and starts it. The case is made before Run sees the
 * delay, and cases such as TweenCasePosition read their start value in the constructor, so they
 * start from the value at the moment of the call even when a delay follows. Nothing is stored
 * here: the started case goes back to the caller, who can later stop it through KillActive.
 */
#include "game/gameplay/extra_components/tween/TweenExtensions.h"

namespace Korvex::DGTween {

// Moves along a straight line. From (0, 0, 0) to (10, 0, 0), eased progress 0.5 gives x = 5, and
// an ease that overshoots to 1.1 gives x = 11 for that pass.
std::shared_ptr<TweenCasePosition> TweenExtensions::DOMove(Engine::Transform& target,
                                                           glm::vec3 resultValue, float time,
                                                           float delay, bool unscaledTime,
                                                           TweenType tweenType) {
    // The case writes all three components each time it is invoked, so a change made to the
    // position elsewhere in the meantime is overwritten.
    return Run(TweenCase::Create<TweenCasePosition>(target, resultValue), time, delay, unscaledTime,
               tweenType);
}

// The case puts y into the position it reads at that moment, so other code may move x and z while
// the height is animated; DOMove would overwrite those axes.
std::shared_ptr<TweenCasePositionY> TweenExtensions::DOMoveY(Engine::Transform& target,
                                                             float resultValue, float time,
                                                             float delay, bool unscaledTime,
                                                             TweenType tweenType) {
    return Run(TweenCase::Create<TweenCasePositionY>(target, resultValue), time, delay,
               unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseLocalMove> TweenExtensions::DOLocalMove(Engine::Transform& target,
                                                                 glm::vec3 resultValue, float time,
                                                                 float delay, bool unscaledTime,
                                                                 TweenType tweenType) {
    return Run(TweenCase::Create<TweenCaseLocalMove>(target, resultValue), time, delay,
               unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseLocalMoveZ> TweenExtensions::DOLocalMoveZ(Engine::Transform& target,
                                                                   float resultValue, float time,
                                                                   float delay, bool unscaledTime,
                                                                   TweenType tweenType) {
    return Run(TweenCase::Create<TweenCaseLocalMoveZ>(target, resultValue), time, delay,
               unscaledTime, tweenType);
}

// The shorter way round is taken, so a quaternion cannot ask for a long turn. From no rotation to
// 350 degrees about one axis, the dot product is about -0.996, the result is negated, and the
// object turns 10 degrees the other way.
std::shared_ptr<TweenCaseRotateQuaternion> TweenExtensions::DORotate(Engine::Transform& target,
                                                                     glm::quat resultValue,
                                                                     float time, float delay,
                                                                     bool unscaledTime,
                                                                     TweenType tweenType) {
    return Run(TweenCase::Create<TweenCaseRotateQuaternion>(target, resultValue), time, delay,
               unscaledTime, tweenType);
}

// Chosen by the result's type alone: a glm::vec3 of angles lands here, a glm::quat in the overload
// above. The two can pass through different poses on the way to the same end, since three separate
// angle blends are not one turn about one axis.
std::shared_ptr<TweenCaseRotateEuler> TweenExtensions::DORotate(Engine::Transform& target,
                                                                glm::vec3 resultValue, float time,
                                                                float delay, bool unscaledTime,
                                                                TweenType tweenType) {
    return Run(TweenCase::Create<TweenCaseRotateEuler>(target, resultValue), time, delay,
               unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseLocalRotateQuaternion> TweenExtensions::DOLocalRotate(
    Engine::Transform& target, glm::quat resultValue, float time, float delay, bool unscaledTime,
    TweenType tweenType) {
    return Run(TweenCase::Create<TweenCaseLocalRotateQuaternion>(target, resultValue), time, delay,
               unscaledTime, tweenType);
}

// Split from the quaternion overload by the result's type, as with DORotate.
std::shared_ptr<TweenCaseLocalRotateEuler> TweenExtensions::DOLocalRotate(Engine::Transform& target,
                                                                          glm::vec3 resultValue,
                                                                          float time, float delay,
                                                                          bool unscaledTime,
                                                                          TweenType tweenType) {
    return Run(TweenCase::Create<TweenCaseLocalRotateEuler>(target, resultValue), time, delay,
               unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseScale> TweenExtensions::DOScale(Engine::Transform& target,
                                                         glm::vec3 resultValue, float time,
                                                         float delay, bool unscaledTime,
                                                         TweenType tweenType) {
    return Run(TweenCase::Create<TweenCaseScale>(target, resultValue), time, delay, unscaledTime,
               tweenType);
}

// Only the result is made uniform: 2 becomes (2, 2, 2), while the start is left to the vector
// overload.
std::shared_ptr<TweenCaseScale> TweenExtensions::DOScale(Engine::Transform& target,
                                                         float resultValue, float time, float delay,
                                                         bool unscaledTime, TweenType tweenType) {
    // The explicit glm::vec3 selects the other overload; passing the bare float would call this
    // same function again without end.
    return DOScale(target, glm::vec3(resultValue), time, delay, unscaledTime, tweenType);
}

// The target's type decides between the two fades: a canvas group comes here, a single visual goes
// to the overload below.
std::shared_ptr<TweenCaseCanvasGroupFade> TweenExtensions::DOFade(Engine::Ui::CanvasGroup& target,
                                                                  float resultValue, float time,
                                                                  float delay, bool unscaledTime,
                                                                  TweenType tweenType) {
    return Run(TweenCase::Create<TweenCaseCanvasGroupFade>(target, resultValue), time, delay,
               unscaledTime, tweenType);
}

// DOColor sets alpha as well, so when both run on one visual, the one that writes last in a pass
// decides the alpha.
std::shared_ptr<TweenCaseVisualFade> TweenExtensions::DOFade(Engine::Ui::Visual& target,
                                                             float resultValue, float time,
                                                             float delay, bool unscaledTime,
                                                             TweenType tweenType) {
    return Run(TweenCase::Create<TweenCaseVisualFade>(target, resultValue), time, delay,
               unscaledTime, tweenType);
}

// The fourth component is animated with the other three. To change only the hue, pass the visual's
// present alpha as the result's w; a w of 0 fades it out as well.
std::shared_ptr<TweenCaseVisualColor> TweenExtensions::DOColor(Engine::Ui::Visual& target,
                                                               glm::vec4 resultValue, float time,
                                                               float delay, bool unscaledTime,
                                                               TweenType tweenType) {
    return Run(TweenCase::Create<TweenCaseVisualColor>(target, resultValue), time, delay,
               unscaledTime, tweenType);
}

// The result is passed on as given, with no limit applied at this point.
std::shared_ptr<TweenCaseImageFill> TweenExtensions::DOFillAmount(Engine::Ui::Image& target,
                                                                  float resultValue, float time,
                                                                  float delay, bool unscaledTime,
                                                                  TweenType tweenType) {
    return Run(TweenCase::Create<TweenCaseImageFill>(target, resultValue), time, delay,
               unscaledTime, tweenType);
}

std::shared_ptr<TweenCaseAnchoredPosition> TweenExtensions::DOAnchoredPosition(
    Engine::Ui::Rectangle& target, glm::vec2 resultValue, float time, float delay,
    bool unscaledTime, TweenType tweenType) {
    return Run(TweenCase::Create<TweenCaseAnchoredPosition>(target, resultValue), time, delay,
               unscaledTime, tweenType);
}

// The null test comes first, so an empty pointer gives false instead of being dereferenced. The
// pointer is const and is not cleared, so the caller still holds the killed case until it lets go
// of it.
bool TweenExtensions::KillActive(const std::shared_ptr<TweenCase>& tweenCase) {
    if (tweenCase && tweenCase->isActive) {
        tweenCase->Kill();
        return true;
    }
    // Both an empty pointer and a case that is no longer active end here; the result does not tell
    // them apart.
    return false;
}

}  // namespace Korvex::DGTween
