#pragma once
#include <glm/vec3.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Korvex {

// How a hit on the base answers: the camera shakes for a moment, more for a larger share of
// the health lost; the screen's edge flashes red; below kLowHealth the base's bar pulses and a
// heartbeat sounds until the health is up again or the level ends. It watches the player stats'
// health each frame (a drop is a hit), so it needs nothing of the stats but their values. Paused,
// it holds still. The shake follows a fixed pattern, so it takes nothing of the random source.
class BaseHitFeedback : public Engine::Component {
  public:
    static constexpr float kShakeSeconds = 0.3f;
    static constexpr float kFlashSeconds = 0.35f;
    static constexpr float kLowHealth = 0.3f;
    static constexpr float kBeatSeconds = 0.9f;

    Engine::Ref<Engine::SceneObject> cameraObject;
    Engine::Ref<Engine::Ui::Image> edgeFlash;
    Engine::Ref<Engine::Ui::Slider> healthBar;

    // The camera's offset now (zero at rest) and how strong the edge's red is (0..1).
    glm::vec3 ShakeOffset() const { return offset_; }
    float FlashAlpha() const { return flashAlpha_; }
    bool Pulsing() const { return pulsing_; }

  protected:
    void OnFrame() override;
    void OnDisabled() override;

  private:
    void Hit(float share);
    void Settle();

    float lastHealth_ = -1;
    float shakeLeft_ = 0;
    float shakeAmplitude_ = 0;
    float flash_ = 0;
    float flashAlpha_ = 0;
    float beatTimer_ = 0;
    float pulseTime_ = 0;
    bool pulsing_ = false;
    glm::vec3 home_{0.0f};
    glm::vec3 offset_{0.0f};
};

}  // namespace Korvex
