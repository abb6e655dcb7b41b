#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace Korvex {

// A ring that spreads out of the tap button and fades at every tap: the press is seen even
// under a finger. Each tap starts it again from the button's edge.
class TapRingPulse : public Engine::Component {
  public:
    static constexpr float kSeconds = 0.35f;
    static constexpr float kGrowth = 0.45f;

    Engine::Ref<Engine::Ui::Image> ring;

    void Pulse();
    bool Running() const { return left_ > 0; }

  protected:
    void OnFrame() override;
    void OnDisabled() override;

  private:
    void Show(float progress);
    float left_ = 0;
};

}  // namespace Korvex
