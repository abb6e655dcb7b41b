/*
 * Folds a group's values with those of the enabled groups above it by climbing the parents at
 * every call, so a moved or disabled ancestor counts at once.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Engine::Ui {

namespace {
// Calls f on this group and every enabled group above it, up to and including the canvas's
// object.
template <class F>
void ForGroupsAbove(const CanvasGroup& self, F&& f) {
    // Runs whether or not self is enabled; other groups on self's own object are left out.
    f(self);
    const SceneObject* o = self.Object().Parent();
    // Self may sit on the canvas's object, and the climb must not go past it.
    if (Find<Canvas>(self.Object())) {
        return;
    }
    for (; o; o = o->Parent()) {
        ForEachEnabled<CanvasGroup>(*o, f);
        if (Find<Canvas>(*o)) {
            return;
        }
    }
}
}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = std::clamp(alpha, 0.0f, 1.0f);
}

float CanvasGroup::EffectiveAlpha() const {
    float a = 1.0f;
    // Alpha 0.5 under a parent group of 0.5 gives 0.25.
    ForGroupsAbove(*this, [&](const CanvasGroup& g) { a *= g.alpha_; });
    return a;
}

bool CanvasGroup::EffectiveInteractable() const {
    bool on = true;
    ForGroupsAbove(*this, [&](const CanvasGroup& g) { on = on && g.interactable_; });
    return on;
}

bool CanvasGroup::EffectiveBlocksTouches() const {
    bool on = true;
    ForGroupsAbove(*this, [&](const CanvasGroup& g) { on = on && g.blocksTouches_; });
    return on;
}

}  // namespace Engine::Ui
