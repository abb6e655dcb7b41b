/*
 * Plays an entrance on a UI rectangle, either a scale pop or a slide up from below, as a delayed
 * call followed by a two-step tween. PlayShowAnim stops any earlier run, sets the start pose and
 * schedules Move, which builds the tween. The playing_ flag stays true across both, so hiding the
 * element midway can put it at rest.
 */
#include "game/template/core/PopOut.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/tween/Tweens.h"

using Engine::Ui::Easing;
using Engine::Ui::Tweens;

namespace {
constexpr float kReferenceHeight = 1920.0f;
}

void PopOut::OnCreate() {
    rect = Object().GetComponent<Engine::Ui::Rectangle>();
    oldPos = glm::vec2(0.0f);
    if (!rect) {
        return;
    }
    if (inplace) {
        rect->GetTransform().SetLocalScale(glm::vec3(0.0f));
    } else {
        // The slide ends at this position, so it is read before Prepare moves the element away.
        oldPos = rect->AnchoredPosition();
    }
}

void PopOut::OnEnabled() {
    if (playEnable) {
        PlayShowAnim();
    }
}

void PopOut::OnDisabled() {
    // A pop cut short by hiding comes to rest, so the next show without a pop finds it whole.
    if (playing_ && rect) {
        Stop();
        if (inplace) {
            rect->GetTransform().SetLocalScale(glm::vec3(1.0f));
        } else {
            rect->SetAnchoredPosition(oldPos);
        }
    }
}

void PopOut::OnDestroyed() {
    Stop();
}

void PopOut::Stop() {
    // The delayed start and the motion both carry this component as their target.
    Tweens::KillTarget(this);
    playing_ = false;
}

float PopOut::ScreenHeight() const {
    if (rect) {
        if (const Engine::Ui::Canvas* canvas = rect->GetCanvas()) {
            if (const auto* area = canvas->Object().GetComponent<Engine::Ui::Rectangle>()) {
                if (area->Size().y > 0.0f) {
                    return area->Size().y;
                }
            }
        }
    }
    return kReferenceHeight;
}

void PopOut::PlayShowAnim() {
    Stop();
    if (!rect) {
        return;
    }
    Prepare();
    playing_ = true;
    const Engine::Ref<PopOut> self(this);
    Tweens::DelayedCall(delay, [self] {
        if (self) {
            self->Move();
        }
    }).SetTarget(this);
}

void PopOut::Prepare() {
    if (inplace) {
        rect->GetTransform().SetLocalScale(glm::vec3(0.0f));
        return;
    }
    // With the fallback height of 1920 the slide starts at y = -1.5 * 1920 = -2880; x is kept.
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, -kBelowScreens * ScreenHeight()});
}

void PopOut::Move() {
    if (!rect) {
        playing_ = false;
        return;
    }
    const Engine::Ref<PopOut> self(this);
    auto rest = [self] {
        if (self) {
            self->playing_ = false;
        }
    };
    Engine::Ui::SequenceHandle motion = Tweens::Sequence();
    if (inplace) {
        Engine::Transform& transform = rect->GetTransform();
        // With threshold 1.2 the scale jumps from 0 to about 0.83, grows to 1.2, then settles at
        // 1.
        transform.SetLocalScale(glm::vec3(1.0f / threshold));
        motion.Then(Tweens::Scale(transform, threshold, kGrowSeconds).SetEase(Easing::OutQuad))
            .Then(Tweens::Scale(transform, 1.0f, kSettleSeconds).SetEase(Easing::OutQuad));
    } else {
        // On a canvas 1920 units high, height 9 overshoots the resting place by about 213 units.
        const float overshoot = oldPos.y + ScreenHeight() / height;
        motion.Then(Tweens::AnchorToY(*rect, overshoot, kSlideSeconds).SetEase(Easing::OutQuad))
            .Then(Tweens::AnchorToY(*rect, oldPos.y, kSlideBackSeconds).SetEase(Easing::OutQuad));
    }
    // The delay counts game time but the motion real time; the target lets Stop kill the motion.
    motion.SetRealTime().SetTarget(this).OnDone(rest);
}
