/*
 * Drives one floating health bar from its target's health. Initialise binds a parent and a target
 * and must run before a bar shows anything useful; after it, OnHealthChanged is the path by which
 * new health reaches the fill, the trailing mask, the text and the panel fade. The mask and the
 * panel each own one tween handle, and a new tween kills the one before it. isPanelActive
 * remembers which way the last health-driven fade went, while isDisabled shuts out health updates
 * between DisableBar and EnableBar.
 */
#include "game/gameplay/data/HealthbarBehaviour.h"

#include <charconv>
#include <string>

#include "engine/core/CharConv.h"
#include "engine/core/Transform.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/TweenExtensions.h"

namespace Korvex::Combat {

using DGTween::TweenExtensions;

namespace {
// The shortest text that reads back as the same float.
std::string FloatText(float value) {
    char buffer[32];
    auto [end, ec] = Engine::ToChars(buffer, buffer + sizeof(buffer), value);
    return ec == std::errc() ? std::string(buffer, end) : std::string();
}
}  // namespace

void HealthbarBehaviour::Initialise(Engine::Transform& parent, IHealth& target, bool show,
                                    glm::vec3 offset, int barLevel, bool isSpecial) {
    parentTransform = &parent.Object();
    targetHealth = &target;
    showAlways = show;
    defaultOffset = offset;
    level = barLevel;
    isPanelActive = false;
    isDisabled = false;
    // A reused bar must not finish the fades of its previous life.
    TweenExtensions::KillActive(maskTweenCase);
    // Both tweens are stopped before the alpha and fill are written below; one still running would
    // overwrite them on its next step.
    TweenExtensions::KillActive(panelTweenCase);

    if (healthBarTransform) {
        healthBarTransform->GetTransform().SetParent(&parent, true);
        healthBarTransform->SetActive(true);
    }
    if (healthFillImage) {
        healthFillImage->SetColor(isSpecial ? specialHealthbarColor : standartHealthbarColor);
    }
    if (shieldImage) {
        shieldImage->SetColor(isSpecial ? specialShieldColor : standartShieldColor);
    }
    RedrawHealth();
    if (healthBarCanvasGroup) {
        // A target already below full health also starts hidden; its bar fades in at the next
        // OnHealthChanged.
        healthBarCanvasGroup->SetAlpha(showAlways ? 1.0f : 0.0f);
    }
    isInitialised = true;
}

float HealthbarBehaviour::HealthFraction() const {
    if (!targetHealth) {
        return 0.0f;
    }
    const float max = targetHealth->MaxHealth();
    // 30 health of 120 gives 0.25. A maximum of zero or less gives 0, which avoids the division.
    // The result is not clamped here.
    return max > 0.0f ? targetHealth->CurrentHealth() / max : 0.0f;
}

void HealthbarBehaviour::RefreshText() {
    // With a level set, the label belongs to the level number that RedrawHealth wrote, so health
    // changes leave it alone.
    if (!healthText || level != -1) {
        return;
    }
    healthText->SetText(targetHealth ? FloatText(targetHealth->CurrentHealth()) : std::string());
}

void HealthbarBehaviour::RedrawHealth() {
    const float fraction = HealthFraction();
    if (healthFillImage) {
        healthFillImage->SetFillAmount(fraction);
    }
    if (maskFillImage) {
        maskFillImage->SetFillAmount(fraction);
    }
    if (level != -1) {
        if (shieldImage) {
            shieldImage->Object().SetActive(true);
        }
        if (healthText) {
            healthText->SetText(std::to_string(level));
        }
    } else {
        if (shieldImage) {
            shieldImage->Object().SetActive(false);
        }
        RefreshText();
    }
}

void HealthbarBehaviour::FadeCanvas(float alpha, float time) {
    TweenExtensions::KillActive(panelTweenCase);
    // Cleared first, so that without a canvas group the handle ends up null. DisableBar relies on
    // that to tell whether a fade is running.
    panelTweenCase = nullptr;
    if (healthBarCanvasGroup) {
        panelTweenCase = TweenExtensions::DOFade(*healthBarCanvasGroup, alpha, time);
    }
}

void HealthbarBehaviour::OnHealthChanged() {
    if (isDisabled) {
        return;
    }
    const float fraction = HealthFraction();
    if (healthFillImage) {
        healthFillImage->SetFillAmount(fraction);
    }
    TweenExtensions::KillActive(maskTweenCase);
    maskTweenCase = nullptr;
    if (maskFillImage) {
        maskTweenCase = TweenExtensions::DOFillAmount(*maskFillImage, fraction, 0.3f)
                            ->SetEasing(DGTween::Ease::Type::QuintIn);
    }
    RefreshText();
    if (showAlways) {
        return;
    }
    // Starts a fade only when the health crosses full. Dropping from 100 to 80 of 100 fades in; a
    // further drop to 60 starts nothing, as the panel is already active.
    if (fraction < 1.0f && !isPanelActive) {
        isPanelActive = true;
        FadeCanvas(1.0f, 0.5f);
    } else if (fraction >= 1.0f && isPanelActive) {
        isPanelActive = false;
        FadeCanvas(0.0f, 0.5f);
    }
}

void HealthbarBehaviour::EnableBar() {
    if (!isDisabled) {
        return;
    }
    isDisabled = false;
    if (healthBarTransform) {
        healthBarTransform->SetActive(true);
    }
    FadeCanvas(1.0f, 0.1f);
}

void HealthbarBehaviour::DisableBar() {
    if (isDisabled) {
        return;
    }
    isDisabled = true;
    FadeCanvas(0.0f, 0.3f);
    if (panelTweenCase) {
        // The callback holds its own reference to the root and not `this`, so it does not depend
        // on this component when the fade ends.
        Engine::Ref<Engine::SceneObject> root = healthBarTransform;
        panelTweenCase->OnComplete([root] {
            if (root) {
                root->SetActive(false);
            }
        });
    } else if (healthBarTransform) {
        // With no fade to wait for, the bar is hidden at once.
        healthBarTransform->SetActive(false);
    }
}

}  // namespace Korvex::Combat
