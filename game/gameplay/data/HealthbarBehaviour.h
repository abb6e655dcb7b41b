#pragma once
#include <memory>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/gameplay/characters/IHealth.h"
#include "game/gameplay/extra_components/tween/TweenCase.h"

namespace Korvex::Combat {

// The small bar that floats over an enemy: a fill for the health, a mask behind it that trails
// the fill, and a badge with the enemy's level (or the health as text). Hidden at full health
// unless shown always; it fades in on the first damage and out on death. Its tweens run on game
// time in the per-frame pass.
class HealthbarBehaviour : public Engine::Component {
  public:
    // Authored.
    Engine::Ref<Engine::SceneObject> healthBarTransform;
    glm::vec3 healthbarOffset{0.0f};
    Engine::Ref<Engine::Ui::CanvasGroup> healthBarCanvasGroup;
    Engine::Ref<Engine::Ui::Image> healthFillImage;
    Engine::Ref<Engine::Ui::Image> maskFillImage;
    Engine::Ref<Engine::Ui::Label> healthText;
    Engine::Ref<Engine::Ui::Image> shieldImage;
    glm::vec4 standartHealthbarColor{0.85f, 0.2f, 0.2f, 1.0f};
    glm::vec4 specialHealthbarColor{0.95f, 0.65f, 0.1f, 1.0f};
    glm::vec4 standartShieldColor{0.3f, 0.3f, 0.35f, 1.0f};
    glm::vec4 specialShieldColor{0.55f, 0.3f, 0.75f, 1.0f};

    // Set by Initialise.
    Engine::Ref<IHealth> targetHealth;
    Engine::Ref<Engine::SceneObject> parentTransform;
    bool showAlways = false;
    glm::vec3 defaultOffset{0.0f};
    bool isInitialised = false;
    bool isPanelActive = false;
    bool isDisabled = false;
    // -1: the text shows the health instead of a level.
    int level = -1;
    std::shared_ptr<DGTween::TweenCase> maskTweenCase;
    std::shared_ptr<DGTween::TweenCase> panelTweenCase;

    // Puts the bar under `parent` (keeping its world position), shows it at the target's health
    // and in the colours of its kind (special for elites).
    void Initialise(Engine::Transform& parent, IHealth& target, bool showAlways,
                    glm::vec3 defaultOffset, int level, bool isSpecial);
    // The fill follows the health at once, the mask trails it; the bar fades in below full
    // health and out at full health (unless shown always). Nothing while disabled.
    void OnHealthChanged();
    // Only when disabled: shown again, fading in over 0.1 s.
    void EnableBar();
    // Only when enabled: fades out over 0.3 s, then hidden.
    void DisableBar();
    // Fill and mask at the health now; the badge and text.
    void RedrawHealth();

  private:
    float HealthFraction() const;
    void RefreshText();
    void FadeCanvas(float alpha, float time);
};

}  // namespace Korvex::Combat
