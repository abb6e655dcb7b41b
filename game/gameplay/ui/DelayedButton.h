#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"

// A button that comes into view a while after its panel, so the player reads the panel first.
class DelayedButton : public Engine::Component {
  public:
    static constexpr float kHiddenScale = 0.2f;
    static constexpr float kShownScale = 0.5f;

    float delayTime = 2.0f;
    float fadeInDuration = 0.5f;
    // Kept with the button's tuning; the reveal does not use them.
    float punchScale = 0.2f;
    float punchDuration = 0.3f;
    int punchVibrato = 1;
    float punchElasticity = 0.5f;
    Engine::Ref<Engine::Ui::CanvasGroup> canvasGroup;

    // Hides the button at once, then shows it after `delayTime` seconds of game time and grows
    // it in. A new call starts over.
    void ShowButton();
    // The show or hide step alone.
    void Toggle(bool visible);

  protected:
    void OnFirstActive() override;
    void OnDisabled() override;
    void OnDestroyed() override;

  private:
    Engine::Ui::CanvasGroup* Group();
};
