#pragma once
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Rectangle.h"

// The pointing hand of a tutorial step: it pulses while shown.
class TutorialHand : public Engine::Component {
  public:
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 0.5f;

    Engine::Ref<Engine::Ui::Rectangle> hand;

  protected:
    void OnCreate() override;
    void OnEnabled() override;
    void OnDisabled() override;

  private:
    glm::vec3 restScale_{1.0f};
};
