/*
 * Turns drops in the base's health into camera shake, edge flash and a low-health pulse. OnFrame
 * compares the health with the previous frame's value and calls Hit for a drop, then advances the
 * shake, the flash and the pulse and writes them to the camera, image and bar. Settle puts the
 * camera and widgets back to rest when the component is disabled.
 */
#include "game/gameplay/ui/BaseHitFeedback.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Clock.h"
#include "engine/core/StableMath.h"
#include "engine/core/Transform.h"
#include "game/gameplay/common/Sfx.h"
#include "game/gameplay/core/GameManager.h"
#include "game/gameplay/core/PlayerController.h"
#include "game/gameplay/level_system/LevelController.h"

namespace Korvex {

namespace {
constexpr float kPi = 3.14159265f;
// A scratch is felt (a tenth of the largest shake), a quarter of the health in one blow shakes
// the most.
constexpr float kMinShake = 0.03f;
constexpr float kMaxShake = 0.3f;
constexpr float kFullShakeShare = 0.25f;
}  // namespace

// `share` is the part of the full health lost. A loss of 0.05 gives strength 0.2, a least
// amplitude of 0.03 + 0.27 * 0.2 = 0.084 and a flash of at least 0.68; from 0.25 up the strength
// stays at 1.
void BaseHitFeedback::Hit(float share) {
    const float strength = std::clamp(share / kFullShakeShare, 0.0f, 1.0f);
    // The rest position is taken only when no shake runs. Taken mid-shake it would include the
    // offset, and the camera would drift with each hit.
    if (cameraObject && shakeLeft_ <= 0) {
        home_ = cameraObject->GetTransform().Position();
    }
    shakeLeft_ = kShakeSeconds;
    shakeAmplitude_ = std::max(shakeAmplitude_ * (shakeLeft_ / kShakeSeconds),
                               kMinShake + (kMaxShake - kMinShake) * strength);
    flash_ = std::max(flash_, 0.6f + 0.4f * strength);
    PlaySfx("sfx_eff_base_hit");
}

void BaseHitFeedback::OnFrame() {
    PlayerStatsManager* stats = PlayerController::StatsManager();
    if (!stats || GameManager::GamePaused()) {
        return;
    }
    const float health = stats->CurrentHealth();
    const float maxHealth = stats->maxHealth;
    const bool running = LevelSystem::LevelController::IsLevelRunning();
    // A negative lastHealth_ means no earlier reading, so the first frame after a reset is never a
    // hit. The small margin ignores rounding noise.
    if (running && lastHealth_ >= 0 && health < lastHealth_ - 1e-4f && maxHealth > 0) {
        Hit((lastHealth_ - health) / maxHealth);
    }
    // Updated even while no level runs, so a change of health between levels is not taken for a
    // hit later.
    lastHealth_ = health;
    const float dt = Engine::Clock::DeltaTime();

    if (shakeLeft_ > 0) {
        shakeLeft_ = std::max(0.0f, shakeLeft_ - dt);
        const float fade = shakeLeft_ / kShakeSeconds;
        const float t = Engine::Clock::Time();
        // Two sines of different speed keep the path from being a plain line; the sideways swing
        // is the larger, and both fade linearly to zero.
        offset_ = shakeAmplitude_ * fade *
                  glm::vec3(Engine::StableMath::Sin(t * 83.0f),
                            Engine::StableMath::Sin(t * 61.0f + 1.3f) * 0.6f, 0.0f);
        if (shakeLeft_ <= 0) {
            offset_ = glm::vec3(0.0f);
            shakeAmplitude_ = 0;
        }
        if (cameraObject) {
            // Set from home_ rather than added to the current position, so offsets don't pile up
            // and the last step lands exactly on home_.
            cameraObject->GetTransform().SetPosition(home_ + offset_);
        }
    }
    flash_ = std::max(0.0f, flash_ - dt / kFlashSeconds);

    // Without a maximum the share counts as full, which avoids the division and the pulse.
    const float share = maxHealth > 0 ? health / maxHealth : 1.0f;
    pulsing_ = running && health > 0 && share < kLowHealth;
    float glow = 0;
    float scale = 1;
    if (pulsing_) {
        pulseTime_ += dt;
        beatTimer_ -= dt;
        // The timer rests at 0 outside the pulse, so the first low frame sounds at once.
        if (beatTimer_ <= 0) {
            PlaySfx("sfx_ui_heartbeat");
            beatTimer_ = kBeatSeconds;
        }
        // Two beats to a heartbeat, as the sound has them.
        const float phase = std::fmod(pulseTime_, kBeatSeconds) / kBeatSeconds;
        // The sine runs twice per period and its negative halves are cut off. Beats peak at phase
        // 0.125 and 0.625, the second at 0.6 strength, so the bar grows to 1.12 and then 1.072.
        const float beat = std::max(0.0f, Engine::StableMath::Sin(phase * 2.0f * kPi * 2.0f)) *
                           (phase < 0.5f ? 1.0f : 0.6f);
        glow = 0.25f * beat;
        scale = 1.0f + 0.12f * beat;
    } else {
        pulseTime_ = 0;
        beatTimer_ = 0;
    }
    if (healthBar) {
        healthBar->Object().GetTransform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
    }
    // The stronger of the two wins, so a hit during the pulse still shows at its full strength.
    flashAlpha_ = std::max(flash_, glow);
    if (edgeFlash) {
        edgeFlash->SetAlpha(flashAlpha_);
        edgeFlash->Object().SetActive(flashAlpha_ > 0.0f);
    }
}

void BaseHitFeedback::OnDisabled() {
    Settle();
}

void BaseHitFeedback::Settle() {
    // Only a running shake has moved the camera; at other times home_ may be out of date.
    if (cameraObject && shakeLeft_ > 0) {
        cameraObject->GetTransform().SetPosition(home_);
    }
    shakeLeft_ = 0;
    shakeAmplitude_ = 0;
    offset_ = glm::vec3(0.0f);
    flash_ = 0;
    flashAlpha_ = 0;
    lastHealth_ = -1;
    if (edgeFlash) {
        edgeFlash->SetAlpha(0.0f);
        edgeFlash->Object().SetActive(false);
    }
    if (healthBar) {
        healthBar->Object().GetTransform().SetLocalScale(glm::vec3(1.0f));
    }
}

}  // namespace Korvex
