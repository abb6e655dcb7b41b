/*
 * Turns animation requests into filled Store slots and returns handles to them. A property factory
 * records only the target, goal and length; the start value is read and the property first written
 * later, which leaves room for chained setters. Kills and queries on a component, transform or
 * scene object compare the owning object's address, so they match one another's tweens. Tweens do
 * not progress by themselves until InstallInto has registered Advance with the frame phases, or a
 * caller runs Advance itself.
 */
#include "engine/ui/tween/Tweens.h"

#include "engine/core/FramePhases.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rectangle.h"
#include "engine/ui/Visual.h"
#include "engine/ui/tween/TweenStore.h"

namespace Engine::Ui {

using TweenDetail::Kind;
using TweenDetail::Property;
using TweenDetail::Slot;
using TweenDetail::Store;

namespace {

uint32_t NewSlot(Kind kind, float seconds) {
    const uint32_t slot = Store::Get().Allocate(kind);
    // A negative length becomes 0, which lands on the goal value at the first step after the
    // delay.
    Store::Get().At(slot).duration = seconds < 0 ? 0 : seconds;
    return slot;
}

// A property tween on a component: dies with the component (or its object's pooled life),
// found by its object.
template <class T>
uint32_t OnComponent(T& component, Property property, glm::vec4 to, float seconds) {
    const uint32_t slot = NewSlot(Kind::Value, seconds);
    Slot& s = Store::Get().At(slot);
    s.property = property;
    // Stored as void*, which the Store casts back according to the property, so T must be the
    // class that property expects. T comes from the factory's parameter: Fade stores an object of
    // a class derived from Visual as a Visual*.
    s.object = &component;
    // Bound at creation, not at start, so a target that goes away during the delay ends the tween
    // too.
    s.life = LifeBinding::Current(component.Life());
    s.target = &component.Object();
    s.to = to;
    return slot;
}

uint32_t OnTransform(Transform& transform, Property property, glm::vec4 to, float seconds) {
    const uint32_t slot = NewSlot(Kind::Value, seconds);
    Slot& s = Store::Get().At(slot);
    s.property = property;
    s.object = &transform;
    s.life = LifeBinding::Current(transform.Object().Life());
    s.target = &transform.Object();
    s.to = to;
    return slot;
}

}  // namespace

TweenHandle Tweens::MakeHandle(uint32_t slot) {
    return TweenHandle(slot, Store::Get().GenerationOf(slot));
}

void Tweens::InstallInto(FramePhases& loop) {
    loop.AddPhaseHandler(FramePhase::FrameAfterHooks, [] { Tweens::Advance(); });
}

void Tweens::Advance() {
    Store::Get().Advance();
}

TweenHandle Tweens::Fade(CanvasGroup& group, float alpha, float seconds) {
    return MakeHandle(OnComponent(group, Property::GroupAlpha, glm::vec4(alpha), seconds));
}

TweenHandle Tweens::Fade(Visual& visual, float alpha, float seconds) {
    return MakeHandle(OnComponent(visual, Property::VisualAlpha, glm::vec4(alpha), seconds));
}

TweenHandle Tweens::Color(Visual& visual, glm::vec4 color, float seconds) {
    return MakeHandle(OnComponent(visual, Property::VisualColor, color, seconds));
}

TweenHandle Tweens::FillTo(Image& image, float amount, float seconds) {
    return MakeHandle(OnComponent(image, Property::Fill, glm::vec4(amount), seconds));
}

TweenHandle Tweens::Scale(Transform& transform, glm::vec3 scale, float seconds) {
    return MakeHandle(OnTransform(transform, Property::Scale, glm::vec4(scale, 0.0f), seconds));
}

TweenHandle Tweens::Scale(Transform& transform, float scale, float seconds) {
    return Scale(transform, glm::vec3(scale), seconds);
}

TweenHandle Tweens::LocalMove(Transform& transform, glm::vec3 position, float seconds) {
    return MakeHandle(
        OnTransform(transform, Property::LocalPosition, glm::vec4(position, 0.0f), seconds));
}

// The goal y sits in the vector's x, where the Store keeps single-number properties; the
// position's x and z are not animated.
TweenHandle Tweens::LocalMoveY(Transform& transform, float y, float seconds) {
    return MakeHandle(OnTransform(transform, Property::LocalY, glm::vec4(y), seconds));
}

TweenHandle Tweens::Move(Transform& transform, glm::vec3 position, float seconds) {
    return MakeHandle(
        OnTransform(transform, Property::Position, glm::vec4(position, 0.0f), seconds));
}

TweenHandle Tweens::AnchorTo(Rectangle& rect, glm::vec2 position, float seconds) {
    return MakeHandle(
        OnComponent(rect, Property::Anchored, glm::vec4(position, 0.0f, 0.0f), seconds));
}

TweenHandle Tweens::AnchorToX(Rectangle& rect, float x, float seconds) {
    return MakeHandle(OnComponent(rect, Property::AnchoredX, glm::vec4(x), seconds));
}

TweenHandle Tweens::AnchorToY(Rectangle& rect, float y, float seconds) {
    return MakeHandle(OnComponent(rect, Property::AnchoredY, glm::vec4(y), seconds));
}

// Bound to no object's life, so what apply captures has to stay valid until the tween ends or is
// killed. SetTarget makes it findable but does not bind it. From 10 to 20 at eased 0.25, apply
// gets 12.5.
TweenHandle Tweens::Value(float from, float to, float seconds, std::function<void(float)> apply) {
    const uint32_t slot = NewSlot(Kind::Value, seconds);
    Slot& s = Store::Get().At(slot);
    s.property = Property::Custom;
    s.from = glm::vec4(from);
    s.to = glm::vec4(to);
    s.apply = std::move(apply);
    return MakeHandle(slot);
}

TweenHandle Tweens::DelayedCall(float seconds, std::function<void()> call) {
    const uint32_t slot = NewSlot(Kind::Wait, seconds);
    // The call is the done callback of a tween that changes nothing, so a plain Kill drops it and
    // Kill(true) runs it at once.
    Store::Get().At(slot).done = std::move(call);
    return MakeHandle(slot);
}

SequenceHandle Tweens::Sequence() {
    // Starts at length 0 and grows as steps are placed. Add them before the next Advance, since a
    // sequence of length 0 finishes on its first step.
    const uint32_t slot = NewSlot(Kind::Sequence, 0.0f);
    return SequenceHandle(slot, Store::Get().GenerationOf(slot));
}

int Tweens::Kill(const SceneObject& object, bool complete) {
    return Store::Get().KillTarget(&object, complete);
}

int Tweens::Kill(const Component& component, bool complete) {
    return Store::Get().KillTarget(&component.Object(), complete);
}

int Tweens::Kill(const Transform& transform, bool complete) {
    return Store::Get().KillTarget(&transform.Object(), complete);
}

// Compares the bare address, so the target need not be a scene object; null kills nothing and
// returns 0.
int Tweens::KillTarget(const void* target, bool complete) {
    return Store::Get().KillTarget(target, complete);
}

bool Tweens::IsTweening(const SceneObject& object) {
    return Store::Get().IsTweening(&object);
}

bool Tweens::IsTweeningTarget(const void* target) {
    return Store::Get().IsTweening(target);
}

int Tweens::ActiveCount() {
    return Store::Get().ActiveCount();
}

void Tweens::Reset() {
    Store::Get().Reset();
}

namespace {

// A fresh process's state, for tests (see ProcessReset).
const ProcessReset kReset("Ui::Tweens", ProcessReset::Stage::Services, [] { Tweens::Reset(); });

}  // namespace

}  // namespace Engine::Ui
