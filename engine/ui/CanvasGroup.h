#pragma once
#include "engine/core/Component.h"
#include "engine/ui/UiKind.h"

namespace Engine::Ui {

// Fades and gates a whole subtree: its alpha multiplies every element under it, and its two
// flags are ANDed with those of the groups above. A group that does not block touches lets a
// press through to whatever lies below it; a group that is not interactable keeps its controls
// from reacting (they still take the press unless the group also stops blocking). A disabled
// group component has no effect.
class CanvasGroup : public Component {
  public:
    static constexpr uint32_t kKind = UiKind::CanvasGroup;
    using KindClass = CanvasGroup;
    CanvasGroup() { AddKinds(kKind); }

    float Alpha() const { return alpha_; }
    // Kept within 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksTouches() const { return blocksTouches_; }
    void SetBlocksTouches(bool blocks) { blocksTouches_ = blocks; }

    // This group combined with the enabled groups above it, up to its canvas.
    float EffectiveAlpha() const;
    bool EffectiveInteractable() const;
    bool EffectiveBlocksTouches() const;

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksTouches_ = true;
};

}  // namespace Engine::Ui
