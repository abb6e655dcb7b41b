#pragma once
#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "engine/ui/tween/TweenHandle.h"

namespace Engine {
class Component;
class FramePhases;
class SceneObject;
class Transform;
}  // namespace Engine

namespace Engine::Ui {

class CanvasGroup;
class Image;
class Rectangle;
class Visual;

// The user interface's own small tween library: fades, scales, moves and anchored moves,
// sequences and delayed calls, on game time or real time. Tweens advance once a frame, in the
// per-frame phase after the frame hooks (step 6), by the frame's game delta (or real delta when
// on real time). A property tween reads its start value when it starts (after its delay, or when
// its sequence reaches it) and ends exactly on its target value; it ends silently, without its
// done callback, once its target is destroyed or (pooled) goes back to its pool.
class Tweens {
  public:
    static void InstallInto(FramePhases& loop);
    // One step of every running tween (the frame phase calls it).
    static void Advance();

    static TweenHandle Fade(CanvasGroup& group, float alpha, float seconds);
    static TweenHandle Fade(Visual& visual, float alpha, float seconds);
    static TweenHandle Color(Visual& visual, glm::vec4 color, float seconds);
    static TweenHandle FillTo(Image& image, float amount, float seconds);
    static TweenHandle Scale(Transform& transform, glm::vec3 scale, float seconds);
    static TweenHandle Scale(Transform& transform, float scale, float seconds);
    static TweenHandle LocalMove(Transform& transform, glm::vec3 position, float seconds);
    static TweenHandle LocalMoveY(Transform& transform, float y, float seconds);
    static TweenHandle Move(Transform& transform, glm::vec3 position, float seconds);
    static TweenHandle AnchorTo(Rectangle& rect, glm::vec2 position, float seconds);
    static TweenHandle AnchorToX(Rectangle& rect, float x, float seconds);
    static TweenHandle AnchorToY(Rectangle& rect, float y, float seconds);
    // Any float: `apply` gets the eased value each step.
    static TweenHandle Value(float from, float to, float seconds, std::function<void(float)> apply);
    // `call` after `seconds`; 0 calls it at the next step.
    static TweenHandle DelayedCall(float seconds, std::function<void()> call);
    static SequenceHandle Sequence();

    // Kills every running tween (not the ones inside a sequence) whose target is this; returns
    // how many. With `complete` each jumps to its end and its done callback runs.
    static int Kill(const SceneObject& object, bool complete = false);
    static int Kill(const Component& component, bool complete = false);
    static int Kill(const Transform& transform, bool complete = false);
    // The same for a target set with SetTarget.
    static int KillTarget(const void* target, bool complete = false);
    static bool IsTweening(const SceneObject& object);
    static bool IsTweeningTarget(const void* target);
    static int ActiveCount();
    // Drops every tween without callbacks (tests, scene switches).
    static void Reset();

  private:
    static TweenHandle MakeHandle(uint32_t slot);
};

}  // namespace Engine::Ui
